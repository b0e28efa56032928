// The main window's line for the licence tokens, and the form's operations on them.
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_tokens.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/token_window.h"

#include <tuple>

namespace qelm {

// std::tie assigns both results in one step, the window side to FTokenWindow and the operations to
// FTokens. The master lists, the branch drivers' list and the licence checks are dereferenced, so
// they must exist by now; FDevices is passed without being dereferenced.
void THobixMainForm_2934::TParts::WireLicenceTokens() {
    std::tie(FTokenWindow, FTokens) = MakeLicenceTokens(
        Services(), *this, {*FMasterLists, *FLists.BranchDrivers, FDevices, *FLicenceChecks});
}

// This and the two methods below need WireLicenceTokens to have run, as they use FTokens
// unchecked.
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
