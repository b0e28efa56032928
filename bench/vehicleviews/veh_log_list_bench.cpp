// The vehicle log list over five years of one vehicle with every row open, in a 1280 x 800 box:
// loading, repainting the visible band at the top, middle and end, a wheel step and the row
// lookup of a mouse move.
#include "archive/vehicle_data.h"
#include "bench/activityviews/view_bench_app.h"
#include "bench/evaluation/year_vehicle_files.h"
#include "platform/ui/scroll_box.h"
#include "vehicleviews/veh_log_list.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

constexpr int Width = 1280;
constexpr int Height = 800;

struct TYearView {
    TYearView() : Cache(Files, TTimeZone{60, true}) {
        bench::FillYearFiles(Files, bench::FiveYearFiles);
        Details = Cache.Get(bench::YearVehicle);
        Box.resize(Width, Height);
        Box.show();
        Load();
        View.ExpandAll();
        Load();
        QApplication::processEvents();
    }
    void Load() { View.SetVehicleData(Vehicle, *Details, 0, 100000, true); }
    void PaintAt(int position) {
        Box.VertScrollBar.SetPosition(position);
        View.render(&Picture, QPoint(), QRegion(0, Box.VertScrollBar.Position(), Width, Height));
    }

    bench::TMemoryFiles Files;
    TVehicleDetailsDataList Cache;
    TVehicleDetailsData* Details = nullptr;
    TVehicleData Vehicle{bench::YearVehicle};
    TScrollBox Box;
    TVehLogList View{&Box};
    QImage Picture{Width, Height, QImage::Format_RGB32};
};

TYearView& Year() {
    return bench::ViewFixture<TYearView>();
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
    const int position = int(state.range(0) * (y.View.height() - Height) / 2);
    for (auto _ : state)
        y.PaintAt(position);
}
BENCHMARK(VehLogListRepaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void VehLogListWheelAtBottom(benchmark::State& state) {
    TYearView& y = Year();
    const int bottom = y.View.height() - Height;
    for (auto _ : state) {
        y.Box.VertScrollBar.SetPosition(bottom - 48);
        QWheelEvent wheel(QPointF(100, bottom + 400), QPointF(100, 400), QPoint(), QPoint(0, -120),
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

// Two rows apart, in turn, so that every move changes the row under the mouse: 0 at the top, 1 in
// the middle, 2 at the end.
void VehLogListMouseMoveAtBottom(benchmark::State& state) {
    TYearView& y = Year();
    const int bottom = std::max(60, int(state.range(0) * (y.View.height() - 40) / 2));
    int at = bottom;
    for (auto _ : state) {
        at = at == bottom ? bottom - 20 : bottom;
        QMouseEvent move(QEvent::MouseMove, QPointF(300, at), QPointF(300, at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&y.View, &move);
    }
}
BENCHMARK(VehLogListMouseMoveAtBottom)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelm
