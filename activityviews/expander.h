#pragma once

// The 9 × 9 plus or minus square before a year, month or day that opens or closes it. The skin
// picture holds "+" above "−"; every view draws it by what it means through this helper.

namespace qelm {

class TCanvas;

inline constexpr int ExpanderSize = 9;

void DrawExpander(TCanvas& canvas, int x, int y, bool expanded);
// On a 24-hour view's rows: a year's box at x 8-16, a month's at 24-32, both at y 18-26 of the row.
bool InExpandBox(char kind, int x, int relativeY);

} // namespace qelm
