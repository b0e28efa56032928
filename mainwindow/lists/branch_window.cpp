/*
 * Connects the branch page to the main window. MakeBranchPage gathers the lists, entries and menu
 * items the page works with, builds the window side, builds the page on top of it, and then wires
 * the commands and the caption bar's name link. When the page needs something outside its own
 * lists, TBranchWindow passes the request on to the master lists, the record details, the main
 * loop or the window's pages. New records come from the record editors and are handed over as
 * owned pointers.
 */
#include "mainwindow/lists/branch_window.h"

#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "mainwindow/activity_pages/activity_pages_host.h"
#include "mainwindow/commands/records/detail_commands.h"
#include "mainwindow/common/menu_popup.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/loop/main_loop.h"
#include "masterdata/edit_driver_form.h"
#include "masterdata/edit_vehicle_form.h"

namespace qelm {

namespace {

// Runs the editor with no existing record, hence the null, and lets it fill `created`. Callers
// must name TRecord because it appears in no parameter; TEditor is deduced.
template <class TRecord, class TEditor>
std::unique_ptr<TRecord> NewRecord(const TEditor& editor, QWidget* owner, const TCompanyData& branch) {
    std::unique_ptr<TRecord> created;
    // A false result drops whatever the editor may have put into `created`, so callers need to
    // test just the returned pointer.
    if (!editor(owner, nullptr, &branch, created))
        return nullptr;
    return created;
}

TBranchPageLists BranchLists(const TMainWindowControls& c, const TMasterListControls& lists) {
    const TMainEntries& e = c.FEntries;
    // The groups are filled by position and must keep the member order of TBranchListTools.
    // Drivers leave the last group empty; vehicles put one menu item there.
    const TBranchListTools driverTools{e.CmpDrvAdd.get(),
                                       {e.CmpDrvEdit.get(), e.CmpDrvDelete.get(), e.CmpDrvActivities.get(),
                                        e.CmpDrvToken.get(), e.CmpDrvAttests.get()},
                                       {e.CmpDrvPrint.get(), e.CmpDrvExport.get()},
                                       {}};
    const TBranchListTools vehicleTools{e.CmpVehAdd.get(),
                                        {e.CmpVehEdit.get(), e.CmpVehDelete.get(), e.CmpVehActivities.get()},
                                        {e.CmpVehPrint.get(), e.CmpVehExport.get()},
                                        {c.FMenuItems.CmpPrintVehStammSelected}};
    return {.Branches = lists.Branches,
            .Drivers = c.FLists.BranchDrivers,
            .Vehicles = c.FLists.BranchVehicles,
            .BranchesBar = lists.BranchBar,
            .CaptionBar = c.FCompanyCaptionBar,
            .DriverTools = driverTools,
            .VehicleTools = vehicleTools};
}

TBranchPageCommands BranchCommands(const TMainWindowControls& c) {
    const TMainEntries& e = c.FEntries;
    const TMainMenuItems& m = c.FMenuItems;
    // The numbers paired with the print items under BranchLists are identifiers, not positions:
    // they run from 0 to 4 and then jump to 7.
    return {.NewBranch = e.CmpAdd.get(),
            .EditBranch = e.CmpEdit.get(),
            .DeleteBranch = e.CmpDelete.get(),
            .AddDriver = {MenuEntry(e.CmpDrvAdd), c.FMenus.CmpAddDrv},
            .PrintDrivers = {MenuEntry(e.CmpDrvPrint), c.FMenus.CmpPrintDrv},
            .AddVehicle = {MenuEntry(e.CmpVehAdd), c.FMenus.CmpAddVeh},
            .PrintVehicles = {MenuEntry(e.CmpVehPrint), c.FMenus.CmpPrintVeh},
            .EditDriver = e.CmpDrvEdit.get(),
            .RemoveDriver = e.CmpDrvDelete.get(),
            .ExportDrivers = e.CmpDrvExport.get(),
            .DriverActivities = e.CmpDrvActivities.get(),
            .DriverAttestations = e.CmpDrvAttests.get(),
            .EditVehicle = e.CmpVehEdit.get(),
            .RemoveVehicle = e.CmpVehDelete.get(),
            .ExportVehicles = e.CmpVehExport.get(),
            .VehicleActivities = e.CmpVehActivities.get(),
            .AddExistingDriver = m.CmpAddExistingDriver,
            .AddNewDriver = m.CmpAddNewDriver,
            .AddExistingVehicle = m.CmpAddExistingVehicle,
            .AddNewVehicle = m.CmpAddNewVehicle,
            .BranchLists = {{m.CmpPrintDrvBirthday, 0},
                            {m.CmpPrintDrvList, 1},
                            {m.CmpPrintVehList, 2},
                            {m.CmpPrintDrvStamm, 3},
                            {m.CmpPrintVehStammAll, 4},
                            {m.CmpPrintDrvLicense, 7}},
            .SelectedVehicleSheet = m.CmpPrintVehStammSelected};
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
    // The activity tab is made active before the details are requested. That request passes the
    // key itself, so it does not rely on the selection.
    FWindow.Pages.GoToDriver(driver.Key);
    F.DriverTabs.SetActivePage(TActivityPagesHost::ActivityDataTab);
    FWindow.Pages.ShowDriverDetails(driver.Key);
}

void TBranchWindow::ShowVehicleActivities(TVehicleData& vehicle) {
    FWindow.Pages.GoToVehicle(vehicle.Key);
    F.VehicleTabs.SetActivePage(TActivityPagesHost::ActivityDataTab);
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
    // The qualifier is needed: the member hides the free function of the same name, so an
    // unqualified call would call itself without end.
    qelm::PopupBelow(menu, entry);
}

std::pair<std::unique_ptr<TBranchPageUi>, std::unique_ptr<TBranchPage>>
MakeBranchPage(const TMainWindowServices& window, const TMainWindowControls& controls,
               TBranchWindowParts parts) {
    const TBranchPageLists lists = BranchLists(controls, parts.Lists.Controls());
    // The page is built on a reference to the window side, which therefore comes first. Returning
    // the pair moves the pointers, not the objects, so that reference stays valid.
    auto ui = std::make_unique<TBranchWindow>(window, std::move(parts));
    auto page = std::make_unique<TBranchPage>(*ui, lists);
    page->WireCommands(BranchCommands(controls));
    // The handler holds a plain pointer to the page and must not be called once the page is
    // destroyed.
    controls.FCompanyCaptionBar->OnNameClick = [branches = page.get()](TCompanyData* branch) {
        branches->EditBranch(branch);
    };
    return {std::move(ui), std::move(page)};
}

} // namespace qelm
