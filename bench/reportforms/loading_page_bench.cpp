// The report wizard's loading page over 50 drivers with a year of data each: the five-year driver
// under 50 entries of the job, not cached, so that each entry loads and counts it as a report does.
#include "bench/evaluation/five_year_archive.h"
#include "bench/mainwindow/bench_application.h"
#include "evaluation/driver_details_list.h"
#include "reportforms/loading_page.h"
#include "reportforms/report_loading.h"
#include "reports/report_data.h"
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

constexpr int DriverCount = 50;

void BM_LoadFiftyDriversForAYear(benchmark::State& state) {
    bench::Application();
    FiveYearArchive();
    const int lastDay = DriverDetailsList->Get(FiveYearDriverKey).LastDay();
    DriverDetailsList->Clear();
    TReportData job;
    job.ReportKey = "DrvActDay";
    job.ToDate = lastDay;
    job.FromDate = lastDay - 364;
    for (int i = 0; i < DriverCount; ++i)
        job.Drivers.Add(FiveYearDriverKey);
    QWidget page;
    page.resize(694, 416);
    TLoadingPage loading(&page, {{1814, 1757, 1758}, 1819, {1759, 1816}, {1818}, {1815, 1762}, true});
    TCacheCountSource source;
    int result = -1, pages = 0;
    for (auto _ : state) {
        loading.BeginLoading(DriverCount);
        result = LoadDriversData(job, source, loading.Observer([] { return false; }), pages);
        loading.EndLoading();
    }
    state.counters["pages"] = pages;
    if (result != 0)
        state.SkipWithError("the driver had no data in the year");
}
BENCHMARK(BM_LoadFiftyDriversForAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace qelm
