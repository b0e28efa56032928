// The activities workbook of 20 drivers over one year: the five-year driver under 20 keys.
#include "bench/evaluation/five_year_archive.h"
#include "evaluation/driver_details_list.h"
#include "export/export_writers.h"
#include "platform/ui/app_fonts.h"
#include "tests/support/temp_dir.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace qelm {
namespace {

void BM_DriverActivitiesWorkbookOfTwentyDrivers(benchmark::State& state) {
    FiveYearArchive();
    // A reference into the cache: the entry must stay there until the run is over, since
    // LoadDriver hands out its address.
    TDriverDetailsData& details = DriverDetailsList->Get(FiveYearDriverKey);
    TWorkbookRun run;
    run.Kind = "XlsDrvAct";
    run.Keys.assign(20, FiveYearDriverKey);
    run.ToDay = details.LastDay();
    // Both ends count, which makes 365 days.
    run.FromDay = run.ToDay - 364;
    // Every key gets the same loaded details, whatever days are asked for, so the time is that of
    // the export and not of loading a driver.
    run.LoadDriver = [&details](const std::string&, int, int) { return &details; };
    test::TTempDir dir;
    const std::string fileName = (dir / "activities.xlsx").string();
    int result = 0;
    for (auto _ : state)
        result = ExportDriverWorkbook(run, fileName);
    state.counters["MB"] = double(std::filesystem::file_size(fileName)) / 1e6;
    if (result != 0)
        state.SkipWithError("the run failed");
}
BENCHMARK(BM_DriverActivitiesWorkbookOfTwentyDrivers)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace qelm

// Column fitting measures texts in fonts: an offscreen application unless a display is given.
int main(int argc, char** argv) {
    // Qt picks its platform when QApplication is constructed, so the variable must be set before
    // that. A platform chosen by the user is kept.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qelm::SetUpApplicationFonts();
    // Takes Qt's own options out of argc and argv before the benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
