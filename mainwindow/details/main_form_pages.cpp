// The main window's lines for the details pages, their loads and the notebooks' page changes; the
// main notebook's page change, the jumps to a record, and the details of the selected record.
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/frame/notebook_page_changes.h"

namespace qelm {

// Both activity pages must exist by now, as they are dereferenced here. The message callbacks
// capture this object and so must not be called after it is gone.
void THobixMainForm_2934::TParts::WireDetailEntries() {
    FDetailPages = std::make_unique<TDetailPagesWiring>(
        Services(), *this, Masters(), *FDriverPage, *FVehiclePage, *this,
        TDetailMessages{[this] { ClearMessageList(); },
                        [this](const std::string& key) { LoadDriverMessages(key); }});
}

void THobixMainForm_2934::TParts::WireNotebooks() {
    WireNotebookPageChanges(FNotebooks, DriverViews(), VehicleViews(), FFloatingPanels,
                            {[this] { MainNotebookPageChanged(); }, [this] { BranchToolsChanged(); }});
}

// Has to run after both global detail lists, the progress bar and the activity pages were created,
// because all of them are passed by reference.
void THobixMainForm_2934::TParts::WireDetailLoading() {
    FDetailLoading = std::make_unique<TDetailLoading>(Services(), *FInitProgressBar, *FDriverPage,
                                                      *FVehiclePage, *DriverDetailsList, *VehicleDetailsList);
}

void THobixMainForm_2934::TParts::MainNotebookPageChanged() {
    Form.HideEnlargedPhoto();
    // Page 2 is the one with the branch details. They are filled anew at each change to it, while
    // the other pages just get the panel update at the end.
    if (MainPage() == 2) {
        // A branch list without rows has no selected id, so "x" is passed in its place and the
        // branch page is still brought up to date.
        Form.ShowBranchDetails(Masters().Branches->GetItemCount() > 0 ? FMasterLists->SelectedBranchId()
                                                                      : std::string("x"));
        BranchToolsChanged();
    }
    Form.UpdateNoDataPanel();
}

void THobixMainForm_2934::TParts::BranchToolsChanged() {
    FBranchPage->UpdateDriverTools();
    FBranchPage->UpdateVehicleTools();
}

void THobixMainForm_2934::GoToDriver(const std::string& key) {
    FParts->FMasterLists->GoToDriver(key);
}

void THobixMainForm_2934::GoToVehicle(const std::string& key) {
    FParts->FMasterLists->GoToVehicle(key);
}

// The branch's row, then the driver's or vehicle's row on its details tab.
void THobixMainForm_2934::GoToBranch(const std::string& id, const std::string& driverKey,
                                     const std::string& vehicleKey) {
    // If the branch cannot be reached, the jump ends here, before the detail tab or its rows are
    // touched.
    if (!FParts->FMasterLists->GoToBranch(id))
        return;
    // With both keys given the driver wins and the vehicle key is ignored. With neither, the jump
    // ends on the branch's row.
    const bool driver = !driverKey.empty();
    if (!driver && vehicleKey.empty())
        return;
    // Tab 0 holds the drivers and tab 1 the vehicles. The tab is opened before the row on it is
    // selected.
    FParts->FDetailTabs.Company->SetActivePage(driver ? 0 : 1);
    if (driver)
        FParts->FBranchPage->SelectDriverRow(driverKey);
    else
        FParts->FBranchPage->SelectVehicleRow(vehicleKey);
}

bool THobixMainForm_2934::TParts::MainPageTakesInput() {
    return FNotebooks.Main->isEnabled();
}

// The page is changed through the tabs header, not by setting the notebook directly.
void THobixMainForm_2934::TParts::ShowMainPage(int page) {
    FMainTabsHeader->SetActivePage(page);
}

// The key comes from the list of active drivers, so a selection in the inactive list has no effect
// here.
void THobixMainForm_2934::EditSelectedDriver() {
    if (DriversTable)
        EditDriver(DriversTable->Find(FParts->Masters().ActiveDrivers->SelectedKey()));
}

void THobixMainForm_2934::EditSelectedVehicle() {
    if (VehiclesTable)
        EditVehicle(VehiclesTable->Find(FParts->Masters().ActiveVehicles->SelectedKey()));
}

void THobixMainForm_2934::EditSelectedBranch() {
    if (CompanyTable)
        FParts->FBranchPage->EditBranch(CompanyTable->Find(FParts->FMasterLists->SelectedBranchId()));
}

void THobixMainForm_2934::ShowDriverDetails(const std::string& key, bool reload) {
    FParts->FDetailPages->Pages().ShowDriver(key, reload);
}

void THobixMainForm_2934::ShowVehicleDetails(const std::string& key, bool reload) {
    FParts->FDetailPages->Pages().ShowVehicle(key, reload);
}

// The panel update is part of this call, so a caller that shows a branch directly needs no update
// of its own.
void THobixMainForm_2934::ShowBranchDetails(const std::string& id) {
    FParts->FBranchPage->ShowBranch(id);
    UpdateNoDataPanel();
}

// Despite the name, reload is passed as false: the views are not cleared first and no cached model
// is dropped here. A fresh evaluation goes through TDetailsReload, which removes the model before
// showing the record.
void THobixMainForm_2934::ReloadSelectedDriverDetails() {
    ShowDriverDetails(FParts->FMasterLists->SelectedDriverKey(), false);
}

void THobixMainForm_2934::ReloadSelectedVehicleDetails() {
    ShowVehicleDetails(FParts->FMasterLists->SelectedVehicleKey(), false);
}

} // namespace qelm
