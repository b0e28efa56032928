/*
 * Keeps a window placement in ten registry integers and repairs a stored rectangle. Reading and
 * writing use the same value names, so a name changed in one must change in the other. The
 * rectangle is returned as stored; the caller passes it through FitNormalPosition before using it.
 */
#include "mainwindow/frame/window_placement.h"

#include "startup/registry_store.h"

#include <algorithm>

namespace qelm {

TWindowPlacement ReadWindowPlacement(int width, int height) {
    TWindowPlacement placement;
    placement.Flags = RegReadInteger("wpf", WPF_RESTORETOMAXIMIZED);
    placement.ShowCmd = RegReadInteger("wps", SW_SHOWMAXIMIZED);
    placement.MinPosition = {RegReadInteger("wpminx", 0), RegReadInteger("wpminy", 0)};
    placement.MaxPosition = {RegReadInteger("wpmaxx", 2147483647), RegReadInteger("wpmaxy", 2147483647)};
    // The default left and top are 0, so width and height serve directly as the exclusive right
    // and bottom.
    placement.NormalPosition = {RegReadInteger("wpnl", 0), RegReadInteger("wpnt", 0),
                                RegReadInteger("wpnr", width), RegReadInteger("wpnb", height)};
    return placement;
}

void WriteWindowPlacement(const TWindowPlacement& placement) {
    RegWriteInteger("wpf", placement.Flags);
    RegWriteInteger("wps", placement.ShowCmd);
    RegWriteInteger("wpminx", placement.MinPosition.X);
    RegWriteInteger("wpminy", placement.MinPosition.Y);
    RegWriteInteger("wpmaxx", placement.MaxPosition.X);
    RegWriteInteger("wpmaxy", placement.MaxPosition.Y);
    RegWriteInteger("wpnl", placement.NormalPosition.Left);
    RegWriteInteger("wpnt", placement.NormalPosition.Top);
    RegWriteInteger("wpnr", placement.NormalPosition.Right);
    RegWriteInteger("wpnb", placement.NormalPosition.Bottom);
}

// Each step relies on the one before. With minimum width 950 and desktop width 1920, a rectangle
// from 1500 to 2400 first grows to 2450, is cut to 1920, and then moves its left edge back to 550.
TRect FitNormalPosition(TRect normal, int minWidth, int minHeight, int desktopWidth, int desktopHeight) {
    normal.Left = std::max(normal.Left, 0);
    normal.Top = std::max(normal.Top, 0);
    if (normal.Left + minWidth > normal.Right)
        normal.Right = normal.Left + minWidth;
    if (normal.Top + minHeight > normal.Bottom)
        normal.Bottom = normal.Top + minHeight;
    normal.Right = std::min(normal.Right, desktopWidth);
    normal.Bottom = std::min(normal.Bottom, desktopHeight);
    // The cut at the desktop's edge can take the rectangle below its minimum again, so the test is
    // repeated, this time moving the near edge.
    if (normal.Left + minWidth > normal.Right)
        normal.Left -= minWidth;
    if (normal.Top + minHeight > normal.Bottom)
        normal.Top -= minHeight;
    // A place stored on a screen that is gone lies further off than one minimum: the window would
    // come up inverted and out of reach, so it is put at the desktop's edge instead.
    if (normal.Left + minWidth > normal.Right)
        normal.Left = std::max(normal.Right - minWidth, 0);
    if (normal.Top + minHeight > normal.Bottom)
        normal.Top = std::max(normal.Bottom - minHeight, 0);
    return normal;
}

} // namespace qelm
