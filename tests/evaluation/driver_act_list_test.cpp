/*
 * Fills driver days, builds the year, month and day tree over them and checks what can be read
 * back: flat row lists, totals, visibility, selections, intervals, and shifts and rests cut per
 * day. In the tests that use a tree the days come first, then Build, then the queries. The select
 * calls add raw row pointers to the Selection vector of the tree, and SelectionToIntervals turns
 * that vector into time spans. The day list or activity table is declared before the tree, so it
 * is destroyed after it.
 */
#include "evaluation/driver_act_list.h"

#include "archive/comment_data.h"
#include "evaluation/day_passes.h"
#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "tests/evaluation/activity_table.h"
#include "tests/fixtures/fixture_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace qelm {
namespace {

using test::ChangeWord;
using test::Moment;

// The cast drops the time part, leaving a whole day number that can be offset, as in limit - 10.
int Day(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

// A day filled from change words (activity, minute) with its totals.
TDriverDay& AddDay(TDriverDayList& days, int dayNumber, std::initializer_list<std::pair<int, int>> changes) {
    std::vector<std::uint16_t> words;
    for (const auto& [activity, minute] : changes)
        words.push_back(ChangeWord(activity, minute));
    // The list owns the day. The returned reference lets a test change the day further before
    // Build reads it.
    TDriverDay& day = *days.GetOrCreateDay(dayNumber);
    // The order matters: the words must have become entries before these can be sorted and added
    // up into totals.
    day.FillActivities(words);
    day.SortEvents();
    ComputeDayTotals(day);
    return day;
}

std::vector<std::string> Keys(const TActTreeRows& rows) {
    std::vector<std::string> keys;
    for (const TActTreeRow& row : rows)
        keys.push_back(row.Key);
    return keys;
}

TEST(DriverActList, LogRowsOfADayReadAsCodesWithTheDay) {
    TDriverDayList days;
    // Activity 0 is rest and 3 is driving, so this day rests from 0 to 480 and drives from 480 to
    // 1440.
    AddDay(days, Day(2014, 3, 5), {{0, 0}, {3, 480}});
    TDriverActListData tree;
    // The day goes in as its distance from FirstDayNumber, while the later calls take plain day
    // numbers.
    tree.Build(days, Day(2014, 3, 5) - FirstDayNumber, "", 0);
    TActTreeRows rows;
    tree.BuildLogListRows(rows, Day(2100, 1, 1), true, Day(2014, 3, 1), Day(2014, 3, 31));
    // The first character of a key is the row kind: 2 precedes the year, 1 the month and 3 the
    // day. Between the bracket rows stands one "|" row per activity, here two, which is why rows 4
    // and 5 are compared with the activity nodes below.
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"22014", "103", "305", "[005", "|005", "|005", "]005",
                                                    "(005", "*005", ")005"}));
    const TActListDay* day = tree.DayNode(Day(2014, 3, 5));
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(rows[4].Node, day->Rows[0].get());
    EXPECT_EQ(rows[5].Node, day->Rows[1].get());
    // 1440 - 480 = 960 minutes of driving; the rest fills the 480 minutes before it.
    EXPECT_EQ(tree.Totals.Driving, 960);
    EXPECT_EQ(tree.Totals.Rest, 480);
}

