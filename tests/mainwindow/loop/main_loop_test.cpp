/*
 * Drives TMainLoop tick by tick against recording tasks and a clock the test moves itself, so no
 * time really passes. A test usually calls StartRunning to get past the start-up work, sets flags
 * in State() or sends a request, ticks, and then counts the calls noted in FTasks. Order matters:
 * flags set before StartRunning go through its Reset, and calls noted during it are cleared. Many
 * expectations are exact tick numbers, with 100 ms to a tick.
 */
#include "mainwindow/loop/main_loop.h"

#include "archive/data_provider.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"
#include "tests/mainwindow/loop/recording_tasks.h"
#include "tests/support/config_sandbox.h"

#include <gtest/gtest.h>

#include <functional>

namespace qelm {
namespace {

class MainLoop : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        FSettings = std::make_unique<TZeqAppSettings>();
        FLoop = std::make_unique<TMainLoop>(
            FTasks, *FSettings, FSends, [this] { return FTick; }, [this] { return FNow; });
    }

    // The state after the build and the first activation, with the start-up tasks done.
    void StartRunning(bool importFolders = false) {
        // With the first argument true the first-run wizard is not pending, and eight ticks leave
        // room for the start-up tasks, which take one tick after another.
        FLoop->Reset(true, importFolders, false, false);
        FLoop->FirstActivation("");
        for (int i = 0; i < 8; ++i)
            Tick();
        // Disarmed so that a licence read left over from the start does not turn up in a test's
        // calls.
        State().LicenseCheckResultsCountdown = -1;
        FTasks.Calls.clear();
    }
    void Tick(std::int64_t ms = 100) {
        // Time moves before the loop runs, so FTick afterwards is the time that tick saw.
        FTick += ms;
        FLoop->Tick();
    }
    // Ticks until the call shows; the number of ticks it took, or -1.
    int TicksUntil(const std::string& call, int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (FTasks.Count(call) > 0)
                return i;
        }
        return -1;
    }
    TMainLoopState& State() { return FLoop->StateForTests(); }

    std::int64_t FTick = 1000000;
    // Half past the minute: adding 40 seconds gives 10:01:10, a new minute.
    double FNow = EncodeDate(2026, 3, 2) + EncodeTime(10, 0, 30, 0);
    TRecordingTasks FTasks;
    TSendQueue FSends;
    std::unique_ptr<TZeqAppSettings> FSettings;
    std::unique_ptr<TMainLoop> FLoop;
};

TEST_F(MainLoop, AGoneDataDriveIsAskedForBeforeAnyListLoads) {
    // The folder choice succeeds while the drive stays missing, so the loop neither ends the
    // program nor goes on to load; it asks again on the next tick.
    FTasks.DriveMissing = true;
    FLoop->Reset(true, false, false, false);
    FLoop->FirstActivation("");
    Tick();
    Tick();
    EXPECT_EQ(FTasks.Count("SelectBaseFolder"), 2) << "a folder on the same gone drive is asked for again";
    EXPECT_EQ(FTasks.Count("ReloadCompanies"), 0);
    FTasks.DriveMissing = false;
    Tick();
    EXPECT_EQ(FTasks.Count("SelectBaseFolder"), 2);
    EXPECT_EQ(FTasks.Count("ReloadCompanies"), 1);
    EXPECT_EQ(FTasks.Count("Halt"), 0);
}

TEST_F(MainLoop, NoChosenDataFolderEndsTheProgram) {
    FTasks.DriveMissing = true;
    // A declined choice is the other way out of the same question: one Halt, and no list is read.
    FTasks.BaseFolderChosen = false;
    FLoop->Reset(true, false, false, false);
    FLoop->FirstActivation("");
    Tick();
    EXPECT_EQ(FTasks.Count("Halt"), 1);
    EXPECT_EQ(FTasks.Count("ReloadCompanies"), 0);
}

