// The main window's side of the signature checks: the checks over the active lists, under the
// window's progress panel.
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/signature_checks.h"
#include "mainwindow/signature_window.h"

namespace qelm {

void THobixMainForm_2934::TParts::WireSignatureChecks() {
    FSignatureWindow = std::make_unique<TSignatureWindow>(Services(), *FSending);
    FSignatures = std::make_unique<TSignatureChecks>(*FSignatureWindow, *Masters().ActiveDrivers,
                                                     *Masters().ActiveVehicles);
}

void THobixMainForm_2934::CheckFileSignatures(const std::vector<std::string>& paths) {
    FParts->FSignatures->CheckFileSignatures(paths);
}

} // namespace qelm
