/*
 * Shows questions and messages over one widget, reports and changes that widget's enabled state,
 * and closes what is open. Dialogs, message boxes and questions are tracked in three separate
 * places, so both the test for an open one and the closing go through each of them.
 */
#include "mainwindow/common/window_boxes.h"

#include "controls/xelt_question.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/window_messages.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QWidget>

#include <vector>

namespace qelm {

bool TWidgetBoxes::AskYesNo(const std::string& text, bool defaultNo) {
    const std::vector<std::string> captions{LangText(1001), LangText(1002)};
    // The answer is the index of the chosen caption, so 0 is Yes; the default uses the same index,
    // 1 for No.
    return QuestionBox.Ask(text, 3, FWindow.isVisible() ? &FWindow : nullptr, defaultNo ? 1 : 0, qbYes | qbNo,
                           &captions) == 0;
}

bool TWidgetBoxes::Confirm(const std::string& text) {
    // The qualified name is needed: a plain AskYesNo would find the member function, whose
    // parameters differ.
    return qelm::AskYesNo(&FWindow, text);
}

void TWidgetBoxes::ShowError(const std::string& text) {
    MsgBox.ShowError(text, &FWindow);
}

void TWidgetBoxes::ShowInfo(const std::string& text) {
    MsgBox.ShowInfo(text, &FWindow);
}

void TWidgetBoxes::ShowWarning(const std::string& text) {
    MsgBox.ShowWarning(text, &FWindow);
}

bool TWidgetBoxes::AnyDialogOpen() {
    return TOpenDialogs::Instance().AnyOpen() || MsgBox.IsShowing() || QuestionBox.IsShowing();
}

bool TWidgetBoxes::WindowEnabled() {
    return FWindow.isEnabled();
}

void TWidgetBoxes::SetWindowEnabled(bool enabled) {
    FWindow.setEnabled(enabled);
}

void TWidgetBoxes::ProcessMessages() {
    // Event handlers run inside this call, so the caller's state may have changed when it returns.
    QApplication::processEvents();
}

void TWidgetBoxes::Reactivate() {
    PostMessage(&FWindow, WM_ACTIVATE, WA_ACTIVE, 0);
}

void TWidgetBoxes::CloseAll(bool withBoxes) {
    if (withBoxes) {
        TOpenDialogs::Instance().Close(AboutFormClass);
        MsgBox.CloseCurrent();
        QuestionBox.CancelCurrent();
    }
    TOpenDialogs::Instance().CloseListed();
}

} // namespace qelm
