// The vehicle log list over a year of one vehicle with every day expanded, in a full-screen box:
// loading, repainting the visible band, a wheel step and the row lookup of a mouse move.
#include "archive/vehicle_data.h"
#include "bench/evaluation/year_vehicle_files.h"
#include "platform/ui/scroll_box.h"
#include "vehicleviews/veh_log_list.h"

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

struct TYearView {
    TYearView() : Cache(Files, TTimeZone{60, true}) {
        bench::FillYearFiles(Files);
        Details = Cache.Get(bench::YearVehicle);
        Box.resize(1920, 1080);
        Box.show();
        Load();
        for (int i = 0; i < View.Rows.Count(); ++i)
            if (View.Rows[i][0] == '3')
                static_cast<vehact::TActListDay*>(View.Rows.Objects(i))->Expanded = true;
        Load();
        QApplication::processEvents();
    }
    void Load() { View.SetVehicleData(Vehicle, *Details, 0, 100000, true); }
    void PaintAt(int position) {
        Box.VertScrollBar.SetPosition(position);
        View.render(&Picture, QPoint(), QRegion(0, Box.VertScrollBar.Position(), 1920, 1080));
    }

    bench::TMemoryFiles Files;
    TVehicleDetailsDataList Cache;
    TVehicleDetailsData* Details = nullptr;
    TVehicleData Vehicle{bench::YearVehicle};
    TScrollBox Box;
    TVehLogList View{&Box};
    QImage Picture{1920, 1080, QImage::Format_RGB32};
};

TYearView& Year() {
    static TYearView view;
    return view;
}

void VehLogListLoad(benchmark::State& state) {
    TYearView& y = Year();
    for (auto _ : state)
        y.Load();
    state.counters["height"] = y.View.height();
}
BENCHMARK(VehLogListLoad)->Unit(benchmark::kMillisecond);

void VehLogListRepaint(benchmark::State& state) {
    TYearView& y = Year();
    const int position = int(state.range(0) * (y.View.height() - 1080) / 2);
    for (auto _ : state)
        y.PaintAt(position);
}
BENCHMARK(VehLogListRepaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void VehLogListWheelAtBottom(benchmark::State& state) {
    TYearView& y = Year();
    const int bottom = y.View.height() - 1080;
    for (auto _ : state) {
        y.Box.VertScrollBar.SetPosition(bottom - 48);
        QWheelEvent wheel(QPointF(100, bottom + 500), QPointF(100, 500), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&y.View, &wheel);
        y.PaintAt(y.Box.VertScrollBar.Position());
    }
}
BENCHMARK(VehLogListWheelAtBottom)->Unit(benchmark::kMillisecond);

void VehLogListRowAtBottom(benchmark::State& state) {
    TYearView& y = Year();
    const int bottom = y.View.height() - 5;
    for (auto _ : state)
        benchmark::DoNotOptimize(y.View.RowAt(bottom));
}
BENCHMARK(VehLogListRowAtBottom)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelm
