/*
 * Passes requests about branches on to the parts of the main window that carry them out. A changed
 * branch updates the list column first and then reports the record's key to the details. Jumps to
 * a record's activities go through the window's pages and the tab control, while new records come
 * from the modal-style call of an editor that hands back ownership.
 */
#include "mainwindow/branch_window.h"

#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "mainwindow/detail_commands.h"
#include "mainwindow/main_loop.h"
#include "mainwindow/master_lists_page.h"
#include "mainwindow/menu_popup.h"
#include "masterdata/edit_driver_form.h"
#include "masterdata/edit_vehicle_form.h"

namespace qelm {

namespace {

constexpr int ActivitiesTab = 1;

// One body serves drivers and vehicles, as both editors are called with the same arguments. The
// caller owns the result and must expect null when the editor returns false.
template <class TRecord, class TEditor>
std::unique_ptr<TRecord> NewRecord(const TEditor& editor, QWidget* owner, const TCompanyData& branch) {
    std::unique_ptr<TRecord> created;
    // Anything the editor left in created is destroyed on this path.
    if (!editor(owner, nullptr, &branch, created))
        return nullptr;
    return created;
}

} // namespace

// The branch decides the profile: the record's day model is evaluated again.
void TBranchWindow::DriverBranchChanged(TDriverData& driver) {
    F.Lists.UpdateDriverBranchColumn(driver);
    F.Details.DriverDataChanged(driver.Key);
}

void TBranchWindow::VehicleBranchChanged(TVehicleData& vehicle) {
    F.Lists.UpdateVehicleBranchColumn(vehicle);
    F.Details.VehicleDataChanged(vehicle.Key);
}

void TBranchWindow::RefreshDriverBranchColumns() {
    F.Lists.RefreshDriverBranchColumns();
}

void TBranchWindow::RefreshVehicleBranchColumns() {
    F.Lists.RefreshVehicleBranchColumns();
}

void TBranchWindow::RenameBranchInRows(const std::string& oldText, const std::string& newText) {
    F.Lists.RenameBranchInRows(oldText, newText);
}

void TBranchWindow::ResetAllViews() {
    F.Loop.RequestViewsReset(true, true);
}

void TBranchWindow::ShowDriverActivities(TDriverData& driver) {
    // The driver is selected and the activities tab brought forward before the details are asked
    // for.
    FWindow.Pages.GoToDriver(driver.Key);
    F.DriverTabs.SetActivePage(ActivitiesTab);
    FWindow.Pages.ShowDriverDetails(driver.Key);
}

void TBranchWindow::ShowVehicleActivities(TVehicleData& vehicle) {
    FWindow.Pages.GoToVehicle(vehicle.Key);
    F.VehicleTabs.SetActivePage(ActivitiesTab);
    FWindow.Pages.ShowVehicleDetails(vehicle.Key);
}

void TBranchWindow::ShowDriverAttestations(TDriverData& driver) {
    F.Details.ShowDriverAttestations(&driver);
}

std::unique_ptr<TDriverData> TBranchWindow::NewDriver(const TCompanyData& branch) {
    return NewRecord<TDriverData>(ExecuteEditDriver, Owner(), branch);
}

std::unique_ptr<TVehicleData> TBranchWindow::NewVehicle(const TCompanyData& branch) {
    return NewRecord<TVehicleData>(ExecuteEditVehicle, Owner(), branch);
}

void TBranchWindow::PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) {
    // The qualification is needed: without it the name would find this member, which would call
    // itself without end.
    qelm::PopupBelow(menu, entry);
}

} // namespace qelm
