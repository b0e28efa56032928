// The "Current Status" panel of the five-year driver: its figures taken from the details, then one
// paint of the whole panel, as a click on the driver's tab does.
#include "archive/drivers_table.h"
#include "bench/evaluation/five_year_archive.h"
#include "bench/mainwindow/bench_application.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/rest_times.h"
#include "reportforms/drv_rem_times_list.h"
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

void BM_RemainingTimesLoadAndPaint(benchmark::State& state) {
    bench::Application();
    FiveYearArchive();
    const TDriverData* driver = DriversTable->Find(FiveYearDriverKey);
    if (driver == nullptr) {
        state.SkipWithError("the archive did not catalogue the driver");
        return;
    }
    TDriverDetailsData& details = DriverDetailsList->Get(FiveYearDriverKey);
    // At the end of the last activity, so that both charts hold the driver's last weeks.
    details.ComputeRestTimes(details.RestTimesFlag, details.LastDataTime());
    TDrvRemTimesList list(nullptr);
    list.resize(800, list.height());
    QImage image(list.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        list.LoadTimes(*driver, details, true);
        list.render(&image);
    }
    state.counters["height"] = list.Rows().TotalHeight();
    if (!details.RestTimes || details.RestTimes->RestSoFar < 0)
        state.SkipWithError("no shift to compute the remaining times of");
}
BENCHMARK(BM_RemainingTimesLoadAndPaint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
