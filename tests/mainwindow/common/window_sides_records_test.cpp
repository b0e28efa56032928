// The window sides of the commands on records, branches, messages and tokens, over the scripted
// window, the bare master lists and a loop over recording tasks.
#include "archive/company_table.h"
#include "archive/vehicle_data.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/commands/licences/licence_checks.h"
#include "mainwindow/commands/licences/reminder_window.h"
#include "mainwindow/commands/licences/token_window.h"
#include "mainwindow/commands/main/command_window.h"
#include "mainwindow/commands/messages/comment_window.h"
#include "mainwindow/commands/messages/message_window.h"
#include "mainwindow/commands/records/detail_commands.h"
#include "mainwindow/commands/records/detail_window.h"
#include "mainwindow/commands/records/photo_window.h"
#include "mainwindow/commands/records/record_window.h"
#include "mainwindow/commands/signatures/signature_checks.h"
#include "mainwindow/commands/signatures/signature_window.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/lists/branch_window.h"
#include "masterdata/edit_driver_form.h"
#include "masterdata/edit_vehicle_form.h"
#include "reports/report_job_run.h"
#include "tests/mainwindow/common/window_sides_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qelm {
namespace {

using Calls = std::vector<std::string>;

// Calls the window sides behind the record, branch, token, photo, message and comment commands and
// checks where each call ends up: in the ordered notes of FWindow.Calls, in a step the loop runs
// on a later tick, or in a key read back from a list. SetUp builds the longer-lived sides, each
// before the commands that work on it, and the factory methods add the others per test. Selected
// keys come from rows in the lists, while shown keys, the page and the answers come from the
// scripted window. Loop requests need StartLoop first.
class WindowSidesRecords : public test::TWindowSidesSandbox {
protected:
    void SetUp() override {
        TWindowSidesSandbox::SetUp();
        // Both headers get the same tabs, which fixes the page numbers the tests expect: Overview
        // 0, Activities 1, Shifts 2.
        for (TXeltPageControlTabsHeader* tabs : {FDriverTabs, FVehicleTabs}) {
            for (const char* caption : {"Overview", "Activities", "Shifts"})
                tabs->AddTab(caption);
            const std::string name = tabs == FDriverTabs ? "driver tab " : "vehicle tab ";
            // Set once the tabs are in place, so only later page changes are noted, such as
            // "driver tab 1" for Activities. The name is copied in because the local ends with
            // this round.
            tabs->OnPageChanged = [this, name](int page) { FWindow.Note(name + std::to_string(page)); };
        }
        FSignatureWindow = std::make_unique<TSignatureWindow>(FWindow.Services(), *FSending);
        FSignatures = std::make_unique<TSignatureChecks>(*FSignatureWindow, *Lists().ActiveDrivers,
                                                         *Lists().ActiveVehicles);
        FDetailWindow = std::make_unique<TDetailWindow>(
            FWindow.Services(), *FLists, *FLoop,
            [this](const std::string& key, const TAttestData*) { FWindow.Note("attests " + key); });
        FDetails = std::make_unique<TDetailCommands>(*FDetailWindow);
        // Takes the scripted window itself, not its Services(). Two handlers are left empty, so a
        // test that makes the reminders call them has to fill them in first.
        FReminderWindow = std::make_unique<TReminderWindow>(
            FWindow, *FSending, *FLoop,
            TReminderWindowCalls{.SendDriverMessage = {},
                                 .BranchName = [](const std::string& id) { return "Branch " + id; },
                                 .DriverMessagesChanged = {}});
        FChecks = std::make_unique<TLicenceChecks>(*FReminderWindow,
                                                   TLicenceCheckViews{&FBranchDrivers, nullptr, nullptr});
    }

