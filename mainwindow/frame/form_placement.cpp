/*
 * Carries the window's place between the store and the screen, and lays a maximized window over
 * the work area itself. The stored record keeps the normal rectangle apart from the show state, so
 * a window saved maximized can still go back to its former size. Maximize and RestoreNormal change
 * the state first and then run the layout callback, which thus sees the new state.
 */
#include "mainwindow/frame/form_placement.h"

#include "mainwindow/frame/window_placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qelm {

TFormPlacement::TFormPlacement(QWidget& window, std::function<void()> laidOut)
    : FWindow(window), FLaidOut(std::move(laidOut)) {}

void TFormPlacement::Restore() {
    const TWindowPlacement placement = ReadWindowPlacement(FWindow.width(), FWindow.height());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The virtual geometry spans all monitors, so the stored position is fitted to the whole
    // desktop and not to the primary screen alone.
    const QRect desktop = screen ? screen->virtualGeometry() : FWindow.geometry();
    const TRect normal = FitNormalPosition(placement.NormalPosition, FWindow.minimumWidth(),
                                           FWindow.minimumHeight(), desktop.width(), desktop.height());
    FWindow.setGeometry(normal.ToQRect());
    FWindow.show();
    FWindow.activateWindow(); // showing activates on Windows; without a window manager nothing else would
    if (placement.Maximized())
        Maximize();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void TFormPlacement::Save() const {
    TWindowPlacement placement;
    const bool minimized = FWindow.isMinimized();
    const bool maximized = FWindow.windowState() & Qt::WindowMaximized;
    placement.ShowCmd = minimized ? SW_SHOWMINIMIZED : maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    // A window minimized while maximized is stored as SW_SHOWMINIMIZED with this flag, so that its
    // maximized state is not lost.
    placement.Flags = minimized && maximized ? WPF_RESTORETOMAXIMIZED : 0;
    placement.MinPosition = {-1, -1};
    placement.MaxPosition = {-1, -1};
    // The rectangle from before maximizing, not the one now on screen.
    placement.NormalPosition = TRect::FromQRect(FWindow.normalGeometry());
    WriteWindowPlacement(placement);
}

void TFormPlacement::Maximize() {
    FWindow.showMaximized();
    FLaidOut();
}

void TFormPlacement::RestoreNormal() {
    FWindow.showNormal();
    FLaidOut();
}

void TFormPlacement::ToggleMaximized() {
    if (FWindow.isMinimized())
        return;
    if (FWindow.windowState() & Qt::WindowMaximized)
        RestoreNormal();
    else
        Maximize();
}

bool TFormPlacement::ShownMaximized() const {
    const Qt::WindowStates state = FWindow.windowState();
    return (state & Qt::WindowMaximized) && !(state & Qt::WindowMinimized);
}

// Another monitor to the left must not take the window.
QRect TFormPlacement::MaximizedBounds() const {
    const QScreen* screen = QGuiApplication::screenAt(FWindow.geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void TFormPlacement::KeepMaximizedBounds() {
    if (!ShownMaximized())
        return;
    const QRect bounds = MaximizedBounds();
    // The comparison ends a circle: placing the window brings resize and state events, whose
    // handler in the main window calls this method again.
    if (!bounds.isValid() || FWindow.geometry() == bounds)
        return;
    // Placing a window drops its maximized state, which the title bar and the placement still need.
    FWindow.setGeometry(bounds);
    FWindow.setWindowState(FWindow.windowState() | Qt::WindowMaximized);
}

} // namespace qelm
