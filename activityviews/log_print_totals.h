#pragma once

// The totals block both log lists print below their page heading: the six totals of the list's
// header under their captions on a shaded box of two lines.

#include "platform/ui/canvas.h"

#include <array>

namespace qelm {

class TXeltLogListHeader;

inline constexpr TColor LogPrintHeaderColor = 0xEEDEDE;
// Distance, driving, break, work, availability and unknown time.
inline constexpr std::array<int, 6> LogTotalCaptions{1094, 1089, 1090, 1091, 1092, 1387};

// From `top`, over the box's width: two lines of `line` each with their text of `textHeight` in the
// middle, "Total:" at labelX and each column ending at its right. Returns the top of what follows.
int PrintLogTotals(TCanvas& c, const TXeltLogListHeader& header, const TRect& box, int line, int textHeight,
                   int labelX, const std::array<int, 6>& rights);

} // namespace qelm
