#pragma once
// The pictures of the list view header, the master data list and the options and
// colour lists, drawn in code once and read-only afterwards.
#include "chrome/list_view_types.h"
#include "platform/ui/bitmap.h"
#include <array>

namespace qelm {

struct TListImages {
    TBitmap HeaderMiddle;   // 1 × 23
    TBitmap HeaderLeftCap;  // 2 × 23
    TBitmap HeaderRightCap; // 2 × 23
    TBitmap ColumnChooser;  // 13 × 15
    TBitmap GroupGlyphs;    // 9 × 18: minus at y 0, plus at y 9
    TBitmap GroupGradient;  // 32 × 1, $E0E0E0 to $FFFFFF
    // Checked, checked hot, checked disabled, unchecked, unchecked hot, unchecked disabled.
    std::array<TBitmap, 6> OptionCheckBoxes; // 14 × 14
    std::array<TBitmap, 6> OptionRadios;     // 13 × 13
    std::array<TBitmap, 2> ColorCheckBoxes;  // 13 × 13: unchecked, checked
};

const TListImages& ListImages();

inline constexpr int SortArrowWidth = 7;
inline constexpr int SortArrowHeight = 4;
// The arrow of soUp or soDown, row by row; clFuchsia is transparent.
const std::array<TColor, SortArrowWidth * SortArrowHeight>& SortArrow(TSortOrder order);

} // namespace qelm
