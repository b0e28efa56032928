// The monthly working-hours summary over the five-year driver's whole data, the monthly shift
// summary over a year, and the detailed card data summary.
#include "bench/evaluation/five_year_archive.h"
#include "evaluation/driver_details_list.h"
#include "platform/print/print_preview.h"
#include "reports/report_data.h"
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

// Pages of the job over the last `days` days of the driver's data.
int BuildPages(const char* key, int days, int orientation) {
    const TDriverDetailsData& details = DriverDetailsList->Get(FiveYearDriverKey);
    TReportData job;
    job.ReportKey = key;
    job.Drivers.Add(FiveYearDriverKey);
    job.ToDate = details.LastDay();
    job.FromDate = days > 0 ? job.ToDate - days + 1 : details.FirstDay();
    job.OverviewDetailed = true;
    job.OverviewAtNow = false;
    TPrintPreview preview;
    preview.Orientation = orientation;
    preview.BeginDoc();
    job.BuildPages(preview);
    preview.EndDoc();
    return preview.TotalPages();
}

void RunReport(benchmark::State& state, const char* key, int days, int orientation) {
    FiveYearArchive();
    int pages = 0;
    for (auto _ : state)
        pages = BuildPages(key, days, orientation);
    state.counters["pages"] = pages;
}

void BM_MonthlySummaryOverFiveYears(benchmark::State& state) {
    RunReport(state, "DrvSumMon", 0, 0);
}
BENCHMARK(BM_MonthlySummaryOverFiveYears)->Unit(benchmark::kMillisecond);

void BM_ShiftSummaryOverAYear(benchmark::State& state) {
    RunReport(state, "DrvShifts", 365, 1);
}
BENCHMARK(BM_ShiftSummaryOverAYear)->Unit(benchmark::kMillisecond);

void BM_DetailedCardSummary(benchmark::State& state) {
    RunReport(state, "DrvOvv", 0, 1);
}
BENCHMARK(BM_DetailedCardSummary)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
