// The main window's side of the licence tokens: the tokens over their window, and the form's
// operations on them.
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_tokens.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/token_window.h"

namespace qelm {

void THobixMainForm_2934::TParts::WireLicenceTokens() {
    FTokenWindow = std::make_unique<TTokenWindow>(
        Services(), TTokenWindowParts{*FMasterLists, *FLists.BranchDrivers, FDevices, *FLicenceChecks});
    FTokens = std::make_unique<TLicenceTokens>(*FTokenWindow);
}

void THobixMainForm_2934::CreateToken() {
    FParts->FTokens->CreateToken();
}

bool THobixMainForm_2934::IsDriversToken(const std::string& driverKey, const std::string& uid) const {
    return FParts->FTokens->IsDriversToken(driverKey, uid);
}

bool THobixMainForm_2934::AssignTokenToDriver(const std::string& driverKey, const std::string& uid) {
    return FParts->FTokens->AssignTokenToDriver(driverKey, uid);
}

} // namespace qelm
