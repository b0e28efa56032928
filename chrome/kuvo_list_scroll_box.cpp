/*
 * Hands scrolling, wheel turns and viewport resizes of the scroll area to optional callbacks. The
 * constructor wires the valueChanged signals of both bars, so a position set through
 * SetVertPosition comes back through OnVScroll just as a drag of the bar does. The callbacks are
 * looked up at call time and may be set later.
 */
#include "chrome/kuvo_list_scroll_box.h"
#include <QScrollBar>
#include <QWheelEvent>

namespace qelm {

TKuvoListScrollBox::TKuvoListScrollBox(QWidget* owner) : QScrollArea(owner) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Base);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (OnHScroll)
            OnHScroll();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (OnVScroll)
            OnVScroll(value);
    });
}

int TKuvoListScrollBox::VertPosition() const {
    return verticalScrollBar()->value();
}

void TKuvoListScrollBox::SetVertPosition(int value) {
    verticalScrollBar()->setValue(value);
}

int TKuvoListScrollBox::HorzPosition() const {
    return horizontalScrollBar()->value();
}

int TKuvoListScrollBox::ClientHeight() const {
    return viewport()->height();
}

int TKuvoListScrollBox::VertBarWidth() const {
    return verticalScrollBar()->isVisibleTo(this) ? verticalScrollBar()->width() : 0;
}

int TKuvoListScrollBox::HorzBarHeight() const {
    return horizontalScrollBar()->isVisibleTo(this) ? horizontalScrollBar()->height() : 0;
}

bool TKuvoListScrollBox::viewportEvent(QEvent* event) {
    // The base class goes first, so OnViewportResize finds the scroll area already adjusted to the
    // new size.
    const bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize && OnViewportResize)
        OnViewportResize();
    return handled;
}

void TKuvoListScrollBox::wheelEvent(QWheelEvent* event) {
    // With OnWheel set the base class does not see the event, so the box itself does not scroll.
    if (OnWheel)
        OnWheel(event);
    else
        QScrollArea::wheelEvent(event);
}

} // namespace qelm
