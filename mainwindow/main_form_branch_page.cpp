// The main window's side of the branch page: the page object over the window's lists, tools and
// menus, the jumps to a record's activities, and the window's own Yes/No question.
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/xelt_page_control_tabs_header.h"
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
    void PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) override { F.PopupBelow(menu, entry); }
    void PrintBranchList(int listKind, const std::string& id) override { F.PrintBranchList(listKind, id); }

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
    const auto menu = [](std::unique_ptr<TEntryS>& entry, TXPExActionMenu* popup) {
        return TBranchMenuEntry{static_cast<TMenuEntryS*>(entry.get()), popup};
    };
    const TMainMenuItems& m = FMenuItems;
    FBranchPage->WireCommands({.NewBranch = e.CmpAdd.get(),
                               .EditBranch = e.CmpEdit.get(),
                               .DeleteBranch = e.CmpDelete.get(),
                               .AddDriver = menu(e.CmpDrvAdd, FMenus.CmpAddDrv),
                               .PrintDrivers = menu(e.CmpDrvPrint, FMenus.CmpPrintDrv),
                               .AddVehicle = menu(e.CmpVehAdd, FMenus.CmpAddVeh),
                               .PrintVehicles = menu(e.CmpVehPrint, FMenus.CmpPrintVeh),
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
                               .SelectedVehicleSheet = m.CmpPrintVehStammSelected});
    e.DrvArchived->OnClick = [this](TEntryS*) { FRecords->ResetDaysSinceDownload(); };
    FDriverCaptionBar->OnAttestationsClick = [this](TDriverData* driver) {
        FDetails->ShowDriverAttestations(driver);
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
