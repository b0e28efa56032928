// Wheel turns and keys of the main window: the wheel goes to the list or view under the cursor
// on the page in front, keys to the window and the message tab before the focused control.
#include "chrome/kuvo_list_view.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/message_tab.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace qelm {

namespace {

// Edges count as inside on both sides: a control 100 pixels wide is hit from x = 0 up to and
// including x = 100. A null or hidden control is never hit.
bool Hit(const QWidget* control, QPoint globalPos) {
    if (!control || !control->isVisible())
        return false;
    const QPoint local = control->mapFromGlobal(globalPos);
    return local.x() >= 0 && local.y() >= 0 && local.x() <= control->width() &&
           local.y() <= control->height();
}

// Focus in a child widget counts as focus of the control too.
bool HasFocus(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

} // namespace

// Looks at events before the widget they are meant for. True means the event is used up, false
// lets it go on its normal way. Widgets of other windows, such as dialogs, are left alone.
bool THobixMainForm_2934::TParts::AppMessage(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &Form)
        return false;
    // Only the vertical part of the turn is passed on.
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        return Form.FormMouseWheel(wheel->modifiers(), wheel->angleDelta().y(),
                                   wheel->globalPosition().toPoint());
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return Form.FormShortCut(key->key(), key->modifiers());
    }
    return false;
}

TKuvoListView* THobixMainForm_2934::TParts::ShownList(const TZeqNotebook* notebook, TKuvoListView* active,
                                                      TKuvoListView* inactive) const {
    // Page 1 shows the second list, and any other index falls back to the first.
    return notebook->GetPageIndex() == 1 ? inactive : active;
}

// Whole notches only: turns are summed, and a rest waits for the next turn.
bool THobixMainForm_2934::TParts::WheelOver(QWidget* control, Qt::KeyboardModifiers shift, int wheelDelta,
                                            QPoint mousePos) {
    // A miss returns before the turn is added to the sum, so the caller can offer the same turn to
    // another list without counting it twice.
    if (!Hit(control, mousePos))
        return false;
    // The cast is not checked, so callers may only pass a TKuvoListView.
    auto* list = static_cast<TKuvoListView*>(control);
    // Two half-notch turns give 0 steps and then 1. The sum is shared by the lists, so a rest left
    // over one list counts for the next.
    const int steps = FWheelSteps.Add(wheelDelta);
    // The sign gives the direction and the amount the number of calls: -2 scrolls twice by
    // -WheelDeltaPerStep.
    for (int i = 0; i < std::abs(steps); ++i)
        list->WheelScroll(shift, steps > 0 ? WheelDeltaPerStep : -WheelDeltaPerStep, mousePos);
    // True even when no whole step came out, so the turn does not also reach the widget below.
    return true;
}

bool THobixMainForm_2934::FormMouseWheel(Qt::KeyboardModifiers shift, int wheelDelta, QPoint mousePos) {
    // While a dialog is open the lists stay still and the event takes its normal way.
    if (IsAnyDialogOpen())
        return false;
    switch (FParts->MainPage()) {
    case 0:
        return FParts->WheelOver(FParts->FMasterLists->ShownDriverList(), shift, wheelDelta, mousePos);
    case 1:
        return FParts->WheelOver(FParts->FMasterLists->ShownVehicleList(), shift, wheelDelta, mousePos);
    // This page has two lists. The second is tried only when the cursor is not over the first.
    case 2:
        return FParts->WheelOver(FParts->Masters().Branches, shift, wheelDelta, mousePos) ||
               FParts->WheelOver(FParts->ShownList(FParts->FNotebooks.CompanyDetails,
                                                   FParts->FLists.BranchDrivers,
                                                   FParts->FLists.BranchVehicles),
                                 shift, wheelDelta, mousePos);
    default:
        return false;
    }
}

// Up and Down move the selection of the focused list by one row.
bool THobixMainForm_2934::TParts::MoveSelection(int key) {
    // The rows are indexed by main page number, so their order must follow the pages.
    const std::vector<TKuvoListView*> pageLists[] = {
        {Masters().ActiveDrivers, Masters().InactiveDrivers, FLists.Messages},
        {Masters().ActiveVehicles, Masters().InactiveVehicles},
        {Masters().Branches},
    };
    const int page = MainPage();
    // Keeps the index within the three rows above.
    if (page < 0 || page > 2)
        return false;
    for (TKuvoListView* list : pageLists[page]) {
        if (!HasFocus(list))
            continue;
        const int index = list->GetItemIndex();
        if (key == Qt::Key_Up) {
            // On the first row, or with nothing selected, Up changes nothing, but the key still
            // counts as handled.
            if (index > 0)
                list->SetItemIndex(index - 1);
        } else if (list != FLists.Messages || index + 1 < list->GetItemCount()) {
            // In the message list, 5 messages let index 3 move to 4, while at 4 the test 5 < 5
            // fails and the selection stays.
            list->SetItemIndex(index + 1);
        }
        return true;
    }
    return false;
}

// F1 and F2 act here but do not return at once, so the message tab also gets to see them. Whatever
// it answers, the result for these two keys is true.
bool THobixMainForm_2934::FormShortCut(int key, Qt::KeyboardModifiers modifiers) {
    bool handled = false;
    if (key == Qt::Key_F1 || key == Qt::Key_F2) {
        if (key == Qt::Key_F1)
            ShowHelpTopic();
        else
            ToggleCalculator();
        handled = true;
    }
    if (FParts->FMessageTab->ShortCut(key, modifiers & Qt::ControlModifier))
        return true;
    // Comes after the message tab, which therefore has the first say on Up and Down.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && FParts->MoveSelection(key))
        return true;
    return handled;
}

} // namespace qelm
