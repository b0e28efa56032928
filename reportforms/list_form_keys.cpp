/*
 * Handles the keys and wheel turns of a list window, working only on the list and the close
 * callback passed in.
 */
#include "reportforms/list_form_keys.h"
#include "chrome/kuvo_list_view.h"
#include <QKeyEvent>
#include <QWheelEvent>

namespace qelm {

bool ListFormShortCut(QKeyEvent* event, TKuvoListView& list, const std::function<void()>& close) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Up:
        list.SelectPrior();
        return true;
    case Qt::Key_Down:
        list.SelectNext();
        return true;
    case Qt::Key_F1:
        return true;
    default:
        return false;
    }
}

void ListFormWheel(QWheelEvent* event, TKuvoListView& list) {
    // The wheel event may have arrived at another widget, so its screen position is converted to
    // the list's own coordinates, which rect() uses.
    const QPoint at = list.mapFromGlobal(event->globalPosition().toPoint());
    if (list.rect().contains(at))
        list.WheelScroll(event->modifiers(), event->angleDelta().y(), at);
}

} // namespace qelm
