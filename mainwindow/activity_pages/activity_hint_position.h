#pragma once
// Where the shared hint panel stands inside the scroll box of the view that asks for it: below
// the point when it fits, else above it, and never past the visible right edge. The left and top
// edges are not clamped, so a panel wider than the box starts left of it.

#include "platform/ui/geometry.h"

namespace qelm {

// The scroll box as the placement sees it.
struct THintArea {
    int Width = 0;
    int Height = 0;
    int HorzPosition = 0;
    int VertPosition = 0;
    // The content's extent; beyond the box's size it brings in that scroll bar.
    int HorzRange = 0;
    int VertRange = 0;
};

inline constexpr int HintScrollBarSize = 16;
inline constexpr int HintPointGap = 16;

// X, yBelow and yAbove are in the view's coordinates; yBelow is where the top goes when the panel
// fits below, yAbove the point it stands clear of otherwise. The result is relative to the
// visible area.
TPoint ActivityHintPosition(const THintArea& area, int x, int yBelow, int yAbove, int panelWidth,
                            int panelHeight);

} // namespace qelm
