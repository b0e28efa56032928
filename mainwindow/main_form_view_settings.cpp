// The activity colours and the colour lists' palette that both activity pages share, between runs;
// each page keeps its own look itself.
#include "chrome/xelt_color_list.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"

#include <span>

namespace qelm {

namespace {

// Color points at the live global, so a table row is enough to load a value into it or save it
// from there.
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

// Each row's default goes along with the registry read, and the result overwrites the global at
// once.
void LoadColors(std::span<const TColorValue> colors) {
    for (const TColorValue& color : colors)
        *color.Color = TColor(RegReadInteger(color.Name, std::int32_t(color.Default)));
}

// Index 0 gives "DriverColorA" and index 2 "DriverColorC"; an index above 25 would run past the
// letter Z.
std::string PaletteValueName(std::size_t index) {
    return "DriverColor" + std::string(1, char('A' + index));
}

} // namespace

// Read before the sort values: the settings object read the same colours when it was created.
void THobixMainForm_2934::TParts::LoadActivityColors() {
    LoadColors(ActivityColors);
    // Derived from BreakColor, so it has to follow the load; computed earlier, it would be a shade
    // of the previous colour.
    LightBreakColor = ShadeColor(BreakColor);
    UpdateTextColors();
    LoadColors(UsageColors);
}

void THobixMainForm_2934::TParts::LoadPalette() {
    for (std::size_t i = 0; i < FColorPalette.size(); ++i)
        FColorPalette[i] = TColor(RegReadInteger(PaletteValueName(i), std::int32_t(DefaultColorPalette[i])));
    // The pages get the palette only after every entry is read, and both get the same one.
    FVehiclePage->SetPalette(FColorPalette);
    FDriverPage->SetPalette(FColorPalette);
}

// Writes the activity colours only: the usage colours are loaded above but not saved here, and
// LightBreakColor is recomputed on each load.
void THobixMainForm_2934::TParts::SaveActivityColors() const {
    for (const TColorValue& color : ActivityColors)
        RegWriteInteger(color.Name, std::int32_t(*color.Color));
}

// Takes its names from the same helper as LoadPalette, so each entry returns to its own index.
void THobixMainForm_2934::TParts::SavePalette() const {
    for (std::size_t i = 0; i < FColorPalette.size(); ++i)
        RegWriteInteger(PaletteValueName(i), std::int32_t(FColorPalette[i]));
}

} // namespace qelm
