/*
 * Drives the real main window through its device paths, with drives replaced by folder trees and
 * the import window by a runner that only records file names. A test adds a volume, then lets the
 * main loop find it in a tick or calls a controller directly, and checks the status bar, the
 * folders and the recorded imports and ejections. A modal box holds up the calling test, so its
 * answer is prepared beforehand with WhenShown, whose timer also runs in the box's event loop. The
 * drive source is shared by the program, so the fixture installs its callbacks and clears them
 * again.
 */
#include "acquisition/device_events.h"
#include "acquisition/download_key.h"
#include "chrome/xelt_status_bar.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/devices/main_window_drives.h"
#include "mainwindow/imports/import_controller.h"
#include "platform/threads/call_queue.h"
#include "startup/entry/program_entry.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/mainwindow/common/trace_file.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Runs `act` once `shown` holds, looking every 20 ms, also inside a modal loop. The look ends
// with its owner at the latest.
void WhenShown(QObject* owner, std::function<bool()> shown, std::function<void()> act) {
    auto* timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, shown = std::move(shown), act = std::move(act)] {
        if (!shown())
            return;
        // Stopped before `act` runs, since `act` may itself process events and must not be started
        // twice. The timer is still emitting its signal here and its connection holds `act`, hence
        // deleteLater instead of a direct delete.
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}

// The lines of the open question or message box joined by "|".
template <std::size_t N> std::string Lines(const std::array<TZeqLabel*, N>& labels, int count) {
    // The count must not exceed N, as the loop indexes the labels directly. Captions "a" and "b"
    // with count 2 give "a|b"; count 0 gives an empty text.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "|" : "") + labels[static_cast<std::size_t>(i)]->Caption();
    return text;
}

// Needs an open question box, since it reads through QuestionBox.Form; call it from the action of
// a WhenShown that waited for the form.
std::string QuestionLines(int count) {
    return Lines(QuestionBox.Form->LineLabels, count);
}

// Needs an open message box in the same way, so the lines are read before CloseCurrent.
std::string MessageLines(int count) {
    return Lines(MsgBox.Form->Labels, count);
}

