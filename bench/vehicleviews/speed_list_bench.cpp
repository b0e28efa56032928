// Repaints of the speed diagram: ten days moving every second, a view 1920 px wide in a box
// 1080 px high.
#include "bench/activityviews/view_bench_app.h"
#include "platform/rtl/date_time.h"
#include "tests/vehicleviews/speed_harness.h"
#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <cmath>

namespace qelm {
namespace {

class TTenDays {
public:
    // Builds ten consecutive days from 1 March 2021. Days owns them, and the harness is handed
    // plain pointers to them.
    TTenDays() : Harness(1920, 1080) {
        std::vector<const TSpeedDay*> items;
        for (int i = 0; i < 10; ++i) {
            Days.push_back(test::MakeSpeedDay(EncodeDate(2021, 3, 1) + i));
            // The sine stays within -1 to 1, so the speeds run from 0 to 130 and fit the byte.
            // Adding 977 seconds per day shifts the wave, so the rows differ from one another.
            for (int s = 0; s < 86400; ++s)
                Days.back()->Speeds[std::size_t(s)] = std::uint8_t(65 + 65 * std::sin((s + 977 * i) / 311.0));
            items.push_back(Days.back().get());
        }
        Harness.Fill(items, 80);
    }
    // The day width with noon in the middle of the graph.
    void ZoomToNoon(int dayWidth) {
        Harness.List->ResetZoom();
        Harness.List->SetDayWidth(dayWidth);
        // Comes after the width, because QScrollBar clamps a value to the range it has at that
        // moment. With a day width of 86400, noon is at pixel 43200, and half the graph is taken
        // off to centre it.
        Harness.ScrollBar->setValue(int(dayWidth / 2LL) - Harness.List->GraphWidth() / 2);
    }

    // Declared before Harness and so destroyed after it, which keeps the days alive for as long as
    // the harness exists.
    std::vector<std::unique_ptr<TSpeedDay>> Days;
    test::TSpeedHarness Harness;
};

TTenDays& Fixture() {
    return bench::ViewFixture<TTenDays>();
}

void BM_SpeedListRepaint(benchmark::State& state) {
    TTenDays& days = Fixture();
    // Argument 0 stands for the reset zoom, the others are day widths: 86400 is one pixel per
    // second, 8640000 a hundred.
    if (state.range(0) == 0)
        days.Harness.List->ResetZoom();
    else
        days.ZoomToNoon(int(state.range(0)));
    for (auto _ : state)
        days.Harness.List->repaint();
}
BENCHMARK(BM_SpeedListRepaint)->Arg(0)->Arg(86400)->Arg(8640000)->Unit(benchmark::kMillisecond);

void BM_SpeedListScrollStep(benchmark::State& state) {
    TTenDays& days = Fixture();
    days.ZoomToNoon(86400);
    QScrollBar* bar = days.Harness.ScrollBar;
    int step = 1;
    for (auto _ : state) {
        // Turns round at either end, so the bar keeps moving however many iterations run.
        if (bar->value() >= bar->maximum() || bar->value() <= 0)
            step = -step;
        bar->setValue(bar->value() + step * bar->singleStep());
        days.Harness.List->repaint();
    }
}
BENCHMARK(BM_SpeedListScrollStep)->Unit(benchmark::kMillisecond);

// Over the graph of the last day, two rows apart in turn.
void BM_SpeedListMouseMove(benchmark::State& state) {
    TTenDays& days = Fixture();
    days.Harness.List->ResetZoom();
    const int bottom = days.Harness.List->height() - 40;
    int at = bottom;
    for (auto _ : state) {
        // The first move already goes two rows up, since the position starts at the bottom.
        at = at == bottom ? bottom - 2 * days.Harness.List->RowHeight() : bottom;
        QMouseEvent move(QEvent::MouseMove, QPointF(600, at), QPointF(600, at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(days.Harness.List, &move);
    }
}
BENCHMARK(BM_SpeedListMouseMove)->Unit(benchmark::kMicrosecond);

void BM_SpeedLinealPaint(benchmark::State& state) {
    TTenDays& days = Fixture();
    days.ZoomToNoon(86400);
    for (auto _ : state)
        days.Harness.Ruler->repaint();
}
BENCHMARK(BM_SpeedLinealPaint)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelm
