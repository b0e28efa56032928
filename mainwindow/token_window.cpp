/*
 * Gives token handling its view of the main window: the selected driver, the card readers and the
 * licence checks. Nothing is cached here; selection and readers are looked up at each call, and
 * the check methods forward to F.Checks.
 */
#include "mainwindow/token_window.h"

#include "acquisition/device_events.h"
#include "acquisition/pcsc.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/master_lists_page.h"

namespace qelm {

TDriverData* TTokenWindow::TokenTargetDriver() {
    if (!DriversTable)
        return nullptr;
    std::string key;
    // Page 0 counts while the inactive drivers are hidden, and page 2 has its own list. Elsewhere,
    // as on page 1, the key stays empty and the result is null.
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
    // F.Devices has to be set by now; a missing PC/SC object gives null.
    TPCSC* pcsc = F.Devices->PCSC();
    return pcsc ? pcsc->FindReader(reader) : nullptr;
}

// Adds an insert event from the remembered reader and ATR, so a token already lying in the reader
// is handled as if just inserted.
void TTokenWindow::RepostLyingToken() {
    TDeviceController& devices = *F.Devices;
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

} // namespace qelm
