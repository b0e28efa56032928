// The vehicle use list and calendar over five years of one vehicle, every row open, in a 1280 x 800
// box: repainting the visible band at both ends of the zoom at the top, middle and end, a zoom
// step with the repaint it causes, the segment refresh and the calendar.
#include "archive/vehicle_data.h"
#include "bench/activityviews/view_bench_app.h"
#include "bench/evaluation/year_vehicle_files.h"
#include "platform/ui/scroll_box.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_use_list.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

constexpr int Width = 1280;
constexpr int Height = 800;

struct TYearViews {
    TYearViews() : Cache(Files, TTimeZone{60, true}) {
        bench::FillYearFiles(Files, bench::FiveYearFiles);
        Details = Cache.Get(bench::YearVehicle);
        for (TScrollBox* box : {&UseBox, &CalBox}) {
            box->resize(Width, Height);
            box->show();
        }
        Use.OnGetDriverColor = [](const std::string& key, bool& shown, TColor& color) {
            shown = true;
            color = TColor(key.size() * 0x10203);
        };
        Use.SetVehicleData(Vehicle, *Details, true, 0, 100000);
        Use.ExpandAll();
        Use.RefreshSegments();
        Cal.SetVehicleData(Vehicle, *Details, true, 0, 100000);
        Cal.SetZoom(4);
        QApplication::processEvents();
    }
    void PaintUse(int position) {
        UseBox.VertScrollBar.SetPosition(position);
        const int left = UseBox.HorzScrollBar.Position();
        Use.render(&Picture, QPoint(), QRegion(left, UseBox.VertScrollBar.Position(), Width, Height));
    }

    bench::TMemoryFiles Files;
    TVehicleDetailsDataList Cache;
    TVehicleDetailsData* Details = nullptr;
    TVehicleData Vehicle{bench::YearVehicle};
    TScrollBox UseBox;
    TScrollBox CalBox;
    TVehUseList Use{&UseBox};
    TVehCalList Cal{&CalBox};
    QImage Picture{Width, Height, QImage::Format_RGB32};
};

TYearViews& Year() {
    return bench::ViewFixture<TYearViews>();
}

// Arguments: the zoom step and the band (0 top, 1 middle, 2 bottom); step 10 scrolled to noon.
void VehUseListRepaint(benchmark::State& state) {
    TYearViews& y = Year();
    y.Use.SetZoom(int(state.range(0)));
    QApplication::processEvents();
    if (state.range(0) == 10)
        y.UseBox.HorzScrollBar.SetPosition(35 + 49 + 43200 - Width / 2);
    const int position = int(state.range(1) * (y.Use.height() - Height) / 2);
    for (auto _ : state)
        y.PaintUse(position);
    y.UseBox.HorzScrollBar.SetPosition(0);
    y.Use.SetZoom(1);
}
BENCHMARK(VehUseListRepaint)->ArgsProduct({{1, 10}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// One step per iteration with the paints it causes, in and out in turn, in the middle of the list.
void VehUseListZoomStep(benchmark::State& state) {
    TYearViews& y = Year();
    y.UseBox.VertScrollBar.SetPosition((y.Use.height() - Height) / 2);
    bool in = true;
    for (auto _ : state) {
        in ? y.Use.ZoomIn() : y.Use.ZoomOut();
        QApplication::processEvents();
        in = !in;
    }
    y.Use.SetZoom(1);
}
BENCHMARK(VehUseListZoomStep)->Unit(benchmark::kMillisecond);

// Over the bars, two rows apart in turn: 0 at the top, 1 in the middle, 2 at the end.
void VehUseListMouseMoveAtBottom(benchmark::State& state) {
    TYearViews& y = Year();
    const int bottom = std::max(72, int(state.range(0) * (y.Use.height() - 40) / 2));
    int at = bottom;
    for (auto _ : state) {
        at = at == bottom ? bottom - 32 : bottom;
        QMouseEvent move(QEvent::MouseMove, QPointF(400, at), QPointF(400, at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&y.Use, &move);
    }
}
BENCHMARK(VehUseListMouseMoveAtBottom)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void VehUseListRefreshSegments(benchmark::State& state) {
    TYearViews& y = Year();
    for (auto _ : state)
        y.Use.RefreshSegments();
}
BENCHMARK(VehUseListRefreshSegments)->Unit(benchmark::kMillisecond);

// The band: 0 top, 1 middle, 2 bottom.
void VehCalListRepaint(benchmark::State& state) {
    TYearViews& y = Year();
    const int top = int(state.range(0) * std::max(0, y.Cal.height() - Height) / 2);
    for (auto _ : state)
        y.Cal.render(&y.Picture, QPoint(), QRegion(0, top, Width, Height));
}
BENCHMARK(VehCalListRepaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
