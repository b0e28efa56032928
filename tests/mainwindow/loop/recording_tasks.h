/*
 * A test hands this set to a TMainLoop, sets fields to steer the loop, ticks it and then reads
 * Calls. Most overrides go through a helper: Record notes the call, Done also reports whether the
 * task could run, Pump also runs the WhilePumping hook, and Upkeep notes the call only on request.
 * Plain queries such as MainPage answer from a field and leave no trace. Where an argument is
 * recorded, it follows the name after a space, so tests compare the full string.
 */
#pragma once
// A task set for the main loop that records every call by name and answers from its fields.

#include "mainwindow/loop/main_loop.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qelm {

class TRecordingTasks : public TMainLoopTasks {
public:
    // In the order the calls were made. Nothing here empties it; a test clears it itself to count
    // only what follows, for instance after the start-up ticks.
    std::vector<std::string> Calls;
    // Calls that are too frequent to be interesting unless asked for.
    bool RecordUpkeep = false;
    int BranchRows = 1;
    bool DataFoldersOk = true;
    bool DriveMissing = false;
    bool BaseFolderChosen = true;
    bool DefaultDataFolder = false;
    bool SmartCardsAvailable = true;
    bool OutdatedHandled = false;
    // Dialog name to open state. A name that was never set reads as closed, and asking through
    // IsDialogOpen adds it with false, which does not affect IsAnyDialogOpen.
    std::map<std::string, bool> OpenDialogs;
    // Counts for IsAnyDialogOpen only; IsDialogOpen looks at the names in OpenDialogs alone.
    bool BoxesOpen = false;
    std::string DriverShown;
    std::string VehicleShown;
    bool RemTimesLive = false;
    int Page = 0;
    bool KeyDrivePresent = true;
    std::string KeyDriveFound;
    // Handed back for whichever reader is asked about; the reader's name shows up only in Calls.
    TCardArchiveResult ArchiveResult;
    // The import and rescan tasks find the window busy and ask to run later.
    bool TasksBusy = false;
    // Runs inside a task that pumps messages, as a modal dialog would.
    std::function<void()> WhilePumping;

    int Count(const std::string& call) const;

