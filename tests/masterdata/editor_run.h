#pragma once
// Runs a modal editor in a test: an action once it is shown, OK with the error box it raises closed
// and its first line kept, typing into the focused field.

#include "controls/zeq_label.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

namespace qelm::test {

// Calls `act` once the dialog is shown, then cancels it unless `act` closed it.
template <class TForm> void WhenShown(TForm& form, const std::function<void()>& act) {
    QTimer::singleShot(0, &form, [&form, act] {
        act();
        if (form.isVisible())
            form.AbbruchKnopfClick();
    });
}

// OK; the first line of the error box it raised, or empty.
template <class TForm> std::string PressOk(TForm& form) {
    std::string message;
    // Without a box the call would come after the return, into a message that is gone.
    QObject pending;
    QTimer::singleShot(0, &pending, [&message] {
        if (MsgBox.Form) {
            message = MsgBox.Form->Labels[0]->Caption();
            MsgBox.CloseCurrent();
        }
    });
    form.OKKnopfClick();
    return message;
}

inline void SendKey(QWidget* to, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
}

inline void TypeInto(QWidget* to, const QString& text) {
    for (QChar c : text)
        SendKey(to, 0, QString(c));
}

} // namespace qelm::test
