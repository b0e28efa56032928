// Building the days of a driver with five years of daily activity from the card files of quarterly
// downloads, each holding the last 120 days, newest file first, then the day passes.
#include "bench/evaluation/five_year_card_files.h"
#include "evaluation/card_file_days.h"
#include "evaluation/day_passes.h"
#include "evaluation/driver_day_list.h"

#include <benchmark/benchmark.h>

namespace qelm {
namespace {

void DriverDaysFromCardFiles(benchmark::State& state) {
    const std::vector<std::vector<std::uint8_t>> files = FiveYearCardFiles();
    std::size_t days = 0;
    for (auto _ : state) {
        TDriverDayList list;
        TCardDayRange range;
        for (std::size_t i = 0; i < files.size(); ++i)
            LoadCardImage(list, range, files[i], {60, true}, {false, "", i == 0});
        RunFirstPasses(list);
        RunMarkingPasses(list, range.First, range.Last);
        RunDistancePasses(list, range.First, range.Last);
        RunTotalPasses(list, range.First, range.Last, false);
        days = static_cast<std::size_t>(range.Last - range.First + 1);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["days"] = static_cast<double>(days);
}
BENCHMARK(DriverDaysFromCardFiles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
