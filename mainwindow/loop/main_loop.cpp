/*
 * Turns timer ticks into ordered steps of work. Requests and worker messages set flags, countdowns
 * and key lists in FState; Tick reads them in a fixed order and calls the matching methods of
 * FTasks, so callers do not run slow or dialog-opening work themselves. Many steps end the tick
 * and leave what follows for a later one. MainLoopBusy keeps a nested tick out of the tasks, and
 * Reset rebuilds the whole state.
 */
#include "mainwindow/loop/main_loop.h"

#include "archive/data_provider.h"
#include "archive/master_data_hold.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"

#include <algorithm>
#include <utility>

namespace qelm {

namespace {

// Runs its action when the scope ends, also when a task raised.
template <class TAction> class TFinally {
public:
    explicit TFinally(TAction action) : FAction(std::move(action)) {}
    // Destructors are noexcept by default, so an action that raises here would terminate the
    // program.
    ~TFinally() { FAction(); }
    // A copy would run the action a second time, for instance releasing the busy flag too early.
    TFinally(const TFinally&) = delete;
    TFinally& operator=(const TFinally&) = delete;

private:
    TAction FAction;
};

// WM_SCHEDULETASK's kinds: the countdown each arms and its ticks.
struct TScheduledTask {
    // A pointer to member lets the constant table name a countdown without an object;
    // WMScheduleTask applies it to FState.
    int TMainLoopState::*Countdown;
    int Ticks;
};

// The position in this table is the message's wParam, so the order is part of the agreement with
// the senders: 3 arms ImportFoldersCheckCountdown with 5 ticks, 5 arms RemoteFolderImportCountdown
// with 100. New kinds belong at the end.
constexpr TScheduledTask ScheduledTasks[] = {
    {&TMainLoopState::FDriverRescanCountdown, 20},       {&TMainLoopState::VuFilesRescanCountdown, 20},
    {&TMainLoopState::ImportFolder1Countdown, 20},       {&TMainLoopState::ImportFoldersCheckCountdown, 5},
    {&TMainLoopState::LicenseCheckResultsCountdown, 10}, {&TMainLoopState::RemoteFolderImportCountdown, 100},
    {&TMainLoopState::ImportFolder2Countdown, 20},
};

constexpr const char* SynchronizeFormClass = "TSynchronizeForm";
// A task that found the window busy runs again after this many ticks.
constexpr int BusyRetryTicks = 10;

// With once set, a key already in the list is not added again; otherwise duplicates are kept.
void AppendKey(std::vector<std::string>& keys, const std::string& key, bool once) {
    if (!once || std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // A first character was found, so the search from the end succeeds too. For "  srv " first is
    // 2 and the last is 4, which gives a length of 3.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

// Leaves the seconds out, so two stamps are equal within one calendar minute: 14:07:10 and
// 14:07:50 match, 14:08:00 differs.
std::string MinuteStamp(double dateTime) {
    return FormatDateTime("yyyymmddhhnn", dateTime);
}

// Both clocks are passed in: tickCount gives the milliseconds for delays and spacings, now the
// calendar time for the date and the minute stamp.
TMainLoop::TMainLoop(TMainLoopTasks& tasks, const TZeqAppSettings& settings, TSendQueue& sending,
                     std::function<std::int64_t()> tickCount, std::function<double()> now)
    : FTasks(tasks), FSettings(settings), FSendQueue(sending), FTickCount(std::move(tickCount)),
      FNow(std::move(now)) {}

void TMainLoop::Reset(bool configured, bool importFolderExists, bool importFolder2Exists,
                      bool remoteFolderExists) {
    // Replaces every flag, countdown and key list at once, so requests made before the reset are
    // lost. The send queue is kept outside FState and has to be cleared separately below.
    FState = TMainLoopState();
    FSendQueue.Clear();
    FSendQueue.EndSending();
    FState.FirstRunConfigPending = !configured;
    FState.BranchListReloadPending = true;
    FState.MasterListsReloadPending = true;
    // An import countdown of a missing folder would collect whatever the working folder holds.
    FState.ImportFolder1Countdown = importFolderExists ? 1 : -1;
    FState.ImportFolder2Countdown = importFolder2Exists ? 1 : -1;
    FState.RemoteFolderImportCountdown = remoteFolderExists ? 1 : -1;
    // Starting from the present minute keeps the first ticks from recalculating; that waits for
    // the next change of minute.
    FState.FRemTimesStamp = MinuteStamp(FNow());
}

void TMainLoop::FirstActivation(const std::string& startArgument) {
    FState.LicenseCheckResultsCountdown = 10;
    FState.KeyEventsAllowed = true;
    if (!startArgument.empty())
        QueueImportFile(startArgument);
    // Files queued earlier, such as the start argument above, just collect; RunTail imports them
    // once this flag is set and their delay has passed.
    FState.HandOverEnabled = true;
}

std::uint32_t TMainLoop::QueueImportFile(const std::string& path) {
    constexpr std::uint32_t handOverDelay = 2000;
    FState.FPendingImportFiles.push_back(path);
    // Each further file moves the due time of the whole list, so files handed over in quick
    // succession are imported in one run. Paths queued at ticks 1000 and 1500 both wait for the
    // first suitable tick after 3500.
    FState.FImportDueTick = FTickCount() + handOverDelay;
    return handOverDelay;
}

void TMainLoop::RequestCardArchive(const std::string& reader) {
    // One reader is remembered: a second request before the archive task runs replaces the first.
    FState.FCardReader = reader;
    FState.FArchivePending = true;
}

void TMainLoop::RequestMasterDataReload() {
    // The branch list is reloaded on an earlier tick than the master lists, because RunFirstTasks
    // ends the tick after it.
    FState.BranchListReloadPending = true;
    FState.MasterListsReloadPending = true;
}

void TMainLoop::RequestFirstBranch() {
    FState.FirstBranchPending = true;
}

void TMainLoop::RequestUpdateCheck() {
    FState.UpdateCheckPending = true;
}

void TMainLoop::RequestOutdatedCheck() {
    FState.OutdatedCheckPending = true;
}

void TMainLoop::RequestAnniversariesRecount() {
    FState.AnniversariesRecountPending = true;
}

void TMainLoop::RequestDueDatesRecount() {
    FState.DueDatesRecountPending = true;
}

void TMainLoop::ListenToRecountChanges(TXeltDataProvider& provider) {
    // The handlers just set a flag, so a burst of changes costs one recount on a later tick. They
    // capture this loop, which must live as long as the provider can call them.
    provider.OnAnniversariesChanged = [this](TXeltDataProvider&) { RequestAnniversariesRecount(); };
    provider.OnDueDatesChanged = [this](TXeltDataProvider&) { RequestDueDatesRecount(); };
}

void TMainLoop::RequestDriverReload() {
    FState.FReloadDriverPending = true;
}

void TMainLoop::RequestVehicleReload() {
    FState.FReloadVehiclePending = true;
}

void TMainLoop::CancelDriverReload() {
    FState.FReloadDriverPending = false;
}

void TMainLoop::RequestViewsReset(bool drivers, bool vehicles) {
    // The flags are or-ed in, so a call for the vehicles alone does not cancel a reset already
    // requested for the drivers.
    FState.DriverViewsResetPending |= drivers;
    FState.VehicleViewsResetPending |= vehicles;
}

// Leaving the photo clears the request; entering sets it and restarts the waiting time that
// RunPhotoHover measures.
void TMainLoop::RequestPhotoHover(bool driver, bool entered) {
    (driver ? FState.DriverPhotoHoverPending : FState.VehiclePhotoHoverPending) = entered;
    if (entered)
        (driver ? FState.DriverPhotoHoverTick : FState.VehiclePhotoHoverTick) = FTickCount();
}

void TMainLoop::RequestLicenceResults() {
    FState.LicenseCheckResultsCountdown = 10;
}

void TMainLoop::RequestFolderImport(int folder) {
    // Any number other than 2 selects the first folder. A countdown already running is kept: -1
    // becomes 1, while a retry with 10 ticks left stays at 10.
    int& countdown = folder == 2 ? FState.ImportFolder2Countdown : FState.ImportFolder1Countdown;
    if (countdown < 0)
        countdown = 1;
}

void TMainLoop::RequestDriverRescan(const std::string& driverKey) {
    FState.FDriverRescanCountdown = 1;
    FState.FDriverToSelect = driverKey;
}

void TMainLoop::CancelArchiveRescans() {
    FState.FDriverRescanCountdown = FState.VuFilesRescanCountdown = -1;
}

void TMainLoop::QueueNewDriver(const std::string& key, bool once) {
    AppendKey(FState.FNewDriverKeys, key, once);
}

void TMainLoop::QueueNewVehicle(const std::string& key, bool once) {
    AppendKey(FState.FNewVehicleKeys, key, once);
}

std::pair<std::vector<std::string>, std::vector<std::string>> TMainLoop::TakeNewRecords() {
    // The exchange hands the keys over and leaves empty lists behind, so each queued key is taken
    // once.
    return {std::exchange(FState.FNewDriverKeys, {}), std::exchange(FState.FNewVehicleKeys, {})};
}

void TMainLoop::LoadFinished() {
    // Keys queued up to the end of a load are dropped here, so that RunTail does not offer loaded
    // records for assignment. They stay when records are to go to the first branch.
    if (!FState.FAssignToFirstBranch)
        TakeNewRecords();
}

void TMainLoop::RemainingTimesRecalculated() {
    // A recalculation done elsewhere counts for this minute, so the loop does not repeat it before
    // the next one.
    FState.FRemTimesStamp = MinuteStamp(FNow());
}

void TMainLoop::DropQueuedWork() {
    FState.FPendingImportFiles.clear();
    // A due tick of 0 means that no import is scheduled, which is what RunTail tests.
    FState.FImportDueTick = 0;
    TakeNewRecords();
}

void TMainLoop::WMMessageFilesChanged(std::intptr_t wParam) {
    if (wParam != 0)
        FState.MessagesRefreshPending = true;
}

void TMainLoop::WMScheduleTask(std::intptr_t wParam) {
    // The index comes from a message, and a value outside the table would read past it. With seven
    // entries, 6 is the last one accepted and 7 is ignored.
    if (wParam < 0 || wParam >= static_cast<std::intptr_t>(std::size(ScheduledTasks)))
        return;
    const TScheduledTask& task = ScheduledTasks[wParam];
    // A repeated message starts the countdown anew, so a burst of folder changes leads to one run
    // after the last of them.
    FState.*task.Countdown = task.Ticks;
}

void TMainLoop::WMRemoteDownloadDone(std::intptr_t wParam, std::intptr_t lParam) {
    FState.RemoteDownloadRunning = false;
    // With a sum above 0 the folder import is due on the next tick that reaches it; otherwise just
    // the running flag is cleared.
    if (wParam + lParam > 0)
        FState.RemoteFolderImportCountdown = 1;
}

void TMainLoop::Tick() {
    // While an import runs or the master data is held, not even device events are taken.
    if (FState.ImportRunning || TMasterDataHold::Held())
        return;
    // Device events, menu buttons and the date come before the busy test, so they are served even
    // when this tick arrives inside a task that shows a dialog.
    if (FState.DeviceEventsEnabled)
        FTasks.ProcessNextDeviceEvent(FState.KeyEventsAllowed);
    FTasks.ResetMenuButtons();
    FTasks.RefreshStatusBarDate(FNow());
    if (FState.MainLoopBusy)
        return;
    FState.MainLoopBusy = true;
    // Releases the flag on each early return and also when a task raises; a flag left set would
    // stop all later tasks.
    TFinally release([this] { FState.MainLoopBusy = false; });
    if (RunFirstTasks())
        return;
    RunSendingTasks();
    if (RunListTasks())
        return;
    RunTail();
}

// True when the drive of the data folder is gone: nothing else runs on this tick. A chosen folder
// is checked again on the next tick; no choice ends the program.
bool TMainLoop::RunDataFolderCheck() {
    // Cleared before the dialog opens, because the choice below may set it again for the next
    // tick.
    FState.DataFolderCheckPending = false;
    if (!FTasks.DataFolderDriveMissing())
        return false;
    // SelectBaseFolder also answers true while its dialog is already open, so a nested question
    // cannot end the program.
    if (FTasks.SelectBaseFolder())
        FState.DataFolderCheckPending = true;
    else
        FTasks.Halt();
    return true;
}

// The check comes first, so a drive gone since the start is asked for instead of the archive
// silently moving to the default folder.
bool TMainLoop::EnsureDataFolders() {
    if (FTasks.DataFolderDriveMissing()) {
        // The folder question is not asked here, in the middle of a reload, but by RunFirstTasks
        // on a later tick.
        FState.DataFolderCheckPending = true;
        return false;
    }
    return FTasks.EnsureDataFolders();
}

bool TMainLoop::RunFirstTasks() {
    // A reload never reads a gone drive: the folder is asked for first and the reload waits.
    const bool reloadPending = FState.BranchListReloadPending || FState.MasterListsReloadPending;
    if ((FState.DataFolderCheckPending || reloadPending) && RunDataFolderCheck())
        return true;
    if (FState.BranchListReloadPending) {
        // Cleared before the call, so a reload requested while this one runs is kept for a later
        // tick.
        FState.BranchListReloadPending = false;
        if (FTasks.ReloadCompanies() > 0) {
            if (EnsureDataFolders())
                FTasks.SetMonitoredFolders();
        } else if (FTasks.DataFolderIsDefault()) {
            // Taken up on a later tick, after the first-run wizard if that is pending, as the
            // wizard stands ahead of it below.
            FState.FirstBranchPending = true;
        }
        return true;
    }
    if (FState.FirstRunConfigPending) {
        FState.FirstRunConfigPending = false;
        FTasks.RunConfigWizard();
        // Set whatever the wizard returned. LoadFinished then keeps the keys of loaded records, so
        // they can be assigned to the first branch.
        FState.FAssignToFirstBranch = true;
        return true;
    }
    if (FState.FirstBranchPending) {
        FState.FirstBranchPending = false;
        FTasks.EnsureBranchExists();
        return true;
    }
    return false;
}

// None of these steps ends the tick. Mail and upload run when the queue grants a start, and a
// print request with an empty driver key is dropped.
void TMainLoop::RunSendingTasks() {
    if (FSendQueue.StartMail())
        FTasks.MailPendingFiles();
    if (FSendQueue.StartUpload())
        FTasks.UploadPendingFiles();
    if (FState.FPrintOverviewPending) {
        FState.FPrintOverviewPending = false;
        if (!FState.FPrintOverviewDriver.empty())
            FTasks.PrintCardOverview(FState.FPrintOverviewDriver, FState.FPrintOverviewReadTime);
        FState.FPrintOverviewReadTime = 0;
        FState.FPrintOverviewDriver.clear();
    }
}

// True when a task ran and the tick ends.
bool TMainLoop::RunListTasks() {
    if (FState.MasterListsReloadPending) {
        ReloadMasterLists();
        return true;
    }
    // Recounts come after the reload branch, so they work on loaded lists, and they let the tick
    // go on.
    RunRecounts();
    if (FState.RemindersPending) {
        RunReminders();
        return true;
    }
    if (FState.OutdatedCheckPending)
        return RunOutdatedCheck();
    if (FState.SmartCardCheckPending) {
        FState.SmartCardCheckPending = false;
        if (!FTasks.SmartCardServiceAvailable())
            FTasks.ShowSmartCardWarning();
        return true;
    }
    if (RunPhotoHover(FState.DriverPhotoHoverPending, FState.DriverPhotoHoverTick, 0, true) ||
        RunPhotoHover(FState.VehiclePhotoHoverPending, FState.VehiclePhotoHoverTick, 1, false))
        return true;
    if (FState.MessagesRefreshPending) {
        // While the message form is open the request stays set and the tick still ends here, so
        // detail reloads and the tail wait until it closes.
        if (!FTasks.IsDialogOpen("TCreateMessageForm")) {
            FState.MessagesRefreshPending = false;
            FTasks.RefreshDriverMessages();
        }
        return true;
    }
    return RunDetailReloads();
}

void TMainLoop::ReloadMasterLists() {
    FState.MasterListsReloadPending = false;
    // The former value is kept and put back afterwards, so device events that were off before the
    // reload are not switched on by it.
    const bool deviceEvents = FState.DeviceEventsEnabled;
    FState.DeviceEventsEnabled = false;
    {
        // Runs at the end of this block, also when the load raises, so the lists do not stay in
        // their reload state and device events come back.
        TFinally restore([this, deviceEvents] {
            FTasks.EndMasterListsReload();
            // The outdated check and the reminders are queued by the first load alone; later
            // reloads repeat just the two recounts.
            if (FState.FirstLoadPending) {
                FState.FirstLoadPending = false;
                FState.OutdatedCheckPending = true;
                FState.RemindersPending = true;
            }
            FState.AnniversariesRecountPending = true;
            FState.DueDatesRecountPending = true;
            FTasks.RouteProviderChangeEvents();
            FState.ListsLoaded = true;
            FState.DeviceEventsEnabled = deviceEvents;
        });
        FTasks.BeginMasterListsReload();
        if (EnsureDataFolders())
            FTasks.SetMonitoredFolders();
        FTasks.LoadAll();
    }
    // Placed after the block, so the copies start when the lists are released again and not at all
    // when the load raised.
    if (FSettings.DoubleSave)
        FTasks.StartBackupCopies();
}

void TMainLoop::RunRecounts() {
    if (FState.AnniversariesRecountPending) {
        FState.AnniversariesRecountPending = false;
        FTasks.UpdateAnniversariesCount();
    }
    if (FState.DueDatesRecountPending) {
        FState.DueDatesRecountPending = false;
        FTasks.UpdateDueDatesCount();
    }
}

void TMainLoop::RunReminders() {
    // Cleared first, since the reminders may open windows; each of the three then depends on its
    // own setting.
    FState.RemindersPending = false;
    if (FSettings.CShowReminder)
        FTasks.ShowCardDownloadReminder();
    if (FSettings.MShowReminder)
        FTasks.ShowVehicleDownloadReminder();
    if (FSettings.LShowReminder)
        FTasks.ShowLicenseCheckReminder();
}

bool TMainLoop::RunOutdatedCheck() {
    FState.OutdatedCheckPending = false;
    // Mode 1 keeps the files and skips the check. In the other modes, a true result means files
    // were deleted or moved, so the loaded data is cleared and both lists are read again on later
    // ticks.
    if (FSettings.HandleOutdatedFiles != 1 &&
        FTasks.HandleOutdatedFiles(FSettings.HandleOutdatedFiles, FSettings.SelfEmployedDriver)) {
        FTasks.ClearAllData();
        FState.BranchListReloadPending = true;
        FState.MasterListsReloadPending = true;
    }
    return true;
}

// Until the 750 ms have passed the chain goes on.
bool TMainLoop::RunPhotoHover(bool& pending, std::int64_t since, int page, bool driver) {
    // The comparison is strict: entered at tick 1000, the photo is due from 1751 on, not at 1750.
    if (!pending || !(FTickCount() > since + 750))
        return false;
    pending = false;
    // The request is used up even when the page changed or the cursor left meanwhile; a new hover
    // has to ask again.
    if (FTasks.MainPage() == page &&
        (driver ? FTasks.CursorOverDriverPhoto() : FTasks.CursorOverVehiclePhoto()))
        FTasks.ShowEnlargedPhoto();
    return true;
}

bool TMainLoop::RunDetailReloads() {
    // With the attest list open or no driver shown, the request stays set and the vehicle gets its
    // turn on the same tick.
    if (FState.FReloadDriverPending && !FTasks.IsDialogOpen("TAttestListForm")) {
        const std::string key = FTasks.ShownDriverKey();
        if (!key.empty()) {
            FState.FReloadDriverPending = false;
            FTasks.ReloadDriverDetails(key);
            return true;
        }
    }
    if (FState.FReloadVehiclePending) {
        const std::string key = FTasks.ShownVehicleKey();
        if (!key.empty()) {
            FState.FReloadVehiclePending = false;
            FTasks.ReloadVehicleDetails(key);
            return true;
        }
    }
    // Resets come after the reloads and end the tick one at a time, so driver and vehicle views
    // are never reset on the same tick.
    if (FState.DriverViewsResetPending) {
        FState.DriverViewsResetPending = false;
        FTasks.ResetDriverViews();
        return true;
    }
    if (FState.VehicleViewsResetPending) {
        FState.VehicleViewsResetPending = false;
        FTasks.ResetVehicleViews();
        return true;
    }
    return false;
}

void TMainLoop::RunTail() {
    if (!FState.FNewDriverKeys.empty() || !FState.FNewVehicleKeys.empty()) {
        FTasks.AssignNewRecordsToBranch();
        FState.FNewDriverKeys.clear();
        FState.FNewVehicleKeys.clear();
    }
    if (FState.UpdateCheckPending) {
        FState.UpdateCheckPending = false;
        FTasks.CheckForUpdate();
    }
    if (FState.HandOverEnabled && FState.FImportDueTick != 0 && FTickCount() > FState.FImportDueTick) {
        // Time and list are both emptied before the import starts, so a file handed over during it
        // gets its own delay and a later run.
        FState.FImportDueTick = 0;
        FTasks.ImportHandedOverFiles(std::exchange(FState.FPendingImportFiles, {}));
    }
    // When the first folder's task runs, the second countdown is not even reduced on this tick.
    if (RunImportCountdown(FState.ImportFolder1Countdown, FState.LastImportFolder1Tick,
                           &TMainLoopTasks::ImportFolder1Task) ||
        RunImportCountdown(FState.ImportFolder2Countdown, FState.LastImportFolder2Tick,
                           &TMainLoopTasks::ImportFolder2Task))
        return;
    // -1 means switched off. Armed with 100, the import runs on the hundredth tick that gets here;
    // a busy window makes it try again after 10.
    if (FState.RemoteFolderImportCountdown != -1 && --FState.RemoteFolderImportCountdown == 0) {
        FState.RemoteFolderImportCountdown = FTasks.ImportRemoteDownloadFolder() ? -1 : BusyRetryTicks;
        return;
    }
    // From here on an open synchronisation window ends the tick at the first armed countdown, so
    // the steps below wait as well.
    if (RunSyncCountdown(FState.FDriverRescanCountdown, true,
                         [this] {
                             const bool done = FTasks.RescanCardFilesTask(FState.FDriverToSelect);
                             FState.FDriverToSelect.clear();
                             return done;
                         }) ||
        RunSyncCountdown(FState.VuFilesRescanCountdown, true, [this] { return FTasks.RescanVuFilesTask(); }) ||
        RunSyncCountdown(FState.ImportFoldersCheckCountdown, false, [this] {
            CheckImportFolders();
            return true;
        }) ||
        RunSyncCountdown(FState.LicenseCheckResultsCountdown, true, [this] {
            FTasks.ReadLicenseCheckResults();
            return true;
        }))
        return;
    StartRemoteDownloadWhenDue();
    PollDownloadKey();
    FTasks.HideIdleActivityHint();
    RunArchiveTask();
    RecalcRemainingTimesOnNewMinute();
}

// True when the tick ends: the task ran.
bool TMainLoop::RunImportCountdown(int& countdown, std::int64_t& lastTick, bool (TMainLoopTasks::*task)()) {
    if (countdown == -1)
        return false;
    if (countdown > 0)
        --countdown;
    // A countdown that reached 0 stays there until the spacing has passed too. With ImportInterval
    // 60 and the last run at 100000, one that reaches 0 at 130000 waits for the first tick after
    // 160000.
    const std::int64_t now = FTickCount();
    // Widened before the multiplication, so that a large interval does not overflow int.
    const std::int64_t spacing = std::int64_t(FSettings.ImportInterval) * 1000;
    if (countdown != 0 || !(now - spacing > lastTick))
        return false;
    lastTick = now;
    // Switched off before the task, so a folder request that comes in while it runs can arm the
    // countdown again; a busy result then overrides it with the retry.
    countdown = -1;
    if (!(FTasks.*task)())
        countdown = BusyRetryTicks;
    return true;
}

// The countdowns that wait while the synchronisation window is open; one armed at 0 falls to -1
// without running. True when the tick ends.
bool TMainLoop::RunSyncCountdown(int& countdown, bool tickEndsAfterTask, const std::function<bool()>& task) {
    if (countdown == -1)
        return false;
    // The countdown is not reduced while the window is open, so the remaining ticks are still
    // ahead when it closes.
    if (FTasks.IsDialogOpen(SynchronizeFormClass))
        return true;
    if (--countdown != 0)
        return false;
    countdown = -1;
    if (!task())
        countdown = BusyRetryTicks;
    // The check of the import folders passes false, so the license results behind it can still run
    // on the same tick.
    return tickEndsAfterTask;
}

void TMainLoop::CheckImportFolders() {
    // Existence is tested after the refresh, which may have changed the path, and monitors are set
    // again just when both answers are true.
    if (FTasks.RefreshImportFolder() && FTasks.ImportFolderExists())
        FTasks.SetMonitoredFolders();
    if (FTasks.RefreshImportFolder2() && FTasks.ImportFolder2Exists())
        FTasks.SetMonitoredFolders();
}

void TMainLoop::StartRemoteDownloadWhenDue() {
    const std::int64_t now = FTickCount();
    const std::string server = Trimmed(FSettings.VantorServer);
    // A server of blanks or a port of 0 means that no download is set up. The trimmed name is the
    // one passed on.
    if (!(now > FState.LastRemoteDownloadTick + 30000) || server.empty() || FSettings.VantorPort == 0)
        return;
    // Noted before the running test, so a download still under way is looked at again after 30
    // seconds instead of on every tick.
    FState.LastRemoteDownloadTick = now;
    if (FState.RemoteDownloadRunning)
        return;
    FState.RemoteDownloadRunning = true;
    FTasks.StartRemoteDownload(server, FSettings.VantorPort);
}

void TMainLoop::PollDownloadKey() {
    if (!(FTickCount() > FState.LastKeyPollTick + 3000))
        return;
    // Without a known key drive the devices are scanned for one; with one, its presence is checked
    // and its loss reported.
    const std::string keyDrive = FTasks.KeyDrive();
    if (keyDrive.empty())
        FTasks.ScanKeys();
    else if (!FTasks.DrivePresent(keyDrive))
        FTasks.KeyDriveGone(keyDrive);
    // The clock is read again after the scan, so its duration does not shorten the 3-second pause.
    FState.LastKeyPollTick = FTickCount();
}

void TMainLoop::RunArchiveTask() {
    if (!FState.FArchivePending)
        return;
    FTasks.CloseAllDialogs(true);
    // A dialog that did not close keeps the request pending; its events are processed now and the
    // closing is tried again on the next tick that gets here.
    if (FTasks.IsAnyDialogOpen()) {
        FTasks.ProcessMessages();
        return;
    }
    // Cleared before the archiving, so a card announced while it runs is taken on a later tick.
    FState.FArchivePending = false;
    ApplyCardArchive(FTasks.ArchiveInsertedCard(FState.FCardReader));
}

// The window took the accepted card in and shows its driver; the saved file goes to the sends
// the answers asked for.
void TMainLoop::ApplyCardArchive(const TCardArchiveResult& card) {
    if (!card.Accepted)
        return;
    constexpr int cardFileKind = 1;
    if (card.FollowUps.Upload)
        FSendQueue.QueueUpload(card.SavedPath, cardFileKind);
    if (card.FollowUps.Mail)
        FSendQueue.QueueMail(card.SavedPath, cardFileKind);
    if (card.FollowUps.PrintOverview) {
        // RunSendingTasks prints this on a later tick. One overview is held, so another card
        // accepted before then replaces it.
        FState.FPrintOverviewPending = true;
        FState.FPrintOverviewDriver = card.DriverKey;
        FState.FPrintOverviewReadTime = card.ReadTime;
    }
}

void TMainLoop::RecalcRemainingTimesOnNewMinute() {
    // While the times are not live the old stamp is kept, so the recalculation follows as soon as
    // they are live again, even within the same minute.
    if (MinuteStamp(FNow()) == FState.FRemTimesStamp || !FTasks.RemainingTimesLive())
        return;
    FTasks.RecalcRemainingTimes();
    // Read again after the work, so a recalculation that runs past a change of minute counts for
    // the later minute.
    FState.FRemTimesStamp = MinuteStamp(FNow());
}

} // namespace qelm
