/*
 * Runs the life of a drop-down window from placing to release. Esc, a press on the form and lost
 * activation all go through close(), so closeEvent is the one place that schedules deletion and
 * notifies the owner.
 */
#include "controls/popup_form.h"
#include "controls/calendar_layout.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace qelm {

namespace {

QRect VirtualDesktop() {
    // Without a screen a 1024 by 768 desktop is assumed.
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

TPopupForm::TPopupForm() {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    // The press that closes the form does not reach the control under it.
    setAttribute(Qt::WA_NoMouseReplay);
    SetKeyPreview(true);
}

int TPopupForm::DesktopHeight() {
    return VirtualDesktop().height();
}

int TPopupForm::ScreenHeight() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

void TPopupForm::ShowAt(QPoint corner, int bottomLimit, int upOffset) {
    TDropDownPlace place = DropDownPlace(corner.x(), corner.y(), width(), height(), VirtualDesktop().width(),
                                         bottomLimit, upOffset);
    move(place.X, place.Y);
    show();
}

bool TPopupForm::FormShortCut(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}

bool TPopupForm::event(QEvent* event) {
    const bool handled = TForm::event(event);
    // Hiding the form can itself cost it the activation, so an invisible form isn't closed again.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        close();
    return handled;
}

void TPopupForm::closeEvent(QCloseEvent* event) {
    TForm::closeEvent(event);
    if (FClosed)
        return;
    // Set before the callback runs, so a close repeated from inside OnClosed returns early and the
    // owner is told once.
    FClosed = true;
    // Released once the event that closed it has been handled.
    deleteLater();
    // The object still exists here because deleteLater only queues the deletion; the owner should
    // drop its pointer now.
    if (OnClosed)
        OnClosed();
}

void TPopupForm::mousePressEvent(QMouseEvent* event) {
    TForm::mousePressEvent(event);
    close();
}

} // namespace qelm
