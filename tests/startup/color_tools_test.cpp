#include "startup/color_tools.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(ColorTools, BlendColorsRunsFromTheFirstToTheSecondColour) {
    EXPECT_EQ(BlendColors(0x102030, 0xF0E0D0, 0.0), 0x102030u);
    EXPECT_EQ(BlendColors(0x102030, 0xF0E0D0, 1.0), 0xF0E0D0u);
    EXPECT_EQ(BlendColors(0x000000, 0xFFFFFF, 0.5), 0x808080u);  // 127.5 rounds to even 128
    EXPECT_EQ(BlendColors(0x000000, 0x0000FF, 0.25), 0x000040u); // only red, in the low byte
    EXPECT_EQ(BlendColors(0x000000, 0x050505, 0.5), 0x020202u);  // 2.5 rounds to even 2
}

TEST(ColorTools, ChannelRulesTruncateTowardsZeroAndClip) {
    // Channels 0, 128 and 255 in blue, green and red.
    const TColor color = 0x0080FF;
    EXPECT_EQ(DarkerColor(color), 0x0E4E8Eu);  // 255-63-50=142, 128-0-50=78, 0+64-50=14
    EXPECT_EQ(DimColor(color), 0x0767C7u);     // 255-31-25=199, 128-0-25=103, 0+32-25=7
    EXPECT_EQ(LighterColor(color), 0x0BCBFFu); // 305+88 clipped to 255, 178+25=203, 50-39=11
}

TEST(ColorTools, ShadeColorMovesTheLightnessByItsBand) {
    EXPECT_EQ(ShadeColor(0x000000), 0x646464u); // black: lightness 0 + 100/255
    EXPECT_EQ(ShadeColor(0xFFFFFF), 0x9B9B9Bu); // white: 1 - 100/255
    EXPECT_EQ(ShadeColor(0x808080), 0xB2B2B2u); // 128/255 + 50/255
    EXPECT_EQ(ShadeColor(0xB4B4B4), 0x828282u); // 180/255 - 50/255
    // A colour keeps its hue: pure red of lightness 0.5 becomes a lighter red.
    const TColor lightRed = ShadeColor(0x0000FF);
    EXPECT_EQ(lightRed & 0xFF, 0xFFu);
    EXPECT_EQ((lightRed >> 8) & 0xFF, (lightRed >> 16) & 0xFF);
}

} // namespace
} // namespace qelm
