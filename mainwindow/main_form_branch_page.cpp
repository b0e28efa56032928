// The main window's side of the branch page: the page object over the window's lists and tools,
// its tool entries, pop-up menus and list events, the jumps to a record's activities, and the
// window's own Yes/No question.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/menu_entry_s.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/menu_item.h"
#include "controls/xelt_question.h"
#include "mainwindow/detail_commands.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "masterdata/edit_driver_form.h"
#include "masterdata/edit_vehicle_form.h"
#include "platform/ui/window_messages.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

namespace qelm {

namespace {

constexpr int ActivitiesTab = 1;

} // namespace

class THobixMainForm_2934::TBranchWindow final : public TBranchPageUi {
public:
    explicit TBranchWindow(THobixMainForm_2934& form) : F(form) {}

    QWidget* Owner() override { return &F; }
    bool AskYesNo(const std::string& text, bool defaultNo) override { return F.AskYesNo(text, defaultNo); }
    void ShowError(const std::string& text) override { MsgBox.ShowError(text, &F); }
    void ShowInfo(const std::string& text) override { MsgBox.ShowInfo(text, &F); }
    void DialogClosed() override { PostMessage(&F, WM_ACTIVATE, WA_ACTIVE, 0); }
    // The branch decides the profile: the record's day model is evaluated again.
    void DriverBranchChanged(TDriverData& driver) override {
        F.FParts->FMasterLists->UpdateDriverBranchColumn(driver);
        F.FParts->FDetails->DriverDataChanged(driver.Key);
    }
    void VehicleBranchChanged(TVehicleData& vehicle) override {
        F.FParts->FMasterLists->UpdateVehicleBranchColumn(vehicle);
        F.FParts->FDetails->VehicleDataChanged(vehicle.Key);
    }
    void RefreshDriverBranchColumns() override { F.FParts->FMasterLists->RefreshDriverBranchColumns(); }
    void RefreshVehicleBranchColumns() override { F.FParts->FMasterLists->RefreshVehicleBranchColumns(); }
    void RenameBranchInRows(const std::string& oldText, const std::string& newText) override {
        F.FParts->FMasterLists->RenameBranchInRows(oldText, newText);
    }
    void ResetAllViews() override { F.FParts->FLoop->RequestViewsReset(true, true); }
    void ShowDriverActivities(TDriverData& driver) override { F.JumpToDriverActivities(driver); }
    void ShowVehicleActivities(TVehicleData& vehicle) override { F.JumpToVehicleActivities(vehicle); }
    void ShowDriverAttestations(TDriverData& driver) override {
        F.FParts->FDetails->ShowDriverAttestations(&driver);
    }
    void ShowBranch(const std::string& id) override { F.ShowBranchDetails(id); }
    bool WindowEnabled() override { return F.isEnabled(); }
    bool EditDriver(TDriverData& driver) override { return F.EditDriver(&driver); }
    bool EditVehicle(TVehicleData& vehicle) override { return F.EditVehicle(&vehicle); }
    std::unique_ptr<TDriverData> NewDriver(const TCompanyData& branch) override {
        return NewRecord<TDriverData>(ExecuteEditDriver, branch);
    }
    std::unique_ptr<TVehicleData> NewVehicle(const TCompanyData& branch) override {
        return NewRecord<TVehicleData>(ExecuteEditVehicle, branch);
    }
    void DriverCountsChanged() override { F.UpdateStatusBarCounts(); }

private:
    template <class TRecord, class TEditor>
    std::unique_ptr<TRecord> NewRecord(const TEditor& editor, const TCompanyData& branch) {
        std::unique_ptr<TRecord> created;
        if (!editor(&F, nullptr, &branch, created))
            return nullptr;
        return created;
    }