// The main window over drives that are folder trees of the sandbox; ejections are recorded.
class MainFormDevices : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        // Puts the trace into this test's own folder, where Traced counts its lines.
        setenv("QELM_TEST_TRACE", (FRoot.Path() / "trace").c_str(), 1);
        TDriveSource& drives = MainWindowDrives();
        drives.Volumes = [this] { return FVolumes; };
        // Reports 1,048,576 bytes for every volume, so size never tells two drives apart here.
        drives.Size = [](const std::string&) { return std::int64_t(1) << 20; };
        // FQuilloMount is compared at the time of the call, so a test can name its device after
        // SetUp. Other volumes get an empty identity.
        drives.Identity = [this](const TVolume& volume) {
            return volume.MountPoint == FQuilloMount ? TUsbIdentity{"2F4A", "0101", "S1"} : TUsbIdentity{};
        };
        // Reports success but leaves the folder alone, so the files of an ejected drive can still
        // be checked.
        drives.Eject = [this](const TVolume& volume) {
            FEjected.push_back(volume.MountPoint);
            return true;
        };
        // Stands in for the import window: it notes the files, leaves both result lists as they
        // came and reports success at once.
        RunImportWindowRunner = [this](QWidget*, const std::vector<std::string>& files,
                                       const std::function<void(int, int)>&, std::vector<TArchivedImport>&,
                                       std::vector<std::string>&) {
            FImported.insert(FImported.end(), files.begin(), files.end());
            return true;
        };
    }
    void TearDown() override {
        // A box still open after a failed expectation is closed before the form is taken down.
        MsgBox.CloseCurrent();
        TMainFormSandbox::TearDown();
        // The callbacks capture this fixture and must not outlive it. They go after the base
        // teardown, so the form still finds a working drive source while it closes.
        MainWindowDrives() = {};
        IsRemoteSession = false;
        unsetenv("QELM_TEST_TRACE");
    }
    // Hands out the form with its pending start-up steps switched off and key events allowed, so
    // that a tick gets to the device code without those steps coming in between. Call it before
    // the first tick.
    THobixMainForm_2934& Running() {
        TMainLoopState& state = Form().Loop().StateForTests();
        state.BranchListReloadPending = state.MasterListsReloadPending = false;
        state.FirstRunConfigPending = state.SmartCardCheckPending = false;
        state.ImportFolder1Countdown = state.ImportFolder2Countdown = -1;
        state.KeyEventsAllowed = true;
        return Form();
    }
    // A removable volume on a new folder holding the files; its mount point, with a final "/".
    std::string AddDrive(const std::string& name, std::initializer_list<const char*> files) {
        const fs::path root = FRoot.Path() / "drives" / name;
        fs::create_directories(root);
        for (const char* file : files) {
            // Makes the parents of each file, so a name such as "in/deep/M_2.DDD" works without
            // further preparation.
            fs::create_directories((root / file).parent_path());
            // The unnamed stream closes at the end of the statement, so the file is complete on
            // disk before the volume is listed.
            std::ofstream(root / file) << file;
        }
        // Every drive gets the same device name; only the mount point tells two of them apart.
        FVolumes.push_back({root.string() + "/", "/dev/sdz", "vfat", true, false});
        return FVolumes.back().MountPoint;
    }
    int Traced(const std::string& line) const { return test::TraceCount(FRoot.Path() / "trace", line); }
    TXeltStatusBar& Bar() { return *Form().StatusBar(); }
    // Found by object name, so the text here must match the name given to the widget; findChild
    // returns null when nothing matches.
    TZeqProgressBar& Progress() {
        return *static_cast<TZeqProgressBar*>(Form().InitPanel()->findChild<QWidget*>("InitProgressBar"));
    }
    std::string PanelCaption() {
        return static_cast<TZeqLabel*>(Form().InitPanel()->findChild<QWidget*>("InitCaptionLabel"))
            ->Caption();
    }

    // What the drive source reports as plugged in; clearing the list unplugs everything at the
    // next poll.
    std::vector<TVolume> FVolumes;
    // The mount point that is given the USB identity of the device. While it is empty no added
    // drive matches, because their mount points end in "/".
    std::string FQuilloMount;
    std::vector<std::string> FEjected;
    // Grows over all import runs of a test, so an unchanged size shows that no further import took
    // place.
    std::vector<std::string> FImported;
};

TEST_F(MainFormDevices, AKeyPresentAtStartIsAskedForAndNoLeavesItUnreadUntilItIsGone) {
    // The drive is listed before the loop's first tick, which makes it a key that was there at the
    // start.
    const std::string mount = AddDrive("key", {"C_1.DDD"});
    THobixMainForm_2934& form = Running();
    std::string asked;
    WhenShown(
        &form, [] { return QuestionBox.Form != nullptr; },
        [&] {
            asked = QuestionLines(2);
            QuestionBox.Form->NeinKnopf->OnClick();
        });
    // The poll need not fall into the first tick, so up to five are tried. The tick that opens the
    // question returns only after the prepared "no", by which time `asked` is filled and the loop
    // ends.
    for (int i = 0; i < 5 && asked.empty(); ++i)
        form.Loop().Tick();
    EXPECT_EQ(asked, "A download key is already present as drive " + mount +
                         " at the computer.|Do you want to import the data from this download key?");
    // The bar names the drive without its final slash: ".../key/" appears as ".../key".
    const std::string found = "Download-Key found in drive " + mount.substr(0, mount.size() - 1);
    EXPECT_EQ(Bar().KeyStateStr(), found);
    EXPECT_TRUE(FImported.empty());
    EXPECT_TRUE(FEjected.empty());

    form.Loop().Tick();
    EXPECT_EQ(Bar().KeyStateStr(), found) << "the key stays known while it is plugged in";
    FVolumes.clear();
    // Clears the time of the last poll, so the next tick looks at the drives again without waiting
    // for the interval to pass.
    form.Loop().StateForTests().LastKeyPollTick = 0;
    form.Loop().Tick();
    EXPECT_EQ(Bar().KeyStateStr(), "No Download-Key connected.");
}

