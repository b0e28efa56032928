/*
 * Pins the column geometry of the use list at its zoom steps, the mapping between minutes and bar
 * pixels, and the contents of the two nation flag image lists. The geometry tests compare fixed
 * numbers, while the flag tests sample single pixels or scan whole images through the small
 * helpers between the two groups.
 */
#include "driverviews/nation_flags.h"
#include "activityviews/use_list_borders.h"

#include <gtest/gtest.h>

#include <QImage>

namespace qelm {
namespace {

TEST(UseListBorders, FreshInstanceHoldsStepOne) {
    TBorders b;
    EXPECT_EQ(b.Step, 1);
    EXPECT_EQ(b.BarWidth, 720);
    EXPECT_EQ(b.HourWidth, 30);
    EXPECT_EQ(b.BarLeft, 49);
    EXPECT_EQ(b.KmRight, 819);
    EXPECT_EQ(b.Sum1Left, 820);
    EXPECT_EQ(b.Sum5Right, 1004);
}

TEST(UseListBorders, StepsGiveTheirBarAndHourWidths) {
    const struct {
        int Step, Bar, Hour;
    } cases[] = {{2, 1080, 45},   {3, 1440, 60},   {4, 2160, 90},    {5, 2880, 120},   {6, 5760, 240},
                 {7, 11520, 480}, {8, 21600, 900}, {9, 43200, 1800}, {10, 86400, 3600}};
    for (const auto& c : cases) {
        TBorders b;
        b.SetZoom(c.Step);
        EXPECT_EQ(b.BarWidth, c.Bar) << c.Step;
        EXPECT_EQ(b.HourWidth, c.Hour) << c.Step;
        EXPECT_EQ(b.BarWidth, 24 * b.HourWidth) << c.Step;
    }
    TBorders b;
    b.SetZoom(10);
    // The left edge of the bar stays at 49, so its right edge is 49 + 86400. Columns to the right
    // move by the growth of the bar: 1004 + 86400 - 720 gives 86684.
    EXPECT_EQ(b.BarRight, 86449);
    EXPECT_EQ(b.KmLeft, 86459);
    EXPECT_EQ(b.Sum5Right, 86684);
}

TEST(UseListBorders, UnknownStepsKeepTheirNumberWithStepOnesValues) {
    for (int step : {0, -3, 11}) {
        TBorders b;
        // Step 5 comes first so that the unknown step has to bring the widths back; on a fresh
        // instance the values of step 1 would be there anyway.
        b.SetZoom(5);
        b.SetZoom(step);
        EXPECT_EQ(b.Step, step);
        EXPECT_EQ(b.BarWidth, 720);
        EXPECT_EQ(b.Sum5Right, 1004);
        b.SetZoom(1);
        EXPECT_EQ(b.Step, 1);
        EXPECT_EQ(b.BarWidth, 720);
    }
}

TEST(UseListBorders, MinutesAndBarPositionsMapBothWays) {
    const struct {
        int Step, Minute, X;
    } toX[] = {{1, 1, 0}, {1, 3, 1}, {2, 2, 2}, {2, 6, 4}, {2, 1, 1},
               {4, 1, 2}, {4, 3, 4}, {0, 3, 1}, {11, 3, 1}};
    // Step 1 has half a pixel per minute and drops the fraction: minute 3 is 1.5 and gives 1. The
    // listed cases of steps 2 and 4 round, with halves going to the even pixel: at step 2, minute
    // 2 is 1.5 and gives 2, minute 6 is 4.5 and gives 4. Steps 0 and 11 map like step 1.
    for (const auto& c : toX)
        EXPECT_EQ(UseListMinuteToX(c.Step, c.Minute), c.X) << c.Step << " " << c.Minute;
    for (int step = 1; step <= UseListMaxZoom; ++step) {
        TBorders b;
        b.SetZoom(step);
        EXPECT_EQ(UseListMinuteToX(step, 1440), b.BarWidth) << step;
    }
    const struct {
        int Step, Position, Minute;
    } toMinute[] = {{1, 3, 6}, {2, 3, 4}, {2, 1, 1}, {4, 3, 2}, {10, 119, 1}, {0, 5, 10}};
    // The way back drops the fraction: at step 10 a minute is 60 pixels wide, so position 119 is
    // still minute 1.
    for (const auto& c : toMinute)
        EXPECT_EQ(UseListMinuteAt(c.Step, c.Position), c.Minute) << c.Step << " " << c.Position;
}

QRgb At(const TImageList& list, int index, int x, int y) {
    return list.Image(index).pixel(x, y);
}

bool HasColor(const QImage& image, int r, int g, int b) {
    // qRgb sets full alpha, so a pixel matches only when it is opaque and has exactly this colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(r, g, b))
                return true;
    return false;
}

bool FullyTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

TEST(NationFlags, ListsHoldFiftySixImagesInNationOrder) {
    for (const TImageList* list : {&NationFlagImages(), &NationFlagImagesLarge()}) {
        ASSERT_EQ(list->Count(), 56);
        const int s = list->Width();
        // Germany: black over red over gold.
        EXPECT_EQ(qRed(At(*list, 13, s / 2, 1)), 0);
        // Limits instead of exact colours let the same checks serve both image sizes. In an image
        // 16 pixels wide, the red sample is at row 8 and the gold one at row 13.
        EXPECT_GT(qRed(At(*list, 13, s / 2, s / 2)), 150);
        EXPECT_LT(qGreen(At(*list, 13, s / 2, s / 2)), 60);
        EXPECT_GT(qGreen(At(*list, 13, s / 2, s * 3 / 4 + 1)), 150);
        // The United Kingdom: a red cross in the middle, blue, red and white around it.
        EXPECT_GT(qRed(At(*list, 21, s / 2 - 1, s / 2 - 1)), 150);
        EXPECT_TRUE(HasColor(list->Image(21), 0, 56, 147));
        EXPECT_TRUE(HasColor(list->Image(21), 255, 255, 255));
        for (int empty : {0, 51, 52})
            EXPECT_TRUE(FullyTransparent(list->Image(empty))) << empty;
        EXPECT_EQ(list->Image(53), list->Image(54));
        EXPECT_NE(list->Image(53), list->Image(55));
    }
}

TEST(NationFlags, SmallFlagsLeaveTheLastRowLargeOnesFillTheSquare) {
    const TImageList& small = NationFlagImages();
    const TImageList& large = NationFlagImagesLarge();
    for (int nation = FirstFlagNation; nation <= LastFlagNation; ++nation) {
        const QImage s = small.Image(nation);
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(qAlpha(s.pixel(x, 15)), 0) << nation;
        EXPECT_NE(qAlpha(s.pixel(7, 7)), 0) << nation;
        const QImage l = large.Image(nation);
        // ASSERT ends the test at the first pixel that is not opaque, instead of reporting up to
        // 1521 failures for one flag.
        for (int y = 0; y < 39; ++y)
            for (int x = 0; x < 39; ++x)
                ASSERT_EQ(qAlpha(l.pixel(x, y)), 255) << nation << " at " << x << "," << y;
    }
    // 0, 51 and 52 are the blank images of the lists; 200 and -1 lie outside their 56 entries.
    for (int code : {0, 51, 52, 200, -1})
        EXPECT_FALSE(HasNationFlag(code));
}

} // namespace
} // namespace qelm
