// Evaluating five years of generated daily activity of one driver: lines, cutting, every rule check.
#include "archive/profiles_data.h"
#include "evaluation/driver_day_list.h"
#include "evaluation/driver_evaluation.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"

#include <benchmark/benchmark.h>

namespace qelm {
namespace {

struct TActivity {
    int Code;
    int Minutes;
};

// A working week of varying days, some of them long enough to break a rule, and a free weekend.
std::vector<TActivity> DayActivities(int dayNumber) {
    // DayOfTheWeek counts Monday as 1, so 6 and 7 are the weekend.
    const int weekday = DayOfTheWeek(dayNumber);
    if (weekday >= 6)
        return {{0, 1440}};
    // The start of work moves by 0 to 60 minutes over five days. A day number divisible by 11 adds
    // 75 minutes to the second block of code 3, which makes 585 minutes of that code instead of
    // 510.
    const int shift = (dayNumber % 5) * 15;
    const int longer = dayNumber % 11 == 0 ? 75 : 0;
    // The last entry takes what is left of 1440 minutes, 495 less shift and longer, so at least
    // 360. A duration changed above must change in this subtraction too.
    return {{0, 300 + shift},  {2, 30},
            {3, 270},          {0, 45},
            {3, 240 + longer}, {1, 40},
            {2, 20},           {0, 1440 - 300 - shift - 30 - 270 - 45 - 240 - longer - 40 - 20}};
}

void BuildFiveYears(TDriverDayList& days, TActivityLines& lines) {
    const int first = static_cast<int>(EncodeDate(2012, 1, 2));
    for (int dayNumber = first; dayNumber < first + 5 * 365; ++dayNumber) {
        TDriverDay* day = days.GetOrCreateDay(dayNumber);
        const std::string date = FormatDateTime("yyyymmdd", dayNumber);
        int start = 0;
        for (const TActivity& activity : DayActivities(dayNumber)) {
            // On 2 January 2012 shift is 0 and the second line reads
            // 02_0_0300_00000030_20120102_0. It also keeps the pointer to its day, so days must
            // outlive lines.
            lines.push_back(
                {Format("%.2d_0_%.4d_%.8d_%s_0", activity.Code, start, activity.Minutes, date), day});
            start += activity.Minutes;
        }
    }
}

void BM_EvaluateFiveYears(benchmark::State& state) {
    TDriverDayList days;
    TActivityLines lines;
    BuildFiveYears(days, lines);
    const TProfilesData profile;
    int found = 0;
    for (auto _ : state) {
        TInfringementList infringements;
        TShiftRestList shiftRests;
        EvaluateDriver(profile, days, lines, infringements, shiftRests);
        found = infringements.Count();
        benchmark::DoNotOptimize(found);
        // The evaluation leaves its shifts in the days, which are shared by all iterations. They
        // are emptied with the clock stopped, so that each round starts from the same state.
        state.PauseTiming();
        for (int i = 0; i < days.Count(); ++i)
            if (TDriverDay* day = days.At(i)) {
                day->ClearShifts();
                day->ShiftsAndRests.clear();
            }
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["infringements"] = found;
}
BENCHMARK(BM_EvaluateFiveYears)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
