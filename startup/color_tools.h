#pragma once

// Colour arithmetic on the program's colour values ($00BBGGRR, red in the low byte), without any
// drawing. The same alias as the drawing layer's, so the values pass between them unchanged.

#include <cstdint>

namespace qelm {

using TColor = std::uint32_t;

// Per channel: colour 1 + (colour 2 - colour 1) x factor, rounded.
TColor BlendColors(TColor color1, TColor color2, double factor);
// The HSL lightness moved towards the middle: below 100/255 by +100/255, below 150/255 by +50/255,
// below 200/255 by -50/255, else by -100/255 (the light break colour).
TColor ShadeColor(TColor color);
// Per channel c: c - ((c - 128) div 2) - 50, at least 0.
TColor DarkerColor(TColor color);
// Per channel c: c - ((c - 128) div 4) - 25, at least 0.
TColor DimColor(TColor color);
// Per channel c: e = c + 50, then e + ((e - 128) div 2), at most 255.
TColor LighterColor(TColor color);

} // namespace qelm
