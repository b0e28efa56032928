/*
 * Checks the time axis under the speed diagram: which layout suits a day's width, and which ticks
 * a layout puts into the visible part. ChooseSpeedLayout compares the width with bounds made from
 * label widths. BuildLayout then fills a table from the layout, the day's width, the scroll
 * position, the visible width and a function measuring labels. Tick positions are relative to the
 * left edge of the visible part.
 */
#include "vehicleviews/speed_ticks.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Stands in for font metrics, so label positions can be worked out by hand: "24" is 12 wide.
int SixPerChar(const std::string& text) {
    return 6 * int(text.size());
}

TEST(SpeedTicks, LayoutFollowsDayWidthAgainstLabelWidths) {
    // The three widths fit "24", "00:00" and "00:00:00" at six per character. The bounds are
    // inclusive: 107 px keeps layout 1 and 108 px moves on to layout 2.
    const TSpeedLayoutBounds bounds = ScreenLayoutBounds(12, 30, 48);
    struct {
        int DayWidth, Layout;
    } cases[] = {{1, 1},   {107, 1},  {108, 2},   {587, 4},     {588, 5},
                 {900, 5}, {1470, 6}, {86400, 9}, {8640000, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(ChooseSpeedLayout(c.DayWidth, bounds), c.Layout) << c.DayWidth;
}

TEST(SpeedTicks, WholeDayInHalfHoursEndsAtTwentyFour) {
    TSpeedTickTable table;
    table.BuildLayout(5, 900, 0, 900, SixPerChar);
    // 48 half hours make 49 ticks, because both midnights get one.
    ASSERT_EQ(table.Count(), 49);
    for (int k = 0; k < 49; ++k) {
        EXPECT_EQ(table[k].Label, k % 2 ? "" : std::to_string(k / 2)) << k;
        EXPECT_EQ(table[k].Height, k % 2 ? 2 : 4) << k;
    }
    // 112.5 and 187.5 round half to even.
    EXPECT_EQ(table[6].X, 112);
    // Ticks are 900 / 48 = 18.75 px apart, so the tenth falls on 187.5.
    EXPECT_EQ(table[10].X, 188);
    // Labels are centred on their tick: "0" is 6 wide and starts 3 to the left, even though that
    // is outside the visible part.
    EXPECT_EQ(table[0].LabelX, -3);
    EXPECT_EQ(table[48].X, 900);
    EXPECT_EQ(table[48].LabelX, 900 - 6);
}

TEST(SpeedTicks, FirstTickAtOrJustRightOfTheLeftEdge) {
    // Layout 9 on a day of 86400 px: a tick every 60 px, labelled every 300.
    struct {
        // One pixel is one second here. From position 61 the next tick is at 120, thus at X = 59;
        // at 60 the tick lies on the edge itself and is kept.
        int Position, FirstX;
        std::string FirstLabel;
    } cases[] = {{0, 0, "0:00"}, {60, 0, ""}, {61, 59, ""}, {43200, 0, "12:00"}, {86340, 0, ""}};
    for (const auto& c : cases) {
        TSpeedTickTable table;
        table.BuildLayout(9, 86400, c.Position, 600, SixPerChar);
        ASSERT_GT(table.Count(), 0) << c.Position;
        EXPECT_EQ(table[0].X, c.FirstX) << c.Position;
        EXPECT_EQ(table[0].Label, c.FirstLabel) << c.Position;
    }
    TSpeedTickTable end;
    end.BuildLayout(9, 86400, 86340, 600, SixPerChar);
    // The ticks at 86340 and 86400 remain, though 600 px are visible: nothing follows the day's
    // end.
    EXPECT_EQ(end.Count(), 2);
    EXPECT_EQ(end[1].Label, "24:00");
}

TEST(SpeedTicks, ThousandthOfASpacingLeftOfTheEdgeStillCounts) {
    // Layout 1 on a day of 2,000,000 px: a tick every 1,000,000 px.
    struct {
        // 500 px is 0.0005 of a spacing, so that tick is kept at -500. 2000 px is 0.002, so the
        // first tick is the one at 2,000,000, at X = 998000.
        int Position, FirstX;
        std::string FirstLabel;
    } cases[] = {{1000500, -500, ""}, {1002000, 998000, "24"}};
    for (const auto& c : cases) {
        TSpeedTickTable table;
        table.BuildLayout(1, 2000000, c.Position, 2000000, SixPerChar);
        ASSERT_GT(table.Count(), 0) << c.Position;
        EXPECT_EQ(table[0].X, c.FirstX) << c.Position;
        EXPECT_EQ(table[0].Label, c.FirstLabel) << c.Position;
    }
}

TEST(SpeedTicks, SecondLabelsAndTableNeverOverflows) {
    TSpeedTickTable table;
    table.BuildLayout(15, 8640000, 4320000, 900, SixPerChar);
    // A second is 100 px wide, so 900 px hold ten ticks with both edges included.
    ASSERT_EQ(table.Count(), 10);
    EXPECT_EQ(table[0].Label, "12:00:00");
    EXPECT_EQ(table[1].Label, "12:00:01");
    EXPECT_EQ(table[1].X, 100);
    // A tick of every second on a 900 px day would need 86401 entries.
    table.BuildLayout(15, 900, 0, 900, [](const std::string&) { return 0; });
    EXPECT_EQ(table.Count(), MaxSpeedTicks);
}

} // namespace
} // namespace qelm
