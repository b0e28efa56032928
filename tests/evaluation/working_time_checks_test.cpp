/*
 * Checks the working time evaluation: records 27 to 34, their excess minutes and the shift totals
 * behind them. A test writes its activities as text into a TActivityTable, where the lines follow
 * one another from the start time, passes the table to Evaluate with or without a profile, and
 * reads shifts and records back from the TEvaluation. Evaluating one table again after changing a
 * single profile field shows the effect of that field alone. The tables end with a rest and one
 * more hour of work, so the shift under test is not the last one.
 */
#include "tests/evaluation/activity_table.h"

#include "platform/rtl/date_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qelm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(WorkingTimeChecks, WeekAboveSixtyHours) {
    TActivityTable table("2014-03-03 06:00");
    // Five days of 6:00 + 6:12 make 3660 minutes, 60 above the limit of 3600. Four days give 2928,
    // so the limit is reached after 672 minutes of Friday's work: 06:00 plus 6:00 work, 0:45 break
    // and 5:12 work is 17:57.
    table.Daily(5, "W 6:00, B 0:45, W 6:12").RestUntil("2014-03-10 06:00").Add("W 1:00");
    const TEvaluation result = Evaluate(table);
    EXPECT_THAT(result.Found({27}), ElementsAre(TFound{27, 60, "2014-03-07", 1}));
    EXPECT_DOUBLE_EQ(result.First(27)->RefDate, Moment("2014-03-07 17:57"));
    EXPECT_EQ(result.First(27)->StartTime, 0);
}

TEST(WorkingTimeChecks, AverageOverTheProfilesWeeks) {
    TActivityTable table("2014-03-03 06:00");
    for (int week = 0; week < 16; ++week)
        table.Daily(5, "W 5:00, B 0:45, W 5:00")
            .RestUntil(FormatDateTime("yyyy-mm-dd hh:nn", Moment("2014-03-10 06:00") + 7 * week));
    table.Add("W 1:00");
    TEvaluation result = Evaluate(table);
    // Only the sixteenth week averages sixteen weeks of 50 hours; the week of the last line is never
    // averaged.
    EXPECT_THAT(result.Found({28}), ElementsAre(TFound{28, 120, "2014-06-22", 1}));
    // The excess of 120 is 3000 minutes a week less 2880, or 48 hours. The reference time lies one
    // second into the Sunday that ends the sixteenth week.
    EXPECT_DOUBLE_EQ(result.First(28)->RefDate, Moment("2014-06-22 00:00") + 1.0 / 86400);

    // A week without lines counts 0 minutes in the average.
    TActivityTable gap("2014-03-03 06:00");
    // Both runs of sixteen weeks within these seventeen contain week 8, so they average 15 * 50 /
    // 16 = 46.875 hours and stay below 48.
    for (int week = 0; week < 17; ++week) {
        if (week != 8)
            gap.Daily(5, "W 5:00, B 0:45, W 5:00");
        gap.RestUntil(FormatDateTime("yyyy-mm-dd hh:nn", Moment("2014-03-10 06:00") + 7 * week));
    }
    gap.Add("W 1:00");
    EXPECT_THAT(Evaluate(gap).Found({28}), IsEmpty());
}

TEST(WorkingTimeChecks, ContinuousWorkAboveSixHours) {
    struct TCase {
        const char* Day;
        std::vector<TFound> Expected;
    };
    // The first two rows reach 370 minutes, 10 above 360. In the third, 10 minutes of break and 10
    // of availability interrupt the work as one span of 20; counted as work they would make 390
    // minutes and a record.
    const TCase cases[] = {
        {"W 6:10", {TFound{29, 10, "2014-03-03", 1}}},
        {"W 3:00, B 0:10, W 3:00", {TFound{29, 10, "2014-03-03", 1}}},
        {"W 3:00, B 0:10, A 0:10, W 3:10", {}},
        {"W 6:00, B 0:15, W 2:00", {}},
    };
    for (const TCase& c : cases) {
        TActivityTable table("2014-03-03 06:00");
        table.Add(c.Day).Add("R 12:00, W 1:00");
        EXPECT_EQ(Evaluate(table).Found({29}), c.Expected) << c.Day;
    }
}

TEST(WorkingTimeChecks, ShortBreaksCountAsWorkUnlessTheProfileIgnoresThem) {
    TProfilesData profile;
    TActivityTable table("2014-03-03 06:00");
    table.Add("W 3:00, B 0:10, W 3:00, B 0:30, W 1:00, R 12:00, W 1:00");
    // 3:00 + 0:10 + 3:00 + 1:00 is 430: the 10 minute break counts as work, the one of 30 minutes
    // does not.
    EXPECT_EQ(Evaluate(table, profile).Shifts()[0]->WorkTotal, 430);
    profile.ShortBreaksOption = 1;
    const TEvaluation ignored = Evaluate(table, profile);
    EXPECT_EQ(ignored.Shifts()[0]->WorkTotal, 420);
    EXPECT_THAT(ignored.Found({29}), IsEmpty());
}

