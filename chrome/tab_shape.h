#pragma once
// The slanted outline of a strip tab, shared by the main and the page strip:
// which points of a tab react to the mouse.
namespace qelm {

// Neighbour and own states of a tab as the strips draw them.
enum TTabState { tsNone = 0, tsHot = 1, tsNormal = 2, tsActive = 3 };

struct TTabShape {
    int Height;     // of the hit area
    int Top;        // rows above it miss
    int FirstCap;   // width of the first visible tab's slanted cap
    int LaterCap;   // width of a later tab's cap
    int LaterSlant; // a later tab's slant covers the rows above Height - LaterSlant
};

inline constexpr TTabShape MainTabShape{35, 0, 33, 16, 19};
inline constexpr TTabShape PageTabShape{27, 3, 21, 12, 13};

// dx is the point's distance from the tab's left edge; the three bottom rows
// and the corner that an active next tab draws over its predecessor miss.
bool TabShapeHit(const TTabShape& shape, int dx, int y, int width, int prev, int next);

} // namespace qelm