    THobixMainForm_2934& F;
};

void THobixMainForm_2934::WireBranchPage() {
    FParts->FBranchWindow = std::make_unique<TBranchWindow>(*this);
    TMainEntries& e = FParts->FEntries;
    const TBranchListTools driverTools{e.CmpDrvAdd.get(),
                                       {e.CmpDrvEdit.get(), e.CmpDrvDelete.get(), e.CmpDrvActivities.get(),
                                        e.CmpDrvToken.get(), e.CmpDrvAttests.get()},
                                       {e.CmpDrvPrint.get(), e.CmpDrvExport.get()},
                                       {}};
    const TBranchListTools vehicleTools{e.CmpVehAdd.get(),
                                        {e.CmpVehEdit.get(), e.CmpVehDelete.get(), e.CmpVehActivities.get()},
                                        {e.CmpVehPrint.get(), e.CmpVehExport.get()},
                                        {FParts->FMenuItems.CmpPrintVehStammSelected}};
    FParts->FBranchPage = std::make_unique<TBranchPage>(
        *FParts->FBranchWindow,
        TBranchPageLists{Masters().Branches, FParts->FLists.BranchDrivers, FParts->FLists.BranchVehicles,
                         Masters().BranchBar, FParts->FCompanyCaptionBar, driverTools, vehicleTools});
    TBranchPage& page = *FParts->FBranchPage;
    // Their dates sort by day number, the texts as texts.
    FParts->FLists.BranchDrivers->SetNumericSort(false);
    FParts->FLists.BranchVehicles->SetNumericSort(false);
    const auto click = [](std::unique_ptr<TEntryS>& entry, std::function<void()> run) {
        entry->OnClick = [run = std::move(run)](TEntryS*) { run(); };
    };
    // Click and arrow of a menu entry both open its pop-up under the entry.
    const auto menu = [this](std::unique_ptr<TEntryS>& field, TXPExActionMenu* popup) {
        auto* entry = static_cast<TMenuEntryS*>(field.get());
        entry->OnClick = entry->OnDropDown = [this, popup, entry](TEntryS*) { PopupBelow(popup, entry); };
    };
    click(e.CmpAdd, [&page] { page.NewBranch(); });
    click(e.CmpEdit, [this] { EditSelectedBranch(); });
    click(e.CmpDelete, [&page] { page.DeleteBranch(); });
    menu(e.CmpDrvAdd, FParts->FMenus.CmpAddDrv);
    click(e.CmpDrvDelete, [&page] { page.RemoveDriver(); });
    menu(e.CmpDrvPrint, FParts->FMenus.CmpPrintDrv);
    click(e.CmpDrvExport, [&page] { page.ExportDrivers(); });
    click(e.CmpDrvActivities, [&page] { page.ShowDriverActivities(); });
    click(e.CmpDrvAttests, [&page] { page.ShowDriverAttestations(); });
    menu(e.CmpVehAdd, FParts->FMenus.CmpAddVeh);
    click(e.CmpVehDelete, [&page] { page.RemoveVehicle(); });
    menu(e.CmpVehPrint, FParts->FMenus.CmpPrintVeh);
    click(e.CmpVehExport, [&page] { page.ExportVehicles(); });
    click(e.CmpVehActivities, [&page] { page.ShowVehicleActivities(); });
    click(e.DrvArchived, [this] { FParts->FRecords->ResetDaysSinceDownload(); });
    click(e.CmpDrvEdit, [&page] { page.EditDriver(); });
    click(e.CmpVehEdit, [&page] { page.EditVehicle(); });
    FParts->FMenuItems.CmpAddExistingDriver->OnClick = [&page] { page.AddExistingDrivers(); };
    FParts->FMenuItems.CmpAddExistingVehicle->OnClick = [&page] { page.AddExistingVehicles(); };
    FParts->FMenuItems.CmpAddNewDriver->OnClick = [&page] { page.AddNewDriver(); };
    FParts->FMenuItems.CmpAddNewVehicle->OnClick = [&page] { page.AddNewVehicle(); };
    WireBranchPrinting();
    FParts->FDriverCaptionBar->OnAttestationsClick = [this](TDriverData* driver) {
        FParts->FDetails->ShowDriverAttestations(driver);
    };
    FParts->FLists.BranchDrivers->OnSelectItem = [&page](QObject*, TListViewItem*, int) {
        page.UpdateDriverTools();
    };
    FParts->FLists.BranchVehicles->OnSelectItem = [&page](QObject*, TListViewItem*, int) {
        page.UpdateVehicleTools();
    };
    FParts->FLists.BranchDrivers->OnDblClickItem = [&page](QObject*, TListViewItem*, int) {
        page.EditDriver();
    };
    FParts->FLists.BranchVehicles->OnDblClickItem = [&page](QObject*, TListViewItem*, int) {
        page.EditVehicle();
    };
}

// The print items of the branch's lists: the branch printer's list kinds, one vehicle's master
// data by its key.
void THobixMainForm_2934::WireBranchPrinting() {
    const TMainMenuItems& m = FParts->FMenuItems;
    const std::pair<TMenuItem*, int> branchLists[] = {
        {m.CmpPrintDrvBirthday, 0}, {m.CmpPrintDrvList, 1},     {m.CmpPrintVehList, 2},
        {m.CmpPrintDrvStamm, 3},    {m.CmpPrintVehStammAll, 4}, {m.CmpPrintDrvLicense, 7},
    };
    for (const auto& [item, kind] : branchLists)
        item->OnClick = [this, kind] {
            if (const TCompanyData* branch = FParts->FBranchPage->SelectedBranch())
                PrintBranchList(kind, branch->Id);
        };
    m.CmpPrintVehStammSelected->OnClick = [this] {
        const TVehicleData* vehicle =
            FParts->FBranchPage->SelectedBranch() ? FParts->FBranchPage->SelectedVehicle() : nullptr;
        if (vehicle)
            PrintBranchList(6, vehicle->Key);
    };
}

bool THobixMainForm_2934::AskYesNo(const std::string& text, bool defaultNo) {
    const std::vector<std::string> captions{LangText(1001), LangText(1002)};
    return QuestionBox.Ask(text, 3, isVisible() ? this : nullptr, defaultNo ? 1 : 0, qbYes | qbNo,
                           &captions) == 0;
}

void THobixMainForm_2934::JumpToDriverActivities(TDriverData& driver) {
    GoToDriver(driver.Key);
    FParts->FDetailTabs.Driver->SetActivePage(ActivitiesTab);
    ShowDriverDetails(driver.Key, false);
}

void THobixMainForm_2934::JumpToVehicleActivities(TVehicleData& vehicle) {
    GoToVehicle(vehicle.Key);
    FParts->FDetailTabs.Vehicle->SetActivePage(ActivitiesTab);
    ShowVehicleDetails(vehicle.Key, false);
}

} // namespace qelm