TEST(WorkingTimeChecks, BreaksForSixAndNineHours) {
    struct TCase {
        const char* Day;
        std::vector<TFound> Expected;
    };
    // Record 31 asks for 30 minutes of breaks above six hours of work, record 30 for 45 above
    // nine. Breaks of 10 minutes do not count towards either, so 15 + 10 leaves 15 missing, and so
    // does 30 + 10.
    const TCase cases[] = {
        {"W 3:00, B 0:15, W 2:00, B 0:10, W 2:00", {TFound{31, 15, "2014-03-03", 0}}},
        {"W 3:00, B 0:15, W 3:00, B 0:15, W 1:00", {}},
        {"W 4:00, B 0:30, W 4:00, B 0:10, W 2:00", {TFound{30, 15, "2014-03-03", 0}}},
        {"W 4:00, B 0:30, W 4:00, B 0:15, W 1:00", {}},
    };
    for (const TCase& c : cases) {
        TProfilesData profile;
        profile.ShortBreaksOption = 1;
        TActivityTable table("2014-03-03 06:00");
        table.Add(c.Day).Add("R 12:00, W 1:00");
        EXPECT_EQ(Evaluate(table, profile).Found({30, 31}), c.Expected) << c.Day;
    }
}

TEST(WorkingTimeChecks, AvailabilityCountsAsWorkOnlyWhenTheProfileSaysSo) {
    TProfilesData profile;
    TActivityTable table("2014-03-03 06:00");
    table.Add("W 4:00, A 5:00, R 12:00, W 1:00");
    const TEvaluation plainResult = Evaluate(table, profile);
    const TShiftData2& plain = *plainResult.Shifts()[0];
    EXPECT_EQ(plain.AvailMinutes, 300);
    EXPECT_EQ(plain.AvailWorkMinutes, 0);
    EXPECT_EQ(plain.BreakMinutes, 0);
    profile.AvailabilityIsWork = 1;
    const TEvaluation counted = Evaluate(table, profile);
    // 240 minutes of work and 300 of availability now form one block of 540, which is 180 above
    // the six hours of record 29.
    EXPECT_EQ(counted.Shifts()[0]->WorkingMinutes, 540);
    EXPECT_THAT(counted.Found({29}), ElementsAre(TFound{29, 180, "2014-03-03", 3}));
}

TEST(WorkingTimeChecks, NightWork) {
    TActivityTable table("2014-03-03 22:00");
    table.Add("W 5:00, B 0:45, W 5:30, R 12:00, W 1:00");
    const TEvaluation result = Evaluate(table);
    EXPECT_TRUE(result.Shifts()[0]->Night);
    // Fewer than the 630 minutes worked, since work outside the night window is left out. Record
    // 32 compares the full 630 with 600.
    EXPECT_EQ(result.Shifts()[0]->NightMinutes, 315);
    EXPECT_THAT(result.Found({32, 33}), ElementsAre(TFound{32, 30, "2014-03-04", 1}));

    TProfilesData unchecked;
    unchecked.CheckNightWork = 0;
    const TEvaluation off = Evaluate(table, unchecked);
    EXPECT_TRUE(off.Shifts()[0]->Night);
    EXPECT_THAT(off.Found({32, 33}), IsEmpty());
}

TEST(WorkingTimeChecks, EveningNightWindowCountsOnlyTheMinutesWorkedInIt) {
    TProfilesData profile;
    profile.NightFrom = 1320; // 22:00
    struct TCase {
        const char* Table;
        int NightMinutes;
        bool Night;
    };
    // The break from 22:00 to 22:30 adds nothing in the second row, leaving 30 + 30 minutes, which
    // do not make the shift a night shift.
    for (const TCase c : {TCase{"2014-03-03 21:00 W 3:00, R 12:00, W 1:00", 120, true},
                          TCase{"2014-03-03 20:00 W 2:00, B 0:30, W 0:30, D 0:30, R 12:00, W 1:00", 60, false}}) {
        TActivityTable table(c.Table);
        const TEvaluation result = Evaluate(table, profile);
        EXPECT_EQ(result.Shifts()[0]->NightMinutes, c.NightMinutes) << c.Table;
        EXPECT_EQ(result.Shifts()[0]->Night, c.Night) << c.Table;
    }
}

TEST(WorkingTimeChecks, NightWorkWithinTwentyFourHours) {
    // A night shift of 8 hours, the next shift 18 hours after its start with 3 hours of work.
    TActivityTable table("2014-03-03 20:00");
    // 7:45 in the first shift and 3:00 in the second fall within 24 hours of 20:00: 465 + 180 =
    // 645, 45 above 600. The first shift alone stays below the limit, hence no record 32.
    table.Add("W 4:00, B 0:15, W 3:45, R 10:00, W 3:00, R 12:00, W 1:00");
    const TEvaluation result = Evaluate(table);
    EXPECT_THAT(result.Found({32, 33}), ElementsAre(TFound{33, 45, "2014-03-04", 1}));
    const TInfringementData2& record = *result.First(33);
    EXPECT_DOUBLE_EQ(record.StartTime, Moment("2014-03-03 20:00"));
    EXPECT_DOUBLE_EQ(record.EndTime, Moment("2014-03-04 20:00"));
    EXPECT_EQ(record.Duration, 645);
}

TEST(WorkingTimeChecks, NationalDailyMaximum) {
    TProfilesData profile;
    profile.MaxDailyWork = 600;
    TActivityTable table("2014-03-03 06:00 W 5:00, B 0:45, W 5:20, R 12:00, W 1:00");
    EXPECT_THAT(Evaluate(table, profile).Found({34}), ElementsAre(TFound{34, 20, "2014-03-03", 1}));
    profile.CheckNationalWorkingTime = 0;
    // Unlike CheckNightWork, this switch does not keep the record from being made; the record is
    // still there and its group is reported as disabled.
    const TEvaluation result = Evaluate(table, profile);
    EXPECT_FALSE(InfringementGroupEnabled(*result.First(34), profile));
}

} // namespace
} // namespace qelm::test
