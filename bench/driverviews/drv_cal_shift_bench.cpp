// The driver calendar and the shift list over five years of one driver, every year and month open:
// repainting a screen-sized band at the end (the shift list also mid-bar at step 10) and a shift
// list mouse move over a rest.

#include "activityviews/use_list_borders.h"
#include "archive/drivers_table.h"
#include "bench/activityviews/view_bench_app.h"
#include "bench/evaluation/five_year_archive.h"
#include "driverviews/bar_rows.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_shift_list.h"
#include "evaluation/driver_details_list.h"
#include "platform/ui/scroll_box.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace qelm {
namespace {

class TFiveYearViews {
public:
    TFiveYearViews() {
        FiveYearArchive();
        TDriverDetailsData& details = DriverDetailsList->Get(FiveYearDriverKey);
        const TDriverData* driver = DriversTable->Find(FiveYearDriverKey);
        CalBox = std::make_unique<TScrollBox>();
        ShiftBox = std::make_unique<TScrollBox>();
        CalBox->resize(1280, 800);
        ShiftBox->resize(1280, 800);
        Calendar = new TDrvCalList(CalBox.get());
        Shifts = new TDrvShiftList(ShiftBox.get());
        if (!driver)
            return;
        Calendar->SetDriverData(*driver, details, details.FirstDay(), details.LastDay(), true, false);
        Calendar->ExpandAll();
        Calendar->SetZoom(4);
        Shifts->SetDriverData(*driver, details, details.FirstDay(), details.LastDay(), true);
        Shifts->ExpandAll();
    }

    // Made once the application exists; each owns its view.
    std::unique_ptr<TScrollBox> CalBox;
    std::unique_ptr<TScrollBox> ShiftBox;
    TDrvCalList* Calendar = nullptr;
    TDrvShiftList* Shifts = nullptr;
};

TFiveYearViews& Fixture() {
    return bench::ViewFixture<TFiveYearViews>();
}

// The band's top at perMille of the height less the box.
void RenderEnd(benchmark::State& state, QWidget& view, int left, int perMille) {
    const int top = int(std::int64_t(std::max(0, view.height() - 800)) * perMille / 1000);
    QImage image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state)
        view.render(&image, QPoint(), QRegion(left, top, 1280, 800));
    state.counters["height"] = view.height();
}

// range(0): the band's top in per mille.
void BM_CalendarRepaintAtTheEnd(benchmark::State& state) {
    TFiveYearViews& f = Fixture();
    RenderEnd(state, *f.Calendar, 0, int(state.range(0)));
}
BENCHMARK(BM_CalendarRepaintAtTheEnd)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// range(0): the zoom step, at step 10 the band lies in the middle of the bar; range(1): the band's
// top in per mille.
void BM_ShiftListRepaintAtTheEnd(benchmark::State& state) {
    TFiveYearViews& f = Fixture();
    f.Shifts->SetZoom(int(state.range(0)));
    f.Shifts->ContentHeight();
    UseListBorders.SetZoom(int(state.range(0)));
    const int left =
        state.range(0) == 1 ? 0 : BarRowIndent + UseListBorders.BarLeft + UseListBorders.BarWidth / 2;
    f.ShiftBox->HorzScrollBar.SetPosition(left);
    RenderEnd(state, *f.Shifts, left, int(state.range(1)));
}
BENCHMARK(BM_ShiftListRepaintAtTheEnd)
    ->ArgsProduct({{1, 10}, {0, 500, 1000}})
    ->Unit(benchmark::kMillisecond);

void BM_ShiftListRestHint(benchmark::State& state) {
    TFiveYearViews& f = Fixture();
    f.Shifts->SetZoom(1);
    f.Shifts->ContentHeight();
    UseListBorders.SetZoom(1);
    const int y = f.Shifts->height() - 8;
    int minute = 1380;
    for (auto _ : state) {
        minute = minute == 1380 ? 1390 : 1380;
        const int x = BarRowIndent + UseListBorders.BarLeft + minute / 2;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(f.Shifts, &move);
    }
}
BENCHMARK(BM_ShiftListRestHint)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelm
