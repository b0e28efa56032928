// The main window's master-list reload over 1,000 drivers, 300 vehicles and 10 branches: the
// archive loaded, every row added, the lists sorted once and the drivers page painted once,
// offscreen. Target: under 200 ms, not counting the fixed 200 ms pause the load ends with.

#include "bench/mainwindow/bench_application.h"
#include "chrome/kuvo_list_view.h"
#include "startup/registry_store.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace qelm {
namespace {

// The pause after a load before the window takes input again.
constexpr double LoadEndPauseSeconds = 0.2;

void BM_MasterListsReload(benchmark::State& state) {
    bench::Application();
    test::TTempDir root;
    test::TArchiveSandbox sandbox(root.Path());
    test::WriteListArchive(10, 1000, 300);
    RegWriteBool("Configured", true);
    THobixMainForm_2934 form;
    HobixMainForm = &form;
    form.resize(1280, 800);
    test::SkipStartUpQuestions(form);
    TMainLoopState& loop = form.Loop().StateForTests();
    form.Loop().Tick();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        loop.MasterListsReloadPending = true;
        form.Loop().Tick();
        benchmark::DoNotOptimize(form.grab());
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9 - LoadEndPauseSeconds);
    }
    state.counters["rows"] = test::ListView(form, "FActiveDriverListView")->GetItemCount();
    HobixMainForm = nullptr;
}

BENCHMARK(BM_MasterListsReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace qelm
