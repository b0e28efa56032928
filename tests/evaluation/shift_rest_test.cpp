/*
 * Checks the length arithmetic of shifts and rests and the compensation bookkeeping for weekly
 * rests. Moments are day numbers with fractions, lengths are minutes. A shift takes its rest
 * through SetClosingRest; a TWRZCandidate refers to a TRestData and writes its outcome back into
 * it, so both objects are checked after a change of state.
 */
#include "evaluation/shift_rest.h"

#include "archive/profiles_data.h"
#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

double At(int day, int hour, int minute = 0) {
    return EncodeDate(2014, 3, day) + EncodeTime(hour, minute, 0, 0);
}

TEST(ShiftRest, SplitPartIsNotShiftTime) {
    const TProfilesData profile;
    const TShiftData2 shift(&profile, false, At(3, 6), At(3, 20), true, At(3, 10), At(3, 13), 0, 5, nullptr,
                            nullptr);
    // 06:00 to 20:00 is 840 minutes, and the split part from 10:00 to 13:00 takes off 180. No
    // closing rest is set, so both rest lengths are 0.
    EXPECT_EQ(shift.Minutes, 660);
    EXPECT_TRUE(shift.Valid);
    EXPECT_FALSE(shift.IsRest);
    EXPECT_EQ(shift.RestMinutes(), 0);
    EXPECT_EQ(shift.RestCountedMinutes(), 0);
}

TEST(ShiftRest, SplitSecondPartAndFerryRestMinutes) {
    const TProfilesData profile;
    TRestData split(&profile, At(3, 20), At(4, 5), 3, nullptr, nullptr, true, At(3, 10), At(3, 13), false, 0,
                    0);
    // The 540 minutes from 20:00 to 05:00 plus the 180 of the earlier part; the candidate below
    // counts the 540 alone.
    EXPECT_EQ(split.Minutes, 720);
    EXPECT_EQ(split.CompensationIndex, -1);
    const TWRZCandidate candidate(&split, nullptr, 1);
    EXPECT_EQ(candidate.Minutes, 540);
    const TRestData ferry(&profile, At(3, 20), At(4, 6), 3, nullptr, nullptr, false, 0, 0, true, 20, 25);
    // 600 minutes less the 20 and 25 given as the last two arguments.
    EXPECT_EQ(ferry.Minutes, 555);
}

TEST(ShiftRest, ClosingRestIsTakenOnce) {
    const TProfilesData profile;
    TShiftData2 shift(&profile, false, At(3, 6), At(3, 18), false, 0, 0, 0, 3, nullptr, nullptr);
    TRestData first(&profile, At(3, 18), At(4, 6), 1, nullptr, nullptr, false, 0, 0, false, 0, 0);
    TRestData second(&profile, At(4, 6), At(4, 8), 2, nullptr, nullptr, false, 0, 0, false, 0, 0);
    first.SetCounted(660);
    shift.SetClosingRest(&first);
    // The second rest is ignored: the shift keeps the 720 minutes of the first and its counted
    // 660.
    shift.SetClosingRest(&second);
    EXPECT_EQ(shift.RestMinutes(), 720);
    EXPECT_EQ(shift.RestCountedMinutes(), 660);
}

TEST(ShiftRest, ReducedWeeklyRestOwesCappedCompensation) {
    const TProfilesData profile;
    struct TCase {
        int Minutes;
        int Due;
    };
    // The amount due is what the rest lacks to 2700, at most 1260: 2000 leaves 700, while 1000
    // would leave 1700 and is capped.
    for (const TCase c : {TCase{1000, 1260}, TCase{2000, 700}}) {
        TRestData rest(&profile, At(5, 18), At(5, 18) + c.Minutes / 1440.0, 1, nullptr, nullptr, false, 0, 0,
                       false, 0, 0);
        TWRZCandidate candidate(&rest, nullptr, 3);
        candidate.SetState(1);
        EXPECT_EQ(candidate.CompensationDue, c.Due);
        EXPECT_EQ(rest.CompensationDue, c.Due);
        EXPECT_TRUE(rest.UsedAsWeekly);
        EXPECT_EQ(rest.RestKind, 1);
        // Wednesday 2014-03-05 lies in the week ending Sunday the 9th: due by Monday 31 March.
        EXPECT_DOUBLE_EQ(candidate.CompensationDeadline, EncodeDate(2014, 3, 31));
    }
}

TEST(ShiftRest, SurplusByState) {
    const TProfilesData profile;
    TRestData rest(&profile, At(8, 12), At(10, 12), 1, nullptr, nullptr, false, 0, 0, false, 0, 0);
    TWRZCandidate candidate(&rest, nullptr, 5);
    // With no state set, 660 minutes are held back, so the surplus starts 11 hours after 12:00.
    // State 2 holds back 2700, which leaves 180 from 09:00 on the 10th.
    EXPECT_EQ(candidate.Surplus, 2880 - 660);
    EXPECT_DOUBLE_EQ(candidate.SurplusStart, At(8, 23));
    candidate.SetState(2);
    EXPECT_EQ(candidate.Surplus, 180);
    EXPECT_DOUBLE_EQ(candidate.SurplusStart, At(10, 9));
    const int index = candidate.AddCompensation(100, nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(candidate.Surplus, 80);
    ASSERT_EQ(rest.Compensations.size(), 1U);
    // Compensation is cut from the start of the surplus and stored in minutes of the day: 09:00 is
    // 540, and 100 more give 640.
    EXPECT_EQ(rest.Compensations[0].StartMinute, 540);
    EXPECT_EQ(rest.Compensations[0].EndMinute, 640);
    candidate.ResetState();
    EXPECT_EQ(candidate.Surplus, 2880);
    EXPECT_FALSE(rest.UsedAsWeekly);
}

TEST(ShiftRest, DummyRestHasNoLength) {
    const TProfilesData profile;
    const TDummyRestData dummy(&profile, nullptr, At(4, 6));
    EXPECT_EQ(dummy.Minutes, 0);
    EXPECT_FALSE(dummy.Valid);
    EXPECT_TRUE(dummy.IsRest);
}

} // namespace
} // namespace qelm