TEST(DriverActList, UnknownAndMissingDaysInTheRowLists) {
    TDriverDayList days;
    // The first flag makes this an unknown day, with no activity words behind it.
    days.Replace(std::make_unique<TDriverDay>(Day(2014, 3, 3), true, false));
    AddDay(days, Day(2014, 3, 5), {{0, 0}, {2, 600}});
    AddDay(days, Day(2014, 4, 1), {{0, 0}, {3, 60}}).Distance = -1;
    TDriverActListData tree;
    tree.Build(days, Day(2014, 3, 3) - FirstDayNumber, "", 0);

    TActTreeRows rows;
    tree.BuildUseListRows(rows, Day(2100, 1, 1), true, Day(2014, 3, 3), Day(2014, 3, 5));
    // The use list has one "|" row per calendar day of the range, with the day in two digits. The
    // 4th was not added to the list but still keeps its place.
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"22014", "103", "x", "|03", "|04", "|05"}));
    EXPECT_NE(rows[3].Node, nullptr);
    EXPECT_EQ(rows[4].Node, nullptr) << "a day without day object";

    // Descending: newest month first, a year's row before its months, rows of a day in list order.
    tree.BuildLogListRows(rows, Day(2100, 1, 1), false, Day(2014, 4, 30), Day(2014, 1, 1));
    // The unknown 3rd and the missing 4th of March get no log rows. No use list rows are left over
    // either, so a build replaces what the vector held.
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"22014", "104", "301", "[001", "|001", "|001", "]001",
                                                    "(001", "*001", ")001", "103", "305", "[005", "|005",
                                                    "|005", "]005", "(005", "*005", ")005"}));
    EXPECT_EQ(tree.Totals.Unknown, 0) << "the unknown day adds nothing";
    // Work runs from 600 to 1440 on 5 March (840), driving from 60 to 1440 on 1 April (1380).
    EXPECT_EQ(tree.Totals.Work, 840);
    EXPECT_EQ(tree.Totals.Driving, 1380);
    EXPECT_EQ(tree.Totals.Distance, 0) << "an unknown distance adds nothing";
    // The same minutes must arrive at month and year level: March has only the work, the year also
    // has April's driving.
    EXPECT_EQ(tree.YearNode(2014)->MonthNode(3)->Totals.Work, 840);
    EXPECT_EQ(tree.YearNode(2014)->Totals.Driving, 1380);

    // LastDay cuts the log and use lists.
    tree.BuildLogListRows(rows, Day(2014, 3, 31), true, Day(2014, 1, 1), Day(2014, 12, 31));
    // The range asks for all of 2014, but the limit of 31 March removes April, so the rows end
    // with 5 March.
    EXPECT_EQ(rows.back().Key, ")005");

    // Calendar rows stop at the months, and their keys are bare kind digits. Only the node shows
    // that the last row is April.
    tree.BuildCalendarRows(rows, false, true, Day(2013, 1, 1), Day(2020, 1, 1));
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"2", "1", "1"}));
    EXPECT_EQ(rows[2].Node, tree.YearNode(2014)->MonthNode(4));
}

TEST(DriverActList, TreeEndsAtTheLimitAfterToday) {
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(Date(), year, month, dayOfMonth);
    // In July to December the limit is 30 June of the next year, otherwise 31 December of this
    // one. A run in August 2030 gives 30 June 2031, one in March 2030 gives 31 December 2030.
    const int limit = month > 6 ? Day(year + 1, 6, 30) : Day(year, 12, 31);
    TDriverDayList days;
    AddDay(days, limit - 10, {{0, 0}});
    AddDay(days, limit + 1, {{0, 0}});
    // Two years ahead is past either limit, so no year node may appear for it.
    AddDay(days, Day(year + 2, 1, 2), {{0, 0}});
    TDriverActListData tree;
    tree.Build(days, limit - 10 - FirstDayNumber, "", 0);

    EXPECT_EQ(tree.YearNode(year + 2), nullptr);
    int endYear = 0;
    // Month and dayOfMonth are overwritten with those of the limit here and serve as expected
    // values below; year still holds the current year.
    DecodeDate(limit, endYear, month, dayOfMonth);
    EXPECT_EQ(tree.RangeEnd.Year, endYear);
    EXPECT_EQ(tree.RangeEnd.Month, month);
    EXPECT_EQ(tree.RangeEnd.Day, dayOfMonth);
    // True only for a limit of 30 June. After 31 December the next day already belongs to another
    // year.
    if (limit + 1 < Day(endYear + 1, 1, 1)) {
        EXPECT_NE(tree.DayNode(limit + 1), nullptr) << "the node exists, but no row list reaches it";
    }
    TActTreeRows rows;
    // The range reaches to 2100, so the last row shows where the tree itself stops.
    tree.BuildUseListRows(rows, Day(2100, 1, 1), true, limit - 10, Day(2100, 1, 1));
    EXPECT_EQ(rows.back().Key, "|" + Format("%.2d", dayOfMonth));
}

