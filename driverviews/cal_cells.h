#pragma once

// The day cells of the driver calendar without widgets: cell widths by zoom step, where the
// symbols of a cell stand, the cell and bar colours and the symbols a day shows.

#include "driverviews/use_list_symbols.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

#include <array>
#include <vector>

namespace qelm {

class TActListDay;
class TDriverDay;

inline constexpr int CalSymbolWidth = 14;
inline constexpr int CalCellsLeft = 32;
inline constexpr int CalMaxSymbols = 8;

// 20, 32, 40 or 60 pixels for steps 1 to 4; 20 for any other step.
int CalCellWidth(int zoomStep);
// The cells of 31 days and the margins.
inline int CalRowWidth(int cellWidth) {
    return CalCellsLeft + 31 * cellWidth + 10;
}

// Row n holds the x offsets of n symbols; rows 0 and above 8 stay empty.
using TCalIconOffsets = std::array<std::array<int, CalMaxSymbols>, CalMaxSymbols + 1>;
TCalIconOffsets ComputeIconOffsets(int cellWidth);
TCalIconOffsets ComputePrintIconOffsets();

// The calendar shows those of the use list's marks that fit a day cell, under the same flags.
using TCalSections = TUseListSections;

struct TCalColors {
    TColor Weekday, Weekend, WeekdaySel, WeekendSel, WeekdayPart, WeekendPart, WeekdayEmpty, WeekendEmpty;
};
TCalColors CalCellColors();

class TCanvas;
// A calendar row's start: white, with the tree's silver line at the left, below the caption in row 0.
void BeginCalRow(TCanvas& c, int row, const TRect& r);

// By the weekday of the date, the day record and the node's selection; `shaded` off for paper.
TColor CalCellColor(const TCalColors& colors, const TActListDay* node, int dayOfWeek, bool shaded);
// The symbol indexes of a day in drawing order; an attestation gives 9 when `attestAsSeveral`.
std::vector<int> CalDaySymbols(const TDriverDay& day, const TCalSections& sections, bool attestAsSeveral);
// The bar's colour; false when the bar keeps the cell's colour.
bool CalBarColor(const TDriverDay& day, bool showAttests, TColor& color);

} // namespace qelm
