/*
 * Runs the real main window with its services and reads what happened from a trace file in the
 * sandbox. Running() puts the loop past its start-up work; after that a test either calls Tick()
 * itself or enables the event timer and pumps Qt events. Import and message windows are answered
 * by a replaced runner or a timer, so the tests need no user.
 */
#include "acquisition/device_events.h"
#include "acquisition/pcsc.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/imports/import_controller.h"
#include "platform/threads/call_queue.h"
#include "startup/settings.h"
#include "tests/mainwindow/common/trace_file.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

// The main window with its trace in the sandbox, and the loop's start-up tasks done.
class MainFormServices : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        // The base comes first, since the trace path is built from the sandbox folder. TearDown
        // unsets the variable last, so it is still set while the base tears down.
        TMainFormSandbox::SetUp();
        setenv("QELM_TEST_TRACE", (FRoot.Path() / "trace").c_str(), 1);
    }
    void TearDown() override {
        TMainFormSandbox::TearDown();
        unsetenv("QELM_TEST_TRACE");
    }
    // Clears the pending flags instead of ticking through them, so a test's first tick does not
    // start a reload, the wizard or the smart-card check.
    THobixMainForm_2934& Running() {
        TMainLoopState& state = Form().Loop().StateForTests();
        state.BranchListReloadPending = state.MasterListsReloadPending = false;
        state.FirstRunConfigPending = state.SmartCardCheckPending = false;
        state.KeyEventsAllowed = true;
        return Form();
    }
    int Traced(const std::string& line) const { return test::TraceCount(FRoot.Path() / "trace", line); }
    // Keeps Qt's timers and notifications running for the given time; the short sleep avoids a
    // busy loop.
    static void Pump(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
    }
};

TEST_F(MainFormServices, TeardownDropsQueuedEventsAndPendingSending) {
    THobixMainForm_2934& form = Running();
    // Readers of a smart-card service on this machine may be listed and queued before it.
    form.Devices().PCSC()->Readers.clear();
    form.Devices().EventList()->AddReaderRemoved(nullptr, "R1");
    // Other events may stand in the queue, so it ticks until the list is empty, at most ten times.
    for (int i = 0; i < 10 && form.Devices().EventList()->Count() > 0; ++i)
        form.Loop().Tick();
    ASSERT_EQ(Traced("card state 1"), 1) << "a queued event reaches its handler";

    form.Devices().EventList()->AddReaderRemoved(nullptr, "R2");
    form.Sending().Queue().QueueMail("/archive/C_1.DDD", 1);
    // The window goes while R2 and a mail are still queued. The event round after it would deliver
    // whatever had been left behind, and the counts must stay as they were.
    FForm.reset();
    QApplication::processEvents();
    EXPECT_EQ(Traced("card state 1"), 1);
    EXPECT_EQ(Traced("command MailPendingFiles"), 0);
}

TEST_F(MainFormServices, HandedOverFilesThatExistAreImported) {
    THobixMainForm_2934& form = Running();
    const std::string existing = (FRoot.Path() / "C_1.DDD").string();
    std::ofstream(existing) << "x";
    std::vector<std::string> imported;
    RunImportWindowRunner = [&imported](QWidget*, const std::vector<std::string>& files,
                                        const std::function<void(int, int)>&, std::vector<TArchivedImport>&,
                                        std::vector<std::string>&) {
        imported = files;
        return true;
    };
    // The second file is never created, so it must be missing from what the runner gets.
    form.Imports().ImportHandedOverFiles({existing, (FRoot.Path() / "gone.DDD").string()});
    EXPECT_EQ(imported, std::vector<std::string>{existing});
}

TEST_F(MainFormServices, ABurstOfFilesInTheWatchedImportFolderImportsOnce) {
    THobixMainForm_2934& form = Running();
    ASSERT_EQ(form.Loop().StateForTests().ImportFolder1Countdown, -1) << "no import folder at the build";
    std::filesystem::create_directories(Settings->ImportFolder);
    form.SetMonitoredFolders();
    // From here the timer drives the loop; the test does not call Tick() itself.
    form.EventTimer().SetEnabled(true);
    Pump(200);
    for (int i = 0; i < 3; ++i) {
        std::ofstream(Settings->ImportFolder + "C_" + std::to_string(i) + ".DDD") << "x";
        Pump(50);
    }
    QElapsedTimer clock;
    clock.start();
    while (Traced("import folder " + Settings->ImportFolder) == 0 && clock.elapsed() < 30000)
        Pump(100);
    // The clock starts after the last file's 50 ms of pumping, so part of the quiet time is
    // already over and the bound is set with some room.
    EXPECT_GE(clock.elapsed(), 1800) << "the import waits until the folder has been quiet";
    // One more second gives a wrong second import the chance to show.
    Pump(1000);
    EXPECT_EQ(Traced("import folder " + Settings->ImportFolder), 1);
}

TEST_F(MainFormServices, MissingSmartCardServiceIsReportedOnce) {
    THobixMainForm_2934& form = Running();
    form.Loop().StateForTests().SmartCardCheckPending = true;
    std::string shown;
    // The warning box blocks inside Tick(), so it has to be closed from a timer that fires while
    // the box handles events; otherwise the loop below would not go on.
    QTimer::singleShot(300, [&] {
        if (MsgBox.IsShowing())
            shown = "shown";
        MsgBox.CloseCurrent();
    });
    for (int i = 0; i < 5; ++i)
        form.Loop().Tick();
    if (Traced("smart card warning") == 0)
        GTEST_SKIP() << "a smart-card service answers on this machine";
    EXPECT_EQ(Traced("smart card warning"), 1);
    EXPECT_EQ(shown, "shown");
    EXPECT_FALSE(form.Loop().StateForTests().SmartCardCheckPending);
}

} // namespace
} // namespace qelm
