/*
 * Passes the calls of the sending code on to the main window's message boxes and progress panel
 * and to the options dialog, keeping no state of its own between them.
 */
#include "mainwindow/sending/sending_window.h"

#include "controls/flat_progress_bar.h"
#include "controls/xelt_question.h"
#include "dialogs/options_opener.h"

namespace qelm {

bool TSendingWindow::AskYesNo(const std::string& text) {
    return FWindow.Boxes.Confirm(text);
}

bool TSendingWindow::ShowOptions(int page) {
    return FOptions.ShowOptions(page);
}

void TSendingWindow::ShowError(const std::string& text) {
    FWindow.Boxes.ShowError(text);
}

void TSendingWindow::ShowProgress(const std::string& caption) {
    FWindow.Progress.ShowProgressPanel(caption);
}

void TSendingWindow::SetProgressText(const std::string& text) {
    FWindow.Progress.SetProgressText(text);
}

void TSendingWindow::SetProgressMax(int max) {
    // Maximum and position go through the same conversion, so the two stay comparable.
    FWindow.Progress.SetProgressMax(ProgressValue(max));
}

void TSendingWindow::SetProgressPosition(int position) {
    FWindow.Progress.SetProgressPosition(ProgressValue(position));
}

void TSendingWindow::HideProgress() {
    FWindow.Progress.HideProgressPanel();
}

void TSendingWindow::ProcessMessages() {
    FWindow.Boxes.ProcessMessages();
}

void TSendingWindow::Delay(int ms) {
    // The qualified name reaches the free function; a plain Delay would find this method and
    // recurse without end.
    qelm::Delay(ms);
}

} // namespace qelm
