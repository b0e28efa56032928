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
        F.FMasterLists->UpdateDriverBranchColumn(driver);
    }
    void UpdateVehicleBranchColumn(TVehicleData& vehicle) override {
        F.FMasterLists->UpdateVehicleBranchColumn(vehicle);
    }
    void UpdateDriverDaysColumn(TDriverData& driver) override {
        F.FMasterLists->UpdateDriverDaysColumn(driver);
    }
    void AddDriverRow(TDriverData& driver) override { F.FMasterLists->AddDriverRow(driver); }
    void AddVehicleRow(TVehicleData& vehicle) override { F.FMasterLists->AddVehicleRow(vehicle); }
    void UpdateStatusBarCounts() override { F.UpdateStatusBarCounts(); }
    void UpdateAnniversariesCount() override { F.UpdateAnniversariesCount(); }
    void UpdateDueDatesCount() override { F.UpdateDueDatesCount(); }
    void CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list) override {
        TMasterListsPage::CountsOfShownList(bar, list);
    }
    void ShowDriverDetails(const std::string& key) override { F.ShowDriverDetails(key, false); }
    void ShowVehicleDetails(const std::string& key) override { F.ShowVehicleDetails(key, false); }
    void DriverReloadWanted() override { F.FLoop->RequestDriverReload(); }
    void VehicleReloadWanted() override { F.FLoop->RequestVehicleReload(); }
    void MailCardFiles(const std::vector<std::string>& paths) override { F.MailCardFiles(paths); }
    void MailVehicleFiles(const std::vector<std::string>& paths) override { F.MailVehicleFiles(paths); }
    void CheckCardFileSignatures(const std::vector<std::string>& names) override {
        F.FSignatures->CheckCardFileSignatures(names);
    }
    void CheckVuFileSignatures(const std::vector<std::string>& names) override {
        F.FSignatures->CheckVuFileSignatures(names);
    }

private:
    THobixMainForm_2934& F;
};

void THobixMainForm_2934::WireRecordCommands() {
    FRecordWindow = std::make_unique<TRecordWindow>(*this);
    FRecords = std::make_unique<TRecordCommands>(
        *FRecordWindow,
        TRecordLists{Masters().ActiveDrivers, Masters().InactiveDrivers, Masters().ActiveVehicles,
                     Masters().InactiveVehicles, Masters().DriverBar, Masters().VehicleBar, FDriverCaptionBar,
                     FVehicleCaptionBar, FDriverMasterDataList, FVehicleMasterDataList});
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {"FDrvOvEditEntry", [this] { EditSelectedDriver(); }},
        {"FVehOvEditEntry", [this] { EditSelectedVehicle(); }},
        {"FDrvDeactivateEntry", [this] { FRecords->DeactivateDrivers(false, 0); }},
        {"FDrvActivateEntry", [this] { FRecords->ReactivateDriver(); }},
        {"FDrvDeleteEntry", [this] { FRecords->DeleteDriver(); }},
        {"FVehDeactivateEntry", [this] { FRecords->DeactivateVehicles(false); }},
        {"FVehActivateEntry", [this] { FRecords->ReactivateVehicle(); }},
        {"FVehDeleteEntry", [this] { FRecords->DeleteVehicle(); }},
        {"FDrvFindVehiclesEntry", [this] { FindVehiclesOfSelectedDriver(); }},
        {"FVehFindDriversEntry", [this] { FindDriversOfSelectedVehicle(); }},
        {"FDrvOvTokenEntry", [this] { CreateToken(); }},
        {"FCmpDrvTokenEntry", [this] { CreateToken(); }},
    };
    for (const auto& [field, click] : clicks)
        Entry(field)->OnClick = [field, click](TEntryS*) {
            TestTrace(std::string("entry ") + field);
            click();
        };
}