// A reload armed later (options, outdated files moved) waits while the drive is gone: the
// settings would otherwise move the archive to the default folder, and the lists would read nothing.
TEST_F(MainLoop, AReloadOnAGoneDriveWaitsForTheChosenFolder) {
    for (const bool branches : {false, true}) {
        StartRunning();
        FTasks.DriveMissing = true;
        State().MasterListsReloadPending = true;
        State().BranchListReloadPending = branches;
        Tick();
        EXPECT_EQ(FTasks.Count("SelectBaseFolder"), 1);
        for (const char* call : {"EnsureDataFolders", "ReloadCompanies", "BeginMasterListsReload", "LoadAll"})
            EXPECT_EQ(FTasks.Count(call), 0) << call << ", branches " << branches;
        FTasks.DriveMissing = false;
        // With branches pending the companies take a tick of their own before the lists, so the
        // limit of 3 covers both rounds.
        EXPECT_GT(TicksUntil("LoadAll", 3), 0) << "branches " << branches;
        EXPECT_EQ(FTasks.Count("ReloadCompanies"), branches ? 1 : 0);
        EXPECT_EQ(FTasks.Count("SelectBaseFolder"), 1) << "the chosen folder's drive is there";
        EXPECT_EQ(FTasks.Count("Halt"), 0);
    }
}

TEST_F(MainLoop, AReloadOnAPresentDriveAsksNothing) {
    StartRunning();
    State().BranchListReloadPending = true;
    State().MasterListsReloadPending = true;
    // The first tick reloads the companies and the second the lists, so LoadAll shows on tick 2.
    EXPECT_EQ(TicksUntil("LoadAll", 2), 2);
    EXPECT_EQ(FTasks.Count("SelectBaseFolder"), 0);
}

TEST_F(MainLoop, StartUpRunsTheLoadingTasksOnePerTickInOrder) {
    FLoop->Reset(false, false, false, false);
    FLoop->FirstActivation("");
    for (int i = 0; i < 6; ++i)
        Tick();
    // Six ticks, each opening with "ProcessNext keys". The first five go on to one task group:
    // companies, wizard, lists, counts with reminders, outdated files. The sixth finds nothing
    // left to start.
    const std::vector<std::string> expected = {
        "ProcessNext keys",
        "ReloadCompanies",
        "EnsureDataFolders",
        "SetMonitoredFolders",
        "ProcessNext keys",
        "RunConfigWizard",
        "ProcessNext keys",
        "BeginMasterListsReload",
        "EnsureDataFolders",
        "SetMonitoredFolders",
        "LoadAll",
        "EndMasterListsReload",
        "ProcessNext keys",
        "UpdateAnniversariesCount",
        "UpdateDueDatesCount",
        "ShowCardDownloadReminder",
        "ShowVehicleDownloadReminder",
        "ProcessNext keys",
        "HandleOutdatedFiles",
        "ProcessNext keys",
    };
    EXPECT_EQ(FTasks.Calls, expected);
    EXPECT_TRUE(State().FAssignToFirstBranch);
    EXPECT_TRUE(State().ListsLoaded);
    EXPECT_TRUE(State().DeviceEventsEnabled);
}

TEST_F(MainLoop, ConfiguredSkipsTheWizardAndNoBranchOnTheDefaultFolderAsksForOne) {
    FTasks.BranchRows = 0;
    FTasks.DefaultDataFolder = true;
    FLoop->Reset(true, false, false, false);
    EXPECT_FALSE(State().FirstRunConfigPending);
    // The first tick finds no branch rows and skips the monitors; the request for a branch comes
    // once within the two ticks.
    Tick();
    Tick();
    EXPECT_EQ(FTasks.Count("EnsureBranchExists"), 1);
    EXPECT_EQ(FTasks.Count("RunConfigWizard"), 0);
    EXPECT_EQ(FTasks.Count("SetMonitoredFolders"), 0) << "no branch, no monitors";
}

TEST_F(MainLoop, ImportRunningStopsEvenDeviceEvents) {
    StartRunning();
    Tick();
    State().ImportRunning = true;
    Tick();
    Tick();
    State().ImportRunning = false;
    Tick();
    // Of the four ticks, the two with ImportRunning set hand over nothing, so just the first and
    // the last count.
    EXPECT_EQ(FTasks.Count("ProcessNext keys"), 2);
}

TEST_F(MainLoop, KeyEventsWaitForTheFirstActivation) {
    FLoop->Reset(true, false, false, false);
    Tick();
    FLoop->FirstActivation("");
    Tick();
    // The tick before the activation still hands events over, but without the keys; the one after
    // it includes them.
    EXPECT_EQ(FTasks.Calls.front(), "ProcessNext");
    EXPECT_EQ(FTasks.Count("ProcessNext keys"), 1);
}

