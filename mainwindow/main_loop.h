#pragma once
// The state of the main window's main loop and the decision of each 100 ms tick: at most one
// device event, the menu and status-bar upkeep, then at most one deferred task. Tasks are flags,
// countdowns and queued lists that other code sets; the loop calls them through TMainLoopTasks.
// The tick count and the clock are injected, so a test drives the loop with a fake clock.

#include "mainwindow/main_loop_tasks.h"
#include "mainwindow/send_queue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qelm {

class TZeqAppSettings;

// Countdowns are idle at -1; tick values are unsigned 32-bit milliseconds.
struct TMainLoopState {
    bool MainLoopBusy = false;
    bool DeviceEventsEnabled = true;
    bool KeyEventsAllowed = false;
    bool ImportRunning = false;

    bool BranchListReloadPending = false;
    bool FirstRunConfigPending = false;
    bool FirstBranchPending = false;
    bool FPrintOverviewPending = false;
    std::string FPrintOverviewDriver;
    double FPrintOverviewReadTime = 0;
    bool MasterListsReloadPending = false;
    bool AnniversariesRecountPending = false;
    bool DueDatesRecountPending = false;
    bool RemindersPending = false;
    bool OutdatedCheckPending = false;
    bool SmartCardCheckPending = true;
    // Armed at start, so no list loads from an empty default archive while the drive is gone.
    bool DataFolderCheckPending = true;
    bool DriverPhotoHoverPending = false;
    std::uint32_t DriverPhotoHoverTick = 0;
    bool VehiclePhotoHoverPending = false;
    std::uint32_t VehiclePhotoHoverTick = 0;
    bool MessagesRefreshPending = false;
    bool FReloadDriverPending = false;
    bool FReloadVehiclePending = false;
    bool DriverViewsResetPending = false;
    bool VehicleViewsResetPending = false;
    bool UpdateCheckPending = false;
    bool FArchivePending = false;
    std::string FCardReader;

    bool FirstLoadPending = true;
    bool FAssignToFirstBranch = false;
    bool ListsLoaded = false;
    std::vector<std::string> FNewDriverKeys;
    std::vector<std::string> FNewVehicleKeys;
    std::vector<std::string> FPendingImportFiles;
    bool HandOverEnabled = false;
    std::uint32_t FImportDueTick = 0;

    int ImportFolder1Countdown = 1;
    int ImportFolder2Countdown = 1;
    int FDriverRescanCountdown = -1;
    int VuFilesRescanCountdown = -1;
    int ImportFoldersCheckCountdown = 0;
    int LicenseCheckResultsCountdown = 0;
    int RemoteFolderImportCountdown = 1;
    std::uint32_t LastImportFolder1Tick = 0;
    std::uint32_t LastImportFolder2Tick = 0;
    std::string FDriverToSelect;

    std::uint32_t LastRemoteDownloadTick = 0;
    bool RemoteDownloadRunning = false;
    std::uint32_t LastKeyPollTick = 0;

    std::string FRemTimesStamp;
};

// "yyyymmddhhnn" of a date-time.
std::string MinuteStamp(double dateTime);

class TMainLoop {
public:
    // The waiting sends start from `sending` when nothing holds it.
    TMainLoop(TMainLoopTasks& tasks, const TZeqAppSettings& settings, TSendQueue& sending,
              std::function<std::uint32_t()> tickCount, std::function<double()> now);

    // The state a freshly built main window starts with: the loading tasks armed, the first run
    // pending without "Configured", the import countdowns by whether their folders exist.
    void Reset(bool configured, bool importFolderExists, bool importFolder2Exists, bool remoteFolderExists);
    // The first activation: key events allowed, the hand-over armed, the licence results read soon.
    void FirstActivation(const std::string& startArgument);
    // A path handed over by a second start, imported 2000 ms after it arrived.
    void QueueImportFile(const std::string& path);
    // The driver card waiting connected on that reader is archived once no dialog is open.
    void RequestCardArchive(const std::string& reader);
    // The data folder is checked on the next tick, before anything else runs.
    void RequestDataFolderCheck() { FState.DataFolderCheckPending = true; }

    void Tick();

    void WMMessageFilesChanged(std::intptr_t wParam);
    void WMScheduleTask(std::intptr_t wParam);
    void WMRemoteDownloadDone(std::intptr_t wParam, std::intptr_t lParam);

    TMainLoopState& State() { return FState; }
    const TMainLoopState& State() const { return FState; }

private:
    bool RunDataFolderCheck();
    bool EnsureDataFolders();
    bool RunFirstTasks();
    void RunSendingTasks();
    bool RunListTasks();
    void ReloadMasterLists();
    void RunRecounts();
    void RunReminders();
    bool RunOutdatedCheck();
    bool RunPhotoHover(bool& pending, std::uint32_t since, int page, bool driver);
    bool RunDetailReloads();
    void RunTail();
    bool RunImportCountdown(int& countdown, std::uint32_t& lastTick, void (TMainLoopTasks::*task)());
    bool RunSyncCountdown(int& countdown, bool tickEndsAfterTask, const std::function<void()>& task);
    void CheckImportFolders();
    void StartRemoteDownloadWhenDue();
    void PollDownloadKey();
    void RunArchiveTask();
    void ApplyCardArchive(const TCardArchiveResult& card);
    void RecalcRemainingTimesOnNewMinute();

    TMainLoopTasks& FTasks;
    const TZeqAppSettings& FSettings;
    TSendQueue& FSendQueue;
    std::function<std::uint32_t()> FTickCount;
    std::function<double()> FNow;
    TMainLoopState FState;
};

} // namespace qelm
