/*
 * Checks the rules for daily, weekly and two-week driving and for breaks by evaluating activity
 * tables with known totals. Days are mostly composed by DayDriving, which keeps the break rule so
 * that only the rule under test is broken, and are then set apart by rests up to a given moment.
 * Found filters the infringements by type; its second value is the amount above the limit, in
 * minutes except for type 3.
 */
#include "tests/evaluation/activity_table.h"

#include "platform/rtl/date_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qelm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Driving of a day in blocks that keep the break rule, the rest of the day a daily rest.
std::string DayDriving(int minutes) {
    std::string text;
    while (minutes > 0) {
        // Blocks are at most 270 minutes, with a break of 45 only between them. 570 gives "D 4:30,
        // B 0:45, D 4:30, B 0:45, D 0:30", and 0 gives an empty text.
        const int block = std::min(minutes, 270);
        // Minutes below 10 need a leading zero, so a block of 65 is written as 1:05.
        text += "D " + std::to_string(block / 60) + ":" + (block % 60 < 10 ? "0" : "") +
                std::to_string(block % 60);
        minutes -= block;
        if (minutes > 0)
            text += ", B 0:45, ";
    }
    return text;
}

TEST(DrivingTimeChecks, ThirdExtendedDriveOfTheWeek) {
    TActivityTable table("2014-03-03 06:00");
    // Two days above nine hours are allowed in a week. The third, with 550 minutes, gives type 1
    // for the 10 minutes above 540 and type 3 for one extension too many.
    table.Add(DayDriving(570)).RestUntil("2014-03-04 06:00");
    table.Add(DayDriving(570)).RestUntil("2014-03-06 06:00");
    table.Add(DayDriving(550)).RestUntil("2014-03-07 06:00").Add("D 1:00");
    const TEvaluation result = Evaluate(table);
    EXPECT_THAT(result.Found({1, 2, 3}),
                ElementsAre(TFound{1, 10, "2014-03-06", 1}, TFound{3, 1, "2014-03-06", 0}));
    const TInfringementData2& week = *result.First(3);
    // The week runs from Monday 00:00 to the next Monday 00:00, whatever the times of the shifts.
    EXPECT_DOUBLE_EQ(week.StartTime, Moment("2014-03-03 00:00"));
    EXPECT_DOUBLE_EQ(week.EndTime, Moment("2014-03-10 00:00"));
    // The 540th minute ended with the second block, when the third began after its break.
    EXPECT_DOUBLE_EQ(result.First(1)->RefDate, Moment("2014-03-06 16:30"));
    EXPECT_EQ(result.Shifts()[2]->ExtendedDriveNo, 3);
}

TEST(DrivingTimeChecks, DailyDrivingAboveTenHours) {
    TActivityTable table("2014-03-03 06:00");
    table.Add(DayDriving(620)).RestUntil("2014-03-04 06:00").Add("D 1:00");
    // 620 minutes are 20 above the ten hours. Type 2 stands alone here; no type 1 is added for the
    // same day.
    EXPECT_THAT(Evaluate(table).Found({1, 2, 3}), ElementsAre(TFound{2, 20, "2014-03-03", 1}));
}

TEST(DrivingTimeChecks, WeeklyDrivingAboveFiftySixHours) {
    TActivityTable table("2014-03-03 06:00");
    table.Daily(6, DayDriving(570)).RestUntil("2014-03-10 06:00").Add("D 1:00");
    const TEvaluation result = Evaluate(table);
    // Six days of 570 minutes are 3420, which is 60 more than 3360. Five days make 2850, so the
    // remaining 510 are reached on Saturday.
    EXPECT_THAT(result.Found({4}), ElementsAre(TFound{4, 60, "2014-03-08", 1}));
    // The 3360th minute ends 8:30 into Saturday's driving.
    EXPECT_DOUBLE_EQ(result.First(4)->RefDate, Moment("2014-03-08 15:15"));
}

TEST(DrivingTimeChecks, DoubleWeekAboveNinetyHours) {
    TActivityTable table("2014-03-03 06:00");
    table.Daily(5, DayDriving(600)).RestUntil("2014-03-10 06:00");
    table.Daily(5, DayDriving(540)).RestUntil("2014-03-17 06:00").Add("D 1:00");
    const TEvaluation result = Evaluate(table);
    // 3000 and 2700 minutes are 5700, 300 above the 5400 allowed. Neither week reaches 56 hours,
    // so type 4 must be absent.
    EXPECT_THAT(result.Found({4, 5}), ElementsAre(TFound{5, 300, "2014-03-14", 1}));
    EXPECT_DOUBLE_EQ(result.First(5)->StartTime, Moment("2014-03-03 00:00"));
    EXPECT_DOUBLE_EQ(result.First(5)->EndTime, Moment("2014-03-17 00:00"));

    // The same amounts with an empty week between them: each pair of neighbouring weeks stays
    // below 90 hours.
    TActivityTable apart("2014-03-03 06:00");
    apart.Daily(5, DayDriving(600)).RestUntil("2014-03-17 06:00");
    apart.Daily(5, DayDriving(540)).RestUntil("2014-03-24 06:00").Add("D 1:00");
    EXPECT_THAT(Evaluate(apart).Found({4, 5}), IsEmpty());

    // Week 10 of one year and week 11 of the next are not a double week.
    TActivityTable yearApart("2014-03-03 06:00");
    // Comparing week numbers without the year would join these two weeks and report 300 minutes.
    yearApart.Daily(5, DayDriving(600)).RestUntil("2015-03-09 06:00");
    yearApart.Daily(5, DayDriving(540)).RestUntil("2015-03-16 06:00").Add("D 1:00");
    EXPECT_THAT(Evaluate(yearApart).Found({4, 5}), IsEmpty());
}

