/*
 * Checks the tree of years, months, days and activity rows built over a TVehicleDays list,
 * together with the display rows flattened from it, the selection and the folding. The fixture
 * fills the days from change words, totals them and then builds the tree. The list builders hand
 * back rows whose Node points into that tree, so a row is checked by its key and by the node
 * behind it.
 */
#include "evaluation/vehicle_act_list.h"
#include "evaluation/vu_file_days.h"
#include "platform/rtl/date_time.h"
#include "tests/fixtures/fixture_values.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using namespace vehact;
using test::ChangeWord;

int DayNumber(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

std::vector<std::string> Codes(const TActTreeRows& rows) {
    std::vector<std::string> codes;
    for (const auto& row : rows)
        codes.push_back(row.Key);
    return codes;
}

// Days from `first` to `last` with the given words each, in one tree.
class VehicleActList : public ::testing::Test {
protected:
    void Build(int first, int last, std::vector<std::uint16_t> words) {
        for (int day = first; day <= last; ++day) {
            DayOf(Days, day)->BuildActivities(words);
            DayOf(Days, day)->CalcTotals();
        }
        // Build takes days counted from 38353, whereas DayNode and the day list take the full day
        // number.
        Tree.Build(Days, first - 38353, last - 38353);
    }

    TVehicleDays Days;
    TVehicleActListData Tree;
};

TEST_F(VehicleActList, LogListRowsOfOneDay) {
    Build(DayNumber(2014, 3, 5), DayNumber(2014, 3, 5),
          {ChangeWord(0, 0), ChangeWord(3, 600), ChangeWord(1, 0, true)});
    TActTreeRows rows;
    Tree.BuildLogListRows(rows, true, DayNumber(2014, 1, 1), DayNumber(2014, 12, 31));
    // The driver's block with its two `|` rows comes first, then the co-driver's with one; there
    // the digit after the sign is 1 instead of 0.
    EXPECT_EQ(Codes(rows),
              (std::vector<std::string>{"22014", "103", "305", "[005", "|005", "|005", "]005", "(005", "*005",
                                        ")005", "405", "[105", "|105", "]105", "(105", "*105", ")105"}));
    TActListDay* day = Tree.DayNode(DayNumber(2014, 3, 5));
    EXPECT_EQ(rows[2].Node, day);
    EXPECT_EQ(rows[4].Node, day->Rows[0].get());
    EXPECT_EQ(rows[12].Node, day->CoRows[0].get());
    EXPECT_EQ(day->Rows[0]->DriverKey, "D20000000000000000");
    EXPECT_EQ(day->CoRows[0]->CoDriverKey, "D10000000000000000");
    EXPECT_EQ(Tree.Totals.Unknown, 0);
    // Driving runs from minute 600 to 1440, which gives 840. Months is indexed from 0, so March is
    // 2.
    EXPECT_EQ(Tree.Totals.Driving, 840);
    EXPECT_EQ(Tree.YearNode(2014)->Months[2]->Totals.Rest, 600);
}

TEST_F(VehicleActList, MonthsHaveTheirDayCounts) {
    struct TCase {
        int Year, Month, Days;
    };
    // 2000 is a leap year because 400 divides it; 2100 is not, since 100 divides it and 400 does
    // not.
    for (const TCase& c : {TCase{2000, 2, 29}, TCase{2100, 2, 28}, TCase{2021, 2, 28}, TCase{2024, 2, 29},
                           TCase{2021, 4, 30}, TCase{2021, 12, 31}})
        EXPECT_EQ(TActListMonth(c.Year, c.Month, nullptr).DayCount, c.Days) << c.Year << "-" << c.Month;
}

TEST_F(VehicleActList, UseListCoversOnlyTheLoadedRange) {
    Build(DayNumber(2021, 1, 30), DayNumber(2021, 2, 2), {ChangeWord(2, 0)});
    TActTreeRows rows;
    Tree.BuildUseListRows(rows, true, DayNumber(2021, 1, 1), DayNumber(2021, 12, 31));
    EXPECT_EQ(Codes(rows),
              (std::vector<std::string>{"22021", "101", "x", "|30", "|31", "102", "x", "|01", "|02"}));
    // Descending order reverses the months and their days, but a month row and its `x` stay in
    // front of the days. The rows of the previous call are replaced, not extended.
    Tree.BuildUseListRows(rows, false, DayNumber(2021, 1, 1), DayNumber(2021, 12, 31));
    EXPECT_EQ(Codes(rows),
              (std::vector<std::string>{"22021", "102", "x", "|02", "|01", "101", "x", "|31", "|30"}));
    Tree.BuildUseListRows(rows, true, DayNumber(2022, 1, 1), DayNumber(2022, 2, 1));
    EXPECT_TRUE(Codes(rows).empty());
}

TEST_F(VehicleActList, CalendarDescendingListsTheLaterYearFirst) {
    Build(DayNumber(2020, 11, 30), DayNumber(2021, 2, 1), {ChangeWord(2, 0)});
    TActTreeRows rows;
    Tree.BuildCalendarRows(rows, false, DayNumber(2000, 1, 1), DayNumber(2030, 1, 1));
    // These keys carry no year or month number, so the order is checked through the nodes.
    EXPECT_EQ(Codes(rows), (std::vector<std::string>{"2", "1", "1", "2", "1", "1"}));
    EXPECT_EQ(rows[0].Node, Tree.YearNode(2021));
    EXPECT_EQ(rows[1].Node, Tree.YearNode(2021)->Months[1].get());
    EXPECT_EQ(rows[4].Node, Tree.YearNode(2020)->Months[11].get());
    EXPECT_EQ(rows[5].Node, Tree.YearNode(2020)->Months[10].get());
}

TEST_F(VehicleActList, SelectionByStartMinuteAndSlot) {
    Build(DayNumber(2021, 3, 1), DayNumber(2021, 3, 1),
          {ChangeWord(0, 0), ChangeWord(2, 450), ChangeWord(3, 540), ChangeWord(0, 700),
           ChangeWord(1, 0, true)});
    TActListDay* day = Tree.DayNode(DayNumber(2021, 3, 1));
    TActListSelection selection;
    // The row from 450 to 540 is still running at 480 but started earlier, so the row at 540 is
    // the one taken. State 2 stands for a partly selected day.
    day->SelectBetween(alsDriver, 480, 600, selection);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0]->Entry->StartMinute, 540);
    EXPECT_EQ(day->SelectionState, 2);
    day->SelectAll(alsCoDriver, selection);
    EXPECT_EQ(selection.size(), 2u);
    EXPECT_EQ(day->SelectionState, 2);
    // The row picked earlier is not added twice: four driver rows and one co-driver row make 5.
    day->SelectAll(alsDriver, selection);
    EXPECT_EQ(day->SelectionState, 1);
    EXPECT_EQ(selection.size(), 5u);
    // The state follows the driver rows here: it drops to 0 although the co-driver row stays
    // selected.
    day->ClearSelection(alsDriver);
    EXPECT_EQ(day->SelectionState, 0);
    EXPECT_TRUE(day->CoRows[0]->Selected);
}

