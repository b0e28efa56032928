/*
 * Carries colours between the stored settings and memory. The activity and use colours live in
 * variables outside the class, reached through tables of pointers, while the palette belongs to
 * the object. Choose writes nothing to the store: a changed palette lasts only once SavePalette
 * has run.
 */
#include "mainwindow/activity_pages/activity_colors.h"

#include "platform/shell/color_dialog.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"

#include <span>
#include <string>

namespace qelm {

namespace {

// The palette entries that the dialog offers as its custom colours.
constexpr int CustomColorRows = 16;

// Ties a stored value's name to the variable it fills and the colour handed over as its default.
// Renaming an entry cuts it off from the values already saved.
struct TColorValue {
    const char* Name;
    TColor* Color;
    TColor Default;
};

const TColorValue ActivityColors[] = {{"DriveColor", &DriveColor, DefaultDriveColor},
                                      {"WorkColor", &WorkColor, DefaultWorkColor},
                                      {"AvailColor", &AvailColor, DefaultAvailColor},
                                      {"BreakColor", &BreakColor, DefaultBreakColor},
                                      {"UnknownColor", &UnknownColor, DefaultUnknownColor}};

const TColorValue UsageColors[] = {{"Usage0Color", &Usage0Color, DefaultUsage0Color},
                                   {"Usage50Color", &Usage50Color, DefaultUsage50Color},
                                   {"Usage100Color", &Usage100Color, DefaultUsage100Color}};

void LoadColorValues(std::span<const TColorValue> colors) {
    for (const TColorValue& color : colors)
        *color.Color = TColor(RegReadInteger(color.Name, std::int32_t(color.Default)));
}

// Index 0 gives "DriverColorA", index 1 "DriverColorB", so reordering the palette would hand saved
// colours to other rows.
std::string PaletteValueName(std::size_t index) {
    return "DriverColor" + std::string(1, char('A' + index));
}

} // namespace

TActivityColors::TActivityColors(QWidget* owner) : FOwner(owner) {}

void TActivityColors::LoadColors() {
    LoadColorValues(ActivityColors);
    // Derived from BreakColor and not stored, so it has to follow the load.
    LightBreakColor = ShadeColor(BreakColor);
    UpdateTextColors();
    LoadColorValues(UsageColors);
}

void TActivityColors::LoadPalette() {
    for (std::size_t i = 0; i < FPalette.size(); ++i)
        FPalette[i] = TColor(RegReadInteger(PaletteValueName(i), std::int32_t(DefaultColorPalette[i])));
}

void TActivityColors::SaveColors() const {
    for (const TColorValue& color : ActivityColors)
        RegWriteInteger(color.Name, std::int32_t(*color.Color));
}

void TActivityColors::SavePalette() const {
    for (std::size_t i = 0; i < FPalette.size(); ++i)
        RegWriteInteger(PaletteValueName(i), std::int32_t(FPalette[i]));
}

void TActivityColors::Choose(int row, TColorPalette& listPalette, TColor& color) {
    // The dialog works on a copy, so a cancelled one leaves the caller's colour alone.
    TColor chosen = color;
    if (!ExecuteColorDialog(FOwner, chosen, PaletteCustomColors(FPalette)))
        return;
    color = chosen;
    // The colour is already set here, so rows outside 0 to 15 keep it without touching the
    // palette.
    if (row < 0 || row >= CustomColorRows)
        return;
    FPalette[static_cast<std::size_t>(row)] = chosen;
    // The whole palette is copied, which also brings this list the changes made earlier through
    // another one.
    listPalette = FPalette;
}

} // namespace qelm
