/*
 * Carries out the device controller's requests that need more than a one-line call, on the
 * progress panel, the main loop, the sending controller and the licence tokens. The token methods
 * go through F.Tokens at once, so the tokens must exist before the first card or reader report
 * arrives.
 */
#include "mainwindow/devices/device_window.h"

#include "controls/flat_progress_bar.h"
#include "mainwindow/commands/licences/licence_tokens.h"
#include "mainwindow/loop/main_loop.h"
#include "mainwindow/sending/sending_controller.h"

namespace qelm {

void TDeviceWindow::SetProgressMax(int max) {
    FWindow.Progress.SetProgressMax(ProgressValue(max));
}

void TDeviceWindow::SetProgressPosition(int position) {
    FWindow.Progress.SetProgressPosition(ProgressValue(position));
}

void TDeviceWindow::HideNoDataPanel() {
    if (FWindow.Progress.NoDataPanelShown())
        FWindow.Progress.HideNoDataPanel();
}

void TDeviceWindow::RequestCardArchive(const std::string& reader) {
    F.Loop.RequestCardArchive(reader);
}

bool TDeviceWindow::SendingBusy() {
    return F.Sending.Busy();
}

// The answer-to-reset is dropped here: the tokens receive only the reader and the connected card.
void TDeviceWindow::TokenCardInserted(const std::string& reader, const std::string&, TPCSCCard& card) {
    F.Tokens->TokenCardInserted(reader, card);
}

void TDeviceWindow::TokenReadersChanged() {
    F.Tokens->ReadersChanged();
}

void TDeviceWindow::TokenCardFailed() {
    F.Tokens->CardFailed();
}

} // namespace qelm