TEST(DriverActList, MonthsHaveTheirCalendarDays) {
    struct Case {
        int Year, Month, Days;
    };
    // 2000 is a leap year because it divides by 400; 2100 divides by 100 but not by 400 and has 28
    // days in February.
    for (const Case c : {Case{2000, 2, 29}, Case{2100, 2, 28}, Case{2004, 2, 29}, Case{2014, 2, 28},
                         Case{2014, 4, 30}, Case{2014, 12, 31}}) {
        const TActListMonth month(nullptr, c.Year, c.Month);
        EXPECT_EQ(month.DayCount, c.Days) << c.Year << "-" << c.Month;
    }
}

TEST(DriverActList, CollapsingHidesWhatLiesBelow) {
    TDriverDayList days;
    AddDay(days, Day(2014, 3, 5), {{0, 0}});
    TDriverActListData tree;
    tree.Build(days, Day(2014, 3, 5) - FirstDayNumber, "", 0);
    TActListYear& year = *tree.YearNode(2014);
    TActListMonth& march = *year.MonthNode(3);
    const TActListDay& day = *march.DayNode(5);
    // State after Build: years and months are open, the day is visible but closed itself.
    EXPECT_TRUE(day.Visible && march.Expanded && year.Expanded && !day.Expanded);

    march.Collapse();
    EXPECT_FALSE(day.Visible || march.TotalEntry->Visible);
    year.Collapse();
    // Expanding a month under a collapsed year shows nothing yet, but it is remembered: the later
    // year.Expand() brings the day back too.
    march.Expand();
    EXPECT_FALSE(day.Visible) << "the year is collapsed";
    EXPECT_FALSE(march.Visible);
    year.Expand();
    EXPECT_TRUE(march.Visible && day.Visible && march.TotalEntry->Visible);

    march.Collapse();
    year.Collapse();
    // Has to open both collapsed levels above the day as well as the day itself.
    tree.ExpandToDay(Day(2014, 3, 5));
    EXPECT_TRUE(march.Visible && day.Visible && day.Expanded);
}

TEST(DriverActList, RowsAreSelectedByTheirStart) {
    TDriverDayList days;
    AddDay(days, Day(2014, 3, 5), {{0, 0}, {2, 450}, {3, 540}, {0, 720}});
    AddDay(days, Day(2014, 3, 6), {{0, 0}, {3, 600}});
    TDriverActListData tree;
    tree.Build(days, Day(2014, 3, 5) - FirstDayNumber, "", 0);

    // The row from 450 lasts until 540 and so reaches into the range, but it starts before 480 and
    // stays out. Only the row from 540 is taken. State 2 means that some of the day's rows are
    // selected.
    tree.SelectRange(2014, 3, 5, 480, 2014, 3, 5, 600);
    ASSERT_EQ(tree.Selection.size(), 1u);
    EXPECT_EQ(tree.Selection[0]->Entry->StartMinute, 540);
    EXPECT_EQ(tree.DayNode(Day(2014, 3, 5))->SelectionState, 2);

    // Across days: the first from its minute, the last up to its minute; a second pass adds nothing.
    tree.SelectRange(2014, 3, 5, 700, 2014, 3, 6, 0);
    tree.SelectRange(2014, 3, 5, 700, 2014, 3, 6, 0);
    // The row from 540 is still selected; 720 on the 5th and 0 on the 6th join it.
    ASSERT_EQ(tree.Selection.size(), 3u);
    EXPECT_EQ(tree.DayNode(Day(2014, 3, 6))->SelectionState, 2);

    // The dates lie far outside the tree and are cut to it. All 4 + 2 rows are then selected once
    // each, which gives state 1.
    tree.SelectDays(1990, 1, 1, 2200, 1, 1);
    EXPECT_EQ(tree.Selection.size(), 6u);
    EXPECT_EQ(tree.DayNode(Day(2014, 3, 5))->SelectionState, 1);

    // Sets the state back to 0, so a row wrongly selected by the next two calls would show.
    tree.DayNode(Day(2014, 3, 5))->ClearSelection();
    tree.YearNode(2014)->MonthNode(3)->SelectDays(6, 5, tree.Selection);
    tree.YearNode(2014)->MonthNode(3)->SelectUpTo(32, 0, tree.Selection);
    EXPECT_EQ(tree.DayNode(Day(2014, 3, 5))->SelectionState, 0)
        << "nothing for a reversed or impossible range";
}