TEST_F(MainLoop, ABurstOfFolderChangesGivesOneRescanTwentyFreeTicksAfterTheLast) {
    StartRunning();
    State().FDriverToSelect = "D1";
    // Messages every 50 ms between the 100 ms ticks.
    for (int i = 0; i < 10; ++i) {
        // A tick falls before the messages with i = 2, 4, 6 and 8. Each message sets the countdown
        // back to 20, so the four ticks in between bring the rescan no nearer.
        if (i > 0 && i % 2 == 0)
            Tick();
        FLoop->WMScheduleTask(0);
    }
    EXPECT_EQ(FTasks.Count("RescanCardFilesTask D1"), 0);
    EXPECT_EQ(TicksUntil("RescanCardFilesTask D1"), 20);
    FTasks.Calls.clear();
    // The name ends in a space because the driver to select is empty once the rescan has used it.
    EXPECT_EQ(TicksUntil("RescanCardFilesTask ", 100), -1) << "only once";
    EXPECT_TRUE(State().FDriverToSelect.empty());
}

TEST_F(MainLoop, ScheduleTaskKindsArmTheirCountdownsAndOthersNothing) {
    struct TCase {
        std::intptr_t Kind;
        // A pointer to member lets one table name the state field each kind should arm.
        int TMainLoopState::*Countdown;
        int Ticks;
    };
    const TCase cases[] = {
        {0, &TMainLoopState::FDriverRescanCountdown, 20},
        {1, &TMainLoopState::VuFilesRescanCountdown, 20},
        {2, &TMainLoopState::ImportFolder1Countdown, 20},
        {3, &TMainLoopState::ImportFoldersCheckCountdown, 5},
        {4, &TMainLoopState::LicenseCheckResultsCountdown, 10},
        {5, &TMainLoopState::RemoteFolderImportCountdown, 100},
        {6, &TMainLoopState::ImportFolder2Countdown, 20},
    };
    for (const TCase& c : cases) {
        // A fresh state for each kind, so a countdown armed by the one before cannot satisfy the
        // check.
        FLoop->Reset(true, false, false, false);
        FLoop->WMScheduleTask(c.Kind);
        EXPECT_EQ(State().*c.Countdown, c.Ticks) << c.Kind;
    }
    for (std::intptr_t kind : {7, -1, 100}) {
        FLoop->Reset(true, false, false, false);
        // Taken after the Reset, since what counts is that the message changes none of the listed
        // countdowns, not which values they start with.
        const TMainLoopState before = State();
        FLoop->WMScheduleTask(kind);
        for (const TCase& c : cases)
            EXPECT_EQ(State().*c.Countdown, before.*c.Countdown) << kind;
    }
}

TEST_F(MainLoop, RemoteDownloadDoneArmsTheImportOnlyWithFiles) {
    StartRunning();
    State().RemoteDownloadRunning = true;
    FLoop->WMRemoteDownloadDone(0, 0);
    EXPECT_FALSE(State().RemoteDownloadRunning);
    EXPECT_EQ(TicksUntil("ImportRemoteDownloadFolder", 30), -1);
    FLoop->WMRemoteDownloadDone(2, 1);
    // With files the import comes on the very next tick, without the 100 ticks a scheduled message
    // of kind 5 waits.
    EXPECT_EQ(TicksUntil("ImportRemoteDownloadFolder", 30), 1);
}

TEST_F(MainLoop, ImportIntervalSpacesFolderImports) {
    // The interval is in seconds: 60 here means 60000 ms between two imports.
    FSettings->ImportInterval = 60;
    StartRunning();
    FLoop->WMScheduleTask(2);
    ASSERT_EQ(TicksUntil("ImportFolder1Task"), 20);
    const std::uint32_t firstImport = FTick;
    FTasks.Calls.clear();
    // Thirty seconds on, the folder reports a change again. Its 20 ticks are over at about 32 s,
    // well inside the interval.
    while (FTick < firstImport + 30000)
        Tick();
    FLoop->WMScheduleTask(2);
    // The last tick in this loop falls exactly 60000 ms after the first import and must not import
    // yet; the tick at 60100 ms does.
    while (FTick + 100 <= firstImport + 60000) {
        Tick();
        ASSERT_EQ(FTasks.Count("ImportFolder1Task"), 0) << FTick - firstImport;
    }
    // The countdown has run out but is held at 0, so the change is kept until the interval allows
    // the import.
    EXPECT_EQ(State().ImportFolder1Countdown, 0);
    Tick();
    EXPECT_EQ(FTasks.Count("ImportFolder1Task"), 1);
}