    const TMasterListControls& Lists() const { return FLists->Controls(); }
    // The edit and print handlers are empty here; the lists, tabs and detail commands are the ones
    // SetUp prepared.
    TBranchWindow BranchWindow() {
        return TBranchWindow(FWindow.Services(), TBranchWindowParts{.Lists = *FLists,
                                                                    .Details = *FDetails,
                                                                    .Loop = *FLoop,
                                                                    .DriverTabs = *FDriverTabs,
                                                                    .VehicleTabs = *FVehicleTabs,
                                                                    .EditDriver = {},
                                                                    .EditVehicle = {},
                                                                    .PrintBranchList = {}});
    }
    TRecordWindow RecordWindow() {
        return TRecordWindow(FWindow.Services(),
                             TRecordWindowParts{.Lists = *FLists,
                                                .Loop = *FLoop,
                                                .Sending = *FSending,
                                                .Signatures = *FSignatures,
                                                .UpdateAnniversariesCount = FWindow.Noting("anniversaries"),
                                                .UpdateDueDatesCount = FWindow.Noting("due dates")});
    }
    TCommandWindow CommandWindow() {
        return TCommandWindow(FWindow.Services(), *FLists, *FLoop, TCommandWindowCalls{});
    }
    TTokenWindow TokenWindow() {
        return TTokenWindow(FWindow.Services(),
                            TTokenWindowParts{*FLists, FBranchDrivers, FDevices, *FChecks});
    }

