#pragma once
// The 33-pixel-high pieces of the main page tabs, per state: slanted left caps
// of the first and of a later tab, a middle column, right caps and the icons
// of drivers, vehicles and branches.
#include "platform/ui/bitmap.h"
#include <array>

namespace qelm {

struct TMainTabPieces {
    TBitmap FirstLeft;            // 33 wide
    TBitmap Left;                 // 16 wide
    TBitmap Middle;               // 1 wide
    TBitmap Right;                // 2 wide, 32 high
    TBitmap RightBeforeActive;    // 17 wide; the active set has none
    std::array<TBitmap, 3> Icons; // 15, 31 and 21 wide
};

enum TMainTabPieceState { mtNormal, mtHot, mtActive };

const TMainTabPieces& MainTabPieces(TMainTabPieceState state);

inline constexpr int MainTabIconWidths[3] = {15, 31, 21};

} // namespace qelm
