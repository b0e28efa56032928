#pragma once
// The blank day sheet for writing a driver's activities down by hand: one landscape page per
// vehicle, with only the vehicle's name filled in.
#include "platform/ui/geometry.h"

namespace qelm {

class TPrintPreview;
class TVehicleData;

// Where the sheet's rows and cells lie, in the preview's units. Neighbouring cells and rows share
// one pen width of border.
struct TManualEntryLayout {
    TManualEntryLayout(int mm, int pageWidth);

    int Mm;
    int Pen;
    int RowHeight;
    int Left;
    int Top;
    int Right;

    // Rows 1 to 18.
    int RowTop(int row) const;
    // Cells 1 to 4 of rows 1 and 2.
    TRect HeaderCell(int row, int cell) const;
    // Quarter-hour line i (0 to 48) of a grid.
    int GridLineX(int i) const;
    double QuarterWidth() const;
};

void DrawVehMan(TPrintPreview& preview, const TVehicleData& vehicle);

} // namespace qelm
