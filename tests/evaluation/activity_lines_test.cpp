/*
 * Tests two stages of the evaluation: building the merged activity lines from the raw lines of the
 * days, and cutting those into shifts and rests. The first group feeds text through Raw and
 * compares what Built returns. The second describes activities in the notation of TActivityTable,
 * runs Evaluate and looks at the resulting shifts, rests and infringements.
 */
#include "evaluation/activity_lines.h"

#include "tests/evaluation/activity_table.h"

#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qelm::test {
namespace {

using testing::ElementsAre;

class ActivityLines : public testing::Test {
protected:
    // A raw line of the day model on a day of March 2014.
    void Raw(int dayOfMonth, const std::string& text) {
        TDriverDay* day = Days.GetOrCreateDay(static_cast<int>(EncodeDate(2014, 3, dayOfMonth)));
        // The text comes without its date, which goes in at position 19, between the two adjacent
        // underscores: "04_0_0000_00000360__0" on day 3 becomes "04_0_0000_00000360_20140303_0".
        RawLines.push_back(
            {text.substr(0, 19) + FormatDateTime("yyyymmdd", day->DayNumber) + text.substr(19), day});
    }

    std::vector<std::string> Built() {
        TEvalLines lines;
        BuildActivityLines(RawLines, lines, TemporaryDays);
        std::vector<std::string> texts;
        for (const TEvalLine& line : lines)
            texts.push_back(line.Text());
        return texts;
    }

