// Loading the details of a driver with five years of data from an archive: the driver record, the
// catalogue and 20 quarterly card files in a temporary data folder, generated once. A miss loads,
// evaluates and builds everything; a hit finds the cached object.

#include "archive/drivers_table.h"
#include "bench/evaluation/five_year_archive.h"
#include "evaluation/driver_details_list.h"

#include <benchmark/benchmark.h>

namespace qelm {
namespace {

void BM_DriverDetailsCacheMiss(benchmark::State& state) {
    FiveYearArchive();
    if (DriversTable->Find(FiveYearDriverKey) == nullptr ||
        DriversTable->Find(FiveYearDriverKey)->CardFiles.size() != 20) {
        state.SkipWithError("the archive did not catalogue the card files");
        return;
    }
    std::size_t shifts = 0;
    for (auto _ : state) {
        // Freeing the last load is no part of the next one.
        state.PauseTiming();
        DriverDetailsList->Remove(FiveYearDriverKey);
        state.ResumeTiming();
        shifts = DriverDetailsList->Get(FiveYearDriverKey).Shifts.size();
    }
    state.counters["shifts and rests"] = static_cast<double>(shifts);
}
BENCHMARK(BM_DriverDetailsCacheMiss)->Unit(benchmark::kMillisecond);

void BM_DriverDetailsCacheHit(benchmark::State& state) {
    FiveYearArchive();
    DriverDetailsList->Get(FiveYearDriverKey);
    for (auto _ : state)
        benchmark::DoNotOptimize(&DriverDetailsList->Get(FiveYearDriverKey));
}
BENCHMARK(BM_DriverDetailsCacheHit);

} // namespace
} // namespace qelm