    // FPages belongs to the base, so it exists before these initialisers run. As the Qt parent it
    // also deletes the widgets, and nothing here frees them.
    TXeltPageControlTabsHeader* FDriverTabs = new TXeltPageControlTabsHeader(&FPages);
    TXeltPageControlTabsHeader* FVehicleTabs = new TXeltPageControlTabsHeader(&FPages);
    TKuvoListView& FBranchDrivers = *new TKuvoListView(&FPages, 0);
    // Each holder stands after those its object was built on. Members are destroyed in reverse
    // order, so moving one up would let it outlive what it refers to.
    std::unique_ptr<TSignatureWindow> FSignatureWindow;
    std::unique_ptr<TSignatureChecks> FSignatures;
    std::unique_ptr<TDetailWindow> FDetailWindow;
    std::unique_ptr<TDetailCommands> FDetails;
    std::unique_ptr<TReminderWindow> FReminderWindow;
    std::unique_ptr<TLicenceChecks> FChecks;
    // No test fills this, so the token side has no readers to name.
    std::unique_ptr<TDeviceController> FDevices;
};

// What each window side asks of the loop runs the loop's step for it on a later tick.
TEST_F(WindowSidesRecords, EachRequestRunsItsLoopStep) {
    TRecordWindow records = RecordWindow();
    TBranchWindow branches = BranchWindow();
    TCommandWindow commands = CommandWindow();
    struct TCase {
        const char* Request;
        std::function<void()> Ask;
        const char* Step;
    };
    // The branch views reset stands twice because one request must bring two steps, and a case
    // looks for one. The sides are captured by reference and have to outlive the cases.
    const TCase cases[] = {
        {"record driver reload", [&] { records.DriverReloadWanted(); }, "ReloadDriverDetails D1"},
        {"record vehicle reload", [&] { records.VehicleReloadWanted(); }, "ReloadVehicleDetails V1"},
        {"detail driver reload", [this] { FDetailWindow->DriverReloadWanted(); }, "ReloadDriverDetails D1"},
        {"detail vehicle reload", [this] { FDetailWindow->VehicleReloadWanted(); },
         "ReloadVehicleDetails V1"},
        {"branch views reset", [&] { branches.ResetAllViews(); }, "ResetDriverViews"},
        {"branch views reset", [&] { branches.ResetAllViews(); }, "ResetVehicleViews"},
        {"first branch", [&] { commands.FirstBranchWanted(); }, "EnsureBranchExists"},
        {"folder import", [&] { commands.FolderImportWanted(2); }, "ImportFolder2Task"},
        {"driver views reset", [&] { commands.ViewsResetWanted(true, false); }, "ResetDriverViews"},
        {"vehicle views reset", [&] { commands.ViewsResetWanted(false, true); }, "ResetVehicleViews"},
        {"licence results", [this] { FReminderWindow->ResultsWanted(); }, "ReadLicenseCheckResults"},
    };
    // The reload requests carry no key; the D1 in "ReloadDriverDetails D1" comes from what the
    // tasks report as shown.
    FTasks.DriverShown = "D1";
    FTasks.VehicleShown = "V1";
    for (const TCase& c : cases) {
        // Clears the recorded tasks, so the step must come from this case's own request. Otherwise
        // the D1 reload of the first case would satisfy the third as well.
        StartLoop();
        c.Ask();
        EXPECT_TRUE(TaskRuns(c.Step)) << c.Request;
    }
}

// Each record must give three notes in this order: go to the record, switch the tabs to 1, which
// is Activities, then show its details.
TEST_F(WindowSidesRecords, BranchActivitiesOpenTheRecordsPageOnItsActivitiesTab) {
    TBranchWindow window = BranchWindow();
    TDriverData driver("D1");
    TVehicleData vehicle("V1");
    window.ShowDriverActivities(driver);
    window.ShowVehicleActivities(vehicle);
    EXPECT_EQ(FWindow.Calls, (Calls{"go to driver D1", "driver tab 1", "driver details D1",
                                    "go to vehicle V1", "vehicle tab 1", "vehicle details V1"}));
}

// The editor opens over the window for the branch; only a confirmed record comes back.
TEST_F(WindowSidesRecords, BranchNewRecordsComeFromTheEditorOverTheWindow) {
    TBranchWindow window = BranchWindow();
    const TCompanyData branch("7");
    for (const bool confirm : {true, false}) {
        QWidget* owner = nullptr;
        const TCompanyData* forBranch = nullptr;
        // Takes the place of the editor dialog, notes whom it was opened for and returns the
        // confirmation. It is set in each round because it refers to that round's locals.
        ExecuteEditDriverRunner = [&](QWidget* o, TDriverData*, const TCompanyData* b,
                                      std::unique_ptr<TDriverData>& created) {
            owner = o, forBranch = b;
            // Created even when the editor is not confirmed, so a null result in the second round
            // shows that the side drops the record, not that there was none.
            created = std::make_unique<TDriverData>("D9");
            return confirm;
        };
        ExecuteEditVehicleRunner = [&](QWidget*, TVehicleData*, const TCompanyData*,
                                       std::unique_ptr<TVehicleData>& created) {
            created = std::make_unique<TVehicleData>("V9");
            return confirm;
        };
        const std::unique_ptr<TDriverData> driver = window.NewDriver(branch);
        EXPECT_EQ(owner, &FWindow.Window);
        // Compares addresses: the editor must get the caller's own branch object, not a copy.
        EXPECT_EQ(forBranch, &branch);
        EXPECT_EQ(driver != nullptr, confirm);
        EXPECT_EQ(window.NewVehicle(branch) != nullptr, confirm);
    }
}

TEST_F(WindowSidesRecords, BranchQuestionsBoxesAndPagesGoToTheWindow) {
    TBranchWindow window = BranchWindow();
    // The single answer goes to the first question, and the second gets No. The flag of each call
    // shows in its note: "ask, No focused" for true, plain "ask" for false.
    FWindow.Answers = {true};
    EXPECT_TRUE(window.AskYesNo("Delete the branch?", true));
    EXPECT_FALSE(window.AskYesNo("Remove the driver?", false));
    window.ShowError("In use");
    window.DialogClosed();
    window.ShowBranch("x");
    window.DriverCountsChanged();
    FWindow.Enabled = false;
    EXPECT_FALSE(window.WindowEnabled());
    EXPECT_EQ(FWindow.Calls, (Calls{"ask, No focused: Delete the branch?", "ask: Remove the driver?",
                                    "error: In use", "reactivate", "branch details x", "status bar counts"}));
}

// The anniversaries and due dates go out through the calls RecordWindow() hands in, the rest
// through the window's services. Both routes write to one list, so their order is checked too.
TEST_F(WindowSidesRecords, RecordChangesUpdateTheCountsAndShowTheRecord) {
    TRecordWindow window = RecordWindow();
    window.UpdateStatusBarCounts();
    window.UpdateAnniversariesCount();
    window.UpdateDueDatesCount();
    window.ShowDriverDetails("D1");
    window.ShowVehicleDetails("V1");
    EXPECT_EQ(FWindow.Calls, (Calls{"status bar counts", "anniversaries", "due dates", "driver details D1",
                                    "vehicle details V1"}));
}

// The token is for the driver selected on the page on screen: the active list's or the branch's.
TEST_F(WindowSidesRecords, TheTokenIsForTheDriverSelectedOnThePageShown) {
    SelectedDriverRow(*Lists().ActiveDrivers, "D1");
    SelectedDriverRow(FBranchDrivers, "D2");
    TTokenWindow window = TokenWindow();
    struct TCase {
        int Page;
        const char* Driver;
    };
    // Both lists keep a selected row throughout, so the page alone decides: 0 gives D1, 2 gives
    // D2, and 1 and 3 must give no driver.
    for (const TCase& c : {TCase{0, "D1"}, TCase{2, "D2"}, TCase{1, ""}, TCase{3, ""}}) {
        FWindow.Page = c.Page;
        TDriverData* driver = window.TokenTargetDriver();
        // A null driver is compared as an empty key, which the cases with "" expect.
        EXPECT_EQ(driver ? driver->Key : "", c.Driver) << "page " << c.Page;
    }
    EXPECT_TRUE(window.ReaderNames().empty()) << "no devices, no readers";
}

TEST_F(WindowSidesRecords, CommandsSeeTheSelectedRowsAndTheShownRecords) {
    TCommandWindow window = CommandWindow();
    // Asked before there is a row. One driver row is then enough to end the empty state, although
    // the vehicle list still has none.
    EXPECT_TRUE(window.ActiveListsEmpty());
    SelectedDriverRow(*Lists().ActiveDrivers, "D1");
    EXPECT_FALSE(window.ActiveListsEmpty());
    EXPECT_EQ(window.SelectedDriverKey(), "D1");
    EXPECT_EQ(window.SelectedVehicleKey(), "");
    // These keys differ from the selected D1, so a side that mixed up the shown record with the
    // selected row would fail.
    FWindow.ShownDriver = "D5";
    FWindow.ShownVehicle = "V5";
    EXPECT_EQ(window.ShownDriverKey(), "D5");
    EXPECT_EQ(window.ShownVehicleKey(), "V5");
    // The detail side sits on the same lists and window, so it takes D1 from the row and V5 from
    // the window.
    EXPECT_EQ(FDetailWindow->SelectedDriverKey(), "D1");
    EXPECT_EQ(FDetailWindow->ShownVehicleKey(), "V5");
}

// True asks for the drivers' list, false for the vehicles'. A list without rows gives an empty
// key.
TEST_F(WindowSidesRecords, PhotosTakeTheSelectedRowOfTheShownList) {
    TPhotoWindow window(FWindow.Services(), *FLists);
    EXPECT_EQ(window.ShownListKey(true), "");
    SelectedDriverRow(*Lists().ActiveDrivers, "D1");
    EXPECT_EQ(window.ShownListKey(true), "D1");
    EXPECT_EQ(window.ShownListKey(false), "");
    FWindow.Page = 1;
    EXPECT_EQ(window.MainPage(), 1);
}

// The message tab counts as shown only on the driver page with its messages tab open.
TEST_F(WindowSidesRecords, MessagesTabShowsOnlyOnTheDriverPagesMessagesTab) {
    TZeqNotebook details(&FPages);
    // Five pages put Messages at index 4, the tab that counts as shown.
    for (const char* name : {"Overview", "Activities", "Shifts", "Times", "Messages"})
        details.AddPage(name);
    std::vector<std::string> watched;
    TMessageWindow window(FWindow.Services(), *FLists, details,
                          [&](const std::string& key) { watched.push_back(key); });
    struct TCase {
        int Page;
        int Tab;
        bool Shown;
    };
    // The last two cases each break one condition: another tab on page 0, then the messages tab
    // still open while page 1 shows.
    for (const TCase& c : {TCase{0, 4, true}, TCase{0, 3, false}, TCase{1, 4, false}}) {
        FWindow.Page = c.Page;
        details.SetPageIndex(c.Tab);
        EXPECT_EQ(window.TabShown(), c.Shown) << "page " << c.Page << " tab " << c.Tab;
    }
    // The key goes to the handler given at construction, so it lands in watched and not in the
    // window's notes.
    window.WatchDriverFolder("D1");
    EXPECT_EQ(watched, std::vector<std::string>{"D1"});
}

TEST_F(WindowSidesRecords, CommentsAskOverTheWindowAndRefreshTheirLog) {
    TCommentWindow window(
        FWindow, TCommentLogRefresh{[this](TDriverData& d) { FWindow.Note("driver log " + d.Key); },
                                    [this](TVehicleData& v) { FWindow.Note("vehicle log " + v.Key); }});
    TDriverData driver("D1");
    TVehicleData vehicle("V1");
    // Nothing is scripted, so the answer is No; the note still shows that No had the focus.
    EXPECT_FALSE(window.AskYesNo("Delete the comment?", true));
    window.RefreshDriverLogList(driver);
    window.RefreshVehicleLogList(vehicle);
    EXPECT_EQ(window.Owner(), &FWindow.Window);
    EXPECT_EQ(FWindow.Calls,
              (Calls{"ask, No focused: Delete the comment?", "driver log D1", "vehicle log V1"}));
}

} // namespace
} // namespace qelm
