// The main window's side of the record commands: the commands over the window's lists, their
// tool entries, the signature and deactivation menus and the caption bars' links.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "dialogs/archive_dialogs.h"
#include "dialogs/cfile_form.h"
#include "dialogs/mfile_form.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/branch_page.h"
#include "mainwindow/detail_commands.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/main_loop.h"
#include "mainwindow/record_commands.h"
#include "mainwindow/record_photos.h"
#include "mainwindow/signature_checks.h"
#include "mainwindow/test_trace.h"
#include "platform/rtl/paths.h"
#include "platform/shell/open_file_dialog.h"
#include "platform/shell/shell_open.h"
#include "platform/system/special_folders.h"
#include "reportforms/vehicle_locks_form.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "ui/xelt_message.h"

#include <QApplication>

namespace qelm {

class THobixMainForm_2934::TRecordWindow final : public TRecordCommandsUi {
public:
    explicit TRecordWindow(THobixMainForm_2934& form) : F(form) {}

    QWidget* Owner() override { return &F; }
    bool AskYesNo(const std::string& text, bool defaultNo) override { return F.AskYesNo(text, defaultNo); }
    void UpdateDriverBranchColumn(TDriverData& driver) override {
        F.FParts->FMasterLists->UpdateDriverBranchColumn(driver);
    }
    void UpdateVehicleBranchColumn(TVehicleData& vehicle) override {
        F.FParts->FMasterLists->UpdateVehicleBranchColumn(vehicle);
    }
    void UpdateDriverDaysColumn(TDriverData& driver) override {
        F.FParts->FMasterLists->UpdateDriverDaysColumn(driver);
    }
    void AddDriverRow(TDriverData& driver) override { F.FParts->FMasterLists->AddDriverRow(driver); }
    void AddVehicleRow(TVehicleData& vehicle) override { F.FParts->FMasterLists->AddVehicleRow(vehicle); }
    void UpdateStatusBarCounts() override { F.UpdateStatusBarCounts(); }
    void UpdateAnniversariesCount() override { F.UpdateAnniversariesCount(); }
    void UpdateDueDatesCount() override { F.UpdateDueDatesCount(); }
    void CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list) override {
        TMasterListsPage::CountsOfShownList(bar, list);
    }
    void ShowDriverDetails(const std::string& key) override { F.ShowDriverDetails(key, false); }
    void ShowVehicleDetails(const std::string& key) override { F.ShowVehicleDetails(key, false); }
    void DriverReloadWanted() override { F.FParts->FLoop->RequestDriverReload(); }
    void VehicleReloadWanted() override { F.FParts->FLoop->RequestVehicleReload(); }
    void MailCardFiles(const std::vector<std::string>& paths) override { F.MailCardFiles(paths); }
    void MailVehicleFiles(const std::vector<std::string>& paths) override { F.MailVehicleFiles(paths); }
    void CheckCardFileSignatures(const std::vector<std::string>& names) override {
        F.FParts->FSignatures->CheckCardFileSignatures(names);
    }
    void CheckVuFileSignatures(const std::vector<std::string>& names) override {
        F.FParts->FSignatures->CheckVuFileSignatures(names);
    }

private:
    THobixMainForm_2934& F;
};

void THobixMainForm_2934::WireRecordCommands() {
    FParts->FRecordWindow = std::make_unique<TRecordWindow>(*this);
    FParts->FRecords = std::make_unique<TRecordCommands>(
        *FParts->FRecordWindow,
        TRecordLists{Masters().ActiveDrivers, Masters().InactiveDrivers, Masters().ActiveVehicles,
                     Masters().InactiveVehicles, Masters().DriverBar, Masters().VehicleBar,
                     FParts->FDriverCaptionBar, FParts->FVehicleCaptionBar, FParts->FDriverMasterDataList,
                     FParts->FVehicleMasterDataList});
    const TMainEntries& e = FParts->FEntries;
    const std::pair<TEntryS*, std::function<void()>> clicks[] = {
        {e.DrvOvEdit.get(), [this] { EditSelectedDriver(); }},
        {e.VehOvEdit.get(), [this] { EditSelectedVehicle(); }},
        {e.DrvDeactivate.get(), [this] { FParts->FRecords->DeactivateDrivers(false, 0); }},
        {e.DrvActivate.get(), [this] { FParts->FRecords->ReactivateDriver(); }},
        {e.DrvDelete.get(), [this] { FParts->FRecords->DeleteDriver(); }},
        {e.VehDeactivate.get(), [this] { FParts->FRecords->DeactivateVehicles(false); }},
        {e.VehActivate.get(), [this] { FParts->FRecords->ReactivateVehicle(); }},
        {e.VehDelete.get(), [this] { FParts->FRecords->DeleteVehicle(); }},
        {e.DrvFindVehicles.get(), [this] { FindVehiclesOfSelectedDriver(); }},
        {e.VehFindDrivers.get(), [this] { FindDriversOfSelectedVehicle(); }},
        {e.DrvOvToken.get(), [this] { CreateToken(); }},
        {e.CmpDrvToken.get(), [this] { CreateToken(); }},
    };
    for (const auto& [entry, click] : clicks)
        entry->OnClick = [trace = "entry " + entry->Name, click](TEntryS*) {
            TestTrace(trace);
            click();
        };
}

