/*
 * Swaps a window between its own bounds and the maximised ones, keeping title bar and size grip in
 * step, and passes wheel turns over a list on to that list.
 */
#include "masterdata/assign_window_state.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/xelt_size_grip.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/form.h"
#include <QWheelEvent>

namespace qelm {

TAssignWindowState::TAssignWindowState(QWidget& window, TZeqSimpleTitlePanel& titlePanel,
                                       TXeltSizeGrip& sizeGrip)
    : FWindow(window), FTitlePanel(titlePanel), FSizeGrip(sizeGrip) {}

void TAssignWindowState::SetMaximized(bool maximized) {
    // A second call with true must stop here, or the maximised bounds would be saved as the ones
    // to restore.
    if (maximized == FMaximized)
        return;
    FMaximized = maximized;
    if (maximized) {
        FRestoreBounds = FWindow.geometry();
        FWindow.setGeometry(MaximizedBounds(FWindow));
    } else {
        FWindow.setGeometry(FRestoreBounds);
    }
    FTitlePanel.SetMaximized(maximized);
    FSizeGrip.SetVisible(!maximized);
    FSizeGrip.SetEnabled(!maximized);
}

bool AssignListWheel(QWheelEvent& event, TKuvoListView& list) {
    const QPoint at = list.mapFromGlobal(event.globalPosition().toPoint());
    if (!list.rect().contains(at))
        return false;
    list.WheelScroll(event.modifiers(), event.angleDelta().y(), at);
    return true;
}

} // namespace qelm
