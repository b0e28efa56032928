#include "mainwindow/signature_window.h"

#include "mainwindow/sending_controller.h"

namespace qelm {

void TSignatureWindow::ShowProgressPanel(const std::string& caption) {
    FWindow.Progress.ShowProgressPanel(caption);
}

void TSignatureWindow::HideProgressPanel() {
    FWindow.Progress.HideProgressPanel();
}

// The checks count files, never more than the bar holds: the values go in as they are.
void TSignatureWindow::SetProgressMax(int max) {
    FWindow.Progress.SetProgressMax(std::uint16_t(max));
}

void TSignatureWindow::SetProgressPosition(int position) {
    FWindow.Progress.SetProgressPosition(std::uint16_t(position));
}

void TSignatureWindow::SetProgressText(const std::string& text) {
    FWindow.Progress.SetProgressText(text);
}

void TSignatureWindow::MailCardFiles(const std::vector<std::string>& paths) {
    FSending.MailFiles(paths);
}

} // namespace qelm
