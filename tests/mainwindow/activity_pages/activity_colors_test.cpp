// The activity colours and the shared palette alone: what a start reads, what the save writes and
// what the colour dialog's choice leaves for the save.
#include "mainwindow/activity_pages/activity_colors.h"

#include "platform/shell/color_dialog.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "tests/support/config_sandbox.h"

namespace qelm {
namespace {

class ActivityColors : public test::TConfigSandbox {
protected:
    // The activity colours are the program's globals.
    void TearDown() override {
        // Tests install lambdas that capture their locals by reference, so the hook is emptied
        // before the next test; left set, it would reach into a finished stack frame.
        ColorDialogHook = nullptr;
        SetDefaultColors();
        TConfigSandbox::TearDown();
    }
    TActivityColors FColors{nullptr};
};

TEST_F(ActivityColors, StoredColoursAndPaletteAreReadAndTheActivityColoursWrittenBack) {
    RegWriteInteger("BreakColor", 0x00FF00);
    RegWriteInteger("Usage50Color", 0x111111);
    RegWriteInteger("DriverColorC", 0x123456);
    RegWriteInteger("DriverColorX", 0x654321);
    FColors.LoadColors();
    EXPECT_EQ(BreakColor, TColor(0x00FF00));
    EXPECT_EQ(LightBreakColor, ShadeColor(TColor(0x00FF00)));
    EXPECT_EQ(DriveColor, DefaultDriveColor);
    EXPECT_EQ(Usage50Color, TColor(0x111111));
    EXPECT_EQ(FColors.Palette(), DefaultColorPalette) << "the palette waits for its own load";
    FColors.LoadPalette();
    TColorPalette expected = DefaultColorPalette;
    // The letter in the name counts from A as 0: DriverColorC is entry 2 and DriverColorX entry
    // 23.
    expected[2] = 0x123456;
    expected[23] = 0x654321;
    EXPECT_EQ(FColors.Palette(), expected);

    WorkColor = 0x222222;
    Usage0Color = 0x333333;
    FColors.SaveColors();
    EXPECT_EQ(RegReadInteger("WorkColor", 0), 0x222222);
    EXPECT_EQ(RegReadInteger("DriveColor", 0), std::int32_t(DefaultDriveColor));
    // The fallback of -1 comes back when no such value is stored, so SaveColors left Usage0Color
    // out although it held 0x333333.
    EXPECT_EQ(RegReadInteger("Usage0Color", -1), -1) << "the settings write the use colours";
}

TEST_F(ActivityColors, AConfirmedColourOfAnEarlyRowIsWhatThePaletteSaves) {
    struct TCase {
        int Row;
        bool Confirm;
        TColor ColorAfter;
        bool JoinsPalette;
        // The value the row's palette colour is saved under, or the first for a row outside it.
        const char* Saved;
    };
    // Rows 15 and 16 stand on either side of the palette's limit for choices, and -1 is a row
    // without a palette entry. The last case declines the dialog, so the caller's 7 must survive.
    const TCase cases[] = {
        {3, true, 0xABCDEF, true, "DriverColorD"},   {15, true, 0xABCDEF, true, "DriverColorP"},
        {16, true, 0xABCDEF, false, "DriverColorQ"}, {-1, true, 0xABCDEF, false, "DriverColorA"},
        {3, false, 7, false, "DriverColorD"},
    };
    for (const TCase& c : cases) {
        // A new object holds the default palette, so the last case's SavePalette puts the default
        // back over the 0xABCDEF that the first case stored in DriverColorD.
        TActivityColors colors(nullptr);
        TColor preset = 0;
        ColorDialogHook = [&](std::uint32_t& color, const TCustomColors&) {
            preset = color;
            // Written even when the dialog is declined, so Choose itself has to drop the answer.
            color = 0xABCDEF;
            return c.Confirm;
        };
        TColorPalette listPalette{};
        TColor color = 7;
        colors.Choose(c.Row, listPalette, color);
        EXPECT_EQ(preset, 7u) << c.Row;
        EXPECT_EQ(color, c.ColorAfter) << c.Row;
        // listPalette starts as zeros: a joining colour brings the whole palette out to it,
        // otherwise it stays zero.
        EXPECT_EQ(listPalette, c.JoinsPalette ? colors.Palette() : TColorPalette{}) << c.Row;
        colors.SavePalette();
        EXPECT_EQ(RegReadInteger(c.Saved, 0) == 0xABCDEF, c.JoinsPalette) << c.Row;
    }
}

TEST_F(ActivityColors, TheDialogOffersTheFirstSixteenPaletteColoursAsChosen) {
    std::vector<TCustomColors> offered;
    ColorDialogHook = [&](std::uint32_t& color, const TCustomColors& custom) {
        offered.push_back(custom);
        color = 0x0000FF;
        return true;
    };
    TColorPalette listPalette{};
    TColor color = 0;
    FColors.Choose(5, listPalette, color);
    FColors.Choose(20, listPalette, color);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], PaletteCustomColors(DefaultColorPalette));
    // The second opening, for row 20, is offered what the choice for row 5 left in the palette.
    EXPECT_EQ(offered[1][5], 0x0000FFu);
}

} // namespace
} // namespace qelm
