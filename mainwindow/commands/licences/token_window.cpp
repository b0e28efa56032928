/*
 * Answers what the licence token commands ask of the main window and passes their results to the
 * licence checks. The driver comes from the list on the page in front, the readers from the device
 * controller. MakeLicenceTokens builds the window side first, because the commands are constructed
 * on it, then hooks both token entries to CreateToken. In the returned pair the commands stand
 * second and so are destroyed before the window side.
 */
#include "mainwindow/commands/licences/token_window.h"

#include "acquisition/device_events.h"
#include "acquisition/pcsc.h"
#include "archive/drivers_table.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "mainwindow/commands/licences/licence_checks.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"

namespace qelm {

TDriverData* TTokenWindow::TokenTargetDriver() {
    if (!DriversTable)
        return nullptr;
    std::string key;
    // Page 0 counts only while the active drivers are shown. With the inactive ones shown, or on a
    // page other than 0 and 2, the key stays empty and there is no target.
    const int page = FWindow.Pages.MainPage();
    if (page == 0 && !F.Lists.InactiveDriversShown())
        key = F.Lists.Controls().ActiveDrivers->SelectedKey();
    else if (page == 2)
        key = F.BranchDrivers.SelectedKey();
    return key.empty() ? nullptr : DriversTable->Find(key);
}

std::vector<std::string> TTokenWindow::ReaderNames() {
    std::vector<std::string> readers;
    if (F.Devices && F.Devices->PCSC())
        F.Devices->PCSC()->ListReaderNames(readers);
    return readers;
}

TPCSCReader* TTokenWindow::FindReader(const std::string& reader) {
    TPCSC* pcsc = F.Devices->PCSC();
    return pcsc ? pcsc->FindReader(reader) : nullptr;
}

void TTokenWindow::RepostLyingToken() {
    TDeviceController& devices = *F.Devices;
    // An empty reader name means no token is remembered; otherwise its insertion is queued again
    // with the same reader and ATR.
    if (!devices.TokenReader().empty() && devices.EventList())
        devices.EventList()->AddCardInsert(Owner(), devices.TokenReader(), devices.TokenAtr());
}

void TTokenWindow::RecordTokenCheck(const std::string& driverKey, const std::string& uid) {
    F.Checks.RecordTokenLicenseCheck(driverKey, uid);
}

void TTokenWindow::WriteDriverCheckFiles(const std::string& driverKey) {
    F.Checks.WriteDriverCheckFiles(driverKey);
}

void TTokenWindow::RefreshLicenceCheckViews(TDriverData& driver) {
    F.Checks.RefreshLicenceCheckViews(driver);
}

std::pair<std::unique_ptr<TLicenceTokensUi>, std::unique_ptr<TLicenceTokens>>
MakeLicenceTokens(const TMainWindowServices& window, const TMainWindowControls& controls,
                  TTokenWindowParts parts) {
    auto ui = std::make_unique<TTokenWindow>(window, parts);
    auto tokens = std::make_unique<TLicenceTokens>(*ui);
    // The handlers keep the bare pointer. Moving the unique_ptr out leaves the object where it is,
    // but it must live as long as the entries can be clicked.
    for (TEntryS* entry : {controls.FEntries.DrvOvToken.get(), controls.FEntries.CmpDrvToken.get()})
        entry->OnClick = TracedClick(entry->Name, [tokens = tokens.get()] { tokens->CreateToken(); });
    return {std::move(ui), std::move(tokens)};
}

} // namespace qelm
