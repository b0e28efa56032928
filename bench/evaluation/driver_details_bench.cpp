// Loading the details of a driver with five years of data from an archive: the driver record, the
// catalogue and 20 quarterly card files in a temporary data folder, generated once. A miss loads,
// evaluates and builds everything; a hit finds the cached object.

#include "archive/data_provider.h"
#include "archive/drivers_table.h"
#include "bench/evaluation/five_year_card_files.h"
#include "evaluation/driver_details_list.h"
#include "startup/look_values.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace qelm {
namespace {

constexpr const char* DriverKey = "013_DF000001234560";

class TFiveYearArchive {
public:
    TFiveYearArchive() {
        UtcOffsetMinutes = 60;
        UseSummerTime = true;
        WriteFiveYearCardFiles(FSandbox.First());
        Provider = std::make_unique<TXeltDataProvider>();
        Provider->LoadAll();
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
    }

private:
    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};

public:
    std::unique_ptr<TXeltDataProvider> Provider;
};

TFiveYearArchive& Archive() {
    static TFiveYearArchive archive;
    return archive;
}

void BM_DriverDetailsCacheMiss(benchmark::State& state) {
    Archive();
    if (DriversTable->Find(DriverKey) == nullptr || DriversTable->Find(DriverKey)->CardFiles.size() != 20) {
        state.SkipWithError("the archive did not catalogue the card files");
        return;
    }
    std::size_t shifts = 0;
    for (auto _ : state) {
        // Freeing the last load is no part of the next one.
        state.PauseTiming();
        DriverDetailsList->Remove(DriverKey);
        state.ResumeTiming();
        shifts = DriverDetailsList->Get(DriverKey).Shifts.size();
    }
    state.counters["shifts and rests"] = static_cast<double>(shifts);
}
BENCHMARK(BM_DriverDetailsCacheMiss)->Unit(benchmark::kMillisecond);

void BM_DriverDetailsCacheHit(benchmark::State& state) {
    Archive();
    DriverDetailsList->Get(DriverKey);
    for (auto _ : state)
        benchmark::DoNotOptimize(&DriverDetailsList->Get(DriverKey));
}
BENCHMARK(BM_DriverDetailsCacheHit);

} // namespace
} // namespace qelm
