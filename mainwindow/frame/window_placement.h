#pragma once
// The main window's placement as the registry keeps it: the ten values of a Windows window
// placement, and the correction of a stored normal rectangle that no longer fits the desktop.

#include "platform/ui/geometry.h"

namespace qelm {

inline constexpr int WPF_RESTORETOMAXIMIZED = 2;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;

struct TWindowPlacement {
    int Flags = WPF_RESTORETOMAXIMIZED;
    int ShowCmd = SW_SHOWMAXIMIZED;
    TPoint MinPosition{0, 0};
    TPoint MaxPosition{2147483647, 2147483647};
    TRect NormalPosition; // right and bottom exclusive
    bool Maximized() const { return ShowCmd == SW_SHOWMAXIMIZED || Flags == WPF_RESTORETOMAXIMIZED; }
};

// "wpf", "wps", "wpminx" … "wpnb"; what is missing takes its default, the normal rectangle
// 0, 0, width, height.
TWindowPlacement ReadWindowPlacement(int width, int height);
void WriteWindowPlacement(const TWindowPlacement& placement);
// Keeps at least the minimum size on the desktop: left and top not negative, the rectangle grown
// to the minimum, cut at the desktop's edges, and moved back by the minimum when it then fails, or
// to the desktop's edge when it lay further off.
TRect FitNormalPosition(TRect normal, int minWidth, int minHeight, int desktopWidth, int desktopHeight);

} // namespace qelm
