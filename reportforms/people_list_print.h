#pragma once
// The printed list of the list windows: A4 portrait with a header band on the first page, the
// list's caption, and a column header at the top of the list on every page.
#include "platform/ui/color.h"
#include <string>
#include <vector>

namespace qelm {

class TPrintPreview;

enum TPrintedAlign {
    paLeft,       // clipped 2 mm inside the cell
    paRight,      // ending 1 mm before the cell's right edge
    paBlockLeft,  // a block as wide as the samples, centred, the text at its left
    paBlockRight, // the same block, the text at its right
    paLeftNear,   // clipped 1 mm inside the cell
};

struct TPrintedColumn {
    std::string Caption;
    // The cell is as wide as the widest of the bold caption and these, + 2 mm.
    std::vector<std::string> Samples;
    TPrintedAlign Align = paLeft;
    // Takes the width the other columns leave; one column of a list does.
    bool Fill = false;
    bool Mono = false;
};

struct TPrintedCell {
    std::string Text;
    // Centred in place of the column's alignment, as a missing value is.
    bool Centred = false;
    TColor Color = clBlack;
};

using TPrintedRow = std::vector<TPrintedCell>;

struct TPrintedList {
    std::string JobTitle;
    std::string Title;
    std::string Caption;
    // Set: the band's second line "Period:" with it, in place of the caption below the band.
    std::string Period;
    // The text number of that line's label.
    int PeriodLabel = 1197;
    std::vector<TPrintedColumn> Columns;
    std::vector<TPrintedRow> Rows;
};

// Draws the list into the open document of the preview, starting new pages as the rows need.
void BuildPrintedList(TPrintPreview& preview, const TPrintedList& list);

} // namespace qelm
