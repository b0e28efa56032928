// The main loop's side of the main window: the timer tick, the three worker messages, and the
// steps the loop decides on.
#include "archive/data_provider.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_status_bar.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/archive_dialogs.h"
#include "dialogs/outdated_run.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/details/details_reload.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/imports/import_controller.h"
#include "mainwindow/loop/data_folders.h"
#include "mainwindow/notices/status_bar_counts.h"
#include "masterdata/config_form.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/window_messages.h"
#include "reports/report_job_run.h"
#include "startup/entry/program_entry.h"
#include "startup/file_tools.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

#include <QApplication>

namespace qelm {

namespace {

// The data folders' questions, answered over the window.
class TDataFoldersWindow final : public TDataFoldersUi {
public:
    explicit TDataFoldersWindow(THobixMainForm_2934& form) : F(form) {}

    // A false result travels through TDataFolders to the main loop, which then halts the program;
    // it does not mean that the old folder is kept.
    bool ChooseDataFolder(std::string& folder) override { return SelectOtherDataFolder(&F, folder); }
    void SetMonitoredFolders() override { F.SetMonitoredFolders(); }
    // The request goes to the loop, which asks on a later tick, so no folder dialog opens from
    // inside the call that found the drive gone.
    void RequestDataFolderCheck() override { F.Loop().RequestDataFolderCheck(); }
    bool ShowOutdatedFiles(const std::vector<TOutdatedEntry>& entries) override {
        // The qualification is needed: the plain name would find this one-argument member, and the
        // call with the window would not compile.
        return qelm::ShowOutdatedFiles(&F, entries);
    }

private:
    THobixMainForm_2934& F;
};

} // namespace

// The steps the loop decides on, run on the window.
class THobixMainForm_2934::TParts::TLoopTasks final : public TMainLoopTasks {
public:
    explicit TLoopTasks(TParts& parts) : F(parts) {}

