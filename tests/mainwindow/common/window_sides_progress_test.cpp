// The window sides that drive the progress panel: the sends, imports, devices, signature checks
// and the card archive, over the scripted window.
#include "archive/data_provider.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "mainwindow/card_archiving/card_archive_window.h"
#include "mainwindow/commands/licences/licence_tokens.h"
#include "mainwindow/commands/main/command_window.h"
#include "mainwindow/commands/main/main_commands.h"
#include "mainwindow/commands/signatures/signature_window.h"
#include "mainwindow/devices/device_window.h"
#include "mainwindow/imports/import_window.h"
#include "reports/report_job_run.h"
#include "startup/languages.h"
#include "tests/mainwindow/common/window_sides_fixture.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace qelm {
namespace {

using Calls = std::vector<std::string>;

// Drives the sending, import, device, signature and card archive window sides call by call and
// compares what reaches the scripted window with an exact, ordered list of notes. SetUp adds
// caption bars, a data provider and the commands to the parts of the base sandbox, and the factory
// methods put a window side on them for each test. FWindow holds both the scripted state and the
// notes, so a test scripts it first, then calls, then compares. The cursor, the send queue and the
// loop's tasks are checked directly.
class WindowSidesProgress : public test::TWindowSidesSandbox {
protected:
    // The base's SetUp has to run first: FLists and FLoop, dereferenced below, are null until
    // then.
    void SetUp() override {
        TWindowSidesSandbox::SetUp();
        // FPages owns both bars as their Qt parent, so the raw pointers are not deleted here.
        FDriverBar = new TDriverDetailsCaptionBar(&FPages);
        FVehicleBar = new TVehicleDetailsCaptionBar(&FPages);
        FProvider = std::make_unique<TXeltDataProvider>();
        FCommandWindow =
            std::make_unique<TCommandWindow>(FWindow.Services(), *FLists, *FLoop, TCommandWindowCalls{});
        FCommands = std::make_unique<TMainCommands>(*FCommandWindow);
    }

    TImportWindow ImportWindow() {
        return TImportWindow(
            FWindow.Services(),
            TImportWindowParts{.Lists = *FLists,
                               .DriverBar = *FDriverBar,
                               .VehicleBar = *FVehicleBar,
                               .Provider = *FProvider,
                               .Commands = *FCommands,
                               .EnsureDataFolders = [this] { return FWindow.Note("ensure"), true; },
                               .SetMonitoredFolders = FWindow.Noting("watch")});
    }
    // The loaded flag is read through the fixture each time it is asked for, so a test can flip
    // FDataLoaded after the window is built.
    TDeviceWindow DeviceWindow() {
        return TDeviceWindow(FWindow.Services(),
                             TDeviceWindowParts{.Loop = *FLoop,
                                                .Sending = *FSending,
                                                .Tokens = FTokens,
                                                .ImportKeyFiles =
                                                    [this](const std::vector<std::string>& files) {
                                                        // Notes the first file alone, so a test must hand
                                                        // over at least one: front() on an empty vector is
                                                        // undefined.
                                                        FWindow.Note("import " + files.front());
                                                    },
                                                .MasterDataLoaded = [this] { return FDataLoaded; }});
    }
    TCardArchiveWindow CardWindow() {
        return TCardArchiveWindow(FWindow.Services(), FSends, FWindow.Noting("data folders"));
    }

