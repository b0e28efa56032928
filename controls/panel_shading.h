#pragma once
// The 3-D shading inside rounded panels: three lines per side, lighter at the
// top and left, darker at the bottom and right.
#include "platform/ui/color.h"

namespace qelm {

class TCanvas;

// color with each channel changed by delta, clamped to 0..255.
TColor AdjustColor(TColor color, int delta);
void PaintShading3D(TCanvas& canvas, int width, int height, TColor color);

} // namespace qelm
