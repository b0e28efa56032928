// Loading a vehicle on a cache miss from a year of monthly vehicle unit downloads.
#include "bench/evaluation/year_vehicle_files.h"

#include <benchmark/benchmark.h>

namespace qelm {
namespace {

void VehicleLoadOnCacheMiss(benchmark::State& state) {
    bench::TMemoryFiles files;
    bench::FillYearFiles(files);
    const int firstDownload = bench::FirstYearDownload();
    TVehicleDetailsDataList cache(files, TTimeZone{60, true});
    for (auto _ : state) {
        cache.Clear();
        TVehicleDetailsData* details = cache.Get(bench::YearVehicle);
        benchmark::DoNotOptimize(details);
        if (details->CountDaysWithData(firstDownload - 40, firstDownload + 400) < 360)
            state.SkipWithError("the year was not loaded");
    }
}
BENCHMARK(VehicleLoadOnCacheMiss)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
