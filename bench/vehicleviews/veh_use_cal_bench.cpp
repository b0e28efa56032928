// The vehicle use list and calendar over a year of one vehicle in a full-screen box: repainting
// the visible band at both ends of the zoom, a zoom step, the segment refresh and the calendar.
#include "archive/vehicle_data.h"
#include "bench/evaluation/year_vehicle_files.h"
#include "platform/ui/scroll_box.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_use_list.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

struct TYearViews {
    TYearViews() : Cache(Files, TTimeZone{60, true}) {
        bench::FillYearFiles(Files);
        Details = Cache.Get(bench::YearVehicle);
        for (TScrollBox* box : {&UseBox, &CalBox}) {
            box->resize(1920, 1080);
            box->show();
        }
        Use.OnGetDriverColor = [](const std::string& key, bool& shown, TColor& color) {
            shown = true;
            color = TColor(key.size() * 0x10203);
        };
        Use.SetVehicleData(Vehicle, *Details, true, 0, 100000);
        Use.RefreshSegments();
        Cal.SetVehicleData(Vehicle, *Details, true, 0, 100000);
        Cal.SetZoom(4);
        QApplication::processEvents();
    }
    void PaintUse(int position) {
        UseBox.VertScrollBar.SetPosition(position);
        const int left = UseBox.HorzScrollBar.Position();
        Use.render(&Picture, QPoint(), QRegion(left, UseBox.VertScrollBar.Position(), 1920, 1080));
    }

    bench::TMemoryFiles Files;
    TVehicleDetailsDataList Cache;
    TVehicleDetailsData* Details = nullptr;
    TVehicleData Vehicle{bench::YearVehicle};
    TScrollBox UseBox;
    TScrollBox CalBox;
    TVehUseList Use{&UseBox};
    TVehCalList Cal{&CalBox};
    QImage Picture{1920, 1080, QImage::Format_RGB32};
};

TYearViews& Year() {
    static TYearViews views;
    return views;
}

// Arguments: the zoom step and the band (0 top, 1 middle, 2 bottom); step 10 scrolled to noon.
void VehUseListRepaint(benchmark::State& state) {
    TYearViews& y = Year();
    y.Use.SetZoom(int(state.range(0)));
    QApplication::processEvents();
    if (state.range(0) == 10)
        y.UseBox.HorzScrollBar.SetPosition(35 + 49 + 43200 - 960);
    const int position = int(state.range(1) * (y.Use.height() - 1080) / 2);
    for (auto _ : state)
        y.PaintUse(position);
    y.UseBox.HorzScrollBar.SetPosition(0);
    y.Use.SetZoom(1);
}
BENCHMARK(VehUseListRepaint)->ArgsProduct({{1, 10}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

void VehUseListZoomStep(benchmark::State& state) {
    TYearViews& y = Year();
    for (auto _ : state) {
        y.Use.ZoomIn();
        y.Use.ZoomOut();
    }
}
BENCHMARK(VehUseListZoomStep)->Unit(benchmark::kMillisecond);

void VehUseListRefreshSegments(benchmark::State& state) {
    TYearViews& y = Year();
    for (auto _ : state)
        y.Use.RefreshSegments();
}
BENCHMARK(VehUseListRefreshSegments)->Unit(benchmark::kMillisecond);

void VehCalListRepaint(benchmark::State& state) {
    TYearViews& y = Year();
    for (auto _ : state)
        y.Cal.render(&y.Picture, QPoint(), QRegion(0, 0, 1920, 1080));
}
BENCHMARK(VehCalListRepaint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
