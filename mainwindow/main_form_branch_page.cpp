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

class THobixMainForm_2934::TParts::TBranchWindow final : public TBranchPageUi {
public:
    explicit TBranchWindow(TParts& parts) : F(parts) {}

    QWidget* Owner() override { return &F.Form; }
    bool AskYesNo(const std::string& text, bool defaultNo) override {
        return F.Form.AskYesNo(text, defaultNo);
    }
    void ShowError(const std::string& text) override { MsgBox.ShowError(text, &F.Form); }
    void ShowInfo(const std::string& text) override { MsgBox.ShowInfo(text, &F.Form); }
    void DialogClosed() override { PostMessage(&F.Form, WM_ACTIVATE, WA_ACTIVE, 0); }
    // The branch decides the profile: the record's day model is evaluated again.
    void DriverBranchChanged(TDriverData& driver) override {
        F.FMasterLists->UpdateDriverBranchColumn(driver);
        F.FDetails->DriverDataChanged(driver.Key);
    }
    void VehicleBranchChanged(TVehicleData& vehicle) override {
        F.FMasterLists->UpdateVehicleBranchColumn(vehicle);
        F.FDetails->VehicleDataChanged(vehicle.Key);
    }
    void RefreshDriverBranchColumns() override { F.FMasterLists->RefreshDriverBranchColumns(); }
    void RefreshVehicleBranchColumns() override { F.FMasterLists->RefreshVehicleBranchColumns(); }
    void RenameBranchInRows(const std::string& oldText, const std::string& newText) override {
        F.FMasterLists->RenameBranchInRows(oldText, newText);
    }
    void ResetAllViews() override { F.FLoop->RequestViewsReset(true, true); }
    void ShowDriverActivities(TDriverData& driver) override { F.JumpToDriverActivities(driver); }
    void ShowVehicleActivities(TVehicleData& vehicle) override { F.JumpToVehicleActivities(vehicle); }
    void ShowDriverAttestations(TDriverData& driver) override { F.FDetails->ShowDriverAttestations(&driver); }
    void ShowBranch(const std::string& id) override { F.Form.ShowBranchDetails(id); }
    bool WindowEnabled() override { return F.Form.isEnabled(); }
    bool EditDriver(TDriverData& driver) override { return F.Form.EditDriver(&driver); }
    bool EditVehicle(TVehicleData& vehicle) override { return F.Form.EditVehicle(&vehicle); }
    std::unique_ptr<TDriverData> NewDriver(const TCompanyData& branch) override {
        return NewRecord<TDriverData>(ExecuteEditDriver, branch);
    }
    std::unique_ptr<TVehicleData> NewVehicle(const TCompanyData& branch) override {
        return NewRecord<TVehicleData>(ExecuteEditVehicle, branch);
    }
    void DriverCountsChanged() override { F.Form.UpdateStatusBarCounts(); }

private:
    template <class TRecord, class TEditor>
    std::unique_ptr<TRecord> NewRecord(const TEditor& editor, const TCompanyData& branch) {
        std::unique_ptr<TRecord> created;
        if (!editor(&F.Form, nullptr, &branch, created))
            return nullptr;
        return created;
    }

    TParts& F;
};

