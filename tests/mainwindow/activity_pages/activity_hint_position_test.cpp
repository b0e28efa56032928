/*
 * Checks as plain arithmetic, with no widgets, where a hint panel goes so that it stays within the
 * visible part of a scroll box.
 */
#include "mainwindow/activity_pages/activity_hint_position.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// A 400 x 300 box whose content fits, unless a case widens it.
constexpr THintArea Box{400, 300, 0, 0, 400, 300};

// An area is width, height, horizontal and vertical scroll offset, then content width and height.
// A bar takes 16 pixels: content 390 x 900 needs a vertical one, which leaves 384 of 400, so the
// 390 need a horizontal one too and 284 of 300 remain. A panel 40 high at 250 would end at 290, so
// it goes to 250 - 40 - 16 = 194. Scrolling is subtracted: 200 - 120 = 80.
TEST(ActivityHintPosition, PlacesPanelAgainstVisibleEdges) {
    struct TCase {
        const char* Name;
        THintArea Area;
        int X, YBelow, YAbove, Width, Height;
        TPoint Expected;
    } const cases[] = {
        {"fits below the point", Box, 50, 60, 60, 100, 40, {50, 60}},
        {"10 px from the right edge touches it", Box, 390, 60, 60, 100, 40, {300, 60}},
        {"with a vertical bar the edge is 16 px in",
         {400, 300, 0, 0, 400, 900},
         390,
         60,
         60,
         100,
         40,
         {284, 60}},
        {"no room below stands 16 px above", Box, 50, 280, 280, 100, 40, {50, 224}},
        {"the bottom edge itself is no room", Box, 50, 260, 260, 100, 40, {50, 204}},
        {"a horizontal bar takes 16 px of height",
         {400, 300, 0, 0, 900, 300},
         50,
         250,
         250,
         100,
         40,
         {50, 194}},
        {"a vertical bar can bring in the horizontal",
         {400, 300, 0, 0, 390, 900},
         50,
         250,
         250,
         100,
         40,
         {50, 194}},
        {"wider than the box starts left of it", Box, 50, 60, 60, 500, 40, {-100, 60}},
        {"scrolled views show at the point on screen",
         {400, 300, 120, 700, 900, 2000},
         200,
         760,
         760,
         100,
         40,
         {80, 60}},
        {"above uses the mouse point, below the row", Box, 50, 290, 250, 100, 40, {50, 194}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ActivityHintPosition(c.Area, c.X, c.YBelow, c.YAbove, c.Width, c.Height), c.Expected)
            << c.Name;
}

} // namespace
} // namespace qelm