    void ProcessNextDeviceEvent(bool keyEventsAllowed) override {
        // FreeMainWindow resets FDevices, so the pointer is tested; without devices there is no
        // event to process.
        if (F.FDevices)
            F.FDevices->ProcessNextEvent(keyEventsAllowed);
    }
    void ResetMenuButtons() override {
        if (F.FMainMenu)
            F.FMainMenu->ResetButtons();
    }
    // Tick calls this before its busy test, so the date can change while another task still has a
    // dialog open.
    void RefreshStatusBarDate(double now) override { F.FStatusBar->RepaintOnNewDay(now); }
    // The number decides the loop's next step: above 0 the folders are ensured and monitored, at 0
    // a default data folder leads to the request for a first branch.
    int ReloadCompanies() override { return F.FBranchPage->ReloadBranches(*F.FDataProvider); }
    bool EnsureDataFolders() override { return F.EnsureDataFolders(); }
    bool DataFolderDriveMissing() override { return F.FDataFolders->DataFolderDriveMissing(); }
    bool SelectBaseFolder() override { return F.FDataFolders->SelectBaseFolder(); }
    void Halt() override { F.Halt(); }
    void SetMonitoredFolders() override { F.Form.SetMonitoredFolders(); }
    bool DataFolderIsDefault() override { return Settings->IsDefaultDataFolder(); }
    // The loop ignores the result, since the form has by then applied the settings of a finished
    // wizard itself.
    bool RunConfigWizard() override { return F.Form.RunConfigWizard(); }
    void EnsureBranchExists() override { F.FBranchPage->EnsureBranchExists(); }
    void MailPendingFiles() override { F.MailPendingFiles(); }
    void UploadPendingFiles() override { F.UploadPendingFiles(); }
    void PrintCardOverview(const std::string& driverKey, double readTime) override {
        F.PrintCardOverview(driverKey, readTime);
    }
    // TMainLoop::ReloadMasterLists calls this, LoadAll and EndMasterListsReload in that order, and
    // reaches the end call also when the load raises.
    void BeginMasterListsReload() override { F.FMasterLists->BeginMasterDataReload(); }
    void LoadAll() override { F.FDataProvider->LoadAll(); }
    void EndMasterListsReload() override { F.FMasterLists->EndMasterDataReload(); }
    // The loop asks for this step itself but is handed the provider here, as it works through the
    // task interface and is constructed without one.
    void RouteProviderChangeEvents() override { F.FLoop->ListenToRecountChanges(*F.FDataProvider); }
    void StartBackupCopies() override { F.FImports->StartBackupCopies(); }
    void UpdateAnniversariesCount() override { F.UpdateAnniversariesCount(); }
    void UpdateDueDatesCount() override { F.UpdateDueDatesCount(); }
    bool ShowCardDownloadReminder() override { return F.Form.ShowCardDownloadReminder(); }
    bool ShowVehicleDownloadReminder() override { return F.Form.ShowVehicleDownloadReminder(); }
    void ShowLicenseCheckReminder() override { F.FReminders->RunLicenceCheckReminder(); }
    // True makes the loop clear all loaded data and request both the branch list and the master
    // lists again.
    bool HandleOutdatedFiles(int mode, bool selfEmployedDriver) override {
        return F.FDataFolders->HandleOutdatedFiles(mode, selfEmployedDriver);
    }
    void ClearAllData() override { F.Form.ClearAllData(); }
    bool SmartCardServiceAvailable() override {
        return F.FDevices && F.FDevices->SmartCardServiceAvailable();
    }
    void ShowSmartCardWarning() override { F.FDevices->WarnOfMissingSmartCardService(); }
    int MainPage() override { return F.MainPage(); }
    bool CursorOverDriverPhoto() override { return F.FDriverCaptionBar->IsCursorOverPhoto(); }
    bool CursorOverVehiclePhoto() override { return F.FVehicleCaptionBar->IsCursorOverPhoto(); }
    void ShowEnlargedPhoto() override { F.Form.ShowEnlargedPhoto(); }
    // The loop passes literal names such as "TSynchronizeForm" and holds work back while the
    // answer is true. A name that differs from the one the open window is known by would let that
    // work run underneath it.
    bool IsDialogOpen(const std::string& className) override {
        return TOpenDialogs::Instance().IsOpen(className);
    }
    void RefreshDriverMessages() override { F.RefreshDriverMessages(); }
    std::string ShownDriverKey() override { return F.ShownDriverKey(); }
    std::string ShownVehicleKey() override { return F.ShownVehicleKey(); }
    // This and the next three methods rely on FDetailsReload, which MakeLoopTasks creates just
    // before this object.
    void ReloadDriverDetails(const std::string& key) override { F.FDetailsReload->ReloadDriver(key); }
    void ReloadVehicleDetails(const std::string& key) override { F.FDetailsReload->ReloadVehicle(key); }
    void ResetDriverViews() override { F.FDetailsReload->ResetDriverViews(); }
    void ResetVehicleViews() override { F.FDetailsReload->ResetVehicleViews(); }
    void AssignNewRecordsToBranch() override { F.AssignNewRecordsToBranch(); }
    void CheckForUpdate() override { F.CheckForUpdate(); }
    void ImportHandedOverFiles(const std::vector<std::string>& files) override {
        F.Form.ImportHandedOverFiles(files);
    }
    // False stands for a busy window: the loop then arms the countdown again with 10 ticks, while
    // true leaves it switched off. The other import and rescan tasks answer in the same way.
    bool ImportFolder1Task() override { return F.FImports->ImportFolder1Task(); }
    bool ImportFolder2Task() override { return F.FImports->ImportFolder2Task(); }
    bool ImportRemoteDownloadFolder() override { return F.FImports->ImportRemoteDownloadFolder(); }
    bool RescanCardFilesTask(const std::string& driverKey) override {
        return F.FImports->RescanCardFilesTask(driverKey);
    }
    bool RescanVuFilesTask() override { return F.FImports->RescanVuFilesTask(); }
    bool RefreshImportFolder() override { return Settings->RefreshImportFolder(); }
    bool RefreshImportFolder2() override { return Settings->RefreshImportFolder2(); }
    // The path is read from Settings at each call, so the answer fits the folder that
    // RefreshImportFolder, called just before, has left there.
    bool ImportFolderExists() override { return DirectoryExists(Settings->ImportFolder); }
    bool ImportFolder2Exists() override { return DirectoryExists(Settings->ImportFolder2); }
    void ReadLicenseCheckResults() override { F.FLicenceChecks->ReadLicenseCheckResults(); }
    void StartRemoteDownload(const std::string& server, int port) override {
        // PostToForm lets the download report back by a message to the window. The loop starts no
        // further download until WMRemoteDownloadDone or a reset has cleared its running flag, so
        // the report must come after a failure too.
        F.StartRemoteDownload(F.PostToForm(), Settings->VantorTempFolder, port, server);
    }
    // Empty stands both for no key and for no devices. The loop answers an empty drive with
    // ScanKeys, which does nothing without devices.
    std::string KeyDrive() override { return F.FDevices ? F.FDevices->KeyDrive() : std::string(); }
    void ScanKeys() override {
        if (F.FDevices)
            F.FDevices->ScanKeys();
    }
    bool DrivePresent(const std::string& drive) override {
        return F.FDevices && F.FDevices->DrivePresent(drive);
    }
    void KeyDriveGone(const std::string& drive) override {
        if (F.FDevices)
            F.FDevices->KeyDriveGone(drive);
    }
    void HideIdleActivityHint() override { F.HideIdleActivityHint(); }
    void CloseAllDialogs(bool withBoxes) override { F.Form.CloseAllDialogs(withBoxes); }
    bool IsAnyDialogOpen() override { return F.Form.IsAnyDialogOpen(); }
    // Called while dialogs are still closing before a card is archived. The timer may fire inside
    // this call; the nested tick then stops at MainLoopBusy and starts no second task.
    void ProcessMessages() override { QApplication::processEvents(); }
    // The result carries the saved path, the driver and the follow-ups, from which the loop queues
    // the upload, the mail and the printed overview.
    TCardArchiveResult ArchiveInsertedCard(const std::string& reader) override {
        return F.ArchiveInsertedCard(reader);
    }
    bool RemainingTimesLive() override { return F.RemainingTimesLive(); }
    void RecalcRemainingTimes() override { F.RecalcRemainingTimes(); }

private:
    TParts& F;
};

std::unique_ptr<TMainLoopTasks> THobixMainForm_2934::TParts::MakeLoopTasks() {
    // Made before the tasks, whose reload and reset methods use it without a null test. The reload
    // is given lambdas instead of the form, so it reaches the window through these four calls;
    // they capture this and are valid as long as the parts live.
    FDetailsReload = std::make_unique<TDetailsReload>(
        TDetailsShowing{.ShowDriver = [this](const std::string& key) { Form.ShowDriverDetails(key, true); },
                        .ShowVehicle = [this](const std::string& key) { Form.ShowVehicleDetails(key, true); },
                        .ShowSelectedDriver = [this] { Form.ReloadSelectedDriverDetails(); },
                        .ShowSelectedVehicle = [this] { Form.ReloadSelectedVehicleDetails(); }});
    return std::make_unique<TLoopTasks>(*this);
}

// The timer can fire while a task shows a dialog. Unless an import runs or the master data is
// held, Tick then still serves device events, menu buttons and the date before its busy test ends
// it.
void THobixMainForm_2934::EventTimerTimer() {
    FParts->FLoop->Tick();
}

void THobixMainForm_2934::TParts::CreateDataFolders() {
    // The window adapter comes first because TDataFolders keeps a reference to it; it must live as
    // long as FDataFolders is used.
    FDataFoldersWindow = std::make_unique<TDataFoldersWindow>(Form);
    FDataFolders = std::make_unique<TDataFolders>(*FDataFoldersWindow, *Settings);
}

bool THobixMainForm_2934::TParts::EnsureDataFolders() {
    return FDataFolders->EnsureDataFolders();
}

void THobixMainForm_2934::TParts::Halt() {
    HaltProgram();
}

// The branch list is filled from the table again, so that the own firm of the wizard shows.
void THobixMainForm_2934::TParts::RefreshBranchNames() {
    FBranchPage->ReloadBranches(*FDataProvider);
}

void THobixMainForm_2934::TParts::EnsureBranchExists() {
    FBranchPage->EnsureBranchExists();
}

bool THobixMainForm_2934::RunConfigWizard() {
    TestTrace("wizard");
    // Copied before the wizard runs, since the wizard can change the setting and the comparison
    // below needs the folder the loaded tables came from. With "D:\a" before and "E:\b" after, all
    // master data is reloaded; with the same path the branch names are enough.
    const std::string dataFolder = Settings->DataFolder1;
    const bool finished = ExecuteConfigWizard(this);
    if (finished) {
        // ResetLoop reads this value and arms the first-run wizard while it is false. A cancelled
        // wizard leaves it untouched, so an unconfigured program asks again after the next reset.
        RegWriteBool("Configured", true);
        ApplySettings(true);
        // The tables still hold the old folder's records; left there, later saves would mix both.
        if (Settings->DataFolder1 != dataFolder)
            FParts->ReloadMasterData();
        else
            FParts->RefreshBranchNames();
    }
    // Posted after a cancelled wizard as well. As a posted message it is handled when control is
    // back in the event loop, not inside this call.
    PostMessage(this, WM_ACTIVATE, WA_ACTIVE, 0);
    return finished;
}

void THobixMainForm_2934::TParts::PrintCardOverview(const std::string& driverKey, double readTime) {
    // The three callbacks are matched by position: show the panel with a caption, move the bar,
    // hide the panel. Swapping the order would break the progress display, and the captured window
    // must stay alive until the call returns.
    qelm::PrintCardOverview(&Form, driverKey, readTime,
                            {[this](const std::string& caption) { Form.ShowProgressPanel(caption); },
                             [this](int position) { FInitProgressBar->SetPosition(position); },
                             [this] { Form.HideProgressPanel(); }});
}

void THobixMainForm_2934::TParts::UpdateDueDatesCount() {
    // Without the qualification the name would find this parameterless member instead of the free
    // function that takes the status bar.
    qelm::UpdateDueDatesCount(*FStatusBar);
}

void THobixMainForm_2934::TParts::UpdateAnniversariesCount() {
    qelm::UpdateAnniversariesCount(*FStatusBar);
}

int THobixMainForm_2934::TParts::MainPage() {
    // The loop compares this index with 0 for the driver photo and 1 for the vehicle photo, so the
    // page order of the main notebook matters: moving a page would stop its photo from being
    // enlarged.
    return FNotebooks.Main->GetPageIndex();
}

std::string THobixMainForm_2934::TParts::ShownDriverKey() {
    // An empty key means that no driver is shown. The loop then keeps its reload request pending
    // and tries again on later ticks.
    return FDriverCaptionBar->GetDriverKey();
}

std::string THobixMainForm_2934::TParts::ShownVehicleKey() {
    // Handled like the driver key: while it is empty, a requested vehicle reload stays pending.
    return FVehicleCaptionBar->GetVehicleKey();
}

void THobixMainForm_2934::TParts::AssignNewRecordsToBranch() {
    // Taking the keys empties the loop's lists, so the same records are not offered twice. With
    // drivers "A" and "B" queued and no vehicle, the call returns both driver keys and an empty
    // vehicle list.
    const auto [drivers, vehicles] = FLoop->TakeNewRecords();
    bool toFirstBranch = FLoop->TakeFirstBranchAssignment();
    // Drivers and vehicles go over in one call, so the page can treat all new records of this tick
    // together.
    FBranchPage->AssignNewRecords(drivers, vehicles, toFirstBranch, Settings->ShowAskAssign);
}

} // namespace qelm