    void ProcessNextDeviceEvent(bool keyEventsAllowed) override;
    void ResetMenuButtons() override { Upkeep("ResetMenuButtons"); }
    void RefreshStatusBarDate(double) override { Upkeep("RefreshStatusBarDate"); }
    // The comma operator records first and then yields the field, which keeps an override with a
    // result to one statement.
    int ReloadCompanies() override { return Record("ReloadCompanies"), BranchRows; }
    bool EnsureDataFolders() override { return Record("EnsureDataFolders"), DataFoldersOk; }
    bool DataFolderDriveMissing() override { return DriveMissing; }
    // BaseFolderChosen is read after the hook has run, so WhilePumping can still change the
    // answer, as a user would inside the dialog.
    bool SelectBaseFolder() override { return Pump("SelectBaseFolder"), BaseFolderChosen; }
    void Halt() override { Record("Halt"); }
    void SetMonitoredFolders() override { Record("SetMonitoredFolders"); }
    bool DataFolderIsDefault() override { return DefaultDataFolder; }
    bool RunConfigWizard() override { return Pump("RunConfigWizard"), true; }
    void EnsureBranchExists() override { Record("EnsureBranchExists"); }
    void MailPendingFiles() override { Record("MailPendingFiles"); }
    void UploadPendingFiles() override { Record("UploadPendingFiles"); }
    // Only the key is recorded; the number is dropped and cannot be checked through Calls.
    void PrintCardOverview(const std::string& key, double) override {
        Record("PrintCardOverview " + key);
    }
    void BeginMasterListsReload() override { Record("BeginMasterListsReload"); }
    void LoadAll() override { Record("LoadAll"); }
    void EndMasterListsReload() override { Record("EndMasterListsReload"); }
    void RouteProviderChangeEvents() override {}
    void StartBackupCopies() override { Record("StartBackupCopies"); }
    void UpdateAnniversariesCount() override { Record("UpdateAnniversariesCount"); }
    void UpdateDueDatesCount() override { Record("UpdateDueDatesCount"); }
    // This reminder pumps messages and so runs WhilePumping; the vehicle reminder below only
    // records.
    bool ShowCardDownloadReminder() override { return Pump("ShowCardDownloadReminder"), true; }
    bool ShowVehicleDownloadReminder() override { return Record("ShowVehicleDownloadReminder"), true; }
    void ShowLicenseCheckReminder() override { Record("ShowLicenseCheckReminder"); }
    bool HandleOutdatedFiles(int, bool) override { return Record("HandleOutdatedFiles"), OutdatedHandled; }
    void ClearAllData() override { Record("ClearAllData"); }
    bool SmartCardServiceAvailable() override { return SmartCardsAvailable; }
    void ShowSmartCardWarning() override { Record("ShowSmartCardWarning"); }
    int MainPage() override { return Page; }
    bool CursorOverDriverPhoto() override { return true; }
    bool CursorOverVehiclePhoto() override { return true; }
    void ShowEnlargedPhoto() override { Record("ShowEnlargedPhoto"); }
    bool IsDialogOpen(const std::string& name) override { return OpenDialogs[name]; }
    void RefreshDriverMessages() override { Record("RefreshDriverMessages"); }
    std::string ShownDriverKey() override { return DriverShown; }
    std::string ShownVehicleKey() override { return VehicleShown; }
    void ReloadDriverDetails(const std::string& key) override { Record("ReloadDriverDetails " + key); }
    void ReloadVehicleDetails(const std::string& key) override { Record("ReloadVehicleDetails " + key); }
    void ResetDriverViews() override { Record("ResetDriverViews"); }
    void ResetVehicleViews() override { Record("ResetVehicleViews"); }
    void AssignNewRecordsToBranch() override { Record("AssignNewRecordsToBranch"); }
    void CheckForUpdate() override { Record("CheckForUpdate"); }
    void ImportHandedOverFiles(const std::vector<std::string>& files) override {
        // Each name brings its own leading space: files "a" and "b" give "ImportHandedOverFiles a
        // b", and an empty list gives the bare name.
        std::string names;
        for (const std::string& file : files)
            names += " " + file;
        Record("ImportHandedOverFiles" + names);
    }
    // The import and rescan tasks return false while TasksBusy is set. The attempt is recorded
    // even then, so a task that is tried again appears once per attempt.
    bool ImportFolder1Task() override { return Done("ImportFolder1Task"); }
    bool ImportFolder2Task() override { return Done("ImportFolder2Task"); }
    bool ImportRemoteDownloadFolder() override { return Done("ImportRemoteDownloadFolder"); }
    bool RescanCardFilesTask(const std::string& key) override { return Done("RescanCardFilesTask " + key); }
    bool RescanVuFilesTask() override { return Done("RescanVuFilesTask"); }
    // Fixed answers, unrecorded: both import folders exist and neither refresh reports anything. A
    // test that needs something else has to override them.
    bool RefreshImportFolder() override { return false; }
    bool RefreshImportFolder2() override { return false; }
    bool ImportFolderExists() override { return true; }
    bool ImportFolder2Exists() override { return true; }
    void ReadLicenseCheckResults() override { Record("ReadLicenseCheckResults"); }
    void StartRemoteDownload(const std::string& server, int) override {
        Record("StartRemoteDownload " + server);
    }
    std::string KeyDrive() override { return KeyDriveFound; }
    void ScanKeys() override { Record("ScanKeys"); }
    bool DrivePresent(const std::string&) override { return KeyDrivePresent; }
    void KeyDriveGone(const std::string& drive) override { Record("KeyDriveGone " + drive); }
    void HideIdleActivityHint() override {}
    void CloseAllDialogs(bool withBoxes) override;
    bool IsAnyDialogOpen() override;
    void ProcessMessages() override { Pump("ProcessMessages"); }
    TCardArchiveResult ArchiveInsertedCard(const std::string& reader) override {
        Record("ArchiveInsertedCard " + reader);
        return ArchiveResult;
    }
    bool RemainingTimesLive() override { return RemTimesLive; }
    void RecalcRemainingTimes() override { Record("RecalcRemainingTimes"); }

private:
    // Private, so a derived task set records by calling the base override first, as
    // TReloadingTasks does in its LoadAll.
    void Record(const std::string& call) { Calls.push_back(call); }
    // True means the task is finished, false that it wants to run later.
    bool Done(const std::string& call) {
        Record(call);
        return !TasksBusy;
    }
    // With RecordUpkeep off these calls vanish, so a test comparing the whole of Calls need not
    // list them for each tick.
    void Upkeep(const std::string& call);
    void Pump(const std::string& call);
};

} // namespace qelm