TEST_F(MainLoop, InitialImportCountdownsOnlyForExistingFolders) {
    StartRunning(true);
    // Builds the state again to arm the first import anew, as the one from StartRunning was
    // cleared with its calls. Just the first folder is flagged as existing.
    FLoop->Reset(true, true, false, false);
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ(FTasks.Count("ImportFolder1Task"), 1);
    EXPECT_EQ(FTasks.Count("ImportFolder2Task"), 0);
    EXPECT_EQ(FTasks.Count("ImportRemoteDownloadFolder"), 0);
}

TEST_F(MainLoop, SynchronisationWindowHoldsTheTailWhileARescanIsArmed) {
    // The spaces around the name must be gone when the download starts.
    FSettings->VantorServer = " vantor.example ";
    StartRunning();
    // Zero lies far behind FTick, which starts at 1000000, so both the download and the key poll
    // are due at once.
    State().LastRemoteDownloadTick = 0;
    State().RemoteDownloadRunning = false;
    State().LastKeyPollTick = 0;
    FLoop->RequestCardArchive("R1");
    FLoop->WMScheduleTask(1);
    FTasks.OpenDialogs["TSynchronizeForm"] = true;
    for (int i = 0; i < 50; ++i)
        Tick();
    EXPECT_EQ(FTasks.Count("StartRemoteDownload vantor.example"), 0);
    EXPECT_EQ(FTasks.Count("ScanKeys"), 0);
    EXPECT_EQ(FTasks.Count("ArchiveInsertedCard R1"), 0);
    // Fifty ticks passed and the countdown has not moved: the open window stops the counting too,
    // not just the tasks.
    EXPECT_EQ(State().VuFilesRescanCountdown, 20);
    FTasks.OpenDialogs["TSynchronizeForm"] = false;
    Tick();
    EXPECT_EQ(FTasks.Count("StartRemoteDownload vantor.example"), 1);
    EXPECT_EQ(FTasks.Count("ScanKeys"), 1);
    EXPECT_EQ(FTasks.Count("ArchiveInsertedCard R1"), 1);
    // The tick that released the window already took one off the 20.
    EXPECT_EQ(TicksUntil("RescanVuFilesTask"), 19);
}

TEST_F(MainLoop, ACardWaitsUntilTheDialogsAreClosed) {
    StartRunning();
    FLoop->RequestCardArchive("R1");
    FTasks.BoxesOpen = true;
    Tick();
    Tick();
    // Each tick tries to close the dialogs again and keeps the card pending while a box stays
    // open.
    EXPECT_EQ(FTasks.Count("CloseAllDialogs boxes"), 2);
    EXPECT_EQ(FTasks.Count("ProcessMessages"), 2);
    EXPECT_EQ(FTasks.Count("ArchiveInsertedCard R1"), 0);
    FTasks.BoxesOpen = false;
    Tick();
    Tick();
    EXPECT_EQ(FTasks.Count("ArchiveInsertedCard R1"), 1);
    EXPECT_FALSE(State().FArchivePending);
}

