#pragma once
// The order of the rows of the driver and vehicle colour lists, and the custom colours the colour
// dialog offers from the main window's palette.

#include "chrome/xelt_color_list.h"
#include "platform/shell/color_dialog.h"

#include <string>
#include <vector>

namespace qelm {

struct TColorListRecord {
    // Surname and first names of a driver, the display name of a vehicle.
    std::string SortText;
    std::string Key;
};

// The keys ordered by sort text and then key, without regard to case; records of equal text keep
// apart by key, and a "|" inside a name cannot split off a wrong key.
std::vector<std::string> SortedColorListKeys(std::vector<TColorListRecord> records);

// The list refilled with the keys and then the pseudo keys inside one update bracket, closed also
// when a step throws.
void FillColorList(TXeltColorList& list, const std::vector<std::string>& keys,
                   std::initializer_list<const char*> pseudoKeys);

// The palette until the main window's settings bring the user's.
inline constexpr TColorPalette DefaultColorPalette = {
    0x000080, 0x008000, 0x800000, 0x800080, 0x008080, 0x808000, 0x80FFFF, 0xFF80FF,
    0xFFFF80, 0xFF8080, 0x80FF80, 0x8080FF, 0xFF8000, 0xFF0080, 0xFF0000, 0x8000FF,
    0x0080FF, 0x0000FF, 0x80FF00, 0x00FF80, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00};

// Palette colours 0 to 15, which the dialog shows as its custom colours.
TCustomColors PaletteCustomColors(const TColorPalette& palette);

} // namespace qelm