void THobixMainForm_2934::WireRecordMenus() {
    const TMainEntries& e = FParts->FEntries;
    const std::pair<TEntryS*, TXPExActionMenu*> dropDowns[] = {
        {e.DrvDeactivate.get(), FParts->FMenus.DrvDisable},
        {e.VehDeactivate.get(), FParts->FMenus.VehDisable},
        {e.DrvSignature.get(), FParts->FMenus.DrvSignature},
        {e.VehSignature.get(), FParts->FMenus.VehSignature}};
    for (const auto& [field, menu] : dropDowns) {
        auto* entry = static_cast<TMenuEntryS*>(field);
        entry->OnDropDown = [this, entry, menu = menu](TEntryS*) { PopupBelow(menu, entry); };
    }
    e.DrvSignature->OnClick = [this](TEntryS*) { FParts->FSignatures->CheckDriverSignatures(false); };
    e.VehSignature->OnClick = [this](TEntryS*) { FParts->FSignatures->CheckVehicleSignatures(false); };
    const TMainMenuItems& m = FParts->FMenuItems;
    const std::pair<TMenuItem*, std::function<void()>> items[] = {
        {m.DrvCheckSignatureSelected, [this] { FParts->FSignatures->CheckDriverSignatures(false); }},
        {m.DrvCheckSignatureAll, [this] { FParts->FSignatures->CheckDriverSignatures(true); }},
        {m.DrvCheckSignatureAnyFile, [this] { FParts->FSignatures->CheckChosenFileSignatures(); }},
        {m.VehCheckSignatureSelected, [this] { FParts->FSignatures->CheckVehicleSignatures(false); }},
        {m.VehCheckSignatureAll, [this] { FParts->FSignatures->CheckVehicleSignatures(true); }},
        {m.VehCheckSignatureAnyFile, [this] { FParts->FSignatures->CheckChosenFileSignatures(); }},
        {m.DrvDisableSelected, [this] { FParts->FRecords->DeactivateDrivers(false, 0); }},
        {m.DrvDisableAllImplicite, [this] { FParts->FRecords->DeactivateDrivers(true, 0); }},
        {m.DrvDisableInterval, [this] { FParts->FRecords->DeactivateDriversByAge(); }},
        {m.VehDisableSelected, [this] { FParts->FRecords->DeactivateVehicles(false); }},
        {m.VehDisableAllImplicite, [this] { FParts->FRecords->DeactivateVehicles(true); }},
    };
    for (const auto& [item, click] : items)
        item->OnClick = click;
    WireCaptionBarLinks();
}

void THobixMainForm_2934::WireCaptionBarLinks() {
    FParts->FDriverCaptionBar->OnNameClick = [this](TDriverData* driver) {
        FParts->FRecords->EditDriver(driver);
    };
    FParts->FVehicleCaptionBar->OnNameClick = [this](TVehicleData* vehicle) {
        FParts->FRecords->EditVehicle(vehicle);
    };
    FParts->FCompanyCaptionBar->OnNameClick = [this](TCompanyData* branch) {
        FParts->FBranchPage->EditBranch(branch);
    };
    FParts->FDriverCaptionBar->OnFilesClick = [this](TDriverData*) {
        FParts->FRecords->ShowCardFiles(ShownDriver());
    };
    FParts->FDriverCaptionBar->OnCompanyClick = [this](TDriverData* driver) {
        if (driver && !driver->CompanyId().empty())
            GoToBranch(driver->CompanyId(), driver->Key, "");
    };
    FParts->FDriverCaptionBar->OnVehicleClick = [this](const std::string& key) { GoToVehicle(key); };
    FParts->FDriverCaptionBar->OnLastVehiclesClick = [this](TDriverData* driver) {
        FParts->FDetails->FindVehiclesOfDriver(driver);
    };
    FParts->FDriverCaptionBar->OnLicenceCheckClick = [this](TDriverData* driver) {
        ShowLicenceChecks(driver);
    };
    FParts->FVehicleCaptionBar->OnLastDriversClick = [this](TVehicleData* vehicle) {
        FParts->FDetails->FindDriversOfVehicle(vehicle);
    };
    FParts->FVehicleCaptionBar->OnFilesClick = [this](TVehicleData* vehicle) {
        if (vehicle)
            FParts->FRecords->ShowVuFiles(*vehicle);
    };
    FParts->FVehicleCaptionBar->OnLocksClick = [this](TVehicleData* vehicle) {
        if (vehicle)
            FParts->FRecords->ShowVehicleLocks(*vehicle);
    };
    FParts->FVehicleCaptionBar->OnCompanyClick = [this](TVehicleData* vehicle) {
        if (vehicle && !vehicle->CompanyId().empty())
            GoToBranch(vehicle->CompanyId(), "", vehicle->Key);
    };
    FParts->FCompanyCaptionBar->OnEmailClick = [this](TCompanyData* branch) {
        if (branch)
            FParts->FPhotos->OpenMasterDataLink(branch->Email);
    };
}

void THobixMainForm_2934::PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) {
    const TPoint point = entry->GetDropDownPoint();
    menu->popup(entry->ToolBar->mapToGlobal(QPoint(point.X, point.Y)));
}

} // namespace qelm
