/*
 * Pins down how a log row's key is read and where the expand boxes of year, month and day rows
 * react to the mouse. Both tests run tables of cases through free functions that need no view.
 */
#include "activityviews/log_list_view.h"
#include "activityviews/log_row_kind.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// The slot is the raw second character, not checked to be a digit, as "3x" shows; a key with fewer
// than two characters gives '0'. The slot does not depend on the kind being known, and an unknown
// first character or an empty key gives None.
TEST(LogRowKind, TheKeysFirstCharacterTellsTheKindAndTheSecondTheSlot) {
    const struct {
        const char* Key;
        TLogRowKind Kind;
        char Slot;
    } cases[] = {
        {"22014", TLogRowKind::Year, '2'},    {"103", TLogRowKind::Month, '0'},
        {"3x", TLogRowKind::Day, 'x'},        {"[1", TLogRowKind::TableHead, '1'},
        {"|005", TLogRowKind::Entry, '0'},    {"]0", TLogRowKind::TableFoot, '0'},
        {"(1", TLogRowKind::HourScale, '1'},  {"*0", TLogRowKind::Diagram, '0'},
        {")0", TLogRowKind::HourTicks, '0'},  {"4", TLogRowKind::None, '0'},
        {"", TLogRowKind::None, '0'},         {"x", TLogRowKind::None, '0'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogRowKind(c.Key), c.Kind) << c.Key;
        EXPECT_EQ(LogRowSlot(c.Key), c.Slot) << c.Key;
    }
}

TEST(LogRowKind, ExpandBoxesHoldTheirCornersAndNothingOutside) {
    const struct {
        TLogRowKind Kind;
        int Left, Top; // the box spans 8 pixels from there, relative y from the row's bottom
    } boxes[] = {{TLogRowKind::Year, 8, 18}, {TLogRowKind::Month, 24, 10}};
    // Both edges belong to the box, so a span of 8 accepts nine positions: a month's box takes x
    // from 24 to 32 and y from 10 to 18, and the points one pixel beyond are refused.
    for (const auto& b : boxes) {
        EXPECT_TRUE(InLogExpander(b.Kind, b.Left, b.Top));
        EXPECT_TRUE(InLogExpander(b.Kind, b.Left + 8, b.Top + 8));
        EXPECT_FALSE(InLogExpander(b.Kind, b.Left - 1, b.Top));
        EXPECT_FALSE(InLogExpander(b.Kind, b.Left + 9, b.Top));
        EXPECT_FALSE(InLogExpander(b.Kind, b.Left, b.Top - 1));
        EXPECT_FALSE(InLogExpander(b.Kind, b.Left, b.Top + 9));
    }
    // A day's box is taller: 2 to 12 from the bottom.
    EXPECT_TRUE(InLogExpander(TLogRowKind::Day, 40, 2));
    EXPECT_TRUE(InLogExpander(TLogRowKind::Day, 48, 12));
    EXPECT_FALSE(InLogExpander(TLogRowKind::Day, 48, 13));
    // The point lies inside a day's box, so the refusal comes from the kind: entry rows have no
    // box.
    EXPECT_FALSE(InLogExpander(TLogRowKind::Entry, 40, 5));
}

} // namespace
} // namespace qelm