TEST_F(VehicleActList, SelectAllOfADayWithoutDataKeepsItsState) {
    DayOf(Days, DayNumber(2021, 3, 1))->AddNoDataMarkers();
    Tree.Build(Days, DayNumber(2021, 3, 1) - 38353, DayNumber(2021, 3, 1) - 38353);
    TActListDay* day = Tree.DayNode(DayNumber(2021, 3, 1));
    TActListSelection selection;
    // The no-data marker is gathered as a row, yet it does not make the day count as selected.
    day->SelectAll(alsDriver, selection);
    EXPECT_EQ(selection.size(), 1u);
    EXPECT_EQ(day->SelectionState, 0);
}

TEST_F(VehicleActList, SelectRangeAcrossMonthsAndYears) {
    Build(DayNumber(2020, 12, 30), DayNumber(2021, 1, 2), {ChangeWord(0, 0), ChangeWord(3, 600)});
    Tree.SelectRange(alsDriver, 2020, 12, 30, 601, 2021, 1, 2, 599);
    // Both rows of the first day start before 10:01; of the last day only the one at 00:00 is taken.
    EXPECT_EQ(Tree.Selection.size(), 0u + 2 + 2 + 1);
    EXPECT_EQ(Tree.Selection.front()->DayNode, Tree.DayNode(DayNumber(2020, 12, 31)));
    // The two rows of 30 December join the 5 already selected; the years before the first loaded
    // day add nothing.
    Tree.SelectDays(1990, 1, 1, 2020, 12, 30);
    EXPECT_EQ(Tree.Selection.size(), 7u);
    EXPECT_TRUE(Tree.CoSelection.empty());
}

TEST_F(VehicleActList, MonthVisibilityFollowsItsYear) {
    Build(DayNumber(2021, 3, 1), DayNumber(2021, 3, 1), {ChangeWord(2, 0)});
    TActListYear& year = *Tree.YearNode(2021);
    TActListMonth& march = *year.Months[2];
    march.Collapse();
    EXPECT_FALSE(march.Days[0]->Visible);
    year.Collapse();
    // Expanding a month under a collapsed year leaves its days hidden but is remembered, so
    // expanding the year shows them.
    march.Expand();
    EXPECT_FALSE(march.Days[0]->Visible);
    year.Expand();
    EXPECT_TRUE(march.Visible);
    EXPECT_TRUE(march.Days[0]->Visible);
    EXPECT_TRUE(march.TotalEntry->Visible);
}

} // namespace
} // namespace qelm
