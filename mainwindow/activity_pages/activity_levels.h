#pragma once
// The three detail levels both activity pages switch between: 0 High (log list), 1 Medium (use
// list), 2 Low (calendar).

#include "mainwindow/activity_pages/activity_page_host.h"
#include "mainwindow/activity_pages/activity_view_rules.h"

#include <array>
#include <cstddef>

namespace qelm {

// Measures and paints the view once.
template <class TView> void Recount(TView* view) {
    view->BeginUpdate();
    view->EndUpdate();
}

// The page of both notebooks, the tick, the zoom entries (not on High) and the view of the level
// measured and painted once.
template <class TControls> void SwitchActivityLevel(const TControls& controls, int level) {
    controls.Views->SetPageIndex(level);
    controls.Options->SetPageIndex(level);
    const std::array entries = {controls.High, controls.Medium, controls.Low};
    entries[std::size_t(level)]->Check();
    controls.ZoomIn->SetVisible(level != 0);
    controls.ZoomOut->SetVisible(level != 0);
    if (level == 0)
        Recount(controls.LogList);
    else if (level == 1)
        Recount(controls.UseList);
    else
        Recount(controls.CalList);
}

// The view of that level through the print preview, or the message that nothing is expanded.
template <class TControls> void PrintActivityLevel(TActivityPageHost& host, const TControls& controls, int level) {
    if (level == dlMedium)
        host.PrintView(dlMedium, controls.UseList->CanPrint(), ViewPagesOf(controls.UseList));
    else if (level == dlLow)
        host.PrintView(dlLow, controls.CalList->CanPrint(), ViewPagesOf(controls.CalList));
    else
        host.PrintView(dlHigh, controls.LogList->CanPrint(), ViewPagesOf(controls.LogList));
}

} // namespace qelm
