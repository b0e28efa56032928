// The notebooks of the main window kept in step with their tab strips, the jumps to a record, and
// the details pages of the record selected in a master list.
#include "acquisition/folder_monitors.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/menu_item.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/detail_entries.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"

namespace qelm {

// Links the selection of a page or record to what the main window shows and which commands it
// offers. WireDetailEntries builds the objects behind the details pages, and WireNotebooks makes
// page changes refresh the branch tools and the panel for missing data. The show and reload
// methods pass a record's key to those objects, while the jump methods go through the master lists
// to select a row. This class is the way back: through it the detail entries clear or load the
// driver's messages. The wiring has to run before any details are shown.
class THobixMainForm_2934::TParts::TDetailEntriesWindow final : public TDetailEntriesUi {
public:
    explicit TDetailEntriesWindow(TParts& parts) : F(parts) {}

    void ClearDriverMessages() override { F.ClearMessageList(); }
    void ShowDriverMessages(const std::string& driverKey) override {
        F.LoadDriverMessages(driverKey);
        // The monitor is optional. When there is one, it follows the shown driver, so that changes
        // are watched in that driver's subfolder.
        if (F.FMessageFilesMonitor)
            F.FMessageFilesMonitor->SetSubFolder(driverKey);
    }

private:
    TParts& F;
};

void THobixMainForm_2934::TParts::WireDetailEntries() {
    const TMainEntries& e = FEntries;
    const TMainMenuItems& m = FMenuItems;
    // The order of creation matters: the entries object refers to this window adapter, and the
    // pages object further down refers to the entries.
    FDetailEntriesWindow = std::make_unique<TDetailEntriesWindow>(*this);
    // The groups hold plain pointers to menu items and entries that FEntries and FMenuItems keep,
    // so those must be filled before this point and outlive the groups. An entry left out of its
    // group is not handled together with the selected record.
    TDriverPageEntries driver{
        .Page = {.MasterData = FDriverMasterDataList,
                 .OfRecord = {e.DrvOvExpand.get(), e.DrvOvCollapse.get(), e.DrvOvPrint.get(),
                              e.DrvFindVehicles.get(), e.DrvArchived.get(), e.ShiftsExpand.get(),
                              e.ShiftsCollapse.get(), e.ShiftsZoomIn.get(), e.ShiftsZoomOut.get(),
                              e.ShiftsPrint.get(), e.ShiftsReport.get(), e.ShiftsView.get(),
                              e.RemTimesPrint.get(), e.RemTimesReport.get(), e.RemTimesView.get()},
                 .CheckSelectedSignatures = m.DrvCheckSignatureSelected,
                 .OfInactive = {e.DrvActivate.get(), e.DrvDelete.get()},
                 .OfActive = {e.DrvOvEdit.get(), e.DrvOvToken.get(), e.MsgCreate.get()},
                 .DeactivateSelected = m.DrvDisableSelected},
        .OfMessage = {e.MsgEdit.get(), e.MsgDelete.get()}};
    TVehiclePageEntries vehicle{
        .Page = {.MasterData = FVehicleMasterDataList,
                 .OfRecord = {e.VehOvExpand.get(), e.VehOvCollapse.get(), e.VehOvPrint.get(),
                              e.VehFindDrivers.get()},
                 .CheckSelectedSignatures = m.VehCheckSignatureSelected,
                 .OfInactive = {e.VehActivate.get(), e.VehDelete.get()},
                 .OfActive = {e.VehOvEdit.get()},
                 .DeactivateSelected = m.VehDisableSelected},
        .Deactivate = e.VehDeactivate.get()};
    FDetailEntries = std::make_unique<TDetailEntries>(*FDetailEntriesWindow, std::move(driver), std::move(vehicle));
    // Notebooks, caption bars and master data lists are passed as they are now, so they must have
    // been created before. The last argument lets the pages refresh the panel for missing data
    // without knowing the window.
    FDetailPages = std::make_unique<TDetailPages>(
        *FDetailEntries,
        TDriverDetailsParts{Masters().DriverNotebook, FDriverCaptionBar, FDriverMasterDataList, FDriverPage},
        TVehicleDetailsParts{Masters().VehicleNotebook, FVehicleCaptionBar, FVehicleMasterDataList, FVehiclePage},
        [this] { Form.UpdateNoDataPanel(); });
}

void THobixMainForm_2934::TParts::WireNotebooks() {
    auto wire = [](TZeqNotebook* notebook, std::function<void()> handler) {
        // The handler is copied into the notebook's callback, because the parameter itself is gone
        // once wire returns. The notebook argument is dropped, as the handlers know their page.
        notebook->OnPageChanged = [handler](TZeqNotebook*) { handler(); };
    };
    wire(FNotebooks.Main, [this] { MainNotebookPageChanged(); });
    wire(FNotebooks.CompanyDetails, [this] {
        FBranchPage->UpdateDriverTools();
        FBranchPage->UpdateVehicleTools();
    });
    // The inner view notebooks are wired too, since switching between views can change whether
    // there is anything to show.
    for (TZeqNotebook* notebook :
         {FNotebooks.DriverDetails, DriverViews().Views, FNotebooks.VehicleDetails, VehicleViews().Views})
        wire(notebook, [this] { Form.UpdateNoDataPanel(); });
}

void THobixMainForm_2934::TParts::MainNotebookPageChanged() {
    // The enlarged photo belongs to the page being left and would otherwise stay over the new one.
    Form.HideEnlargedPhoto();
    // Page 2 is the company page. Its details are shown anew on each visit, so changes made on the
    // other pages appear there.
    if (MainPage() == 2) {
        // With no branch in the list there is no selected id to ask for, and the fixed id "x" is
        // passed instead.
        Form.ShowBranchDetails(Masters().Branches->GetItemCount() > 0 ? FMasterLists->SelectedBranchId()
                                                                      : std::string("x"));
        FBranchPage->UpdateDriverTools();
        FBranchPage->UpdateVehicleTools();
    }
    Form.UpdateNoDataPanel();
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
    // Nothing more is done if the branch has no row, because the driver and vehicle rows below
    // belong to the selected branch.
    if (!FParts->FMasterLists->GoToBranch(id))
        return;
    // A driver key wins when both keys are given; with neither, the jump ends at the branch row.
    const bool driver = !driverKey.empty();
    if (!driver && vehicleKey.empty())
        return;
    // The tab is changed before the row is selected, so the row is chosen on the visible page. Tab
    // 0 holds the drivers and tab 1 the vehicles, as laid down in LayDownCompanyDetails.
    FParts->FDetailTabs.Company->SetActivePage(driver ? 0 : 1);
    if (driver)
        FParts->FBranchPage->SelectDriverRow(driverKey);
    else
        FParts->FBranchPage->SelectVehicleRow(vehicleKey);
}

bool THobixMainForm_2934::TParts::MainPageTakesInput() {
    return FNotebooks.Main->isEnabled();
}

void THobixMainForm_2934::TParts::ShowMainPage(int page) {
    // The page is changed through the tab strip and not on the notebook, which keeps the two in
    // step.
    FMainTabsHeader->SetActivePage(page);
}

void THobixMainForm_2934::EditSelectedDriver() {
    // The key comes from the active list only, so an inactive driver can't be opened this way.
    // Whatever Find returns is handed on, and EditDriver has to cope with a key that isn't found.
    if (DriversTable)
        EditDriver(DriversTable->Find(FParts->Masters().ActiveDrivers->SelectedKey()));
}

void THobixMainForm_2934::EditSelectedVehicle() {
    if (VehiclesTable)
        EditVehicle(VehiclesTable->Find(FParts->Masters().ActiveVehicles->SelectedKey()));
}

void THobixMainForm_2934::EditSelectedBranch() {
    // Branches have a single list, so the selected id comes from the master lists page and the
    // editing is done by the branch page.
    if (CompanyTable)
        FParts->FBranchPage->EditBranch(CompanyTable->Find(FParts->FMasterLists->SelectedBranchId()));
}

void THobixMainForm_2934::ShowDriverDetails(const std::string& key, bool reload) {
    FParts->FDetailPages->ShowDriver(key, reload);
}

void THobixMainForm_2934::ShowVehicleDetails(const std::string& key, bool reload) {
    FParts->FDetailPages->ShowVehicle(key, reload);
}

void THobixMainForm_2934::ShowBranchDetails(const std::string& id) {
    FParts->FBranchPage->ShowBranch(id);
    // Showing a branch refreshes the panel here, whereas the driver and vehicle pages do it
    // through the callback given to them in WireDetailEntries.
    UpdateNoDataPanel();
}

void THobixMainForm_2934::ReloadSelectedDriverDetails() {
    // Despite the name, the reload flag is false: the selected driver is shown again, but reading
    // the details anew is not demanded. ReloadDriverDetails does that for a single key.
    ShowDriverDetails(FParts->FMasterLists->SelectedDriverKey(), false);
}

void THobixMainForm_2934::ReloadSelectedVehicleDetails() {
    ShowVehicleDetails(FParts->FMasterLists->SelectedVehicleKey(), false);
}

} // namespace qelm
