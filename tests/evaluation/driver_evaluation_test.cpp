/*
 * Turns short activity texts into a TActivityTable, runs Evaluate on it and checks the shifts, the
 * moments and break state kept in them, and the infringements found. A text gives a start moment
 * and then letters with durations that follow each other without gaps, so every expected time can
 * be added up from the start. Evaluate also files its shifts and rests under the days of the
 * table, which is why the table is looked at again after the call.
 */
#include "evaluation/driver_evaluation.h"

#include "tests/evaluation/activity_table.h"

#include "platform/rtl/date_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qelm::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(EvaluateDriver, RestsAloneGiveNothing) {
    TActivityTable table("2014-03-03 00:00 R 24:00, U 24:00");
    const TEvaluation result = Evaluate(table);
    EXPECT_EQ(result.Infringements.Count(), 0);
    EXPECT_TRUE(result.ShiftRestList.empty());
}

TEST(EvaluateDriver, EntriesAreFiledUnderEveryDayTheyTouch) {
    // The shift runs from 22:00 on Monday to 08:00 on Tuesday, where the rest of 11 hours ends it.
    // Shifts lists it only under the day it begins on, ShiftsAndRests under both days.
    TActivityTable table("2014-03-03 22:00 D 4:00, B 0:45, D 4:00, W 1:15, R 11:00, D 1:00");
    const TEvaluation result = Evaluate(table);
    const TShiftData2* shift = result.Shifts()[0];
    TDriverDay* monday = table.Days().Find(static_cast<int>(Moment("2014-03-03 00:00")));
    TDriverDay* tuesday = table.Days().Find(static_cast<int>(Moment("2014-03-04 00:00")));
    EXPECT_THAT(monday->Shifts, testing::ElementsAre(shift));
    EXPECT_THAT(tuesday->Shifts, testing::Not(Contains(shift)));
    EXPECT_THAT(monday->ShiftsAndRests, Contains(shift));
    EXPECT_THAT(tuesday->ShiftsAndRests, Contains(shift));
    // The weekly rests in front of the data touch no recorded day.
    EXPECT_EQ(monday->ShiftsAndRests.size(), 2U);
}

TEST(EvaluateDriver, MomentsOfTheDrivingLimits) {
    // Exactly nine hours do not pass the limit, so the moment stays 0. One minute more sets it to
    // the end of the 540th minute: 06:00 + 4:30 + 0:45 + 4:30 = 15:45.
    TActivityTable exact("2014-03-03 06:00 D 4:30, B 0:45, D 4:30, R 12:00, D 1:00");
    EXPECT_EQ(Evaluate(exact).Shifts()[0]->Drive9hTime, 0);
    TActivityTable over("2014-03-03 06:00 D 4:30, B 0:45, D 4:31, R 12:00, D 1:00");
    const TEvaluation result = Evaluate(over);
    const TShiftData2& shift = *result.Shifts()[0];
    EXPECT_DOUBLE_EQ(shift.Drive9hTime, Moment("2014-03-03 15:45"));
    EXPECT_EQ(shift.DrivingMinutes, 541);
    EXPECT_EQ(shift.BreakMinutes, 45);
}

TEST(EvaluateDriver, BreakStateOfTheLastShift) {
    // The breaks of 20 and 30 minutes meet the parts of 15 and 30 in the right order, so only the
    // last 10 minutes of driving count.
    TActivityTable split("2014-03-03 06:00 D 4:00, B 0:20, D 1:00, B 0:30, D 0:10");
    const TEvaluation splitResult = Evaluate(split);
    const TShiftData2& cleared = *splitResult.Shifts().back();
    EXPECT_EQ(cleared.DriveSinceBreak, 10);
    EXPECT_FALSE(cleared.SplitBreakBegun);

    // A single break of 30 minutes is just the first part and resets nothing: 240 + 40 = 280
    // minutes, counted from 06:00.
    TActivityTable begun("2014-03-03 06:00 D 4:00, B 0:30, D 0:40");
    const TEvaluation begunResult = Evaluate(begun);
    const TShiftData2& open = *begunResult.Shifts().back();
    EXPECT_EQ(open.DriveSinceBreak, 280);
    EXPECT_TRUE(open.SplitBreakBegun);
    EXPECT_DOUBLE_EQ(open.DriveSinceBreakStart, Moment("2014-03-03 06:00"));
    EXPECT_DOUBLE_EQ(open.LastDriveEnd, Moment("2014-03-03 11:10"));
}

TEST(EvaluateDriver, WeekWalkFilesUnderTheLineExamined) {
    TActivityTable table("2014-03-03 06:00");
    // Six days of 570 minutes make 3420, which is 60 above the weekly 3360.
    table.Daily(6, "D 4:30, B 0:45, D 4:30, B 0:45, D 0:30").RestUntil("2014-03-10 06:00").Add("D 1:00");
    const TEvaluation result = Evaluate(table);
    // RefDate is Saturday, when the limit was passed, while DateText names Monday the 10th, the
    // line at which the finished week is examined. The loop also passes when it finds no type 4,
    // hence the check after it.
    for (const auto& item : result.Infringements)
        if (item.Infringement->InfringementType == 4) {
            EXPECT_EQ(item.DateText, "20140310");
            EXPECT_EQ(FormatDateTime("yyyymmdd", item.Infringement->RefDate), "20140308");
        }
    EXPECT_NE(result.First(4), nullptr);
}

TEST(EvaluateDriver, EverydayWorkBreaksNoRule) {
    TActivityTable table("2014-03-03 06:00");
    for (int week = 0; week < 8; ++week)
        table.Daily(5, "W 0:30, D 4:30, B 0:45, D 4:00, W 0:30")
            .RestUntil(FormatDateTime("yyyy-mm-dd hh:nn", Moment("2014-03-10 06:00") + 7 * week));
    table.Add("D 1:00");
    EXPECT_THAT(Evaluate(table).Found(), IsEmpty());
}

} // namespace
} // namespace qelm::test
