/*
 * Turns typed text into a date without a time of day and reports it. Enter and leaving the box
 * both end in Commit, which parses the text, stores the result through SetADate, calls OnReturn
 * and then compares the date with FLastReported. That field changes only in Commit, so a date set
 * by code still counts as new at the next commit.
 */
#include "controls/zeq_dat_edit.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include <QFocusEvent>
#include <QKeyEvent>
#include <cmath>

namespace qelm {

namespace {

// Control characters pass as well, so Backspace, whose event text is a single one, still reaches
// the editor.
bool AllowedCharacter(QChar c) {
    return c.unicode() <= ' ' || c.isDigit() || c == '+' || c == '-' || c == '.' || c == '/';
}

} // namespace

TZeq_DatEdit::TZeq_DatEdit(QWidget* owner) : TDateBox(owner) {
    setMaxLength(10);
}

void TZeq_DatEdit::SetADate(double value) {
    // The time of day is cut off, so 45000.75 becomes 45000, and 0.5 becomes 0, which stands for
    // an empty box.
    double date = std::trunc(value);
    if (date == 0) {
        Clear();
        return;
    }
    date = Limited(date);
    Show(date, FormatDateTime(DateFormat(), date));
}

void TZeq_DatEdit::Commit(bool enter) {
    if (Empty()) {
        SetADate(0);
    } else {
        double date = 0;
        TDateParseInput input{Order(), ADate(), MaxYear()};
        if (ParseDateText(FromQString(text()), input, date))
            SetADate(date);
        else if (!enter)
            SetADate(ADate());
    }
    if (OnReturn)
        OnReturn();
    if (ADate() != FLastReported) {
        // A date of 0 is remembered but not reported, so the earlier date counts as new when it
        // comes back.
        FLastReported = ADate();
        if (ADate() != 0 && OnDateChanged)
            OnDateChanged(ADate());
    }
}

void TZeq_DatEdit::ExitProcessing() {
    Commit(false);
    if (OnExit)
        OnExit();
}

void TZeq_DatEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Taken here, so that the form's default button never sees it.
        event->accept();
        Commit(true);
        return;
    }
    const QString typed = event->text();
    // Keys without text, such as the arrows, pass this filter.
    if (typed.size() == 1 && !AllowedCharacter(typed[0])) {
        event->accept();
        return;
    }
    TDateBox::keyPressEvent(event);
}

void TZeq_DatEdit::focusOutEvent(QFocusEvent* event) {
    TDateBox::focusOutEvent(event);
    // A drop-down of the field or a switch to another window is no leaving of the box.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        ExitProcessing();
}

} // namespace qelm
