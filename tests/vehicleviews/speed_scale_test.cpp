/*
 * Checks the arithmetic behind the speed diagram with plain numbers, without a widget. The
 * overspeed threshold fixes the top of the axis, and the axis top with the zoom step fixes the row
 * height and the marks on screen. Print marks take no zoom step. The last two tests cover the
 * columns: a sample reduces a span of seconds to average and maximum, and these are cut into
 * coloured parts at the threshold.
 */
#include "vehicleviews/speed_scale.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace qelm {
namespace {

bool Has(const std::vector<int>& values, int v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

TEST(SpeedScale, AxisTopFromThreshold) {
    // The pairs sit on both sides of the jumps: 79 still gives 110 and 80 gives 120, 100 gives 130
    // and 101 gives 150. Above 150 the top stays at 190, so a threshold of 250 lies beyond the
    // axis.
    struct {
        int Threshold, Top;
    } cases[] = {{0, 110},   {79, 110},  {80, 120},  {85, 120},  {90, 120},  {100, 130}, {101, 150},
                 {120, 150}, {130, 160}, {140, 170}, {150, 180}, {151, 190}, {250, 190}};
    for (const auto& c : cases)
        EXPECT_EQ(SpeedAxisTop(c.Threshold), c.Top) << c.Threshold;
}

TEST(SpeedScale, RowHeightGrowsByHalvesOfTheAxisTop) {
    for (int step = 0; step <= 8; ++step)
        EXPECT_EQ(SpeedRowHeight(120, step), 120 + 60 * step) << step;
    // Half of 110 is 55, so one step gives 110 + 55 = 165.
    EXPECT_EQ(SpeedRowHeight(110, 1), 165);
}

TEST(SpeedScale, ScreenLabelsAndGridLines) {
    // T = 85: 90 keeps its line but loses its label until step 2.
    for (int step : {0, 1, 2}) {
        const TSpeedMarks marks = ScreenSpeedMarks(85, 120, step);
        EXPECT_TRUE(Has(marks.GridLines, 90)) << step;
        EXPECT_EQ(Has(marks.Labels, 90), step >= 2) << step;
        EXPECT_FALSE(Has(marks.Labels, 85));
        EXPECT_TRUE(marks.Threshold);
    }
    const TSpeedMarks step0 = ScreenSpeedMarks(80, 120, 0);
    // The threshold 80 is missing from the plain labels at each step checked here; it is reported
    // through Threshold instead.
    EXPECT_EQ(step0.Labels, (std::vector<int>{30, 50, 70, 90, 100}));
    EXPECT_EQ(ScreenSpeedMarks(80, 120, 1).Labels, (std::vector<int>{10, 30, 50, 70, 90, 100}));
    const TSpeedMarks step2 = ScreenSpeedMarks(80, 120, 2);
    EXPECT_EQ(step2.Labels, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 90, 100, 110}));
    EXPECT_TRUE(step2.FineLines.empty());
    const TSpeedMarks step7 = ScreenSpeedMarks(80, 120, 7);
    // Twelve fine lines on an axis of 120 make one for each ten km/h; at step 2 there were none.
    EXPECT_EQ(step7.FineLines.size(), 12u);
    EXPECT_TRUE(Has(step7.Labels, 115));
    // No threshold of its own at 0 or above the axis top.
    EXPECT_FALSE(ScreenSpeedMarks(0, 110, 0).Threshold);
    EXPECT_FALSE(ScreenSpeedMarks(200, 190, 0).Threshold);
    // At the axis top 110 the 110 line lies on the row's top, without a label.
    const TSpeedMarks top = ScreenSpeedMarks(50, 110, 2);
    EXPECT_TRUE(Has(top.GridLines, 110));
    EXPECT_FALSE(Has(top.Labels, 110));
}

TEST(SpeedScale, PrintLabelsEveryTenButTheThreshold) {
    const TSpeedMarks marks = PrintSpeedMarks(85, 120);
    // With the threshold at 85 both neighbours, 80 and 90, give up their labels, while the line at
    // 80 stays.
    EXPECT_EQ(marks.Labels, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 100, 110}));
    EXPECT_TRUE(Has(marks.GridLines, 80));
    EXPECT_TRUE(marks.Threshold);
    // In print a threshold equal to the axis top is not marked either.
    EXPECT_FALSE(PrintSpeedMarks(120, 120).Threshold);
    EXPECT_FALSE(Has(PrintSpeedMarks(60, 120).GridLines, 60));
}

TEST(SpeedScale, SampleAveragesAndClipsAtTheDaysEnd) {
    auto speeds = std::make_unique<TSpeedSeconds>();
    speeds->fill(0);
    (*speeds)[10] = 10;
    (*speeds)[11] = 25;
    (*speeds)[86399] = 7;
    const TSpeedSample sample = SampleSpeeds(*speeds, 10, 3);
    EXPECT_FALSE(sample.Empty);
    EXPECT_EQ(sample.Average, 11); // 35 div 3
    EXPECT_EQ(sample.Maximum, 25);
    // Only one second of the 60 lies within the day, and the sum is divided by that one: 7 / 1 =
    // 7, where 7 div 60 would give 0.
    EXPECT_EQ(SampleSpeeds(*speeds, 86399, 60).Average, 7);
    EXPECT_TRUE(SampleSpeeds(*speeds, 86400, 60).Empty);
    // A span inside the day counts as empty too when all its seconds are 0.
    EXPECT_TRUE(SampleSpeeds(*speeds, 100, 60).Empty);
    // A width of 0 still reads the second it starts at.
    EXPECT_EQ(SampleSpeeds(*speeds, 11, 0).Maximum, 25);
}

TEST(SpeedScale, ColumnPartsAboveTheThresholdAreRed) {
    struct {
        int Avg, Max, T;
        // Parts run from the bottom up, and To is the speed at which a part ends, not its length.
        // For 40, 90 and threshold 80 they end at 40, 80 and 90. With average and maximum both 90
        // there is no maximum part, and the average stops at 80.
        std::vector<TColumnSegment> Parts;
    } cases[] = {
        {40, 60, 80, {{SpeedAverageColor, 40}, {SpeedMaximumColor, 60}}},
        {40, 90, 80, {{SpeedAverageColor, 40}, {SpeedMaximumColor, 80}, {SpeedOverColor, 90}}},
        {90, 90, 80, {{SpeedAverageColor, 80}, {SpeedOverColor, 90}}},
        {50, 50, 80, {{SpeedAverageColor, 50}}},
    };
    for (const auto& c : cases) {
        const TColumnParts parts = ColumnSegments(c.Avg, c.Max, c.T);
        ASSERT_EQ(parts.size(), c.Parts.size()) << c.Avg << " " << c.Max;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].Color, c.Parts[i].Color) << i;
            EXPECT_EQ(parts[i].To, c.Parts[i].To) << i;
        }
    }
}

} // namespace
} // namespace qelm
