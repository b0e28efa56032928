#pragma once

// Drawing helpers every activity view uses on screen and on paper.

#include "platform/ui/canvas.h"

#include <QString>

namespace qelm {

inline constexpr TColor clSilver = 0xC0C0C0;

void Fill(TCanvas& c, TColor color, const TRect& r);
void Fill(TCanvas& c, TColor color, int left, int top, int right, int bottom);
// Lines without their end pixel, as LineTo draws them.
void VLine(TCanvas& c, int x, int top, int bottom);
void HLine(TCanvas& c, int y, int left, int right);
// A box's four sides in the pen, the corner at right and bottom included.
void Outline(TCanvas& c, int left, int top, int right, int bottom);
// The program's text by number, for the canvas.
QString T(int number);
// The view font at a point size on a page canvas of 0.1 mm units, in black and the language's charset.
void SetPageFont(TCanvas& c, int points, TFontStyles style = 0);

} // namespace qelm