void THobixMainForm_2934::WireRecordMenus() {
    struct TDropDown {
        const char* Entry;
        const char* Menu;
    };
    for (const TDropDown& drop : {TDropDown{"FDrvDeactivateEntry", "DrvDisablePopupActionBar"},
                                  TDropDown{"FVehDeactivateEntry", "VehDisablePopupActionBar"},
                                  TDropDown{"FDrvSignatureEntry", "DrvSignaturePopupActionBar"},
                                  TDropDown{"FVehSignatureEntry", "VehSignaturePopupActionBar"}}) {
        auto* entry = static_cast<TMenuEntryS*>(FEntries.at(drop.Entry).get());
        entry->OnDropDown = [this, entry, menu = drop.Menu](TEntryS*) { PopupBelow(menu, entry); };
    }
    FEntries.at("FDrvSignatureEntry")->OnClick = [this](TEntryS*) {
        FSignatures->CheckDriverSignatures(false);
    };
    FEntries.at("FVehSignatureEntry")->OnClick = [this](TEntryS*) {
        FSignatures->CheckVehicleSignatures(false);
    };
    const std::pair<const char*, std::function<void()>> items[] = {
        {"DrvCheckSignatureSelectedMenuItem", [this] { FSignatures->CheckDriverSignatures(false); }},
        {"DrvCheckSignatureAllMenuItem", [this] { FSignatures->CheckDriverSignatures(true); }},
        {"DrvCheckSignatureAnyFileMenuItem", [this] { FSignatures->CheckChosenFileSignatures(); }},
        {"VehCheckSignatureSelectedMenuItem", [this] { FSignatures->CheckVehicleSignatures(false); }},
        {"VehCheckSignatureAllMenuItem", [this] { FSignatures->CheckVehicleSignatures(true); }},
        {"VehCheckSignatureAnyFileMenuItem", [this] { FSignatures->CheckChosenFileSignatures(); }},
        {"DrvDisableSelectedMenuItem", [this] { FRecords->DeactivateDrivers(false, 0); }},
        {"DrvDisableAllImpliciteMenuItem", [this] { FRecords->DeactivateDrivers(true, 0); }},
        {"DrvDisableIntervalMenuItem", [this] { FRecords->DeactivateDriversByAge(); }},
        {"VehDisableSelectedMenuItem", [this] { FRecords->DeactivateVehicles(false); }},
        {"VehDisableAllImpliciteMenuItem", [this] { FRecords->DeactivateVehicles(true); }},
    };
    for (const auto& [item, click] : items)
        FMenuItems.at(item)->OnClick = click;
    WireCaptionBarLinks();
}

void THobixMainForm_2934::WireCaptionBarLinks() {
    FDriverCaptionBar->OnNameClick = [this](TDriverData* driver) { FRecords->EditDriver(driver); };
    FVehicleCaptionBar->OnNameClick = [this](TVehicleData* vehicle) { FRecords->EditVehicle(vehicle); };
    FCompanyCaptionBar->OnNameClick = [this](TCompanyData* branch) { FBranchPage->EditBranch(branch); };
    FDriverCaptionBar->OnFilesClick = [this](TDriverData*) { FRecords->ShowCardFiles(ShownDriver()); };
    FDriverCaptionBar->OnCompanyClick = [this](TDriverData* driver) {
        if (driver && !driver->CompanyId().empty())
            GoToBranch(driver->CompanyId(), driver->Key, "");
    };
    FDriverCaptionBar->OnVehicleClick = [this](const std::string& key) { GoToVehicle(key); };
    FDriverCaptionBar->OnLastVehiclesClick = [this](TDriverData* driver) {
        FDetails->FindVehiclesOfDriver(driver);
    };
    FDriverCaptionBar->OnLicenceCheckClick = [this](TDriverData* driver) { ShowLicenceChecks(driver); };
    FVehicleCaptionBar->OnLastDriversClick = [this](TVehicleData* vehicle) { FDetails->FindDriversOfVehicle(vehicle); };
    FVehicleCaptionBar->OnFilesClick = [this](TVehicleData* vehicle) {
        if (vehicle)
            FRecords->ShowVuFiles(*vehicle);
    };
    FVehicleCaptionBar->OnLocksClick = [this](TVehicleData* vehicle) {
        if (vehicle)
            FRecords->ShowVehicleLocks(*vehicle);
    };
    FVehicleCaptionBar->OnCompanyClick = [this](TVehicleData* vehicle) {
        if (vehicle && !vehicle->CompanyId().empty())
            GoToBranch(vehicle->CompanyId(), "", vehicle->Key);
    };
    FCompanyCaptionBar->OnEmailClick = [this](TCompanyData* branch) {
        if (branch)
            FPhotos->OpenMasterDataLink(branch->Email);
    };
}

void THobixMainForm_2934::PopupBelow(const char* menu, TMenuEntryS* entry) {
    const TPoint point = entry->GetDropDownPoint();
    findChild<TXPExActionMenu*>(menu)->popup(entry->ToolBar->mapToGlobal(QPoint(point.X, point.Y)));
}

} // namespace qelm
