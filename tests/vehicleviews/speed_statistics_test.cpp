/*
 * Checks the figures worked out for a range of seconds within a day, mostly through their display
 * texts. Each table case describes its range as runs of constant speed, which Statistics writes
 * into an otherwise silent day and evaluates. Standstill counts in neither the times nor the
 * averages.
 */
#include "vehicleviews/speed_statistics.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace qelm {
namespace {

struct TRun {
    int Seconds, Speed;
};

// The runs one after the other from second 100 on; the range covers exactly them.
struct TRangeCase {
    const char* Name;
    int Threshold;
    // Speeds are stored as bytes, so they must stay within 0 to 255.
    std::vector<TRun> Runs;
    std::array<std::string, 6> Texts; // Dt, aS, mS, aOv, tOv, lOv
};

// Lays the runs out from second 100 and evaluates exactly that stretch. The runs must end before
// the day does, because one more second is written after them.
TSpeedStatistics Statistics(const std::vector<TRun>& runs, int threshold) {
    auto speeds = std::make_unique<TSpeedSeconds>();
    speeds->fill(0);
    int at = 100;
    for (const TRun& run : runs)
        for (int i = 0; i < run.Seconds; ++i)
            (*speeds)[std::size_t(at++)] = std::uint8_t(run.Speed);
    // Seconds around the range that must not count.
    (*speeds)[99] = 200;
    (*speeds)[std::size_t(at)] = 200;
    // Both ends are inclusive; at already points one past the last run, hence at - 1.
    return SpeedRangeStatistics(*speeds, 100, at - 1, threshold);
}

TEST(SpeedStatistics, TableOfRanges) {
    // In "mixed", 21 seconds are moving and 2050 / 21 gives 97, cut off rather than rounded. Over
    // 80 lie 10 + 5 + 4 = 19 seconds, averaging 1930 / 19 = 101. The longest stretch is 10 + 5 =
    // 15: the stop between the two runs neither breaks it nor adds to it, but the two seconds at
    // 60 end it.
    const TRangeCase cases[] = {
        {"mixed",
         80,
         {{10, 100}, {3, 0}, {5, 90}, {2, 60}, {4, 120}},
         {"0:00:21", "97 km/h", "120 km/h", "101 km/h", "0:00:19", "0:00:15"}},
        {"all zero", 80, {{50, 0}}, {"0:00:00", "0 km/h", "0 km/h", "0 km/h", "0:00:00", "0:00:00"}},
        {"stop inside a run",
         80,
         {{5, 90}, {3, 0}, {4, 95}, {1, 50}, {2, 90}},
         {"0:00:12", "88 km/h", "95 km/h", "91 km/h", "0:00:11", "0:00:09"}},
        {"run open at the end",
         80,
         {{3, 90}, {1, 70}, {6, 100}},
         {"0:00:10", "94 km/h", "100 km/h", "96 km/h", "0:00:09", "0:00:06"}},
        {"all over",
         50,
         {{7, 60}, {2, 0}, {3, 70}},
         {"0:00:10", "63 km/h", "70 km/h", "63 km/h", "0:00:10", "0:00:10"}},
        {"threshold 0",
         0,
         {{4, 1}, {2, 0}, {4, 3}},
         {"0:00:08", "2 km/h", "3 km/h", "2 km/h", "0:00:08", "0:00:08"}},
        {"at the threshold is not over",
         80,
         {{5, 80}},
         {"0:00:05", "80 km/h", "80 km/h", "0 km/h", "0:00:00", "0:00:00"}},
    };
    for (const TRangeCase& c : cases)
        EXPECT_EQ(SpeedStatisticTexts(Statistics(c.Runs, c.Threshold)), c.Texts) << c.Name;
}

TEST(SpeedStatistics, RangeClampedToTheDayAndEmptyWhenReversed) {
    auto speeds = std::make_unique<TSpeedSeconds>();
    speeds->fill(10);
    EXPECT_EQ(SpeedRangeStatistics(*speeds, -50, 100000, 5).Dt, 86400);
    const TSpeedStatistics reversed = SpeedRangeStatistics(*speeds, 10, 9, 5);
    EXPECT_EQ(SpeedStatisticTexts(reversed)[0], "0:00:00");
    EXPECT_EQ(reversed.mS, 0);
    // A full day reads 24:00:00 and does not wrap to zero.
    EXPECT_EQ(SpeedStatisticTexts(SpeedRangeStatistics(*speeds, 0, 86399, 5))[0], "24:00:00");
}

} // namespace
} // namespace qelm
