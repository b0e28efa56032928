/*
 * Checks the small rules behind the activity pages: the text for rejected files, the key order of
 * the colour list, the custom colours taken from a palette, and what depends on the detail level.
 * Each test passes literal or locally built input to a free function and compares the result, so
 * no window or archive is needed. Where an expected heading comes from LangText the check follows
 * the language in force.
 */
#include "mainwindow/activity_pages/activity_view_rules.h"
#include "mainwindow/activity_pages/color_list_rows.h"
#include "mainwindow/details/rejected_files_text.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

std::vector<std::string> FileNames(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("file" + std::to_string(i) + ".DDD");
    return names;
}

// The box shows ten lines, so what does not fit is counted on the last one.
TEST(RejectedFilesMessage, NamesWhatFitsTheBoxAndCountsTheRest) {
    EXPECT_EQ(RejectedFilesMessage({}), "");
    EXPECT_EQ(RejectedFilesMessage(FileNames(1)), LangText(3138) + "|file0.DDD");
    std::string nine = LangText(3139), eight = LangText(3139);
    // A bar separates lines, so the heading and nine names fill exactly ten lines and need no
    // count.
    for (const std::string& name : FileNames(9))
        nine += "|" + name;
    for (const std::string& name : FileNames(8))
        eight += "|" + name;
    EXPECT_EQ(RejectedFilesMessage(FileNames(9)), nine);
    // From ten names on the count takes the last line and eight names remain: 10 - 8 gives 2 and
    // 15 - 8 gives 7.
    EXPECT_EQ(RejectedFilesMessage(FileNames(10)), eight + "|\u2026 and 2 more");
    EXPECT_EQ(RejectedFilesMessage(FileNames(15)), eight + "|\u2026 and 7 more");
    EXPECT_EQ(SplitLines(RejectedFilesMessage(FileNames(15))).size(), 10u);
}

TEST(SortedColorListKeys, BySortTextWithoutCaseThenByKey) {
    // The two equal names fall back to the key, so D0 comes before D1 although it is given last.
    const std::vector<std::string> keys = SortedColorListKeys({{"MüllerAnna", "D3"},
                                                               {"meierZoe", "D2"},
                                                               {"MeierAnton", "D1"},
                                                               {"Meier", "D5"},
                                                               {"MeierAnton", "D0"}});
    // "|" follows the letters, so a bare surname sorts after the longer names it begins.
    EXPECT_EQ(keys, (std::vector<std::string>{"D0", "D1", "D2", "D5", "D3"}));
}

TEST(SortedColorListKeys, BarInNameKeepsItsKey) {
    // The bar is part of the name here; a key cut out at the first bar of a joined text would not
    // come back as D9.
    EXPECT_EQ(SortedColorListKeys({{"B|x", "D9"}, {"A", "D8"}}), (std::vector<std::string>{"D8", "D9"}));
}

TEST(PaletteCustomColors, FirstSixteenPaletteEntries) {
    TColorPalette palette{};
    // Neighbouring entries get different values, so an entry copied from the wrong place shows up.
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<TColor>(0x010101 * i);
    const TCustomColors custom = PaletteCustomColors(palette);
    for (std::size_t i = 0; i < custom.size(); ++i)
        EXPECT_EQ(custom[i], palette[i]) << i;
}

TEST(ActivityViewRules, OrientationAndNothingExpandedMessageByLevel) {
    EXPECT_EQ(PrintOrientationOf(dlHigh), PrintLandscape);
    EXPECT_EQ(PrintOrientationOf(dlMedium), PrintLandscape);
    EXPECT_EQ(PrintOrientationOf(dlLow), PrintPortrait);
    EXPECT_EQ(NothingExpandedMessage(dlHigh), "");
    EXPECT_EQ(NothingExpandedMessage(dlMedium),
              "Only expanded months will be printed.|Currently, there are no months expanded.");
    EXPECT_EQ(NothingExpandedMessage(dlLow),
              "Only expanded years will be printed.|Currently, there are no years expanded.");
}

TEST(ActivityViewRules, CollapseMenuOffersThreeTwoAndOneItems) {
    // Each step up in the argument takes away one item, starting with the last flag.
    EXPECT_EQ(CollapseMenuItemsOf(0), (TCollapseMenuItems{true, true, true}));
    EXPECT_EQ(CollapseMenuItemsOf(1), (TCollapseMenuItems{true, true, false}));
    EXPECT_EQ(CollapseMenuItemsOf(2), (TCollapseMenuItems{true, false, false}));
}

} // namespace
} // namespace qelm