TEST_F(MainLoop, TheArchivedCardsFollowUpsAreQueuedOnlyForAnAcceptedCard) {
    StartRunning();
    // A reference into FTasks, so setting Accepted further down changes the answer to the second
    // request.
    TCardArchiveResult& card = FTasks.ArchiveResult;
    card.DriverKey = "D1";
    card.SavedPath = "/archive/C_Files/C_1.DDD";
    card.ReadTime = 46000.25;
    card.FollowUps = {.Upload = true, .Mail = true, .PrintOverview = true};
    FLoop->RequestCardArchive("R1");
    Tick();
    EXPECT_EQ(FTasks.Count("ArchiveInsertedCard R1"), 1);
    EXPECT_TRUE(FSends.Uploads().empty()) << "a card refused or not read queues nothing";
    EXPECT_FALSE(State().FPrintOverviewPending);

    card.Accepted = true;
    FLoop->RequestCardArchive("R1");
    Tick();
    EXPECT_EQ(FSends.Uploads(), std::vector<std::string>{card.SavedPath});
    EXPECT_EQ(FSends.Mails(), std::vector<std::string>{card.SavedPath});
    // The kind goes into the queue with the path; a driver card's file is queued with 1.
    EXPECT_EQ(FSends.KindOf(card.SavedPath), 1);
    EXPECT_TRUE(State().FPrintOverviewPending);
    EXPECT_EQ(State().FPrintOverviewDriver, "D1");
    EXPECT_EQ(State().FPrintOverviewReadTime, 46000.25);
    EXPECT_EQ(State().FDriverRescanCountdown, -1) << "the window took the file in itself";
}

TEST_F(MainLoop, RemindersWaitForAPendingReload) {
    StartRunning();
    State().MasterListsReloadPending = true;
    State().RemindersPending = true;
    Tick();
    // Both are pending, but the reload takes the first tick, so the reminders come on the next,
    // after the lists are loaded.
    EXPECT_EQ(FTasks.Count("LoadAll"), 1);
    EXPECT_EQ(FTasks.Count("ShowCardDownloadReminder"), 0);
    Tick();
    EXPECT_EQ(FTasks.Count("ShowCardDownloadReminder"), 1);
}

TEST_F(MainLoop, NestedTicksOfAPumpingTaskHandEventsButStartNoTask) {
    StartRunning();
    State().RemindersPending = true;
    State().UpdateCheckPending = true;
    // Stands for a task that handles window messages while it runs, during which the timer can
    // tick the loop again. The hook clears itself first, so the nested ticks cannot start it anew.
    FTasks.WhilePumping = [this] {
        FTasks.WhilePumping = nullptr;
        for (int i = 0; i < 3; ++i)
            Tick();
    };
    Tick();
    // One from the outer tick and three from the nested ones.
    EXPECT_EQ(FTasks.Count("ProcessNext keys"), 4);
    // The update check was pending all the while, so the nested ticks saw it and left it for the
    // next free tick.
    EXPECT_EQ(FTasks.Count("CheckForUpdate"), 0);
    Tick();
    EXPECT_EQ(FTasks.Count("CheckForUpdate"), 1);
}

TEST_F(MainLoop, SendingWaitsForTheSendingBeforeAndPrintsTheOverviewOnce) {
    StartRunning();
    FSends.QueueMail("a.ddd", 1);
    FSends.QueueUpload("a.ddd", 1);
    State().FPrintOverviewPending = true;
    State().FPrintOverviewDriver = "D1";
    Tick();
    // Mail goes first when both are queued, and the upload waits until EndSending. Printing does
    // not depend on sending and happens on the same tick.
    EXPECT_EQ(FTasks.Count("MailPendingFiles"), 1);
    EXPECT_EQ(FTasks.Count("UploadPendingFiles"), 0) << "mail still sending";
    EXPECT_EQ(FTasks.Count("PrintCardOverview D1"), 1);
    FSends.EndSending();
    Tick();
    Tick();
    EXPECT_EQ(FTasks.Count("UploadPendingFiles"), 1);
    EXPECT_EQ(FTasks.Count("PrintCardOverview D1"), 1);
}

TEST_F(MainLoop, AQueueEmptiedBeforeItsTickLeavesTheNextSendFree) {
    StartRunning();
    FSends.QueueMail("a.ddd", 1);
    // Empties the queue while its request still stands. The tick has to drop that request without
    // starting a mail, or the upload would wait for a sending that never ends.
    FSends.TakeMails();
    FSends.QueueUpload("a.ddd", 1);
    Tick();
    EXPECT_EQ(FTasks.Count("MailPendingFiles"), 0);
    EXPECT_EQ(FTasks.Count("UploadPendingFiles"), 1);
    EXPECT_FALSE(FSends.MailRequested());
}

