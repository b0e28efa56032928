// The notebooks of the main window kept in step with their tab strips, the search of the master
// lists, the jumps to a record, and the details of the selected record with its tool entries.
#include "acquisition/folder_monitors.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/menu_item.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/test_trace.h"

#include <array>

namespace qelm {

namespace {

int RowOf(TKuvoListView* list, const std::string& key) {
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItem(i)->Key == key)
            return i;
    return -1;
}

void FocusIfShown(QWidget* window, QWidget* control) {
    if (window->isEnabled() && window->isVisible() && control->isEnabled() && control->isVisible())
        control->setFocus();
}

} // namespace

void THobixMainForm_2934::WireNotebooks() {
    auto wire = [](TZeqNotebook* notebook, std::function<void()> handler) {
        notebook->OnPageChanged = [handler](TZeqNotebook*) { handler(); };
    };
    wire(FNotebooks.Main, [this] { MainNotebookPageChanged(); });
    wire(FNotebooks.DriverList, [this] { DriverListNotebookPageChanged(); });
    wire(FNotebooks.VehicleList, [this] { VehicleListNotebookPageChanged(); });
    wire(FNotebooks.CompanyDetails, [this] {
        FBranchPage->UpdateDriverTools();
        FBranchPage->UpdateVehicleTools();
    });
    for (TZeqNotebook* notebook : {FNotebooks.DriverDetails, DriverViews().Views, FNotebooks.VehicleDetails,
                                   VehicleViews().Views})
        wire(notebook, [this] { UpdateNoDataPanel(); });
}

void THobixMainForm_2934::MainNotebookPageChanged() {
    HideEnlargedPhoto();
    if (MainPage() == 2) {
        ShowBranchDetails(FLists.Branches->GetItemCount() > 0 ? FLists.Branches->SelectedKey()
                                                              : std::string("x"));
        FBranchPage->UpdateDriverTools();
        FBranchPage->UpdateVehicleTools();
    }
    UpdateNoDataPanel();
}

void THobixMainForm_2934::CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list) {
    bar->SetShownCount(list->GetVisibleCount());
    bar->SetTotalCount(list->GetItemCount());
}

void THobixMainForm_2934::DriverListNotebookPageChanged() {
    TKuvoListView* list = ShownList(FNotebooks.DriverList, FLists.ActiveDrivers, FLists.InactiveDrivers);
    CountsOfShownList(FDriverListCaptionBar, list);
    const std::string key = list->SelectedKey();
    if (key != FDriverCaptionBar->GetDriverKey())
        ShowDriverDetails(key, false);
    UpdateNoDataPanel();
}

void THobixMainForm_2934::VehicleListNotebookPageChanged() {
    TKuvoListView* list = ShownList(FNotebooks.VehicleList, FLists.ActiveVehicles, FLists.InactiveVehicles);
    CountsOfShownList(FVehicleListCaptionBar, list);
    const std::string key = list->SelectedKey();
    if (key != FVehicleCaptionBar->GetVehicleKey())
        ShowVehicleDetails(key, false);
    UpdateNoDataPanel();
}

void THobixMainForm_2934::OnSearchChanged(TDataListCaptionBar* sender, const std::string& text) {
    if (sender == FCompanyListCaptionBar) {
        FLists.Branches->ApplyFilter(text);
        CountsOfShownList(sender, FLists.Branches);
    } else {
        const bool drivers = sender == FDriverListCaptionBar;
        TKuvoListView* active = drivers ? FLists.ActiveDrivers : FLists.ActiveVehicles;
        TKuvoListView* inactive = drivers ? FLists.InactiveDrivers : FLists.InactiveVehicles;
        active->ApplyFilter(text);
        inactive->ApplyFilter(text);
        CountsOfShownList(
            sender, ShownList(drivers ? FNotebooks.DriverList : FNotebooks.VehicleList, active, inactive));
        UpdateNoDataPanel();
    }
    FocusIfShown(this, sender);
}

namespace {

// Selects the keyed row of the list, first clearing a search that hides it; false without one.
bool SelectRow(TKuvoListView* list, TDataListCaptionBar* bar, const std::string& key) {
    const int index = RowOf(list, key);
    if (index < 0)
        return false;
    if (!list->GetItem(index)->Visible())
        bar->SetSearchText("");
    list->SetItemIndex(RowOf(list, key));
    list->ScrollToSelected();
    return true;
}

} // namespace

void THobixMainForm_2934::GoToDriver(const std::string& key) {
    const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    if (!driver)
        return;
    const bool active = driver->Active();
    if (!SelectRow((active ? FLists.ActiveDrivers : FLists.InactiveDrivers), FDriverListCaptionBar, key))
        return;
    FMainTabsHeader->SetActivePage(0);
    FTabsHeaders.at("FDriverListTabs")->SetActivePage(active ? 0 : 1);
    TestTrace("driver selected");
}

