#include "activityviews/act_row_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace qelm {
namespace {

// Rows 0..5 with a closed row (height 0) inside and one at the end.
struct TLayoutFixture {
    std::vector<int> Heights{16, 0, 32, 16, 48, 0};
    std::vector<int> Asked;
    TActRowLayout Layout{[this](int row) {
        Asked.push_back(row);
        return Heights[row];
    }};
    TLayoutFixture() { Layout.Invalidate(0, int(Heights.size())); }
};

TEST(ActRowLayout, TopsAreRunningSums) {
    TLayoutFixture f;
    const int tops[] = {0, 16, 16, 48, 64, 112, 112};
    ASSERT_EQ(f.Layout.Count(), 6);
    for (int row = 0; row <= 6; ++row)
        EXPECT_EQ(f.Layout.RowTop(row), tops[row]) << row;
    EXPECT_EQ(f.Layout.Height(), 112);
    EXPECT_EQ(f.Layout.RowHeight(1), 0);
    EXPECT_EQ(f.Layout.RowHeight(4), 48);
}

TEST(ActRowLayout, RowAtEveryBoundary) {
    TLayoutFixture f;
    struct TCase {
        int Y, Row, Offset;
    };
    // Each top belongs to its row, each bottom to the next; closed rows hold no point.
    const TCase cases[] = {{-1, -1, 0}, {0, 0, 0},  {15, 0, 15},  {16, 2, 0},   {47, 2, 31}, {48, 3, 0},
                           {63, 3, 15}, {64, 4, 0}, {111, 4, 47}, {112, -1, 0}, {500, -1, 0}};
    for (const TCase& c : cases) {
        int offset = -7;
        EXPECT_EQ(f.Layout.RowAt(c.Y, &offset), c.Row) << c.Y;
        if (c.Row >= 0) {
            EXPECT_EQ(offset, c.Offset) << c.Y;
        }
    }
}

TEST(ActRowLayout, RowsInABand) {
    TLayoutFixture f;
    struct TCase {
        int Top, Bottom, First, Last;
    };
    const TCase cases[] = {
        {0, 16, 0, 1},    // the first row exactly
        {0, 17, 0, 3},    // reaches one pixel into row 2, past the closed row 1
        {15, 48, 0, 3},   // from the last pixel of row 0 to the bottom of row 2
        {16, 64, 2, 4},   // the closed row at the top edge is not inside
        {63, 64, 3, 4},   // one pixel
        {100, 800, 4, 6}, // past the end: the rest, the closed last row included
        {112, 800, 6, 6}, // below every row
        {-50, 0, 0, 0},   // above every row
        {40, 40, 0, 0},   // an empty band
    };
    for (const TCase& c : cases) {
        const auto [first, last] = f.Layout.RowsIn(c.Top, c.Bottom);
        EXPECT_EQ(first == last ? -1 : first, c.First == c.Last ? -1 : c.First) << c.Top << ".." << c.Bottom;
        EXPECT_EQ(last - first, c.Last - c.First) << c.Top << ".." << c.Bottom;
    }
}

TEST(ActRowLayout, AChangeInTheMiddleRecomputesFromThere) {
    TLayoutFixture f;
    f.Asked.clear();
    f.Heights[3] = 100;
    f.Layout.Invalidate(3, 6);
    EXPECT_EQ(f.Asked, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(f.Layout.RowTop(3), 48);
    EXPECT_EQ(f.Layout.RowTop(4), 148);
    EXPECT_EQ(f.Layout.Height(), 196);
    EXPECT_EQ(f.Layout.RowAt(147), 3);
    EXPECT_EQ(f.Layout.RowAt(148), 4);
}

TEST(ActRowLayout, RowCountChanges) {
    TLayoutFixture f;
    f.Asked.clear();
    f.Heights.push_back(20);
    f.Layout.Invalidate(6, 7);
    EXPECT_EQ(f.Asked, std::vector<int>{6});
    EXPECT_EQ(f.Layout.Height(), 132);
    // Fewer rows: a start past the new end asks nothing.
    f.Asked.clear();
    f.Layout.Invalidate(5, 2);
    EXPECT_TRUE(f.Asked.empty());
    EXPECT_EQ(f.Layout.Count(), 2);
    EXPECT_EQ(f.Layout.Height(), 16);
    f.Layout.Invalidate(0, 0);
    EXPECT_EQ(f.Layout.Height(), 0);
    EXPECT_EQ(f.Layout.RowAt(0), -1);
}

} // namespace
} // namespace qelm