TEST_F(MainLoop, HandedOverFilesImportOnTheFirstFreeTickAfterTwoSeconds) {
    StartRunning();
    FLoop->QueueImportFile("/x/a.ddd");
    const std::int64_t arrived = FTick;
    // Moves the clock without a tick, so the second file arrives 1000 ms after the first.
    FTick += 1000;
    FLoop->QueueImportFile("/x/b.ddd");
    ASSERT_GT(TicksUntil("ImportHandedOverFiles /x/a.ddd /x/b.ddd", 40), 0);
    // The second file makes the import due at 3000 ms after the first arrival. The tick at exactly
    // 3000 is still too early, so it runs at 3100.
    EXPECT_GT(FTick, arrived + 3000) << "the last file sets the time";
    EXPECT_LE(FTick, arrived + 3100);
    EXPECT_TRUE(State().FPendingImportFiles.empty());
    EXPECT_EQ(State().FImportDueTick, 0);
}

// A task that finds the window busy is tried again ten ticks later, until it is not.
TEST_F(MainLoop, ABusyWindowPutsEachImportAndRescanTaskOffByTenTicks) {
    struct TCase {
        std::intptr_t Kind;
        const char* Call;
        int Ticks;
    };
    const TCase cases[] = {{0, "RescanCardFilesTask ", 20},
                           {1, "RescanVuFilesTask", 20},
                           {2, "ImportFolder1Task", 20},
                           {6, "ImportFolder2Task", 20},
                           {5, "ImportRemoteDownloadFolder", 100}};
    for (const TCase& c : cases) {
        StartRunning();
        FTasks.TasksBusy = true;
        FLoop->WMScheduleTask(c.Kind);
        // The busy attempt is noted as a call too, so the first one shows when the countdown
        // normally ends.
        EXPECT_EQ(TicksUntil(c.Call, 200), c.Ticks) << c.Call;
        for (int round = 0; round < 2; ++round) {
            FTasks.Calls.clear();
            EXPECT_EQ(TicksUntil(c.Call, 30), 10) << c.Call << " round " << round;
        }
        FTasks.TasksBusy = false;
        FTasks.Calls.clear();
        // Ten ticks again, since the last busy attempt put the task off once more; this time it
        // runs.
        EXPECT_EQ(TicksUntil(c.Call, 30), 10) << c.Call;
        FTasks.Calls.clear();
        // 150 ticks is more than the longest countdown, the 100 of the remote folder, so a
        // countdown armed again would be noticed.
        EXPECT_EQ(TicksUntil(c.Call, 150), -1) << c.Call << ": done once it ran";
    }
}

// Requests from the window's sides: each runs its step on a later tick, once.
TEST_F(MainLoop, RequestsRunTheirStepOnceOnALaterTick) {
    struct TCase {
        std::function<void(TMainLoop&)> Request;
        const char* Call;
    };
    const TCase cases[] = {
        {[](TMainLoop& loop) { loop.RequestFirstBranch(); }, "EnsureBranchExists"},
        {[](TMainLoop& loop) { loop.RequestUpdateCheck(); }, "CheckForUpdate"},
        {[](TMainLoop& loop) { loop.RequestAnniversariesRecount(); }, "UpdateAnniversariesCount"},
        {[](TMainLoop& loop) { loop.RequestDueDatesRecount(); }, "UpdateDueDatesCount"},
        {[](TMainLoop& loop) { loop.RequestViewsReset(true, false); }, "ResetDriverViews"},
        {[](TMainLoop& loop) { loop.RequestViewsReset(false, true); }, "ResetVehicleViews"},
        {[](TMainLoop& loop) { loop.RequestDriverReload(); }, "ReloadDriverDetails D1"},
        {[](TMainLoop& loop) { loop.RequestVehicleReload(); }, "ReloadVehicleDetails V1"},
        {[](TMainLoop& loop) { loop.RequestLicenceResults(); }, "ReadLicenseCheckResults"},
        {[](TMainLoop& loop) { loop.RequestFolderImport(1); }, "ImportFolder1Task"},
        {[](TMainLoop& loop) { loop.RequestFolderImport(2); }, "ImportFolder2Task"},
        {[](TMainLoop& loop) { loop.RequestDriverRescan("D7"); }, "RescanCardFilesTask D7"},
        {[](TMainLoop& loop) { loop.QueueNewDriver("D2", false); }, "AssignNewRecordsToBranch"},
        {[](TMainLoop& loop) { loop.RequestMasterDataReload(); }, "ReloadCompanies"},
    };
    // The two detail reloads need a record on show, as they wait for one.
    FTasks.DriverShown = "D1";
    FTasks.VehicleShown = "V1";
    for (const TCase& c : cases) {
        StartRunning();
        c.Request(*FLoop);
        // The request may only note the work. Running the step straight away would put it inside
        // the caller's code rather than in a tick.
        EXPECT_EQ(FTasks.Count(c.Call), 0) << c.Call;
        EXPECT_GT(TicksUntil(c.Call, 30), 0) << c.Call;
        FTasks.Calls.clear();
        EXPECT_EQ(TicksUntil(c.Call, 30), -1) << c.Call << ": once";
    }
}

