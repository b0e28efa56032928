// The real card samples built into days: the day list has no holes, the activities of a day follow
// each other without overlap, and the totals are the sums of the activities.

#include "acquisition/card_decoder.h"
#include "evaluation/card_file_days.h"
#include "evaluation/day_passes.h"
#include "evaluation/driver_day_list.h"
#include "tests/evaluation/day_checks.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qelm {
namespace {

const char* const CardSamples[] = {"g1_card_ES.tgd", "g1_card_RU.ddd"};

struct TBuilt {
    TDriverDayList Days;
    TCardDayRange Range;
};

// Loads the same image `copies` times into one day list and then runs the passes over the range
// the loading filled in. `newest` reaches the first copy alone. The result goes out through
// `built` because ASSERT_TRUE needs a function that returns void.
void Build(TBuilt& built, const std::vector<std::uint8_t>& image, const TLocalTimeRule& rule, int copies,
           bool newest = true) {
    for (int i = 0; i < copies; ++i)
        ASSERT_TRUE(LoadCardImage(built.Days, built.Range, image, rule, {false, "", newest && i == 0}));
    RunFirstPasses(built.Days);
    RunMarkingPasses(built.Days, built.Range.First, built.Range.Last);
    RunDistancePasses(built.Days, built.Range.First, built.Range.Last);
    RunTotalPasses(built.Days, built.Range.First, built.Range.Last, false);
}

TEST(SampleDays, EveryDayOfTheCardExistsWithSoundActivities) {
    // Another offset can move entries near midnight to a different day, so the list is checked for
    // holes under three of them.
    const TLocalTimeRule rules[] = {{0, false}, {60, true}, {120, false}};
    for (const char* name : CardSamples) {
        QELM_REQUIRE_SAMPLE(image, name);
        TCFileData summary;
        ASSERT_TRUE(ReadCardFileSummary(image, summary, 0, 0));
        for (const TLocalTimeRule& rule : rules) {
            TBuilt built;
            Build(built, image, rule, 1);
            ASSERT_FALSE(built.Range.Empty);
            // A moment is a day number with the time of day as its fraction, so floor gives the
            // day: 12.75 lies on day 12.
            const int first = static_cast<int>(std::floor(summary.FirstActivity));
            const int last = static_cast<int>(std::floor(summary.LastActivity));
            // Range counts its days from FirstDayNumber, while Find takes the full day number. The
            // range may end after the last activity, hence the weaker check on its end.
            EXPECT_EQ(built.Range.First + FirstDayNumber, first);
            EXPECT_GE(built.Range.Last + FirstDayNumber, last);
            int withActivities = 0;
            for (int d = first; d <= last; ++d) {
                const TDriverDay* day = built.Days.Find(d);
                ASSERT_NE(day, nullptr) << "missing day " << d << " offset " << rule.UtcOffsetMinutes;
                EXPECT_GE(day->ChangeCount, 1);
                test::ExpectSoundDay(*day);
                // The comparison is made on the sum, so a day adds one however many minutes it
                // has.
                withActivities += day->DrivingMinutes + day->WorkMinutes > 0 ? 1 : 0;
            }
            EXPECT_GT(withActivities, 0);
        }
    }
}

TEST(SampleDays, ACardFileReadTwiceGivesOneCopyOfEachEntry) {
    for (const char* name : CardSamples) {
        QELM_REQUIRE_SAMPLE(image, name);
        TBuilt once;
        // Neither build sets the newest flag, which leaves the number of copies as the one
        // difference between the lists.
        Build(once, image, {60, true}, 1, false);
        TBuilt twice;
        Build(twice, image, {60, true}, 2, false);
        ASSERT_EQ(once.Days.Count(), twice.Days.Count());
        for (int i = 0; i < once.Days.Count(); ++i) {
            const TDriverDay* a = once.Days.At(i);
            const TDriverDay* b = twice.Days.At(i);
            // At can give null for a day without an object; both lists must have such gaps in the
            // same places.
            ASSERT_EQ(a == nullptr, b == nullptr);
            if (a == nullptr)
                continue;
            ASSERT_EQ(a->Events.size(), b->Events.size()) << "day " << a->DayNumber;
            for (std::size_t e = 0; e < a->Events.size(); ++e)
                EXPECT_EQ(a->Events[e].Key, b->Events[e].Key);
            EXPECT_EQ(a->Distance, b->Distance);
        }
    }
}

} // namespace
} // namespace qelm
