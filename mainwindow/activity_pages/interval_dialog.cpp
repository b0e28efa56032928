/*
 * Runs the period form through the window's run-once callback and reports a change when the form
 * was confirmed and the choice differs from the copy taken beforehand.
 */
#include "mainwindow/activity_pages/interval_dialog.h"

#include "dialogs/interval_choice.h"
#include "dialogs/interval_form.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/window_messages.h"

namespace qelm {

bool TIntervalDialog::Edit(TIntervalChoice& choice) {
    bool changed = false;
    const auto edit = [&] {
        const TIntervalChoice before = choice;
        changed = ExecuteIntervalForm(&FOwner, choice, Date()) && choice != before;
    };
    // If the callback declines, the lambda has not run: the choice is untouched and no activation
    // is posted.
    if (!FRunOnce("TIntervalForm", edit))
        return false;
    PostMessage(&FOwner, WM_ACTIVATE, WA_ACTIVE, 0);
    return changed;
}

} // namespace qelm
