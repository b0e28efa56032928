/*
 * Routes wheel turns and key presses before Qt delivers them, and swallows an event by returning
 * true from Filter. Filter unpacks the Qt event and calls Wheel or ShortCut. Both ask the host
 * which main page is in front and then pick a list: the wheel goes by cursor position, the arrow
 * keys by keyboard focus.
 */
#include "mainwindow/frame/main_window_input.h"

#include "chrome/kuvo_list_view.h"
#include "driverviews/zeq_notebook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <cstdlib>
#include <vector>

namespace qelm {

namespace {

// A null or hidden control is never hit. Both borders count: a list 200 pixels wide accepts local
// x from 0 to 200.
bool Hit(const QWidget* control, QPoint globalPos) {
    if (!control || !control->isVisible())
        return false;
    const QPoint local = control->mapFromGlobal(globalPos);
    return local.x() >= 0 && local.y() >= 0 && local.x() <= control->width() &&
           local.y() <= control->height();
}

bool HasFocus(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// Page index 1 picks the second list; any other index falls back to the first.
TKuvoListView* ShownList(const TZeqNotebook* notebook, TKuvoListView* active, TKuvoListView* inactive) {
    return notebook->GetPageIndex() == 1 ? inactive : active;
}

} // namespace

TMainWindowInput::TMainWindowInput(const QWidget& window, TMainWindowInputHost& host,
                                   const TMainWindowInputLists& lists)
    : FWindow(window), FHost(host), F(lists) {}

bool TMainWindowInput::Filter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // A dialog is a window of its own, so events for its widgets fail this test and pass through
    // untouched.
    if (!widget || widget->window() != &FWindow)
        return false;
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        return Wheel(wheel->modifiers(), wheel->angleDelta().y(), wheel->globalPosition().toPoint());
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return ShortCut(key->key(), key->modifiers());
    }
    return false;
}

// Whole notches only: turns are summed, and a rest waits for the next turn.
bool TMainWindowInput::WheelOver(TKuvoListView* list, Qt::KeyboardModifiers shift, int wheelDelta,
                                 QPoint mousePos) {
    if (!Hit(list, mousePos))
        return false;
    // The sum is shared by the lists, so a rest left over one list counts towards the next. It
    // grows only after a hit, and a hit returns true even when no whole step results.
    const int steps = FWheelSteps.Add(wheelDelta);
    for (int i = 0; i < std::abs(steps); ++i)
        list->WheelScroll(shift, steps > 0 ? WheelDeltaPerStep : -WheelDeltaPerStep, mousePos);
    return true;
}

bool TMainWindowInput::Wheel(Qt::KeyboardModifiers shift, int wheelDelta, QPoint mousePos) {
    if (FHost.IsAnyDialogOpen())
        return false;
    switch (FHost.MainPage()) {
    case 0:
        return WheelOver(ShownList(F.DriverLists, F.ActiveDrivers, F.InactiveDrivers), shift, wheelDelta,
                         mousePos);
    case 1:
        return WheelOver(ShownList(F.VehicleLists, F.ActiveVehicles, F.InactiveVehicles), shift, wheelDelta,
                         mousePos);
    case 2:
        // The details list is tried only when the cursor is not over the branches, so one turn is
        // never added to the sum twice.
        return WheelOver(F.Branches, shift, wheelDelta, mousePos) ||
               WheelOver(ShownList(F.BranchDetails, F.BranchDrivers, F.BranchVehicles), shift, wheelDelta,
                         mousePos);
    default:
        return false;
    }
}

// Up and Down move the selection of the focused list to the next row it shows, past those the
// search hides.
bool TMainWindowInput::MoveSelection(int key) {
    const std::vector<TKuvoListView*> pageLists[] = {
        {F.ActiveDrivers, F.InactiveDrivers, F.Messages},
        {F.ActiveVehicles, F.InactiveVehicles},
        {F.Branches},
    };
    // The page is the index into the table above, so the calendar page, 3, must leave before the
    // lookup. The branch details' lists have no row there, and arrows pressed in them go on to the
    // control.
    const int page = FHost.MainPage();
    if (page < 0 || page > 2)
        return false;
    for (TKuvoListView* list : pageLists[page]) {
        if (!HasFocus(list))
            continue;
        if (key == Qt::Key_Up)
            list->SelectPrior();
        else
            list->SelectNext();
        return true;
    }
    return false;
}

bool TMainWindowInput::ShortCut(int key, Qt::KeyboardModifiers modifiers) {
    bool handled = false;
    if (key == Qt::Key_F1 || key == Qt::Key_F2) {
        if (key == Qt::Key_F1)
            FHost.ShowHelpTopic();
        else
            FHost.ToggleCalculator();
        handled = true;
    }
    // F1 and F2 are offered here too, after their command has run; handled keeps the result true
    // if the tab declines. The tab also comes before the lists, so it can claim Up and Down.
    if (FHost.MessageShortCut(key, modifiers & Qt::ControlModifier))
        return true;
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && MoveSelection(key))
        return true;
    return handled;
}

} // namespace qelm
