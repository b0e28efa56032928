// The driver log list over five years of one driver, every year, month and day open: repainting a
// screen-sized band at the top, in the middle and at the end, and a mouse move at the end.

#include "archive/drivers_table.h"
#include "bench/activityviews/view_bench_app.h"
#include "bench/evaluation/five_year_archive.h"
#include "driverviews/drv_log_list.h"
#include "evaluation/driver_details_list.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace qelm {
namespace {

class TFiveYearView {
public:
    TFiveYearView() {
        FiveYearArchive();
        TDriverDetailsData& details = DriverDetailsList->Get(FiveYearDriverKey);
        View = std::make_unique<TDrvLogList>(nullptr);
        if (const TDriverData* driver = DriversTable->Find(FiveYearDriverKey))
            View->SetDriverData(*driver, details, details.FirstDay(), details.LastDay(), true);
        const auto start = std::chrono::steady_clock::now();
        View->ExpandAll();
        ExpandAllMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Height = View->ContentHeight();
        View->resize(1280, Height);
    }

    std::unique_ptr<TDrvLogList> View;
    int Height = 0;
    double ExpandAllMs = 0;
};

TFiveYearView& Fixture() {
    return bench::ViewFixture<TFiveYearView>();
}

void Counters(benchmark::State& state, const TFiveYearView& f) {
    state.counters["rows"] = double(f.View->Rows.size());
    state.counters["content height"] = f.Height;
    state.counters["ExpandAll ms"] = f.ExpandAllMs;
}

// range(0): the band's top as a per mille of the content height.
void BM_RepaintBand(benchmark::State& state) {
    TFiveYearView& f = Fixture();
    if (f.View->Rows.empty()) {
        state.SkipWithError("the driver has no rows");
        return;
    }
    const int top = int(std::int64_t(std::max(0, f.Height - 800)) * state.range(0) / 1000);
    QImage image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state)
        f.View->render(&image, QPoint(), QRegion(0, top, 1280, 800));
    Counters(state, f);
}
BENCHMARK(BM_RepaintBand)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// range(0): where, in per mille of the content height.
void BM_MouseMoveAtTheEnd(benchmark::State& state) {
    TFiveYearView& f = Fixture();
    const int at = std::max(60, int(std::int64_t(f.Height - 40) * state.range(0) / 1000));
    int y = at;
    for (auto _ : state) {
        y = y == at ? at - 20 : at;
        QMouseEvent move(QEvent::MouseMove, QPointF(300, y), QPointF(300, y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(f.View.get(), &move);
    }
    Counters(state, f);
}
BENCHMARK(BM_MouseMoveAtTheEnd)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelm
