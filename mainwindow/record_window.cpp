/*
 * Passes the record code's requests on to the parts of the main window that carry them out: rows
 * and columns to the master lists, reloads to the main loop, files to the sending controller and
 * signature checks to their own object. No method adds a check or keeps a result, so whatever a
 * target demands of its arguments is demanded of the callers here.
 */
#include "mainwindow/record_window.h"

#include "mainwindow/main_loop.h"
#include "mainwindow/master_lists_page.h"
#include "mainwindow/menu_popup.h"
#include "mainwindow/sending_controller.h"
#include "mainwindow/signature_checks.h"

namespace qelm {

void TRecordWindow::UpdateDriverBranchColumn(TDriverData& driver) {
    F.Lists.UpdateDriverBranchColumn(driver);
}

void TRecordWindow::UpdateVehicleBranchColumn(TVehicleData& vehicle) {
    F.Lists.UpdateVehicleBranchColumn(vehicle);
}

void TRecordWindow::UpdateDriverDaysColumn(TDriverData& driver) {
    F.Lists.UpdateDriverDaysColumn(driver);
}

void TRecordWindow::AddDriverRow(TDriverData& driver) {
    F.Lists.AddDriverRow(driver);
}

void TRecordWindow::AddVehicleRow(TVehicleData& vehicle) {
    F.Lists.AddVehicleRow(vehicle);
}

void TRecordWindow::CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list) {
    TMasterListsPage::CountsOfShownList(bar, list);
}

void TRecordWindow::DriverReloadWanted() {
    F.Loop.RequestDriverReload();
}

void TRecordWindow::VehicleReloadWanted() {
    F.Loop.RequestVehicleReload();
}

void TRecordWindow::MailCardFiles(const std::vector<std::string>& paths) {
    F.Sending.MailFiles(paths);
}

void TRecordWindow::MailVehicleFiles(const std::vector<std::string>& paths) {
    F.Sending.MailFiles(paths);
}

void TRecordWindow::CheckCardFileSignatures(const std::vector<std::string>& names) {
    F.Signatures.CheckCardFileSignatures(names);
}

void TRecordWindow::CheckVuFileSignatures(const std::vector<std::string>& names) {
    F.Signatures.CheckVuFileSignatures(names);
}

// The qualifier picks the namespace's free function; without it the name would find this method,
// which would call itself without end.
void TRecordWindow::PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) {
    qelm::PopupBelow(menu, entry);
}

} // namespace qelm
