// The main window's line for the licence tokens, and the form's operations on them.
#include "mainwindow/commands/licences/licence_tokens.h"
#include "mainwindow/commands/licences/token_window.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"

#include <tuple>

namespace qelm {

// Needs the master lists, the branch list and the licence checks in place, since their pointers
// are dereferenced here; WireReminders makes the checks and so has to run earlier.
void THobixMainForm_2934::TParts::WireLicenceTokens() {
    std::tie(FTokenWindow, FTokens) = MakeLicenceTokens(
        Services(), *this, {*FMasterLists, *FLists.BranchDrivers, FDevices, *FLicenceChecks});
}

void THobixMainForm_2934::CreateToken() {
    // FTokens is filled by WireLicenceTokens, so this call and the two below need that wiring
    // done.
    FParts->FTokens->CreateToken();
}

bool THobixMainForm_2934::IsDriversToken(const std::string& driverKey, const std::string& uid) const {
    return FParts->FTokens->IsDriversToken(driverKey, uid);
}

bool THobixMainForm_2934::AssignTokenToDriver(const std::string& driverKey, const std::string& uid) {
    return FParts->FTokens->AssignTokenToDriver(driverKey, uid);
}

} // namespace qelm