// The intervals of the rows of one day that start at the given minutes.
std::vector<std::pair<std::string, std::string>>
IntervalsOf(std::initializer_list<std::pair<int, int>> changes, std::initializer_list<int> selectedStarts) {
    TDriverDayList days;
    AddDay(days, Day(2014, 3, 5), changes);
    TDriverActListData tree;
    tree.Build(days, Day(2014, 3, 5) - FirstDayNumber, "", 0);
    // With equal bounds only a row starting at exactly that minute is selected.
    for (int start : selectedStarts)
        tree.DayNode(Day(2014, 3, 5))->SelectBetween(start, start, tree.Selection);
    TIntervalList intervals;
    tree.SelectionToIntervals(intervals);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& interval : intervals)
        texts.emplace_back(FormatDateTime("dd hh:nn", interval->FromTime),
                           FormatDateTime("dd hh:nn", interval->ToTime));
    return texts;
}

TEST(DriverActList, SelectedRunsBecomeIntervals) {
    using TTexts = std::vector<std::pair<std::string, std::string>>;
    // The first run ends at 660 and the next starts at 664. The gap of 4 minutes is bridged,
    // giving one interval from 600 to 720.
    EXPECT_EQ(IntervalsOf({{0, 0}, {3, 600}, {0, 660}, {3, 664}, {0, 720}}, {600, 664}),
              (TTexts{{"05 10:00", "05 12:00"}}));
    // With a start at 666 the gap is 6 minutes and the runs stay apart.
    EXPECT_EQ(IntervalsOf({{0, 0}, {3, 600}, {0, 660}, {3, 666}, {0, 720}}, {600, 666}),
              (TTexts{{"05 10:00", "05 11:00"}, {"05 11:06", "05 12:00"}}));
    // A run that ends at midnight ends at 23:59 of its day.
    EXPECT_EQ(IntervalsOf({{0, 0}, {3, 1200}}, {1200}), (TTexts{{"05 20:00", "05 23:59"}}));
    EXPECT_EQ(IntervalsOf({{0, 0}, {3, 600}, {0, 660}}, {}), TTexts{}) << "no selection, no intervals made";
}

TEST(DriverActList, EventRowsStandForTheWholeDayAndNoSelectionChangesNothing) {
    TDriverDayList days;
    TDriverDay& day = AddDay(days, Day(2014, 3, 5), {{0, 0}, {3, 600}});
    day.AddSummerTimeStart();
    TDriverActListData tree;
    tree.Build(days, Day(2014, 3, 5) - FirstDayNumber, "", 0);

    TIntervalList intervals;
    // A marker interval: it must survive the call without a selection and be replaced by the call
    // with one.
    intervals.push_back(std::make_unique<TInterval>(0, 0));
    tree.SelectionToIntervals(intervals);
    ASSERT_EQ(intervals.size(), 1u);
    EXPECT_EQ(intervals[0]->ToTime, 0);

    for (const auto& row : tree.DayNode(Day(2014, 3, 5))->Rows)
        if (row->Entry->Kind == dekSummerTimeBegin) {
            // Selecting by hand means setting both the flag of the row and the vector of the tree.
            row->Selected = true;
            tree.Selection.push_back(row.get());
        }
    ASSERT_EQ(tree.Selection.size(), 1u);
    tree.SelectionToIntervals(intervals);
    ASSERT_EQ(intervals.size(), 1u);
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", intervals[0]->FromTime), "2014-03-05 00:00");
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", intervals[0]->ToTime), "2014-03-05 23:59");
}

