// The period dialog that the interval bars of both activity pages open.
#include "dialogs/interval_form.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "platform/rtl/date_time.h"

namespace qelm {

namespace {

// The period dialog over the choice; true when it was confirmed with a change.
bool EditInterval(THobixMainForm_2934* form, TIntervalChoice& choice) {
    const TIntervalChoice before = choice;
    return ExecuteIntervalForm(form, choice, Date()) && choice != before;
}

} // namespace

bool THobixMainForm_2934::TParts::EditIntervalChoice(TIntervalChoice& choice) {
    bool changed = false;
    if (!RunDialogCommand("TIntervalForm", [&] { changed = EditInterval(&Form, choice); }))
        return false;
    PostMessage(&Form, WM_ACTIVATE, WA_ACTIVE, 0);
    return changed;
}

} // namespace qelm
