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

struct TLogTotalsPlace {
    // The shaded box's sides.
    int BoxLeft = 0;
    int BoxRight = 0;
    int Top = 0;
    // A line's pitch and the height of its text, which stands in the line's middle.
    int Line = 0;
    int TextHeight = 0;
    // Where "Total:" starts, and where each column ends, from ColumnsLeft.
    int LabelX = 0;
    int ColumnsLeft = 0;
    std::array<int, 6> Rights{};
};

// Returns the top of what follows the block.
int PrintLogTotals(TCanvas& c, const TXeltLogListHeader& header, const TLogTotalsPlace& at);

} // namespace qelm
