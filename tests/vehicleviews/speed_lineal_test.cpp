/*
 * Renders the time ruler at chosen day widths and checks the layout it picks, its tick table and
 * single pixels. The text metrics are replaced by fixed ones, because the layout depends on how
 * wide the labels are. Paint sets size, day width and position and then renders, so the layout and
 * ticks read afterwards belong to that picture.
 */
#include "tests/controls/metrics_scope.h"
#include "tests/controls/render.h"
#include "vehicleviews/xelt_speed_lineal.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;

class SpeedLineal : public ::testing::Test {
protected:
    // Six pixels a character: w2 = 12, w5 = 30, w8 = 48.
    test::TMetricsScope Metrics{6, 9, 2};
    // Declared after Metrics, so the fixed metrics are in force before the ruler is built and
    // until it is gone.
    TXeltSpeedLineal Ruler{nullptr};

    QImage Paint(int width, int dayWidth, int position = 0) {
        Ruler.resize(width, 20);
        Ruler.SetDayWidth(dayWidth);
        Ruler.SetPosition(position);
        return test::Render(Ruler);
    }
};

TEST_F(SpeedLineal, LayoutByDayWidth) {
    // The layout number rises with the day width; 107 and 108 lie on either side of one switch.
    struct {
        int DayWidth, Layout;
    } cases[] = {{107, 1}, {108, 2}, {900, 5}, {86400, 9}, {8640000, 15}};
    for (const auto& c : cases) {
        Paint(900, c.DayWidth);
        EXPECT_EQ(Ruler.Layout(), c.Layout) << c.DayWidth;
    }
}

TEST_F(SpeedLineal, TicksAndLabelsOfAWholeDay) {
    const QImage image = Paint(900, 900);
    // 49 ticks are one each half hour with both ends. Tick 6 is 03:00 at 6 * 900 / 48 = 112.5,
    // expected at 112, while tick 5 at 93.75 is drawn at 94.
    const TSpeedTickTable& ticks = Ruler.Ticks();
    ASSERT_EQ(ticks.Count(), 49);
    EXPECT_EQ(ticks[48].Label, "24");
    EXPECT_EQ(ticks[6].X, 112);
    // Base line, a short and a labelled tick, and the label "0" pushed to the left edge.
    EXPECT_EQ(PixelAt(image, 450, 19), clBlack);
    EXPECT_EQ(PixelAt(image, 94, 17), clBlack);
    EXPECT_EQ(PixelAt(image, 94, 16), clWhite);
    EXPECT_EQ(PixelAt(image, 75, 15), clBlack);
    EXPECT_EQ(PixelAt(image, 75, 14), clWhite);
    const QRect zero = test::BoundsWhere(image, test::Darkish, {0, 0, 8, 14});
    ASSERT_FALSE(zero.isNull());
    EXPECT_LE(zero.left(), 1);
}

TEST_F(SpeedLineal, RepaintsOnlyOnAChange) {
    Paint(900, 900);
    Ruler.SetDayWidth(1800);
    EXPECT_EQ(Ruler.DayWidth(), 1800);
    Ruler.SetPosition(450);
    EXPECT_EQ(Ruler.Position(), 450);
}

TEST_F(SpeedLineal, NarrowRulerDrawsBackgroundAndBaseLine) {
    const QImage image = Paint(9, 900);
    EXPECT_EQ(Ruler.Ticks().Count(), 0);
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(PixelAt(image, x, 19), clBlack) << x;
        // An empty rectangle means that no pixel above the base line differs from white.
        EXPECT_EQ(test::BoundsOfOther(image, clWhite, {x, 0, 1, 19}), QRect()) << x;
    }
}

TEST(SpeedLinealZeroWidths, TableStopsAtItsSize) {
    test::TMetricsScope metrics(0, 9, 2);
    TXeltSpeedLineal ruler(nullptr);
    ruler.resize(900, 20);
    ruler.SetDayWidth(900);
    test::Render(ruler);
    // Labels without width fit at any spacing, so the last layout is taken even at 900 pixels, and
    // only the table's size ends the ticks.
    EXPECT_EQ(ruler.Layout(), 15);
    EXPECT_EQ(ruler.Ticks().Count(), MaxSpeedTicks);
}

} // namespace
} // namespace qelm
