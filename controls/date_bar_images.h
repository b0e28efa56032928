#pragma once
// The pictures of the calendars' caption bar and footer, built once from pixel
// tables and read-only afterwards.
#include "platform/ui/bitmap.h"
#include <array>

namespace qelm {

enum TArrowPicture { apNormal, apHover, apPressed };

struct TDateBarImages {
    TBitmap CaptionStrip;              // 1 × 18
    TBitmap FooterStrip;               // 1 × 18
    std::array<TBitmap, 3> LeftArrow;  // 10 × 16 each, by TArrowPicture
    std::array<TBitmap, 3> RightArrow; // the left arrows mirrored
};

const TDateBarImages& DateBarImages();

// The 17 × 17 calendar button of the date fields.
const TBitmap& CalendarButtonPicture();

} // namespace qelm