void THobixMainForm_2934::GoToVehicle(const std::string& key) {
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    if (!vehicle)
        return;
    const bool active = vehicle->Active();
    if (!SelectRow((active ? FLists.ActiveVehicles : FLists.InactiveVehicles), FVehicleListCaptionBar, key))
        return;
    FMainTabsHeader->SetActivePage(1);
    FTabsHeaders.at("FVehicleListTabs")->SetActivePage(active ? 0 : 1);
}

void THobixMainForm_2934::GoToBranch(const std::string& id, const std::string& driverKey,
                                     const std::string& vehicleKey) {
    if (!SelectRow(FLists.Branches, FCompanyListCaptionBar, id))
        return;
    FMainTabsHeader->SetActivePage(2);
    const bool driver = !driverKey.empty();
    if (!driver && vehicleKey.empty())
        return;
    FTabsHeaders.at("FCompanyDetailsTabs")->SetActivePage(driver ? 0 : 1);
    TKuvoListView* list = (driver ? FLists.BranchDrivers : FLists.BranchVehicles);
    const int index = RowOf(list, driver ? driverKey : vehicleKey);
    if (index >= 0) {
        list->SetItemIndex(index);
        list->ScrollToSelected();
    }
}

// A selection in the list of the tab not shown comes from code, not from the user.
void THobixMainForm_2934::DriverRowSelected(TKuvoListView* list, int index) {
    const bool inactiveTab = FNotebooks.DriverList->GetPageIndex() == 1;
    if (inactiveTab != (list == FLists.InactiveDrivers))
        return;
    ShowDriverDetails(index >= 0 ? list->GetItem(index)->Key : std::string(), false);
    if (MainPage() == 0 && FNotebooks.Main->isEnabled())
        list->setFocus();
}

void THobixMainForm_2934::VehicleRowSelected(TKuvoListView* list, int index) {
    const bool inactiveTab = FNotebooks.VehicleList->GetPageIndex() == 1;
    if (inactiveTab != (list == FLists.InactiveVehicles))
        return;
    ShowVehicleDetails(index >= 0 ? list->GetItem(index)->Key : std::string(), false);
    if (MainPage() == 1 && FNotebooks.Main->isEnabled())
        list->setFocus();
}

void THobixMainForm_2934::EditSelectedDriver() {
    if (DriversTable)
        EditDriver(DriversTable->Find(FLists.ActiveDrivers->SelectedKey()));
}

void THobixMainForm_2934::EditSelectedVehicle() {
    if (VehiclesTable)
        EditVehicle(VehiclesTable->Find(FLists.ActiveVehicles->SelectedKey()));
}

void THobixMainForm_2934::EditSelectedBranch() {
    if (CompanyTable)
        FBranchPage->EditBranch(CompanyTable->Find(FLists.Branches->SelectedKey()));
}

void THobixMainForm_2934::ShowDriverDetails(const std::string& key, bool reload) {
    TestTrace("driver page " + key);
    auto* notebook = FNotebooks.DriverList;
    notebook->setEnabled(false);
    FDriverPage->StorePositions();
    if (reload)
        FDriverPage->ClearActivityViews();
    const bool inactiveTab = notebook->GetPageIndex() == 1;
    TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    if (driver && bool(driver->Active()) == !inactiveTab) {
        FDriverCaptionBar->SetDriver(driver);
        LoadPhoto(FDriverMasterDataList->Photo(), key);
        FDriverMasterDataList->ShowDriver(driver);
    } else if (!driver) {
        FDriverCaptionBar->SetDriver(nullptr);
        FDriverMasterDataList->ShowDriver(nullptr);
        FDriverPage->ClearActivityViews();
        FDriverPage->ClearVehicleColors();
    }
    SetDriverEntries(driver, inactiveTab);
    UpdateNoDataPanel();
    ShowDriverViews(driver);
    UpdateNoDataPanel();
    notebook->setEnabled(true);
}

void THobixMainForm_2934::SetDriverEntries(TDriverData* driver, bool inactiveTab) {
    const bool with = driver != nullptr;
    FDriverMasterDataList->setVisible(with);
    for (const char* entry :
         {"FDrvOvExpandEntry", "FDrvOvCollapseEntry", "FDrvOvPrintEntry", "FDrvFindVehiclesEntry",
          "FDrvArchivedEntry", "FShiftsExpandEntry", "FShiftsCollapseEntry", "FShiftsZoomInEntry",
          "FShiftsZoomOutEntry", "FShiftsPrintEntry", "FShiftsReportEntry", "FShiftsViewEntry",
          "FRemTimesPrintEntry", "FRemTimesReportEntry", "FRemTimesViewEntry"})
        Entry(entry)->SetEnabled(with);
    MenuItem("DrvCheckSignatureSelectedMenuItem")->setEnabled(with && !driver->CardFiles.empty());
    if (!with) {
        for (const char* entry : {"FDrvActivateEntry", "FDrvDeleteEntry", "FDrvOvEditEntry",
                                  "FDrvOvTokenEntry", "FMsgCreateEntry", "FMsgEditEntry", "FMsgDeleteEntry"})
            Entry(entry)->SetEnabled(false);
        MenuItem("DrvDisableSelectedMenuItem")->setEnabled(false);
        ClearMessageList();
        return;
    }
    const bool active = driver->Active();
    // A record of the other state than the tab on screen leaves the entries as they are.
    if (active == inactiveTab)
        return;
    for (const char* entry : {"FDrvActivateEntry", "FDrvDeleteEntry"})
        Entry(entry)->SetEnabled(!active);
    for (const char* entry : {"FDrvOvEditEntry", "FDrvOvTokenEntry", "FMsgCreateEntry"})
        Entry(entry)->SetEnabled(active);
    MenuItem("DrvDisableSelectedMenuItem")->setEnabled(active);
    Entry("FMsgEditEntry")->SetEnabled(false);
    Entry("FMsgDeleteEntry")->SetEnabled(false);
    LoadDriverMessages(driver->Key);
    if (FMessageFilesMonitor)
        FMessageFilesMonitor->SetSubFolder(driver->Key);
}

