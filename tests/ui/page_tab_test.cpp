/*
 * Checks the page tab pictures by size and sampled pixels, then the choice of caps, caption colour
 * and width from a tab's state and its neighbours. Both tests use the one shared set of pictures,
 * so a chosen cap can be compared by address.
 */
#include "ui/page_tab_pictures.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(PageTabPictures, SizesAndColoursBySet) {
    const TPageTabPictures& p = PageTabPictures();
    struct Case {
        const TBitmap& Picture;
        int Width;
    } sizes[] = {
        {p.PageTabHotMiddle, 1},   {p.PageTabHotFirstLeft, 21},        {p.PageTabHotLeft, 12},
        {p.PageTabHotRight, 2},    {p.PageTabHotRightBeforeActive, 9}, {p.PageTabNormalFirstLeft, 21},
        {p.PageTabActiveLeft, 12}, {p.PageTabActiveRight, 2}};
    for (const Case& k : sizes) {
        EXPECT_EQ(k.Picture.Width(), k.Width);
        EXPECT_EQ(k.Picture.Height(), 21);
    }
    // Of the 21 rows, row 0 is the top edge, row 10 lies in the fill and row 20 is the bottom
    // line.
    EXPECT_EQ(p.PageTabNormalMiddle.Pixel(0, 10), clWhite);
    EXPECT_EQ(p.PageTabHotMiddle.Pixel(0, 10), 0x69E4FFu);
    EXPECT_EQ(p.PageTabActiveMiddle.Pixel(0, 10), 0x69BAFFu);
    EXPECT_EQ(p.PageTabNormalMiddle.Pixel(0, 0), 0x808080u);
    EXPECT_EQ(p.PageTabActiveMiddle.Pixel(0, 0), 0x6C3826u);
    // Inactive tabs stand on the dark line; the active one opens into the page.
    EXPECT_EQ(p.PageTabNormalMiddle.Pixel(0, 20), 0x6C3826u);
    EXPECT_EQ(p.PageTabActiveMiddle.Pixel(0, 20), 0x69BAFFu);
    EXPECT_EQ(p.PageTabNormalFirstLeft.Pixel(0, 0), 0xF6EDEAu); // outside the slanted edge
    EXPECT_EQ(p.PageTabNormalLeft.Pixel(0, 15), clWhite);       // below row 11 the fill reaches the border
    // This cap carries parts of two tabs: its own edge on the left and the active neighbour's fill
    // on the right.
    EXPECT_EQ(p.PageTabNormalRightBeforeActive.Pixel(8, 15), 0x69BAFFu); // the active tab's fill
    EXPECT_EQ(p.PageTabNormalRightBeforeActive.Pixel(0, 20), 0x6C3826u);
    EXPECT_EQ(p.PageTabNormalRightBeforeActive.Pixel(1, 5), 0x808080u); // its own edge, rows 2 to 11
}

TEST(PageTabPictures, CapsChosenByNeighbours) {
    const TPageTabPictures& p = PageTabPictures();
    // The arguments tell whether the tab is active, hot, first in the row and followed by the
    // active one. Active goes before hot.
    TPageTabLook single = PageTabLook(false, false, true, false);
    EXPECT_EQ(single.Left, &p.PageTabNormalFirstLeft);
    EXPECT_EQ(single.Right, &p.PageTabNormalRight);
    // 73 is 40 for the caption, 21 for the first tab's left cap and 12 more. The 64 below is 40 +
    // 12 + 12, so the wider right cap before an active tab adds no length.
    EXPECT_EQ(PageTabWidth(40, single), 73);
    EXPECT_EQ(single.CaptionColor, 0x404040u);
    TPageTabLook beforeActive = PageTabLook(false, true, false, true);
    EXPECT_EQ(beforeActive.Left, &p.PageTabHotLeft);
    EXPECT_EQ(beforeActive.Right, &p.PageTabHotRightBeforeActive);
    EXPECT_EQ(PageTabWidth(40, beforeActive), 64);
    TPageTabLook active = PageTabLook(true, true, false, true);
    EXPECT_EQ(active.Right, &p.PageTabActiveRight); // always the 2-pixel cap
    EXPECT_EQ(active.Left, &p.PageTabActiveLeft);
    EXPECT_EQ(active.CaptionColor, clBlack);
    TPageTabLook afterActive = PageTabLook(false, false, false, false);
    EXPECT_EQ(afterActive.Left, &p.PageTabNormalLeft);
    EXPECT_EQ(afterActive.Right, &p.PageTabNormalRight);
}

} // namespace
} // namespace qelm