void THobixMainForm_2934::TParts::WireBranchPage() {
    FBranchWindow = std::make_unique<TBranchWindow>(*this);
    TMainEntries& e = FEntries;
    const TBranchListTools driverTools{e.CmpDrvAdd.get(),
                                       {e.CmpDrvEdit.get(), e.CmpDrvDelete.get(), e.CmpDrvActivities.get(),
                                        e.CmpDrvToken.get(), e.CmpDrvAttests.get()},
                                       {e.CmpDrvPrint.get(), e.CmpDrvExport.get()},
                                       {}};
    const TBranchListTools vehicleTools{e.CmpVehAdd.get(),
                                        {e.CmpVehEdit.get(), e.CmpVehDelete.get(), e.CmpVehActivities.get()},
                                        {e.CmpVehPrint.get(), e.CmpVehExport.get()},
                                        {FMenuItems.CmpPrintVehStammSelected}};
    FBranchPage = std::make_unique<TBranchPage>(
        *FBranchWindow, TBranchPageLists{Masters().Branches, FLists.BranchDrivers, FLists.BranchVehicles,
                                         Masters().BranchBar, FCompanyCaptionBar, driverTools, vehicleTools});
    TBranchPage& page = *FBranchPage;
    // Their dates sort by day number, the texts as texts.
    FLists.BranchDrivers->SetNumericSort(false);
    FLists.BranchVehicles->SetNumericSort(false);
    const auto click = [](std::unique_ptr<TEntryS>& entry, std::function<void()> run) {
        entry->OnClick = [run = std::move(run)](TEntryS*) { run(); };
    };
    // Click and arrow of a menu entry both open its pop-up under the entry.
    const auto menu = [this](std::unique_ptr<TEntryS>& field, TXPExActionMenu* popup) {
        auto* entry = static_cast<TMenuEntryS*>(field.get());
        entry->OnClick = entry->OnDropDown = [this, popup, entry](TEntryS*) { PopupBelow(popup, entry); };
    };
    click(e.CmpAdd, [&page] { page.NewBranch(); });
    click(e.CmpEdit, [this] { Form.EditSelectedBranch(); });
    click(e.CmpDelete, [&page] { page.DeleteBranch(); });
    menu(e.CmpDrvAdd, FMenus.CmpAddDrv);
    click(e.CmpDrvDelete, [&page] { page.RemoveDriver(); });
    menu(e.CmpDrvPrint, FMenus.CmpPrintDrv);
    click(e.CmpDrvExport, [&page] { page.ExportDrivers(); });
    click(e.CmpDrvActivities, [&page] { page.ShowDriverActivities(); });
    click(e.CmpDrvAttests, [&page] { page.ShowDriverAttestations(); });
    menu(e.CmpVehAdd, FMenus.CmpAddVeh);
    click(e.CmpVehDelete, [&page] { page.RemoveVehicle(); });
    menu(e.CmpVehPrint, FMenus.CmpPrintVeh);
    click(e.CmpVehExport, [&page] { page.ExportVehicles(); });
    click(e.CmpVehActivities, [&page] { page.ShowVehicleActivities(); });
    click(e.DrvArchived, [this] { FRecords->ResetDaysSinceDownload(); });
    click(e.CmpDrvEdit, [&page] { page.EditDriver(); });
    click(e.CmpVehEdit, [&page] { page.EditVehicle(); });
    FMenuItems.CmpAddExistingDriver->OnClick = [&page] { page.AddExistingDrivers(); };
    FMenuItems.CmpAddExistingVehicle->OnClick = [&page] { page.AddExistingVehicles(); };
    FMenuItems.CmpAddNewDriver->OnClick = [&page] { page.AddNewDriver(); };
    FMenuItems.CmpAddNewVehicle->OnClick = [&page] { page.AddNewVehicle(); };
    WireBranchPrinting();
    FDriverCaptionBar->OnAttestationsClick = [this](TDriverData* driver) {
        FDetails->ShowDriverAttestations(driver);
    };
    FLists.BranchDrivers->OnSelectItem = [&page](QObject*, TListViewItem*, int) { page.UpdateDriverTools(); };
    FLists.BranchVehicles->OnSelectItem = [&page](QObject*, TListViewItem*, int) {
        page.UpdateVehicleTools();
    };
    FLists.BranchDrivers->OnDblClickItem = [&page](QObject*, TListViewItem*, int) { page.EditDriver(); };
    FLists.BranchVehicles->OnDblClickItem = [&page](QObject*, TListViewItem*, int) { page.EditVehicle(); };
}

// The print items of the branch's lists: the branch printer's list kinds, one vehicle's master
// data by its key.
void THobixMainForm_2934::TParts::WireBranchPrinting() {
    const TMainMenuItems& m = FMenuItems;
    const std::pair<TMenuItem*, int> branchLists[] = {
        {m.CmpPrintDrvBirthday, 0}, {m.CmpPrintDrvList, 1},     {m.CmpPrintVehList, 2},
        {m.CmpPrintDrvStamm, 3},    {m.CmpPrintVehStammAll, 4}, {m.CmpPrintDrvLicense, 7},
    };
    for (const auto& [item, kind] : branchLists)
        item->OnClick = [this, kind] {
            if (const TCompanyData* branch = FBranchPage->SelectedBranch())
                PrintBranchList(kind, branch->Id);
        };
    m.CmpPrintVehStammSelected->OnClick = [this] {
        const TVehicleData* vehicle =
            FBranchPage->SelectedBranch() ? FBranchPage->SelectedVehicle() : nullptr;
        if (vehicle)
            PrintBranchList(6, vehicle->Key);
    };
}

bool THobixMainForm_2934::AskYesNo(const std::string& text, bool defaultNo) {
    const std::vector<std::string> captions{LangText(1001), LangText(1002)};
    return QuestionBox.Ask(text, 3, isVisible() ? this : nullptr, defaultNo ? 1 : 0, qbYes | qbNo,
                           &captions) == 0;
}

void THobixMainForm_2934::TParts::JumpToDriverActivities(TDriverData& driver) {
    Form.GoToDriver(driver.Key);
    FDetailTabs.Driver->SetActivePage(ActivitiesTab);
    Form.ShowDriverDetails(driver.Key, false);
}

void THobixMainForm_2934::TParts::JumpToVehicleActivities(TVehicleData& vehicle) {
    Form.GoToVehicle(vehicle.Key);
    FDetailTabs.Vehicle->SetActivePage(ActivitiesTab);
    Form.ShowVehicleDetails(vehicle.Key, false);
}

} // namespace qelm