TEST(DriverActList, RefreshedDayLeavesEverySelection) {
    TDriverDayList days;
    TDriverDay& commented = AddDay(days, Day(2014, 3, 5), {{0, 0}, {3, 600}});
    AddDay(days, Day(2014, 3, 6), {{0, 0}, {3, 600}});
    TDriverActListData tree;
    tree.Build(days, Day(2014, 3, 5) - FirstDayNumber, "", 0);
    tree.SelectDays(2014, 3, 5, 2014, 3, 6);
    ASSERT_EQ(tree.Selection.size(), 4u);

    TCommentData comment;
    comment.Id = 1;
    comment.Text = "Check";
    comment.Day = Day(2014, 3, 5);
    comment.Minute = 620;
    commented.AddCommentEvent(comment);
    // The day node owns its rows and Selection only points to them. Rebuilding the rows therefore
    // has to take the old pointers out, or the loop below would read freed rows.
    tree.RefreshDay(Day(2014, 3, 5));

    const TActListDay& refreshed = *tree.DayNode(Day(2014, 3, 5));
    EXPECT_EQ(refreshed.Rows.size(), 3u);
    EXPECT_EQ(refreshed.SelectionState, 0);
    // Two of the four rows belonged to the refreshed day; those of 6 March stay.
    ASSERT_EQ(tree.Selection.size(), 2u);
    for (const TActListActivity* row : tree.Selection)
        EXPECT_EQ(row->DayNode, tree.DayNode(Day(2014, 3, 6)));
    TIntervalList intervals;
    tree.SelectionToIntervals(intervals);
    EXPECT_EQ(intervals.size(), 1u);
}

TEST(DriverActList, ShiftsAndRestsAreCutAtMidnight) {
    test::TActivityTable table;
    table.ThroughDayModel();
    table.Add("2021-03-02 08:00 W 8:00, 2021-03-03 08:00 W 3:00, 2021-03-03 22:00 D 3:00, W 1:00");
    const test::TEvaluation evaluation = test::Evaluate(table);
    TDriverActListData tree;
    tree.Build(table.Days(), 0, "", 0);

    // The last shift of 3 March and the first of 4 March: one shift from 22:00 to 02:00.
    const auto shiftOn = [&](int dayNumber, bool last) -> const TActListShift* {
        const TActListShift* found = nullptr;
        // The list mixes shift and rest parts, so the cast picks the shifts. With last set, later
        // hits overwrite earlier ones; without it the first is kept.
        for (const auto& part : tree.DayNode(dayNumber)->ShiftsAndRests)
            if (const auto* shift = dynamic_cast<const TActListShift*>(part.get()); shift && (last || !found))
                found = shift;
        return found;
    };
    const TActListShift* evening = shiftOn(Day(2021, 3, 3), true);
    const TActListShift* morning = shiftOn(Day(2021, 3, 4), false);
    ASSERT_TRUE(evening && morning);
    // Both parts refer to one shift; only their minutes are cut at midnight.
    EXPECT_EQ(evening->Shift, morning->Shift);
    EXPECT_EQ(std::make_pair(evening->StartMinute, evening->EndMinute), std::make_pair(1320, 1440));
    EXPECT_EQ(std::make_pair(morning->StartMinute, morning->EndMinute), std::make_pair(0, 120));

    // The daily rest from 16:00 of 2 March to 08:00 of 3 March on both days; of its 16 hours the
    // 11 counted are shown.
    const auto restsOn = [&](int dayNumber) {
        std::vector<const TActListRest*> rests;
        for (const auto& part : tree.DayNode(dayNumber)->ShiftsAndRests)
            if (const auto* rest = dynamic_cast<const TActListRest*>(part.get()))
                rests.push_back(rest);
        return rests;
    };
    // Checked first, because back() and front() are undefined on an empty vector.
    ASSERT_FALSE(restsOn(Day(2021, 3, 2)).empty() || restsOn(Day(2021, 3, 3)).empty());
    const TActListRest& night = *restsOn(Day(2021, 3, 2)).back();
    const TActListRest& dawn = *restsOn(Day(2021, 3, 3)).front();
    EXPECT_EQ(night.Rest, dawn.Rest);
    // The whole rest, 16:00 to 08:00, is 16 * 60 = 960 minutes, whichever day's part it is read
    // from.
    EXPECT_EQ(dawn.Rest->Minutes, 960);
    EXPECT_EQ(std::make_pair(night.StartMinute, night.EndMinute), std::make_pair(960, 1440));
    // The part ends at 180, not at 480 when work begins: 11 hours from 16:00 end at 03:00. The 480
    // minutes before midnight and these 180 make the 660 shown.
    EXPECT_EQ(std::make_pair(dawn.StartMinute, dawn.EndMinute), std::make_pair(0, 180));
    EXPECT_EQ(dawn.ShownMinutes, 660);
    EXPECT_EQ(dawn.CountedEndMinute, 180);
    EXPECT_TRUE(dawn.IsMain);
}

} // namespace
} // namespace qelm
