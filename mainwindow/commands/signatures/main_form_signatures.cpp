// The main window's line for the signature checks, and the checks of files handed to the window.
#include "mainwindow/commands/signatures/signature_window.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"

#include <tuple>

namespace qelm {

void THobixMainForm_2934::TParts::WireSignatureChecks() {
    std::tie(FSignatureWindow, FSignatures) =
        MakeSignatureChecks(Services(), *this, *FMasterLists, *FSending);
}

void THobixMainForm_2934::CheckFileSignatures(const std::vector<std::string>& paths) {
    FParts->FSignatures->CheckFileSignatures(paths);
}

} // namespace qelm
