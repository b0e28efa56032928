/*
 * Checks how the year, month and day rows of a vehicle tree open, close and hide one another. Each
 * test starts from a fresh two-day tree: SetUp fills the days, builds the tree from them and then
 * lists its rows, in that order, because the later steps read what the earlier ones made. The
 * tests change the shared Rows through TVehicleTree and compare the state of all tree rows as one
 * string, so a change that spills over to another row fails as well.
 */
#include "activityviews/act_tree_rows.h"
#include "evaluation/vehicle_act_list.h"
#include "evaluation/vu_file_days.h"
#include "platform/rtl/date_time.h"
#include "tests/fixtures/fixture_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qelm {
namespace {

// Two days of one month in a vehicle tree, listed as the log list lists them.
class ActTree : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::uint16_t> words{test::ChangeWord(0, 0), test::ChangeWord(3, 600)};
        for (int day = First; day <= First + 1; ++day) {
            DayOf(Days, day)->BuildActivities(words);
            DayOf(Days, day)->CalcTotals();
        }
        // Build takes days counted from 38353, the day number of 2005-01-01, while
        // BuildLogListRows takes full day numbers. 2014-03-05 is day 41703, so Build gets 3350 and
        // 3351.
        Tree.Build(Days, First - 38353, First + 1 - 38353);
        Tree.BuildLogListRows(Rows, true, First, First + 1);
    }
    int RowOf(char kind) const {
        // The first match wins, so with two day rows '3' yields the upper one; -1 means no such
        // row and must not be used as an index.
        for (int i = 0; i < int(Rows.size()); ++i)
            if (Rows[std::size_t(i)].Key.starts_with(kind))
                return i;
        return -1;
    }
    // The open state of each year, month and day row, as "2+1+3-3-".
    std::string States() const {
        std::string states;
        for (const TActTreeRow& row : Rows)
            if (row.Key.starts_with('2') || row.Key.starts_with('1') || row.Key.starts_with('3'))
                states += std::string(1, row.Key[0]) + (TVehicleTree::IsExpanded(row) ? "+" : "-");
        return states;
    }

    const int First = int(EncodeDate(2014, 3, 5));
    TVehicleDays Days;
    TVehicleActListData Tree;
    TActTreeRows Rows;
};

TEST_F(ActTree, ARowOpensAndClosesOnlyAsItsOwnKind) {
    ASSERT_EQ(States(), "2+1+3-3-");
    const int day = RowOf('3');
    TVehicleTree::SetExpanded(Rows, day, '1', true);
    EXPECT_EQ(States(), "2+1+3-3-") << "a day row is not a month row";
    TVehicleTree::SetExpanded(Rows, day, '3', true);
    EXPECT_EQ(States(), "2+1+3+3-");
    TVehicleTree::SetExpanded(Rows, -1, '2', false);
    // -1 and size() are the nearest indexes outside the list; there is no row there whose key
    // could be compared with '2'.
    TVehicleTree::SetExpanded(Rows, int(Rows.size()), '2', false);
    EXPECT_EQ(States(), "2+1+3+3-") << "rows outside the list change nothing";
}

TEST_F(ActTree, KindsOpenAndCloseTogether) {
    TVehicleTree::SetAllExpanded(Rows, "213", true);
    EXPECT_EQ(States(), "2+1+3+3+");
    // The string is a set of kinds, so "13" closes months and days and leaves the year open.
    TVehicleTree::SetAllExpanded(Rows, "13", false);
    EXPECT_EQ(States(), "2+1-3-3-");
    // A closed month hides its days; the year above stays shown.
    EXPECT_FALSE(Rows[std::size_t(RowOf('3'))].Node->Visible);
    EXPECT_TRUE(Rows[std::size_t(RowOf('1'))].Node->Visible);
    TVehicleTree::SetAllExpanded(Rows, "2", false);
    EXPECT_EQ(States(), "2-1-3-3-");
    EXPECT_FALSE(Rows[std::size_t(RowOf('1'))].Node->Visible);
}

TEST_F(ActTree, ToggleTurnsTheRowsNodeOver) {
    const int month = RowOf('1');
    TVehicleTree::Toggle(Rows, month);
    EXPECT_EQ(States(), "2+1-3-3-");
    TVehicleTree::Toggle(Rows, month);
    EXPECT_EQ(States(), "2+1+3-3-");
    const int entry = RowOf('|');
    ASSERT_GE(entry, 0);
    TVehicleTree::Toggle(Rows, entry);
    EXPECT_EQ(States(), "2+1+3-3-") << "an entry row has no node to open";
}

} // namespace
} // namespace qelm
