// The driver use list over five years of one driver, every year and month open: repainting a
// screen-sized band at the end at step 1 and in the middle of the bar at step 10, a mouse move
// there, and refreshing the segments with vehicle colouring.

#include "archive/data_provider.h"
#include "archive/drivers_table.h"
#include "bench/activityviews/view_bench_app.h"
#include "bench/evaluation/five_year_card_files.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "driverviews/drv_use_list.h"
#include "evaluation/driver_details_list.h"
#include "platform/ui/scroll_box.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

class TFiveYearUseList {
public:
    TFiveYearUseList() {
        WriteFiveYearCardFiles(FSandbox.First());
        FProvider = std::make_unique<TXeltDataProvider>();
        FProvider->LoadAll();
        FDetails = std::make_unique<TDriverDetailsDataList>();
        TDriverDetailsData& details = FDetails->Get("013_DF000001234560");
        Box = std::make_unique<TScrollBox>();
        Box->resize(1280, 800);
        View = std::make_unique<TDrvUseList>(Box.get());
        View->OnGetVehicleColor = [](std::string& key, bool& shown, TColor& color) {
            shown = true;
            color = TColor(std::hash<std::string>{}(key)&0xFFFFFF);
        };
        if (const TDriverData* driver = DriversTable->Find("013_DF000001234560"))
            View->SetDriverData(*driver, details, details.FirstDay(), details.LastDay(), true);
        GiveDetailLabels();
        View->ExpandAll();
        View->RefreshSegments();
        Height = View->ContentHeight();
        Box->show();
    }

    std::unique_ptr<TScrollBox> Box;
    std::unique_ptr<TDrvUseList> View;
    int Height = 0;

private:
    // Without them a mouse move returns at once: it shows what lies under the mouse there.
    void GiveDetailLabels() {
        FDetailsPanel = std::make_unique<QWidget>();
        for (TZeqLabelBase** label : {&View->DateTimeLabel, &View->ActivityLabel, &View->DurationLabel,
                                      &View->BeginLabel, &View->EndLabel})
            *label = new TZeqLabel(FDetailsPanel.get());
        View->VehicleLabel = new TJaqoLabel(FDetailsPanel.get());
    }

    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};
    std::unique_ptr<TXeltDataProvider> FProvider;
    std::unique_ptr<TDriverDetailsDataList> FDetails;
    std::unique_ptr<QWidget> FDetailsPanel;
};

TFiveYearUseList& Fixture() {
    return bench::ViewFixture<TFiveYearUseList>();
}

// The zoom step (step 10 scrolls to the middle of the bar) and the band's top as a per mille of
// the content height less the box.
void ScrollTo(TFiveYearUseList& f, int step, int perMille) {
    f.View->SetZoom(step);
    f.View->ContentHeight();
    f.Box->VertScrollBar.SetPosition(int(std::int64_t(std::max(0, f.Height - 800)) * perMille / 1000));
    f.Box->HorzScrollBar.SetPosition(step == 10 ? 84 + 43200 - 640 : 0);
}

// range(0): the zoom step, range(1): the band's top in per mille.
void BM_UseListRepaintAtTheEnd(benchmark::State& state) {
    TFiveYearUseList& f = Fixture();
    const int step = int(state.range(0));
    ScrollTo(f, step, int(state.range(1)));
    const int left = f.Box->HorzScrollBar.Position();
    const int top = f.Box->VertScrollBar.Position();
    QImage image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state)
        f.View->render(&image, QPoint(), QRegion(left, top, 1280, 800));
    state.counters["rows"] = double(f.View->Rows.size());
}
BENCHMARK(BM_UseListRepaintAtTheEnd)
    ->ArgsProduct({{1, 10}, {0, 500, 1000}})
    ->Unit(benchmark::kMillisecond);

// range(0): where, in per mille of the content height.
void BM_UseListMouseMoveAtTheEnd(benchmark::State& state) {
    TFiveYearUseList& f = Fixture();
    ScrollTo(f, 10, int(state.range(0)));
    const int x = f.Box->HorzScrollBar.Position() + 300;
    const int at = std::max(60, int(std::int64_t(f.Height - 40) * state.range(0) / 1000));
    int y = at;
    for (auto _ : state) {
        y = y == at ? at - 20 : at;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(f.View.get(), &move);
    }
}
BENCHMARK(BM_UseListMouseMoveAtTheEnd)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same move between the first two days at the top. At 0 above the pointer stays on a month row
// and shows nothing; on the bars a move costs what the detail strip's labels cost, wherever it is.
void BM_UseListMouseMoveOnTheFirstDays(benchmark::State& state) {
    TFiveYearUseList& f = Fixture();
    ScrollTo(f, 10, 0);
    const int x = f.Box->HorzScrollBar.Position() + 300;
    int first = 0;
    while (first < int(f.View->Rows.size()) && !f.View->Rows[std::size_t(first)].Key.starts_with('|'))
        ++first;
    const int at = f.View->RowTop(first + 1) + 8;
    int y = at;
    for (auto _ : state) {
        y = y == at ? at - 16 : at;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(f.View.get(), &move);
    }
}
BENCHMARK(BM_UseListMouseMoveOnTheFirstDays)->Unit(benchmark::kMicrosecond);

void BM_UseListRefreshSegmentsByVehicle(benchmark::State& state) {
    TFiveYearUseList& f = Fixture();
    f.View->SetColorActivities(false);
    for (auto _ : state)
        f.View->RefreshSegments();
    f.View->SetColorActivities(true);
}
BENCHMARK(BM_UseListRefreshSegmentsByVehicle)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