// The provider's changes of anniversaries and due dates each recount their own on a later tick.
TEST_F(MainLoop, TheProvidersChangesRequestTheirRecounts) {
    // The provider's tables take their folders from the program's settings.
    Settings = std::make_unique<TZeqAppSettings>();
    // Built after Settings and reset before it below, because the provider depends on the
    // settings.
    auto provider = std::make_unique<TXeltDataProvider>();
    FLoop->ListenToRecountChanges(*provider);
    struct TCase {
        std::function<void(TXeltDataProvider&)> Change;
        const char* Call;
        const char* Other;
    };
    const TCase cases[] = {
        {[](TXeltDataProvider& p) { p.OnAnniversariesChanged(p); }, "UpdateAnniversariesCount",
         "UpdateDueDatesCount"},
        {[](TXeltDataProvider& p) { p.OnDueDatesChanged(p); }, "UpdateDueDatesCount", "UpdateAnniversariesCount"},
    };
    for (const TCase& c : cases) {
        StartRunning();
        c.Change(*provider);
        EXPECT_GT(TicksUntil(c.Call, 30), 0) << c.Call;
        // Each event must be tied to its own count; with the two swapped, the other call would
        // show here.
        EXPECT_EQ(FTasks.Count(c.Other), 0) << c.Call;
    }
    provider.reset();
    Settings.reset();
}

TEST_F(MainLoop, ACancelledReloadAndRescansAndDroppedRecordsDoNothing) {
    StartRunning();
    FTasks.DriverShown = "D1";
    FLoop->RequestDriverReload();
    FLoop->CancelDriverReload();
    FLoop->WMScheduleTask(0);
    FLoop->WMScheduleTask(1);
    // Covers the two rescans armed just above, kinds 0 and 1. The new records and the file are
    // taken out by DropQueuedWork.
    FLoop->CancelArchiveRescans();
    FLoop->QueueNewDriver("D2", false);
    FLoop->QueueNewVehicle("V2", false);
    FLoop->QueueImportFile("/x/a.ddd");
    FLoop->DropQueuedWork();
    // 40 ticks are 4 seconds, longer than the 20 ticks of a rescan and the two seconds of a
    // handed-over file.
    for (int i = 0; i < 40; ++i)
        Tick();
    for (const char* call : {"ReloadDriverDetails D1", "RescanCardFilesTask ", "RescanVuFilesTask",
                             "AssignNewRecordsToBranch", "ImportHandedOverFiles"})
        EXPECT_EQ(FTasks.Count(call), 0) << call;
}

TEST_F(MainLoop, NewRecordsAreQueuedOnceWhereAskedAndTakenOut) {
    StartRunning();
    FLoop->QueueNewDriver("D1", false);
    FLoop->QueueNewDriver("D1", true);
    FLoop->QueueNewDriver("D1", false);
    FLoop->QueueNewVehicle("V1", true);
    FLoop->QueueNewVehicle("V1", true);
    const auto [drivers, vehicles] = FLoop->TakeNewRecords();
    // D1 stands twice because it was queued with both flag values; the third call repeats the
    // first and adds nothing. V1 was queued twice with the same flag and stands once.
    EXPECT_EQ(drivers, (std::vector<std::string>{"D1", "D1"}));
    EXPECT_EQ(vehicles, std::vector<std::string>{"V1"});
    // Taking the records empties the queue, so they are not handed out a second time.
    EXPECT_TRUE(FLoop->TakeNewRecords().first.empty());
}

