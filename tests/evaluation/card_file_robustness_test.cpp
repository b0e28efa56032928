// Forged and damaged card files: whatever bytes the activity, vehicle, place and event records
// hold, building the days neither crashes nor gives overlapping activities or wrong totals.

#include "evaluation/card_file_days.h"
#include "evaluation/day_passes.h"
#include "evaluation/driver_day_list.h"
#include "tests/evaluation/day_checks.h"
#include "tests/fixtures/card_image_builder.h"

#include <gtest/gtest.h>

#include <random>

namespace qelm {
namespace {

using test::ChangeWord;
using test::TimeRealOf;

// Builds twenty regular days, each with rest, driving, work, rest, a vehicle use and a place. The
// bytes are returned, while the image is handed back as well because the test needs the record
// positions in it.
std::vector<std::uint8_t> Sample(test::TCardImage& image) {
    test::TCardImageBuilder builder;
    test::TCardContents& c = builder.Contents;
    c.CardExpiryDate = TimeRealOf(2026, 1, 1);
    for (int d = 1; d <= 20; ++d) {
        c.Days.push_back(
            {TimeRealOf(2021, 3, d),
             1,
             0,
             {ChangeWord(0, 0), ChangeWord(3, 300 + d), ChangeWord(2, 700), ChangeWord(0, 1000 + d)}});
        c.Vehicles.push_back({static_cast<std::uint32_t>(1000 * d),
                              static_cast<std::uint32_t>(1000 * d + 300), TimeRealOf(2021, 3, d, 5),
                              TimeRealOf(2021, 3, d, 17), 0x0D, 1, "B X 1", 1});
        c.Places.push_back({TimeRealOf(2021, 3, d, 5), 0, 0x0D, 0, static_cast<std::uint32_t>(1000 * d)});
    }
    // The event runs over midnight, and the condition of type 2 ends a state that no record began,
    // so the passes also meet entries that reach across days.
    c.Events = {{0, 2, TimeRealOf(2021, 3, 4, 8), TimeRealOf(2021, 3, 5, 9), 0x0D, "B X 1"}};
    c.SpecificConditions = {{TimeRealOf(2021, 3, 6, 20), 3}, {TimeRealOf(2021, 3, 7, 8), 2}};
    image = builder.BuildImage();
    return image.Bytes;
}

TEST(CardFileRobustness, DamagedRecordsGiveSoundDays) {
    test::TCardImage image;
    const std::vector<std::uint8_t> original = Sample(image);
    const std::uint16_t damaged[] = {0x0504, 0x0505, 0x0506, 0x0502, 0x0522};
    // The fixed seed gives the same damage in each run, so a failing round can be repeated.
    std::mt19937 random(20260101);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> bytes = original;
        const test::TCardRecordPlace& record = image.Record(damaged[round % 5]);
        // Each record type gets 60 of the 300 rounds, with 1 to 12 bytes overwritten: round 0
        // writes one, round 11 twelve.
        for (int flip = 0; flip < 1 + round % 12; ++flip) {
            // The position stays inside the record's data, so the headers around it remain whole
            // and the load is still expected to succeed.
            const std::size_t at = record.DataOffset() + random() % record.Length;
            bytes[at] = static_cast<std::uint8_t>(random());
        }
        TDriverDayList days;
        TCardDayRange range;
        ASSERT_TRUE(LoadCardImage(days, range, bytes, {60, true}, {false, "C_20210320_1800.DDD", true}));
        // The totals pass has to come last, since ExpectSoundDay compares the totals with the sums
        // of the entries.
        RunFirstPasses(days);
        // The damage can leave no valid range; the whole list is taken then, and with an empty
        // list last is -1 and the span holds no day.
        const int first = range.Empty ? 0 : range.First;
        const int last = range.Empty ? days.Count() - 1 : range.Last;
        RunMarkingPasses(days, first, last);
        RunDistancePasses(days, first, last);
        RunTotalPasses(days, first, last, true);
        for (int i = 0; i < days.Count(); ++i) {
            if (const TDriverDay* day = days.At(i)) {
                SCOPED_TRACE(round);
                test::ExpectSoundDay(*day);
            }
        }
    }
}

} // namespace
} // namespace qelm
