/*
 * Checks which caption belongs to an offset in minutes with or without summer time, and which
 * offset a numeric zone setting stands for.
 */
#include "startup/time_zone_caption.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(TimeZoneCaption, OffsetAndSummerTimeChooseTheCaption) {
    // Offset 0 changes its zone name with the summer flag, not just the ending. Offsets without a
    // caption give empty text.
    const struct {
        int Offset;
        bool Summer;
        const char* Caption;
    } cases[] = {
        {60, true, "Central European Standard and Summer Time"},
        {60, false, "Central European Standard Time"},
        {120, true, "East European Standard and Summer Time"},
        {120, false, "East European Standard Time"},
        {0, true, "Western European Standard and Summer Time"},
        {0, false, "Universal time (UTC)"},
        {180, true, ""},
        {-60, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeZoneCaption(c.Offset, c.Summer), c.Caption) << c.Offset << " " << c.Summer;
}

TEST(TimeZoneCaption, SettingMapsToTheOffsetOfItsZone) {
    EXPECT_EQ(TimeZoneSettingOffset(1), 60);
    EXPECT_EQ(TimeZoneSettingOffset(2), 120);
    // The settings 0 and 7 both fall back to offset 0.
    EXPECT_EQ(TimeZoneSettingOffset(0), 0);
    EXPECT_EQ(TimeZoneSettingOffset(7), 0);
}

} // namespace
} // namespace qelm