    TDriverDetailsCaptionBar* FDriverBar = nullptr;
    TVehicleDetailsCaptionBar* FVehicleBar = nullptr;
    std::unique_ptr<TXeltDataProvider> FProvider;
    std::unique_ptr<TCommandWindow> FCommandWindow;
    std::unique_ptr<TMainCommands> FCommands;
    // Stays empty in these tests; the device side is given this holder, not an object from it.
    std::unique_ptr<TLicenceTokens> FTokens;
    bool FDataLoaded = false;
};

// Counts beyond the bar's range stop at its ends rather than wrapping round.
TEST_F(WindowSidesProgress, CountsReachTheBarClampedToItsRange) {
    TImportWindow imports = ImportWindow();
    TDeviceWindow devices = DeviceWindow();
    struct TCase {
        const char* Side;
        std::function<void(int max, int position)> Drive;
    };
    const TCase cases[] = {
        {"sends",
         [this](int max, int position) {
             FSendingWindow->SetProgressMax(max);
             FSendingWindow->SetProgressPosition(position);
         }},
        {"imports",
         [&](int max, int position) {
             imports.SetProgressMax(max);
             imports.SetProgressPosition(position);
         }},
        {"devices",
         [&](int max, int position) {
             devices.SetProgressMax(max);
             devices.SetProgressPosition(position);
         }},
    };
    for (const TCase& c : cases) {
        // The sides write to one list of notes, so each case starts it afresh.
        FWindow.Calls.clear();
        // Both values lie outside 0 to 65535: 70000 must arrive as 65535 and -5 as 0. Cut to 16
        // bits they would come out as 4464 and 65531.
        c.Drive(70000, -5);
        c.Drive(250, 120);
        EXPECT_EQ(FWindow.Calls, (Calls{"max 65535", "position 0", "max 250", "position 120"})) << c.Side;
    }
}

// Each panel call must leave one note, in the order made, so a dropped or doubled call fails the
// comparison. Owner() leaves none.
TEST_F(WindowSidesProgress, SignatureChecksRunUnderThePanelOverTheWindow) {
    TSignatureWindow window(FWindow.Services(), *FSending);
    EXPECT_EQ(window.Owner(), &FWindow.Window);
    window.ShowProgressPanel("Checking");
    window.SetProgressMax(12);
    window.SetProgressPosition(3);
    window.SetProgressText("a.ddd");
    window.HideProgressPanel();
    EXPECT_EQ(FWindow.Calls, (Calls{"panel: Checking", "max 12", "position 3", "text: a.ddd", "hide panel"}));
}

TEST_F(WindowSidesProgress, SendsAskOverTheWindowAndOpenTheOptionsAtTheirPage) {
    // One answer is scripted for two questions: the first takes the Yes, the second finds none
    // left and gets No. Both are noted.
    FWindow.Answers = {true};
    EXPECT_TRUE(FSendingWindow->AskYesNo("Send now?"));
    EXPECT_FALSE(FSendingWindow->AskYesNo("Send again?"));
    FSendingWindow->ShowError("No server");
    // The opener's refusal has to come back as the result. It records the category in
    // FOptions.Shown, so opening the options adds nothing to the window's notes.
    FOptions.Confirm = false;
    EXPECT_FALSE(FSendingWindow->ShowOptions(4));
    EXPECT_EQ(FOptions.Shown, std::vector<int>{4});
    FSendingWindow->ShowProgress("Sending");
    FSendingWindow->HideProgress();
    EXPECT_EQ(FWindow.Calls, (Calls{"confirm: Send now?", "confirm: Send again?", "error: No server",
                                    "panel: Sending", "hide panel"}));
}

// The busy state is read from the window when asked, so one import side answers no and then yes.
// Asking leaves no note.
TEST_F(WindowSidesProgress, ImportsAreBusyWhileADialogIsOpenAndSelectTheDriverAfterTheResort) {
    TImportWindow window = ImportWindow();
    EXPECT_FALSE(window.IsBusy());
    FWindow.DialogOpen = true;
    EXPECT_TRUE(window.IsBusy());
    EXPECT_TRUE(window.EnsureDataFolders());
    window.SetMonitoredFolders();
    window.GoToDriver("D1");
    window.RefreshListPages();
    window.UpdateStatusBarCounts();
    window.Reactivate();
    EXPECT_EQ(FWindow.Calls, (Calls{"ensure", "watch", "go to driver D1", "refresh list pages",
                                    "status bar counts", "reactivate"}));
}

TEST_F(WindowSidesProgress, ImportsRunTheirWindowsAsTheCommandsDoOncePerClass) {
    TImportWindow window = ImportWindow();
    int runs = 0;
    // The outer call is still in its body when the inner one asks for the same class name, so the
    // inner must refuse. If both bodies ran, runs would be 2.
    EXPECT_TRUE(window.RunDialog("TImportForm", [&] {
        ++runs;
        // The same window class again while it is open: not run.
        EXPECT_FALSE(window.RunDialog("TImportForm", [&] { ++runs; }));
    }));
    EXPECT_EQ(runs, 1);
}

// The side looks whether the panel shows before hiding it: the first call leaves no note, the
// second, with NoDataShown set, leaves one.
TEST_F(WindowSidesProgress, DevicesHideTheNoDataPanelOnlyWhileItShows) {
    TDeviceWindow window = DeviceWindow();
    window.HideNoDataPanel();
    EXPECT_TRUE(FWindow.Calls.empty());
    FWindow.NoDataShown = true;
    window.HideNoDataPanel();
    window.UpdateNoDataPanel();
    EXPECT_EQ(FWindow.Calls, (Calls{"hide no-data", "update no-data"}));
}

TEST_F(WindowSidesProgress, DevicesHandKeyFilesOnAndCardsToTheLoop) {
    TDeviceWindow window = DeviceWindow();
    EXPECT_FALSE(window.MasterDataLoaded());
    FDataLoaded = true;
    EXPECT_TRUE(window.MasterDataLoaded());
    EXPECT_FALSE(window.SendingBusy());
    window.ImportKeyFiles({"/key/a.ddd"});
    window.ShowWaitingPanel(1350);
    FWindow.Answers = {true};
    EXPECT_TRUE(window.AskYesNo("Read the key?"));
    window.SetWindowEnabled(false);
    EXPECT_FALSE(window.WindowEnabled());
    EXPECT_EQ(FWindow.Calls,
              (Calls{"import /key/a.ddd", "waiting panel 1350", "confirm: Read the key?", "disable"}));
    // StartLoop ticks eight times and then clears the recorded tasks, so it has to come before the
    // request; otherwise the task could run and be wiped before TaskRuns looks for it.
    StartLoop();
    window.RequestCardArchive("Reader 01");
    EXPECT_TRUE(TaskRuns("ArchiveInsertedCard Reader 01"));
}

// BeginRead gives the notes up to the first "process", ReadProgress the position and the second
// "process", and EndRead hides the panel before it enables the window again.
TEST_F(WindowSidesProgress, CardReadBlocksTheWindowUnderThePanelAndGivesItBack) {
    TCardArchiveWindow window = CardWindow();
    window.BeginRead("Reading the card");
    // Qt returns null when no override cursor is set, so this check and the one after EndRead show
    // it set and taken off again.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    window.ReadProgress(40);
    window.EndRead();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(FWindow.Calls, (Calls{"disable", "hide no-data", "panel: Reading the card", "data folders",
                                    "process", "position 40", "process", "hide panel", "enable"}));
}

// BeginRead has not shown the panel here, so ReadProgress sets a caption before the position. The
// 150 passes unchanged: positions are not held to 100.
TEST_F(WindowSidesProgress, CardProgressOnAHiddenPanelGetsTheReadingCaption) {
    TCardArchiveWindow window = CardWindow();
    window.ReadProgress(150);
    EXPECT_EQ(FWindow.Calls, (Calls{"caption: " + LangText(1134), "position 150", "process"}));
}

// Yes or No, the box against asking again as ticked; no send starts while the question is open.
TEST_F(WindowSidesProgress, CardStandingQuestionHoldsTheSendsWhileItIsOpen) {
    struct TCase {
        bool Yes;
        bool Tick;
        TStandingAnswer Answer;
    };
    const TCase cases[] = {{true, false, TStandingAnswer::Yes}, {false, true, TStandingAnswer::No}};
    TCardArchiveWindow window = CardWindow();
    for (const TCase& c : cases) {
        bool heldWhileOpen = false;
        // AskStanding returns only once the box is answered, so a timer that fires while it waits
        // has to press the button.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!QuestionBox.Form || !QuestionBox.Form->isVisible())
                return;
            // Read before the button is pressed, because the hold on the sends ends with the
            // question.
            heldWhileOpen = FSends.Sending();
            QuestionBox.Form->NichtNochMalCB->SetChecked(c.Tick);
            (c.Yes ? QuestionBox.Form->JaKnopf : QuestionBox.Form->NeinKnopf)->OnClick();
        });
        poll.start(5);
        bool askAgain = !c.Tick;
        EXPECT_EQ(window.AskStanding(1142, askAgain), c.Answer);
        EXPECT_EQ(askAgain, !c.Tick);
        EXPECT_TRUE(heldWhileOpen);
        // Either answer must release the hold, or the queue would go on reporting a send.
        EXPECT_FALSE(FSends.Sending());
    }
}

// With no answer scripted the question comes back as No, yet it is noted like the two boxes after
// it.
TEST_F(WindowSidesProgress, CardBoxesShowOverTheWindow) {
    TCardArchiveWindow window = CardWindow();
    EXPECT_FALSE(window.AskYesNo("Archive?"));
    window.ShowError("Unreadable");
    window.ShowInfo("Saved");
    EXPECT_EQ(FWindow.Calls, (Calls{"confirm: Archive?", "error: Unreadable", "info: Saved"}));
}

} // namespace
} // namespace qelm
