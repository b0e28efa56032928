/*
 * Covers the colour, font and time zone values that are kept as globals. Text colours and the
 * light break colour are derived from the base colours, so they follow an assignment only after
 * SetDefaultColors or UpdateTextColors has run. Tests that change globals put them back at the
 * end.
 */
#include "startup/look_values.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(LookValues, TextColourTurnsBlackAtAnAverageOf128) {
    struct Case {
        TColor background;
        TColor text;
    } cases[] = {
        {DefaultBreakColor, 0xFFFFFF}, // 22, 158, 22: average 67
        {DefaultUnknownColor, 0},      // average 240
        {0x808080, 0},                 // exactly 128
        {0x7F7F7F, 0xFFFFFF},          // 127
        {0x000082, 0xFFFFFF},          // 130 / 3 = 43
        {0xFF00FF, 0},                 // 510 / 3 = 170
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextColorOn(c.background), c.text) << std::hex << c.background;
}

TEST(LookValues, DefaultsHoldAtStartAndComeBackWithTheLightBreakColour) {
    EXPECT_EQ(LightBreakColor, ShadeColor(DefaultBreakColor));
    EXPECT_EQ(ActivityTextColors[3], 0xFFFFFFu);
    EXPECT_EQ(ActivityTextColors[4], 0u);
    EXPECT_EQ(UiFontName, "Tahoma");
    EXPECT_EQ(UiFontSize, 8);
    EXPECT_EQ(UiCaptionFontSize, 10);
    EXPECT_EQ(DateTimeSecFormat, "dd\".\"mm\".\"yyyy - hh:nn:ss");

    BreakColor = 0xFFFFFF;
    DriveColor = 0xEEEEEE;
    SetDefaultColors();
    EXPECT_EQ(BreakColor, DefaultBreakColor);
    EXPECT_EQ(LightBreakColor, ShadeColor(DefaultBreakColor));
    EXPECT_EQ(ActivityTextColors[0], 0xFFFFFFu);

    // 0xF0 is 240 in all three parts, above the limit of 128, so the text on it turns black, but
    // only once UpdateTextColors has recalculated it.
    DriveColor = 0xF0F0F0;
    UpdateTextColors();
    EXPECT_EQ(ActivityTextColors[0], 0u);
    SetDefaultColors();
}

TEST(LookValues, SystemTimeZoneFollowsTheZoneRules) {
    struct Case {
        const char* zone;
        int bias, daylightBias;
    } cases[] = {{"UTC", 0, 0},
                 {"Europe/Berlin", -60, -60},
                 {"America/New_York", 300, -60},
                 {"Australia/Sydney", -600, -60},
                 {"Asia/Tokyo", -540, 0}};
    const char* saved = std::getenv("TZ");
    for (const Case& c : cases) {
        setenv("TZ", c.zone, 1);
        // The C library takes over a changed TZ reliably only after this call.
        tzset();
        TSystemTimeZoneInfo info = ReadSystemTimeZoneInfo(2024);
        EXPECT_EQ(info.Bias, c.bias) << c.zone;
        EXPECT_EQ(info.DaylightBias, c.daylightBias) << c.zone;
    }
    saved ? setenv("TZ", saved, 1) : unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace qelm
