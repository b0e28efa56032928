/*
 * Tests the small display controls: progress bars, a bevel and several panels. Most checks size a
 * control, render it and compare the bounds of one colour with the expected rectangle. Cut corners
 * are checked through the widget's mask instead, because they concern the window's shape rather
 * than its pixels.
 */
#include "controls/fovu_panel.h"
#include "controls/jaqo_panel.h"
#include "controls/jaqo_progress_bar.h"
#include "controls/skin_colors.h"
#include "controls/zeq_bevel.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_progress_bar.h"
#include "platform/ui/align.h"
#include "render.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::BoundsOf;
using test::PixelAt;
using test::Render;

TEST(ProgressBar, FillsRoundedShareOfTheInnerWidth) {
    QWidget parent;
    TZeqProgressBar bar(&parent);
    bar.resize(204, 16);
    bar.SetPosition(50);
    QImage image = Render(bar);
    // A margin of 2 pixels on both sides leaves 200, and 50 of 100 fills half of it.
    EXPECT_EQ(BoundsOf(image, SkinPressedColor), QRect(2, 2, 100, 12));
    EXPECT_EQ(PixelAt(image, 0, 0), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 150, 8), clWhite);

    bar.SetPosition(500); // above Max: a full bar, Max read back
    EXPECT_EQ(bar.Position(), 100);
    EXPECT_EQ(BoundsOf(Render(bar), SkinPressedColor), QRect(2, 2, 200, 12));
    // Lowering Max pulls the position, 100 at this point, down with it.
    bar.SetMax(40);
    EXPECT_EQ(bar.Position(), 40);
    // Max never drops below 1 here, which keeps the share of the width defined.
    bar.SetMax(0);
    EXPECT_EQ(bar.Max(), 1);
    bar.SetPosition(0); // lowering clears the bar
    EXPECT_TRUE(BoundsOf(Render(bar), SkinPressedColor).isEmpty());
}

TEST(ProgressBar, HalvesRoundToEven) {
    QWidget parent;
    TJaqoProgressBar bar(&parent);
    bar.resize(9, 16); // inner width 5
    bar.SetPosition(50);
    // Rounding halves up would give 3 here, and cutting off the fraction would give 3 for the next
    // value. Only rounding halves to the even neighbour yields both 2 and 4.
    EXPECT_EQ(bar.BarWidth(), 2); // 2.5
    bar.SetPosition(70);
    EXPECT_EQ(bar.BarWidth(), 4); // 3.5
    EXPECT_EQ(PixelAt(Render(bar), 3, 3), 0xE7CFC7u);
}

TEST(ProgressBar, CountsBecomeBarValuesWithoutWrapping) {
    // Negative counts become 0 and large ones stop at 65535, so a huge count never shows up as a
    // small one.
    EXPECT_EQ(ProgressValue(-3), 0);
    EXPECT_EQ(ProgressValue(1234), 1234);
    EXPECT_EQ(ProgressValue(70000), 0xFFFF); // not 70000 - 65536
}

TEST(Bevel, KeepsThreePixelsAndMovesItsLineWithTopLine) {
    QWidget parent;
    parent.resize(100, 60);
    TZeqBevel bevel(&parent);
    bevel.resize(100, 10);
    EXPECT_EQ(bevel.height(), 3);
    // The requested height of 10 is ignored, and the bevel sits at the bottom of its parent: 60 -
    // 3 = 57.
    EXPECT_EQ(bevel.y(), 57);
    QImage bottom = Render(bevel);
    EXPECT_EQ(PixelAt(bottom, 5, 2), SkinLineColor);
    EXPECT_EQ(PixelAt(bottom, 5, 0), SkinMidColor);
    // Changes the alignment as well as the drawing: the bevel jumps to the parent's top and its
    // line moves from row 2 to row 0.
    bevel.SetTopLine(true);
    EXPECT_EQ(AlignOf(&bevel), alTop);
    EXPECT_EQ(bevel.y(), 0);
    QImage top = Render(bevel);
    EXPECT_EQ(PixelAt(top, 5, 0), SkinLineColor);
    EXPECT_EQ(PixelAt(top, 5, 2), SkinMidColor);
}

TEST(JaqoPanel, WideBorderCentresOnItsLine) {
    QWidget parent;
    TJaqoPanel panel(&parent);
    panel.resize(50, 20);
    panel.SetBorderWidth(3);
    panel.SetBorders(pbTop);
    QImage image = Render(panel);
    // The three pixel border fills rows 0 to 2, with no part lost above the panel's edge.
    EXPECT_EQ(BoundsOf(image, clBlue), QRect(0, 0, 50, 3));
}

TEST(Panels, CutCornersLieOutsideTheWindowRegion) {
    QWidget parent;
    TFovuPanel fovu(&parent);
    fovu.resize(40, 30);
    fovu.SetRounded(true);
    EXPECT_FALSE(fovu.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(fovu.mask().contains(QPoint(39, 29)));
    EXPECT_TRUE(fovu.mask().contains(QPoint(20, 15)));
    fovu.SetRounded(false);
    // Qt reports an empty region for a widget without a mask, so this holds only if the panel sets
    // a full region when it is not rounded.
    EXPECT_TRUE(fovu.mask().contains(QPoint(0, 0)));

    TZeqBluePanel blue(&parent);
    blue.resize(40, 30);
    // The cut is a small step: (1, 1) is gone, while (3, 0) in the top row is kept.
    EXPECT_FALSE(blue.mask().contains(QPoint(1, 1)));
    EXPECT_TRUE(blue.mask().contains(QPoint(3, 0)));
    QImage image = Render(blue);
    EXPECT_EQ(PixelAt(image, 20, 0), SkinBorderColor);
    // The 3-D shading: the first top line is the panel colour lightened by 18.
    EXPECT_EQ(PixelAt(image, 20, 1), RGB(0xDA + 18, 0xE0 + 18, 255));
}

} // namespace
} // namespace qelm