TEST_F(MainFormDevices, AKeysFilesInSubfoldersAreImportedFromTheKeyAndTheKeyIsEjectedOnce) {
    THobixMainForm_2934& form = Running();
    const std::string mount = AddDrive("key", {"in/C_1.DDD", "in/deep/M_2.DDD", "readme.txt"});
    // Listed before the first key is handled, yet its file must not turn up in that import: only
    // the mount named in the call is read.
    const std::string second = AddDrive("key2", {"C_3.DDD"});
    // Imports without asking; no answer is prepared here for a question.
    form.Devices().DownloadKeyInserted(mount, false);
    // The search goes down through the subfolders, and readme.txt is left out.
    EXPECT_EQ(FImported, (std::vector<std::string>{mount + "in/C_1.DDD", mount + "in/deep/M_2.DDD"}));
    EXPECT_EQ(Traced("import files from key"), 1);
    EXPECT_EQ(FEjected, std::vector<std::string>{mount});
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(form.InitPanel()->isHidden());
    EXPECT_EQ(Bar().KeyStateStr(), "Download-Key found in drive " + mount.substr(0, mount.size() - 1));

    // The first key has been ejected but not reported as removed, so it still counts as present
    // and the second is neither imported nor ejected.
    form.Devices().DownloadKeyInserted(second, false);
    EXPECT_EQ(FImported.size(), 2u) << "a second key waits until the first is gone";
    EXPECT_EQ(FEjected.size(), 1u);
}

