#pragma once
// The pictures the title bars, caption buttons and the language combo draw
// with, built once from pixel tables and read-only afterwards.
#include "platform/ui/bitmap.h"
#include <array>

namespace qelm {

// A 26 × 24 ramp, its mirror image, and its last (band) and first (middle) columns.
struct TTitleRamp {
    TBitmap Ramp;
    TBitmap Mirrored;
    TBitmap Band;
    TBitmap Middle;
};

enum TCaptionPicture { cpNormal, cpHover, cpPressed };

struct TTitleSkin {
    TTitleRamp White;    // A: active over a white form
    TTitleRamp Active;   // B
    TTitleRamp Inactive; // C
    TBitmap TitleIcon;   // 21 × 14
    // By caption-button kind 0 info … 6 close, then normal, hover, pressed.
    std::array<std::array<TBitmap, 3>, 7> CaptionButtons;
    // The language combo's button: normal, hover, open.
    std::array<TBitmap, 3> ComboButton;
};

const TTitleSkin& TitleSkin();

inline constexpr int TitleRampWidth = 26;
inline constexpr int TitleRampHeight = 24;

} // namespace qelm
