// The caption bars' links of the shown records and the signature and deactivation menus of the
// master lists' tool bars.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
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
#include "mainwindow/hobix_main_form_2934.h"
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

namespace {

constexpr const char* CheckBaseDirValue = "CheckBaseDir";

} // namespace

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
    FEntries.at("FDrvSignatureEntry")->OnClick = [this](TEntryS*) { CheckDriverSignatures(false); };
    FEntries.at("FVehSignatureEntry")->OnClick = [this](TEntryS*) { CheckVehicleSignatures(false); };
    const std::pair<const char*, std::function<void()>> items[] = {
        {"DrvCheckSignatureSelectedMenuItem", [this] { CheckDriverSignatures(false); }},
        {"DrvCheckSignatureAllMenuItem", [this] { CheckDriverSignatures(true); }},
        {"DrvCheckSignatureAnyFileMenuItem", [this] { CheckChosenFileSignatures(); }},
        {"VehCheckSignatureSelectedMenuItem", [this] { CheckVehicleSignatures(false); }},
        {"VehCheckSignatureAllMenuItem", [this] { CheckVehicleSignatures(true); }},
        {"VehCheckSignatureAnyFileMenuItem", [this] { CheckChosenFileSignatures(); }},
        {"DrvDisableSelectedMenuItem", [this] { DeactivateDrivers(false, 0); }},
        {"DrvDisableAllImpliciteMenuItem", [this] { DeactivateDrivers(true, 0); }},
        {"DrvDisableIntervalMenuItem", [this] { DeactivateDriversByAge(); }},
        {"VehDisableSelectedMenuItem", [this] { DeactivateVehicles(false); }},
        {"VehDisableAllImpliciteMenuItem", [this] { DeactivateVehicles(true); }},
    };
    for (const auto& [item, click] : items)
        FMenuItems.at(item)->OnClick = click;
    WireCaptionBarLinks();
}

void THobixMainForm_2934::DeactivateDriversByAge() {
    int days = 100;
    if (AskDeactivateDays(this, days))
        DeactivateDrivers(true, days);
}

void THobixMainForm_2934::WireCaptionBarLinks() {
    FDriverCaptionBar->OnNameClick = [this](TDriverData* driver) { EditDriver(driver); };
    FVehicleCaptionBar->OnNameClick = [this](TVehicleData* vehicle) { EditVehicle(vehicle); };
    FCompanyCaptionBar->OnNameClick = [this](TCompanyData* branch) { FBranchPage->EditBranch(branch); };
    FDriverCaptionBar->OnFilesClick = [this](TDriverData*) { ShowCardFiles(); };
    FDriverCaptionBar->OnCompanyClick = [this](TDriverData* driver) {
        if (driver && !driver->CompanyId().empty())
            GoToBranch(driver->CompanyId(), driver->Key, "");
    };
    FDriverCaptionBar->OnVehicleClick = [this](const std::string& key) { GoToVehicle(key); };
    FDriverCaptionBar->OnLastVehiclesClick = [this](TDriverData* driver) { FindVehiclesOfDriver(driver); };
    FVehicleCaptionBar->OnFilesClick = [this](TVehicleData* vehicle) {
        if (vehicle)
            ShowVuFiles(*vehicle);
    };
    FVehicleCaptionBar->OnLocksClick = [this](TVehicleData* vehicle) {
        if (vehicle)
            ShowVehicleLocks(*vehicle);
    };
    FVehicleCaptionBar->OnCompanyClick = [this](TVehicleData* vehicle) {
        if (vehicle && !vehicle->CompanyId().empty())
            GoToBranch(vehicle->CompanyId(), "", vehicle->Key);
    };
    FCompanyCaptionBar->OnEmailClick = [this](TCompanyData* branch) {
        if (branch)
            OpenBranchMail(*branch);
    };
}

void THobixMainForm_2934::OpenBranchMail(const TCompanyData& branch) {
    OpenMasterDataLink(branch.Email);
}

void THobixMainForm_2934::ShowCardFiles() {
    TDriverData* driver = ShownDriver();
    if (!driver)
        return;
    if (driver->CardFiles.empty()) {
        MsgBox.ShowError(LangText(2214), this);
        return;
    }
    ShowCardFileWindow(
        this, *driver, [this](const std::vector<std::string>& paths) { MailCardFiles(paths); },
        [this](const std::vector<std::string>& names) { CheckCardFileSignatures(names); });
}

void THobixMainForm_2934::ShowVuFiles(TVehicleData& vehicle) {
    if (vehicle.VehicleUnitFiles.empty()) {
        MsgBox.ShowError(LangText(2223), this);
        return;
    }
    ShowVuFileWindow(
        this, vehicle, [this](const std::vector<std::string>& paths) { MailVehicleFiles(paths); },
        [this](const std::vector<std::string>& names) { CheckVuFileSignatures(names); });
}

void THobixMainForm_2934::ShowVehicleLocks(TVehicleData& vehicle) {
    TVehicleDetailsData* model = VehicleDetailsList ? VehicleDetailsList->Cached(vehicle.Key) : nullptr;
    if (!model)
        return;
    if (model->Locks.empty()) {
        MsgBox.ShowError(LangText(3540), this);
        return;
    }
    ShowVehicleLocksWindow(this, vehicle, *model);
}

void THobixMainForm_2934::CheckChosenFileSignatures() {
    TOpenFileRequest request;
    request.Filter = LangText(1460);
    request.StartFolder = RegReadString(CheckBaseDirValue, DocumentsFolder());
    std::vector<std::string> chosen;
    if (!ExecuteOpenFilesDialog(this, request, chosen) || chosen.empty())
        return;
    RegWriteString(CheckBaseDirValue, ExtractFilePath(chosen.front()));
    CheckFileSignatures(chosen);
}

void THobixMainForm_2934::PopupBelow(const char* menu, TMenuEntryS* entry) {
    const TPoint point = entry->GetDropDownPoint();
    findChild<TXPExActionMenu*>(menu)->popup(entry->ToolBar->mapToGlobal(QPoint(point.X, point.Y)));
}

} // namespace qelm
