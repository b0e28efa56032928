// The driver list of a large archive: 10,000 rows filled inside one update and sorted, a
// two-word filter over them, and one screen of rows painted.

#include "chrome/kuvo_list_scroll_box.h"
#include "chrome/kuvo_list_view.h"
#include "platform/ui/app_fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace qelm {
namespace {

constexpr int RowCount = 10000;
// Fill indexes these lists with the literal moduli 5 and 7, which must follow any change in their
// lengths.
const char* const Towns[] = {"berlin", "bonn", "hamburg", "dresden", "essen"};
const char* const Names[] = {"Anna", "Bert", "Carl", "Dora", "Emil", "Frieda", "Gustav"};

// Qt allows one application object per process, so later calls return early. The platform variable
// must be set before that object is built; the final 0 keeps a value already in the environment.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_chrome";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    SetUpApplicationFonts();
    static QApplication app(argc, argv);
}

void Fill(TKuvoListView& view) {
    view.BeginUpdate();
    view.Clear();
    for (int i = 0; i < RowCount; ++i) {
        TListViewItem* item = view.AddItem();
        item->Key = "D" + std::to_string(i);
        // 7919 shares no factor with 10000, so every number from 0 to 9999 occurs once, in
        // scattered order, and the sort has real work. Row 2 becomes "Carlson 5838".
        item->SetCaption(std::string(Names[i % 7]) + "son " + std::to_string(i * 7919 % RowCount));
        TListViewTexts& texts = item->GetTexts();
        texts.Add(Names[(i / 7) % 7]);
        texts.AddObject(std::to_string(i % 400), i % 400);
        texts.Add(Towns[i % 5]);
        item->UpdateSearchText();
    }
    // Set once all rows are in and before the update ends, so the rows are not added to a list
    // already sorted by this call.
    view.SetSort(1);
    view.EndUpdate();
}

struct TBenchView {
    TBenchView() : View(nullptr, 0) {
        View.resize(800, 623);
        for (const char* caption : {"Name", "First name", "Days", "Branch"})
            View.AddSection(caption, 150);
        View.show();
        // Handles the events queued by showing the window before any measuring starts.
        QApplication::processEvents();
    }
    TKuvoListView View;
};

void BM_FillDriverRowsSorted(benchmark::State& state) {
    EnsureApplication();
    TBenchView bench;
    for (auto _ : state) {
        // Fill leaves the sort at 1. Going back to 0 makes its SetSort(1) a change in every round,
        // not just the first.
        bench.View.SetSort(0);
        Fill(bench.View);
    }
}
BENCHMARK(BM_FillDriverRowsSorted)->Unit(benchmark::kMillisecond);

void BM_ApplyTwoWordFilter(benchmark::State& state) {
    EnsureApplication();
    TBenchView bench;
    Fill(bench.View);
    bool other = false;
    for (auto _ : state) {
        // Alternating two filters means that no call gets the same text as the one before it.
        bench.View.ApplyFilter(other ? "berlin -anna" : "bonn -carl");
        other = !other;
    }
}
BENCHMARK(BM_ApplyTwoWordFilter)->Unit(benchmark::kMillisecond);

void BM_PaintOneScreenOfRows(benchmark::State& state) {
    EnsureApplication();
    TBenchView bench;
    Fill(bench.View);
    TKuvoListScrollBox& box = *bench.View.ScrollBox();
    box.SetVertPosition(RowCount * 17 / 2);
    // Uses the position read back from the box, not the requested 85000, so the band matches where
    // the box really stands.
    const QRect band(0, box.VertPosition(), bench.View.Rows()->width(), box.ClientHeight());
    QImage target(band.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        // Renders only the band, placed at the image's origin, so the cost is that of one screen
        // and not of all rows.
        bench.View.Rows()->render(&painter, QPoint(), QRegion(band));
    }
}
BENCHMARK(BM_PaintOneScreenOfRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
