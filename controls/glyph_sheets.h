#pragma once
// The 13 × 13 glyph sheets of the check box (52 × 39) and the radio button
// (52 × 26): columns normal, hover, pressed, disabled; rows by value.
#include "platform/ui/bitmap.h"

namespace qelm {

inline constexpr int GlyphSize = 13;
enum TGlyphColumn { gcNormal, gcHover, gcPressed, gcDisabled };

const TBitmap& CheckBoxGlyphs();
const TBitmap& RadioButtonGlyphs();

} // namespace qelm