TEST_F(MainFormDevices, AKeyWithoutTachographFilesShowsItsMessageAfterASecondOfProgress) {
    THobixMainForm_2934& form = Running();
    const std::string mount = AddDrive("key", {"readme.txt"});
    std::string shown;
    int steps = 0;
    qint64 shownAfter = 0;
    QElapsedTimer clock;
    WhenShown(
        &form, [] { return MsgBox.Form != nullptr; },
        [&] {
            shownAfter = clock.elapsed();
            shown = MessageLines(1);
            steps = Progress().Position();
            // Looks while the box is still open; the check after the call then finds exactly one
            // ejection, so the order is message first, ejection second.
            EXPECT_TRUE(FEjected.empty()) << "the key is ejected once the message is closed";
            MsgBox.CloseCurrent();
        });
    // Started after WhenShown is set up and directly before the call, so only the controller's own
    // time is measured.
    clock.start();
    form.Devices().DownloadKeyInserted(mount, false);
    EXPECT_EQ(shown, "The download key does not contain new archive files.");
    EXPECT_EQ(steps, 20);
    // The lower bound is 2000 ms: one second plus 20 progress steps of 50 ms. The bar's position
    // 20, read while the box was open, is the same number of steps.
    EXPECT_GE(shownAfter, 1000 + 20 * 50);
    EXPECT_EQ(FEjected, std::vector<std::string>{mount});
    EXPECT_TRUE(FImported.empty());
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(MainFormDevices, DeletingImportedFilesRemovesFilesOnlyAndTakesASecond) {
    THobixMainForm_2934& form = Running();
    // "folder.DDD" is a folder with a file's name, and "kept.DDD" is never passed for deletion.
    const std::string mount = AddDrive("key", {"C_1.DDD", "M_2.DDD", "folder.DDD/inside.DDD", "kept.DDD"});
    // Being read-only must not save a file from deletion.
    fs::permissions(mount + "C_1.DDD", fs::perms::owner_read);
    std::string caption;
    bool boxShown = false;
    // Reads the caption while the panel is up, which works only because events are processed
    // during the deletion; afterwards the panel is hidden again.
    WhenShown(
        &form, [&] { return !form.InitPanel()->isHidden(); }, [&] { caption = PanelCaption(); });
    WhenShown(
        &form, [] { return MsgBox.Form != nullptr; }, [&] { boxShown = true; });
    QElapsedTimer clock;
    clock.start();
    // One call with four cases: a read-only file, a missing file, a folder and a plain file. The
    // missing file and the folder are passed over, and M_2.DDD after them is still deleted.
    form.Imports().DeleteSourceFiles({mount + "C_1.DDD", mount + "gone.DDD", mount + "folder.DDD", mount + "M_2.DDD"},
                           true);
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_EQ(caption, "Deleting files from download key.");
    EXPECT_TRUE(form.InitPanel()->isHidden());
    EXPECT_FALSE(fs::exists(mount + "C_1.DDD"));
    EXPECT_FALSE(fs::exists(mount + "M_2.DDD"));
    EXPECT_TRUE(fs::exists(mount + "folder.DDD/inside.DDD"));
    EXPECT_TRUE(fs::exists(mount + "kept.DDD"));
    // Gives a look that is due one more chance to run, so that a box opened late would be noticed.
    QApplication::processEvents();
    EXPECT_FALSE(boxShown);
}

TEST_F(MainFormDevices, ArrivingVolumesQueueEventsAndLeaveTheWindowAsItWas) {
    THobixMainForm_2934& form = Running();
    FQuilloMount = AddDrive("device", {});
    const std::string key = AddDrive("net", {"C_1.DDD"});
    // A network volume counts as a key only in a remote session, so without this the second drive
    // would queue nothing.
    IsRemoteSession = true;
    // Tried with the window disabled and then enabled, since an arrival that set either state
    // outright would pass only one of the two checks.
    form.setEnabled(false);
    form.Devices().UsbVolumeArrived(FQuilloMount, false);
    form.Devices().UsbVolumeArrived(FQuilloMount, false);
    form.Devices().UsbVolumeArrived(key, true);
    EXPECT_FALSE(form.isEnabled());
    form.setEnabled(true);
    form.Devices().UsbVolumeArrived(key, true);
    EXPECT_TRUE(form.isEnabled());
    // No tick has run, so the events are still waiting. IsQueued tells that an event is there, not
    // how many; the tests of QueueArrivedVolume count them.
    EXPECT_TRUE(form.Devices().EventList()->IsQueued(xeQuilloInserted, FQuilloMount));
    EXPECT_TRUE(form.Devices().EventList()->IsQueued(xeKeyInserted, key));
}

TEST_F(MainFormDevices, ADeviceIsSynchronisedEjectedAndForgottenWhenRemoved) {
    THobixMainForm_2934& form = Running();
    FQuilloMount = AddDrive("device", {"C_Files/C_1.DDD"});
    // The target folders have to exist for the copy to succeed; the failure test below puts a file
    // in the way instead.
    fs::create_directories(Settings->CFilesPath());
    fs::create_directories(Settings->MFilesPath());
    // The text follows the number even with no device connected: 100 gives "(100 %)".
    form.Devices().QuilloSyncProgress(100);
    EXPECT_EQ(Bar().QuilloStateStr(), "Synchronizing Varrow... (100 %)");

    form.Devices().QuilloInserted(FQuilloMount);
    EXPECT_EQ(Bar().QuilloStateStr(), "Synchronization with Varrow completed.");
    EXPECT_TRUE(fs::exists(Settings->CFilesPath() + "C_1.DDD"));
    EXPECT_EQ(FEjected, std::vector<std::string>{FQuilloMount});
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(form.InitPanel()->isHidden());
    // The device was ejected but not reported as removed, so the controller still holds its drive
    // and passes over the repeated event.
    form.Devices().QuilloInserted(FQuilloMount);
    EXPECT_EQ(FEjected.size(), 1u) << "a second device event waits until the device is gone";

    // A longer path that merely begins with the device's mount point must not count as its
    // removal.
    form.Devices().UsbVolumeRemoved(FQuilloMount + "other/");
    EXPECT_EQ(form.Devices().QuilloDrive(), FQuilloMount);
    // The same mount without its final slash does count: ".../device" stands for ".../device/".
    form.Devices().UsbVolumeRemoved(FQuilloMount.substr(0, FQuilloMount.size() - 1));
    EXPECT_EQ(Bar().QuilloStateStr(), "No Varrow connected.");
    EXPECT_TRUE(form.Devices().QuilloDrive().empty());
}

TEST_F(MainFormDevices, AFailedSynchronisationShowsItsErrorAndStillEjects) {
    THobixMainForm_2934& form = Running();
    FQuilloMount = AddDrive("device", {"C_Files/C_1.DDD"});
    // The path ends in a slash, so parent_path only strips that: "a/b/" gives "a/b", the folder
    // itself.
    const fs::path cFiles = fs::path(Settings->CFilesPath()).parent_path();
    fs::remove_all(cFiles);
    fs::create_directories(cFiles.parent_path());
    // A plain file under the folder's name makes the copy fail, as nothing can be created beneath
    // it.
    std::ofstream(cFiles) << "a file where the folder belongs";
    std::string shown;
    WhenShown(
        &form, [] { return MsgBox.Form != nullptr; },
        [&] {
            shown = MessageLines(3);
            MsgBox.CloseCurrent();
        });
    form.Devices().QuilloInserted(FQuilloMount);
    // Three lines joined by "|"; the two bars in a row come from the empty middle line.
    EXPECT_EQ(shown, "<b>Synchronization with Varrow||Error copying data!");
    EXPECT_EQ(Bar().QuilloStateStr(), "Synchronization with Varrow failed.");
    EXPECT_EQ(FEjected, std::vector<std::string>{FQuilloMount});
    EXPECT_TRUE(form.isEnabled());
}

// Unmounting runs beside the window, which goes on with its events meanwhile; the text of the
// box that followed, empty when none did.
std::string EjectKey(THobixMainForm_2934& form, const std::string& mount, bool succeeds) {
    // A default id belongs to no thread. The first check below therefore shows that the ejection
    // ran at all, the second that it ran on another thread.
    std::thread::id ejectThread;
    // Replaces the recording callback of the fixture, so FEjected stays empty here. It refers to
    // locals of this function, which is why the insert must have finished ejecting when it
    // returns.
    MainWindowDrives().Eject = [&](const TVolume&) {
        ejectThread = std::this_thread::get_id();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return succeeds;
    };
    int ticksWhileEjecting = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticksWhileEjecting; });
    ticker.start(20);
    std::string shown;
    WhenShown(
        &form, [] { return MsgBox.Form != nullptr; },
        [&] {
            shown = MessageLines(2);
            MsgBox.CloseCurrent();
        });
    form.Devices().DownloadKeyInserted(mount, false);
    ticker.stop();
    EXPECT_NE(ejectThread, std::thread::id());
    EXPECT_NE(ejectThread, std::this_thread::get_id());
    // In 300 ms a 20 ms ticker can fire about 15 times; asking for 5 leaves room for a slow
    // machine, while a blocked window would give none.
    EXPECT_GE(ticksWhileEjecting, 5) << "the window stood still while the key was ejected";
    EXPECT_TRUE(form.isEnabled());
    return shown;
}

TEST_F(MainFormDevices, AnEjectedKeyPassesWithoutAWord) {
    THobixMainForm_2934& form = Running();
    EXPECT_EQ(EjectKey(form, AddDrive("key", {"C_1.DDD"}), true), "");
}

TEST_F(MainFormDevices, AKeyThatCouldNotBeEjectedIsNamedInAWarning) {
    THobixMainForm_2934& form = Running();
    const std::string mount = AddDrive("key", {"C_1.DDD"});
    // Two lines, the first with the drive's name without its final slash. The window must be
    // usable again after the failure too, which EjectKey checks.
    EXPECT_EQ(EjectKey(form, mount, false),
              "The drive " + mount.substr(0, mount.size() - 1) +
                  " could not be ejected.|Close the programs that use it and eject it through the system "
                  "before you unplug it.");
}

} // namespace
} // namespace qelm