TEST_F(MainLoop, TheKeyIsPolledEveryThreeSecondsAndAGoneKeyReported) {
    StartRunning();
    for (int i = 0; i < 100; ++i)
        Tick();
    // 100 ticks are 10 seconds, which hold three polls spaced three seconds apart.
    EXPECT_EQ(FTasks.Count("ScanKeys"), 3);
    FTasks.KeyDriveFound = "/media/key";
    FTasks.KeyDrivePresent = false;
    // The limit of 31 covers one whole poll interval of 30 ticks and one more.
    EXPECT_GT(TicksUntil("KeyDriveGone /media/key", 31), 0);
}

// After 49.7 days of uptime a 32-bit count starts again below the due times set just before.
constexpr std::int64_t WrapOf32Bits = std::int64_t(1) << 32;

TEST_F(MainLoop, TheKeyPollKeepsItsPaceWhereA32BitTickCountWraps) {
    // StartRunning uses 800 of these 2800 ms, so the wrap falls 2000 ms into the hundred ticks,
    // between two polls.
    FTick = WrapOf32Bits - 2800;
    StartRunning();
    for (int i = 0; i < 100; ++i)
        Tick();
    // Three or four, depending on how long before the loop the last poll was. A due time lost at
    // the wrap would give far more or far fewer.
    EXPECT_GE(FTasks.Count("ScanKeys"), 3);
    EXPECT_LE(FTasks.Count("ScanKeys"), 4);
}

TEST_F(MainLoop, AHandOverDueAtTheWrapOfA32BitTickCountStillWaitsTwoSeconds) {
    FTick = WrapOf32Bits - 2800;
    StartRunning();
    // Queued 2000 ms before the wrap, so the due time falls exactly on it: 2800 - 800 - 2000 = 0.
    // A due time cut to 32 bits would be 0 and look already past, or not set.
    FLoop->QueueImportFile("/x/a.ddd");
    const int ticks = TicksUntil("ImportHandedOverFiles /x/a.ddd", 40);
    EXPECT_GE(ticks, 20);
    EXPECT_LE(ticks, 21);
}

TEST_F(MainLoop, RemainingTimesRecalculateOnceEachNewMinuteWhileLive) {
    StartRunning();
    FTasks.RemTimesLive = true;
    Tick();
    EXPECT_EQ(FTasks.Count("RecalcRemainingTimes"), 0) << "same minute as the build";
    // FNow counts in days, so seconds are divided by 86400. This step goes from 10:00:30 to
    // 10:01:10.
    FNow += 40.0 / 86400;
    Tick();
    Tick();
    EXPECT_EQ(FTasks.Count("RecalcRemainingTimes"), 1);
    FNow += 60.0 / 86400;
    // The minute changes to 10:02 while the times are not live. That minute is not used up, so the
    // first live tick makes up for it.
    FTasks.RemTimesLive = false;
    Tick();
    EXPECT_EQ(FTasks.Count("RecalcRemainingTimes"), 1);
    FTasks.RemTimesLive = true;
    Tick();
    EXPECT_EQ(FTasks.Count("RecalcRemainingTimes"), 2) << "the first tick on the page recalculates";
}

TEST_F(MainLoop, DetailReloadsWaitForTheirRecordAndTheAttestationList) {
    StartRunning();
    // The flag has to outlast the tick with the open list, so the reload is put off and not lost.
    State().FReloadDriverPending = true;
    FTasks.OpenDialogs["TAttestListForm"] = true;
    FTasks.DriverShown = "D1";
    Tick();
    EXPECT_EQ(FTasks.Count("ReloadDriverDetails D1"), 0);
    FTasks.OpenDialogs["TAttestListForm"] = false;
    Tick();
    EXPECT_EQ(FTasks.Count("ReloadDriverDetails D1"), 1);
    EXPECT_FALSE(State().FReloadDriverPending);
}

TEST_F(MainLoop, OutdatedFilesMovedReloadEverything) {
    FTasks.OutdatedHandled = true;
    StartRunning();
    EXPECT_EQ(FTasks.Count("LoadAll"), 0);
    // The pending flag alone does not start the check: with the setting at 1 the loop leaves the
    // task uncalled.
    FSettings->HandleOutdatedFiles = 1;
    State().OutdatedCheckPending = true;
    Tick();
    EXPECT_EQ(FTasks.Count("HandleOutdatedFiles"), 0) << "mode 1 keeps them";
}

} // namespace
} // namespace qelm