void THobixMainForm_2934::ShowVehicleDetails(const std::string& key, bool reload) {
    auto* notebook = FNotebooks.VehicleList;
    notebook->setEnabled(false);
    // The vehicle leaving the page keeps its views' positions, unless its record is gone.
    if (TVehicleData* shown = FVehicleCaptionBar->Vehicle();
        shown && VehiclesTable && VehiclesTable->Find(shown->Key) == shown)
        FVehiclePage->StorePositions(*shown);
    if (reload)
        FVehiclePage->ClearActivityViews();
    const bool inactiveTab = notebook->GetPageIndex() == 1;
    TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    if (vehicle && bool(vehicle->Active()) == !inactiveTab) {
        FVehicleCaptionBar->SetVehicle(vehicle);
        LoadPhoto(FVehicleMasterDataList->Photo(), key);
        FVehicleMasterDataList->ShowVehicle(vehicle);
    } else if (!vehicle) {
        FVehicleCaptionBar->SetVehicle(nullptr);
        FVehicleMasterDataList->ShowVehicle(nullptr);
        FVehiclePage->ClearActivityViews();
        FVehiclePage->ClearSpeedView();
        FVehiclePage->EnableEntries(false);
    }
    SetVehicleEntries(vehicle, inactiveTab);
    UpdateNoDataPanel();
    ShowVehicleViews(vehicle);
    UpdateNoDataPanel();
    notebook->setEnabled(true);
}

void THobixMainForm_2934::SetVehicleEntries(TVehicleData* vehicle, bool inactiveTab) {
    const bool with = vehicle != nullptr;
    FVehicleMasterDataList->setVisible(with);
    for (const char* entry :
         {"FVehOvExpandEntry", "FVehOvCollapseEntry", "FVehOvPrintEntry", "FVehFindDriversEntry"})
        Entry(entry)->SetEnabled(with);
    MenuItem("VehCheckSignatureSelectedMenuItem")->setEnabled(with && !vehicle->VehicleUnitFiles.empty());
    // "Deact." stays: its drop-down also deactivates every vehicle without data.
    Entry("FVehDeactivateEntry")->SetEnabled(true);
    if (!with) {
        for (const char* entry : {"FVehActivateEntry", "FVehDeleteEntry", "FVehOvEditEntry"})
            Entry(entry)->SetEnabled(false);
        MenuItem("VehDisableSelectedMenuItem")->setEnabled(false);
        return;
    }
    const bool active = vehicle->Active();
    if (active == inactiveTab)
        return;
    Entry("FVehActivateEntry")->SetEnabled(!active);
    Entry("FVehDeleteEntry")->SetEnabled(!active);
    Entry("FVehOvEditEntry")->SetEnabled(active);
    MenuItem("VehDisableSelectedMenuItem")->setEnabled(active);
}

void THobixMainForm_2934::ShowBranchDetails(const std::string& id) {
    TCompanyData* branch = CompanyTable ? CompanyTable->Find(id) : nullptr;
    FCompanyCaptionBar->SetCompany(branch);
    Entry("FCmpEditEntry")->SetEnabled(branch != nullptr);
    Entry("FCmpDeleteEntry")->SetEnabled(branch != nullptr);
    FBranchPage->FillDriverList(id);
    FBranchPage->FillVehicleList(id);
    UpdateNoDataPanel();
}

void THobixMainForm_2934::ReloadSelectedDriverDetails() {
    ShowDriverDetails(
        ShownList(FNotebooks.DriverList, FLists.ActiveDrivers, FLists.InactiveDrivers)->SelectedKey(), false);
}

void THobixMainForm_2934::ReloadSelectedVehicleDetails() {
    ShowVehicleDetails(
        ShownList(FNotebooks.VehicleList, FLists.ActiveVehicles, FLists.InactiveVehicles)->SelectedKey(),
        false);
}

} // namespace qelm
