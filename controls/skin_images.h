#pragma once
// The common skin pictures and image lists, built once from pixel tables and
// read-only afterwards.
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"
#include <array>

namespace qelm {

struct TSkinImages {
    TBitmap SelectionGradient;                  // 1 × 17
    TBitmap DriverPlaceholder;                  // 44 × 59
    std::array<TBitmap, 7> VehiclePlaceholders; // 79 × 59 each
    TBitmap ExpanderGlyphs;                     // 9 × 18: collapsed at y 0, expanded at y 9
    TBitmap CalendarDayGlyph;                   // 15 × 15
    TImageList SmallSkinImages{14, 14};         // 22, fuchsia masks but 9, 20 and 21 white
    TImageList LargeSkinImages{40, 40};         // 19, fuchsia masks
    TImageList TinySkinImages{8, 8};            // 6, white masks
    TImageList MediumSkinImages{20, 20};        // 6, white masks
};

const TSkinImages& SkinImages();

// The vehicle picture of a vehicle kind: 2 → 2nd, 3 → 3rd, 4 → 5th, 5 → 4th,
// 6 → 6th, 7 → 7th, any other → 1st.
const TBitmap& VehiclePlaceholder(int kind);

} // namespace qelm
