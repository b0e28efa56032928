#pragma once
// What the main loop calls: the main window implements it; tests record the calls. Each operation
// does the whole of one step the loop decides on, including the list updates around it.

#include "mainwindow/card_archiving/card_archive_result.h"

#include <string>
#include <vector>

namespace qelm {

class TMainLoopTasks {
public:
    virtual ~TMainLoopTasks() = default;

    virtual void ProcessNextDeviceEvent(bool keyEventsAllowed) = 0;
    virtual void ResetMenuButtons() = 0;
    // Repaints the status bar when the day of now differs from that of its last paint.
    virtual void RefreshStatusBarDate(double now) = 0;

    // Empties the branch lists, reloads the branches and selects row 0; the number of branch rows.
    virtual int ReloadCompanies() = 0;
    virtual bool EnsureDataFolders() = 0;
    // The data folder lies on a drive path whose drive is gone.
    virtual bool DataFolderDriveMissing() = 0;
    // Asks for another data folder; true when one was chosen and stored.
    virtual bool SelectBaseFolder() = 0;
    virtual void Halt() = 0;
    virtual void SetMonitoredFolders() = 0;
    virtual bool DataFolderIsDefault() = 0;
    virtual bool RunConfigWizard() = 0;
    virtual void EnsureBranchExists() = 0;

    virtual void MailPendingFiles() = 0;
    virtual void UploadPendingFiles() = 0;
    // The summary of a just-archived card as at the card's read time.
    virtual void PrintCardOverview(const std::string& driverKey, double readTime) = 0;

    // Around TXeltDataProvider.LoadAll: the four master lists emptied inside BeginUpdate, then
    // EndUpdate, row 0 selected in each list and the no-data panel updated.
    virtual void BeginMasterListsReload() = 0;
    virtual void LoadAll() = 0;
    virtual void EndMasterListsReload() = 0;
    virtual void RouteProviderChangeEvents() = 0;
    virtual void StartBackupCopies() = 0;
    virtual void UpdateAnniversariesCount() = 0;
    virtual void UpdateDueDatesCount() = 0;
    virtual bool ShowCardDownloadReminder() = 0;
    virtual bool ShowVehicleDownloadReminder() = 0;
    virtual void ShowLicenseCheckReminder() = 0;
    virtual bool HandleOutdatedFiles(int mode, bool selfEmployedDriver) = 0;
    virtual void ClearAllData() = 0;
    virtual bool SmartCardServiceAvailable() = 0;
    virtual void ShowSmartCardWarning() = 0;

    virtual int MainPage() = 0;
    virtual bool CursorOverDriverPhoto() = 0;
    virtual bool CursorOverVehiclePhoto() = 0;
    virtual void ShowEnlargedPhoto() = 0;
    virtual bool IsDialogOpen(const std::string& className) = 0;
    virtual void RefreshDriverMessages() = 0;
    // The key of the record the details caption bar shows; empty when none.
    virtual std::string ShownDriverKey() = 0;
    virtual std::string ShownVehicleKey() = 0;
    // Drops the record's cached day model and shows it again.
    virtual void ReloadDriverDetails(const std::string& key) = 0;
    virtual void ReloadVehicleDetails(const std::string& key) = 0;
    // Empties the views and the cache and shows the selected record again.
    virtual void ResetDriverViews() = 0;
    virtual void ResetVehicleViews() = 0;

    virtual void AssignNewRecordsToBranch() = 0;
    virtual void CheckForUpdate() = 0;
    // The files handed over that still exist go through the import window.
    virtual void ImportHandedOverFiles(const std::vector<std::string>& files) = 0;
    // The folder tasks: false while the window is busy, so the loop tries again in ten ticks.
    virtual bool ImportFolder1Task() = 0;
    virtual bool ImportFolder2Task() = 0;
    virtual bool ImportRemoteDownloadFolder() = 0;
    // The card-file rescan, the re-sort of the active drivers and the jump to driverKey.
    virtual bool RescanCardFilesTask(const std::string& driverKey) = 0;
    virtual bool RescanVuFilesTask() = 0;
    virtual bool RefreshImportFolder() = 0;
    virtual bool RefreshImportFolder2() = 0;
    virtual bool ImportFolderExists() = 0;
    virtual bool ImportFolder2Exists() = 0;
    virtual void ReadLicenseCheckResults() = 0;
    virtual void StartRemoteDownload(const std::string& server, int port) = 0;
    // The drive of the download key found; empty when none.
    virtual std::string KeyDrive() = 0;
    virtual void ScanKeys() = 0;
    virtual bool DrivePresent(const std::string& drive) = 0;
    virtual void KeyDriveGone(const std::string& drive) = 0;
    // Hides the activity hint when it shows and the cursor is over none of the views it belongs to.
    virtual void HideIdleActivityHint() = 0;
    virtual void CloseAllDialogs(bool withBoxes) = 0;
    virtual bool IsAnyDialogOpen() = 0;
    virtual void ProcessMessages() = 0;
    // Archives the card and shows its driver; the loop applies the rest of the result.
    virtual TCardArchiveResult ArchiveInsertedCard(const std::string& reader) = 0;
    // The remaining-times page is in front and "calculate for now" is ticked.
    virtual bool RemainingTimesLive() = 0;
    virtual void RecalcRemainingTimes() = 0;
};

} // namespace qelm