    // The raw lines point at days obtained from this list, so it is declared before them and
    // destroyed after them.
    TDriverDayList Days;
    TActivityLines RawLines;
    TTemporaryDays TemporaryDays;
};

TEST_F(ActivityLines, LeadingRestsAreDroppedAndRestsMerged) {
    Raw(3, "04_0_0000_00000360__0");
    Raw(3, "00_0_0360_00000060__0");
    Raw(3, "03_0_0420_00000300__0");
    Raw(3, "00_0_0720_00000030__0");
    Raw(3, "04_0_0750_00000030__0");
    Raw(3, "02_0_0780_00000660__0");
    // Code 04 counts as rest: it is dropped at the start, and 30 + 30 minutes merge into 60 at
    // minute 720. As the data ends in work, a rest of 10800 minutes follows from midnight, and a
    // one-minute marker stands at its end, 7 days and 720 minutes later.
    EXPECT_THAT(Built(), ElementsAre("03_0_0420_00000300_20140303_0", "00_0_0720_00000060_20140303_0",
                                     "02_0_0780_00000660_20140303_0", "00_0_0000_00010800_20140304_0",
                                     "00_0_0720_00000001_20140311_0"));
}

TEST_F(ActivityLines, DaysWithoutLinesAddToTheRest) {
    Raw(1, "03_0_0600_00000600__0");
    Raw(1, "00_0_1200_00000240__0");
    Raw(4, "03_0_0360_00000060__0");
    Raw(4, "00_0_0420_00012000__0");
    // The rest of day 1 grows by the two empty days: 240 + 2 * 1440 = 3120. The 360 minutes before
    // the first line of day 4 are not added. The last rest already has 12000 minutes and stays as
    // it is, so the marker falls on minute 900 of March 12.
    EXPECT_THAT(Built(), ElementsAre("03_0_0600_00000600_20140301_0", "00_0_1200_00003120_20140301_0",
                                     "03_0_0360_00000060_20140304_0", "00_0_0420_00012000_20140304_0",
                                     "00_0_0900_00000001_20140312_0"));
    // The end marker lies on a day that exists only for the evaluation.
    ASSERT_EQ(TemporaryDays.size(), 1U);
    EXPECT_EQ(TemporaryDays[0]->DayNumber, static_cast<int>(EncodeDate(2014, 3, 12)));
}

TEST_F(ActivityLines, FerryMarkSurvivesOnlyWhenEveryPartHasIt) {
    Raw(3, "02_0_0600_00000060__0");
    Raw(3, "00_0_0660_00000060__1");
    Raw(3, "00_0_0720_00000060__1");
    Raw(3, "01_0_0780_00000060__0");
    Raw(3, "00_0_0840_00000060__1");
    Raw(3, "04_0_0900_00000060__0");
    Raw(3, "03_1_0960_00000060__0");
    const auto lines = Built();
    EXPECT_EQ(lines[1], "00_0_0660_00000120_20140303_1");
    EXPECT_EQ(lines[3], "00_0_0840_00000120_20140303_0");
    EXPECT_EQ(lines[4], "03_1_0960_00000060_20140303_0");
}

TEST_F(ActivityLines, NoActivityGivesNoLines) {
    Raw(3, "00_0_0000_00001440__0");
    Raw(4, "04_0_0000_00001440__0");
    // Without any activity there is also no closing rest and no end marker.
    EXPECT_TRUE(Built().empty());
}

std::vector<int> RestMinutes(const TEvaluation& result) {
    std::vector<int> minutes;
    for (const TRestData* rest : result.Rests())
        minutes.push_back(rest->Minutes);
    return minutes;
}

TEST(CutShiftsAndRests, LongRestsAreKeptInPiecesOfFortyFiveHours) {
    struct TCase {
        const char* Rest;
        std::vector<int> Pieces;
    };
    // 45 hours are 2700 minutes. 70 hours split because 1500 minutes remain after the first piece,
    // while 60 hours, with only 900 left over, stay whole. For the same reason 100 hours end in a
    // piece of 3300.
    const TCase cases[] = {
        {"R 60:00", {3600}},
        {"R 70:00", {2700, 1500}},
        {"R 100:00", {2700, 3300}},
        {"R 180:00", {2700, 2700, 2700, 2700}},
    };
    for (const TCase& c : cases) {
        TActivityTable table("2014-03-03 06:00 D 1:00");
        table.Add(c.Rest).Add("D 1:00, R 11:00");
        // The two leading rests are the weekly rests placed before the first shift.
        std::vector<int> expected{2700, 2700};
        expected.insert(expected.end(), c.Pieces.begin(), c.Pieces.end());
        const auto minutes = RestMinutes(Evaluate(table));
        // Only the beginning is compared, since the later R 11:00 and the end of the data add
        // further rests.
        EXPECT_EQ(std::vector<int>(minutes.begin(), minutes.begin() + static_cast<long>(expected.size())),
                  expected)
            << c.Rest;
    }
}

TEST(CutShiftsAndRests, FirstShiftFollowsTwoWeeklyRests) {
    // Also when the first shift is cut at its window before any rest ends it.
    for (const char* activities : {"D 1:00", "D 4:00, B 1:00, W 8:00, B 2:00, W 12:00, R 12:00, D 1:00"}) {
        TActivityTable table("2014-03-03 06:00");
        table.Add(activities);
        const TEvaluation result = Evaluate(table);
        ASSERT_GE(result.ShiftRestList.size(), 3U) << activities;
        // Counting back from the first activity at 06:00 on March 3, 45 hours lead to 09:00 on
        // March 1 and another 45 to 12:00 on February 27.
        EXPECT_DOUBLE_EQ(result.ShiftRestList[0]->StartTime, Moment("2014-02-27 12:00")) << activities;
        EXPECT_DOUBLE_EQ(result.ShiftRestList[1]->StartTime, Moment("2014-03-01 09:00")) << activities;
        EXPECT_DOUBLE_EQ(result.ShiftRestList[1]->EndTime, Moment("2014-03-03 06:00")) << activities;
        EXPECT_FALSE(result.ShiftRestList[2]->IsRest) << activities;
    }
}

TEST(CutShiftsAndRests, LaterLongerRestInTheWindowEndsTheShift) {
    TActivityTable table("2014-03-03 06:00 D 3:00, R 4:00, D 2:00, R 10:00, D 1:00");
    const TEvaluation result = Evaluate(table);
    // Driving ends at 09:00 and the 4 hour rest lasts until 13:00. Two more hours of driving bring
    // the shift to 15:00, where the 10 hour rest closes it.
    const TShiftData2& shift = *result.Shifts()[0];
    EXPECT_TRUE(shift.Split);
    EXPECT_DOUBLE_EQ(shift.SplitStart, Moment("2014-03-03 09:00"));
    EXPECT_DOUBLE_EQ(shift.EndTime, Moment("2014-03-03 15:00"));
    // Of the 4 hour rest, 180 minutes count as the first part of the split rest, on top of the
    // full 600.
    EXPECT_EQ(shift.ClosingRest->Minutes, 600 + 180);
}

TEST(CutShiftsAndRests, RestReachingBeyondTheWindowEndsTheShift) {
    TActivityTable table("2014-03-03 06:00 D 4:00, B 2:00, W 8:00, B 2:00, W 4:00, R 10:00, D 1:00");
    const TEvaluation result = Evaluate(table);
    const TShiftData2& shift = *result.Shifts()[0];
    // The activities add up to 20 hours, so the rest starts at 02:00. Only its part up to 06:00,
    // 24 hours after the start of the shift, is counted: 240 minutes.
    EXPECT_DOUBLE_EQ(shift.EndTime, Moment("2014-03-04 02:00"));
    EXPECT_EQ(shift.DailyRestCounted, 240);
}

TEST(CutShiftsAndRests, TeamShiftNeedsEveryDrivingInCrewMode) {
    struct TCase {
        const char* Shift;
        bool Team;
    };
    const TCase cases[] = {
        {"D* 4:00, B 0:45, D* 4:00", true},
        {"D* 4:00, B 0:45, D 4:00", false},
        // Solo driving within the first hour of driving does not count against it.
        {"D 0:30, D* 4:00, B 0:45, D* 4:00", true},
        {"W 4:00, B 0:45, W 4:00", false},
    };
    for (const TCase& c : cases) {
        TActivityTable table("2014-03-03 06:00");
        // The rest closes the shift under test and the driving after it starts another, so index 0
        // is the shift from the table.
        table.Add(c.Shift).Add("R 10:00, D 1:00");
        EXPECT_EQ(Evaluate(table).Shifts()[0]->Team, c.Team) << c.Shift;
    }
}

TEST(CutShiftsAndRests, RestAroundAFerryCrossing) {
    // 10 hours in all: three parts of rest with 20 minutes of driving and 25 of work between them.
    TActivityTable table("2014-03-03 08:00 D 4:00, B 0:45, D 4:00, W 1:15, R~ 3:00, D 0:20, R~ 2:00, W 0:25");
    table.Add("R~ 4:15, D 1:00");
    const TEvaluation result = Evaluate(table);
    const TRestData& rest = *result.Shifts()[0]->ClosingRest;
    EXPECT_TRUE(rest.Ferry);
    // 180 + 120 + 255 minutes of rest give 555. The interruptions are not part of this sum but are
    // reported separately below. Against a regular daily rest of 660 minutes, 105 are missing,
    // which is the excess expected further down.
    EXPECT_EQ(rest.Minutes, 555);
    EXPECT_EQ(rest.FerryDriveMinutes, 20);
    EXPECT_EQ(rest.FerryOtherMinutes, 25);
    EXPECT_DOUBLE_EQ(rest.EndTime, Moment("2014-03-04 04:00"));
    // A rest around a crossing must be a regular daily rest.
    EXPECT_THAT(result.Found({11, 12, 14, 15}), ElementsAre(TFound{12, 105, "2014-03-04", 2}));
    EXPECT_EQ(result.First(12)->FerryFlag, 1);
}

} // namespace
} // namespace qelm::test