TEST(DrivingTimeChecks, WeeklyLimitAppliesFromTheEleventhOfApril2007) {
    // Both weeks drive 57 hours; only the second lies after the change of rules.
    TActivityTable table("2007-04-02 06:00");
    table.Daily(6, DayDriving(570)).RestUntil("2007-04-16 06:00");
    table.Daily(6, DayDriving(570)).RestUntil("2007-04-30 06:00").Add("D 1:00");
    EXPECT_THAT(Evaluate(table).Found({4}), ElementsAre(TFound{4, 60, "2007-04-21", 1}));
}

// Day is a complete table text with its start moment. Expected lists the records of types 6 and 7,
// and an empty list means that the rule is kept.
struct TBreakCase {
    const char* Day;
    std::vector<TFound> Expected;
};

TEST(DrivingTimeChecks, BreaksAfterFourAndAHalfHours) {
    // The excess is the driving up to the next valid break less 270. With 30 minutes before 15 the
    // parts are in the wrong order, so 120 + 150 + 240 = 510 minutes count and 240 are too many.
    // With 15 before 30 the sum ends at 300, which leaves 30.
    const TBreakCase cases[] = {
        {"2014-03-03 06:00 D 4:30, B 0:45, D 4:30", {}},
        {"2014-03-03 06:00 D 4:31, B 0:45, D 4:00", {TFound{7, 1, "2014-03-03", 1}}},
        {"2014-03-03 06:00 D 2:00, B 0:15, D 2:30, B 0:30, D 4:30", {}},
        {"2014-03-03 06:00 D 2:00, B 0:30, D 2:30, B 0:15, D 4:00, B 0:45",
         {TFound{7, 240, "2014-03-03", 3}}},
        {"2014-03-03 06:00 D 4:00, B 0:15, D 1:00, B 0:30, D 4:00", {TFound{7, 30, "2014-03-03", 2}}},
        // A break run of rest and availability is one break.
        {"2014-03-03 06:00 D 4:30, B 0:20, A 0:25, D 4:30", {}},
        {"2014-03-03 06:00 D 4:30, B 0:20, W 0:10, B 0:25, D 4:30", {TFound{7, 270, "2014-03-03", 3}}},
        // The break rule valid until 2007-04-11: one break of 45 or three of 15 minutes.
        {"2006-03-06 06:00 D 2:00, B 0:15, D 1:30, B 0:15, D 1:30, B 0:15, D 2:00",
         {TFound{6, 30, "2006-03-06", 2}}},
        {"2006-03-06 06:00 D 2:00, B 0:15, D 2:30, B 0:30, D 4:00", {TFound{6, 240, "2006-03-06", 3}}},
    };
    for (const TBreakCase& c : cases) {
        TActivityTable table(c.Day);
        // The long rest ends the shift and the hour of driving begins another, so each case is
        // evaluated as a finished shift.
        table.Add("R 12:00, D 1:00");
        EXPECT_EQ(Evaluate(table).Found({6, 7}), c.Expected) << c.Day;
    }
}

TEST(DrivingTimeChecks, DrivingWithoutQualifyingBreakIsReportedAtTheEnd) {
    // No rest follows, so the open stretch has to be reported at the end of the data: 240 + 60 =
    // 300 minutes, 30 above 270.
    TActivityTable table("2014-03-03 06:00 D 4:00, B 0:30, D 1:00");
    const TEvaluation result = Evaluate(table);
    EXPECT_THAT(result.Found({6, 7}), ElementsAre(TFound{7, 30, "2014-03-03", 2}));
    const TInfringementData2& record = *result.First(7);
    EXPECT_DOUBLE_EQ(record.StartTime, Moment("2014-03-03 06:00"));
    EXPECT_DOUBLE_EQ(record.EndTime, Moment("2014-03-03 11:30"));
    // The 270th minute lies 30 minutes into the second block, which began at 10:30.
    EXPECT_DOUBLE_EQ(record.RefDate, Moment("2014-03-03 11:00"));
}

} // namespace
} // namespace qelm::test
