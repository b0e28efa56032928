#pragma once
// The state of the main window's main loop and the decision of each 100 ms tick: at most one
// device event, the menu and status-bar upkeep, then at most one deferred task. Other code asks
// for tasks through the named requests; the loop keeps their flags, countdowns and queues, decides
// when each runs and calls it through TMainLoopTasks.
// The tick count and the clock are injected, so a test drives the loop with a fake clock.

#include "mainwindow/loop/main_loop_tasks.h"
#include "mainwindow/sending/send_queue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qelm {

class TXeltDataProvider;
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
    std::int64_t DriverPhotoHoverTick = 0;
    bool VehiclePhotoHoverPending = false;
    std::int64_t VehiclePhotoHoverTick = 0;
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
    std::int64_t FImportDueTick = 0;

    int ImportFolder1Countdown = 1;
    int ImportFolder2Countdown = 1;
    int FDriverRescanCountdown = -1;
    int VuFilesRescanCountdown = -1;
    int ImportFoldersCheckCountdown = 0;
    int LicenseCheckResultsCountdown = 0;
    int RemoteFolderImportCountdown = 1;
    std::int64_t LastImportFolder1Tick = 0;
    std::int64_t LastImportFolder2Tick = 0;
    std::string FDriverToSelect;

    std::int64_t LastRemoteDownloadTick = 0;
    bool RemoteDownloadRunning = false;
    std::int64_t LastKeyPollTick = 0;

    std::string FRemTimesStamp;
};

// "yyyymmddhhnn" of a date-time.
std::string MinuteStamp(double dateTime);

class TMainLoop {
public:
    // The waiting sends start from `sending` when nothing holds it.
    TMainLoop(TMainLoopTasks& tasks, const TZeqAppSettings& settings, TSendQueue& sending,
              std::function<std::int64_t()> tickCount, std::function<double()> now);

    // The state a freshly built main window starts with: the loading tasks armed, the first run
    // pending without "Configured", the import countdowns by whether their folders exist.
    void Reset(bool configured, bool importFolderExists, bool importFolder2Exists, bool remoteFolderExists);
    // The first activation: key events allowed, the hand-over armed, the licence results read soon.
    void FirstActivation(const std::string& startArgument);
    // A path handed over by a second start, imported 2000 ms after it arrived; the milliseconds
    // until then.
    std::uint32_t QueueImportFile(const std::string& path);
    // The driver card waiting connected on that reader is archived once no dialog is open.
    void RequestCardArchive(const std::string& reader);
    // The data folder is checked on the next tick, before anything else runs.
    void RequestDataFolderCheck() { FState.DataFolderCheckPending = true; }

    // What other code asks of the loop; the loop decides when it runs.
    // The branches and the master lists are read again from the archive.
    void RequestMasterDataReload();
    void RequestFirstBranch();
    void RequestUpdateCheck();
    void RequestOutdatedCheck();
    void RequestAnniversariesRecount();
    void RequestDueDatesRecount();
    // The provider's changes of anniversaries and due dates ask for their recounts.
    void ListenToRecountChanges(TXeltDataProvider& provider);
    // The shown record's details are read again; a cancel drops a reload not run yet.
    void RequestDriverReload();
    void RequestVehicleReload();
    void CancelDriverReload();
    // The views are emptied and the selected records shown again.
    void RequestViewsReset(bool drivers, bool vehicles);
    // The cursor entered (or left) the caption bar's photo: the large one shows after a while.
    void RequestPhotoHover(bool driver, bool entered);
    void RequestLicenceResults();
    // The watched import folder (1 or 2) is imported soon, unless its import is armed already.
    void RequestFolderImport(int folder);
    // The card folder is rescanned on the next tick and the driver then selected.
    void RequestDriverRescan(const std::string& driverKey);
    // An import scanned the archive folders itself: the rescans its files armed are moot.
    void CancelArchiveRescans();
    // A record new to the archive waits for the branch question; `once` adds a key only once.
    void QueueNewDriver(const std::string& key, bool once);
    void QueueNewVehicle(const std::string& key, bool once);
    // The keys queued so far, taken out of the queue.
    std::pair<std::vector<std::string>, std::vector<std::string>> TakeNewRecords();
    // The end of a load: without the first-branch assignment the records met are not new.
    void LoadFinished();
    // Whether the new records go to the first branch, as right after the first-run wizard; once.
    bool TakeFirstBranchAssignment() { return std::exchange(FState.FAssignToFirstBranch, false); }
    void RemainingTimesRecalculated();
    // The window closes: nothing queued is done any more.
    void DropQueuedWork();

    // No tick runs while it lives, as for the time of an import through the import window; nor
    // while a run holds the master data (TMasterDataHold).
    class THoldTicks {
    public:
        explicit THoldTicks(TMainLoop& loop) : FLoop(loop) { FLoop.FState.ImportRunning = true; }
        ~THoldTicks() { FLoop.FState.ImportRunning = false; }
        THoldTicks(const THoldTicks&) = delete;
        THoldTicks& operator=(const THoldTicks&) = delete;

    private:
        TMainLoop& FLoop;
    };

    void Tick();

    void WMMessageFilesChanged(std::intptr_t wParam);
    void WMScheduleTask(std::intptr_t wParam);
    void WMRemoteDownloadDone(std::intptr_t wParam, std::intptr_t lParam);

    const TMainLoopState& State() const { return FState; }
    const std::vector<std::string>& PendingImportFiles() const { return FState.FPendingImportFiles; }
    std::int64_t ImportDueTick() const { return FState.FImportDueTick; }
    // Tests arm and inspect single steps through it; program code goes through the requests.
    TMainLoopState& StateForTests() { return FState; }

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
    bool RunPhotoHover(bool& pending, std::int64_t since, int page, bool driver);
    bool RunDetailReloads();
    void RunTail();
    bool RunImportCountdown(int& countdown, std::int64_t& lastTick, bool (TMainLoopTasks::*task)());
    bool RunSyncCountdown(int& countdown, bool tickEndsAfterTask, const std::function<bool()>& task);
    void CheckImportFolders();
    void StartRemoteDownloadWhenDue();
    void PollDownloadKey();
    void RunArchiveTask();
    void ApplyCardArchive(const TCardArchiveResult& card);
    void RecalcRemainingTimesOnNewMinute();

    TMainLoopTasks& FTasks;
    const TZeqAppSettings& FSettings;
    TSendQueue& FSendQueue;
    std::function<std::int64_t()> FTickCount;
    std::function<double()> FNow;
    TMainLoopState FState;
};

} // namespace qelm
