/*
 * Checks what the main commands ask of their window after the options dialog and when statistics
 * are started. The fixture is itself the window interface handed to TMainCommands, and it notes
 * most requests in FAsked in the order they come. The two dialogs are replaced by runner
 * functions: the options runner applies the test's change to Settings or to the change flags, and
 * the statistics runner records the keys it gets. The tests then compare the notes with the
 * expected list, so order counts as well as content.
 */
#include "mainwindow/commands/main/main_commands.h"

#include "controls/zeq_label.h"
#include "dialogs/optionen_form.h"
#include "export/statistics_form.h"
#include "reports/report_job_run.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"
#include "ui/xelt_message.h"

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

namespace qelm {
namespace {

// The commands over a window that lists records as the test sets and notes what it is asked to do;
// the options dialog is answered by the test's change.
class MainCommands : public test::TConfigSandbox, private TMainCommandsUi {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (FRoot.Path() / "archive").string() + "/";
        Settings->HandleOutdatedFiles = 1;
        // Stands in for the dialog: notes the start page, runs FInside as if the dialog were open,
        // then applies FChange. Without an FChange it returns false, which is how a test cancels.
        ShowOptionenFormRunner = [this](QWidget*, std::uint8_t startPage, TOptionsChanges& changes) {
            Note("options at " + std::to_string(startPage));
            if (FInside)
                FInside();
            if (FChange)
                FChange(changes);
            return bool(FChange);
        };
    }
    void TearDown() override {
        // The runners outlive the fixture and their lambdas capture it or a test's locals, so they
        // are cleared here.
        ShowOptionenFormRunner = nullptr;
        ExecuteStatisticsRunner = nullptr;
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    QWidget* Owner() override { return &FWindow; }
    std::string SelectedDriverKey() override { return FListed ? "013_SELECTED" : ""; }
    std::string SelectedVehicleKey() override { return ""; }
    // Follows FListed together with SelectedDriverKey(), so a test switches both with one flag.
    bool ActiveListsEmpty() override { return !FListed; }
    std::string ShownDriverKey() override { return {}; }
    std::string ShownVehicleKey() override { return {}; }
    TShownDriver ShownDriverForReports() override { return {}; }
    void FirstBranchWanted() override { Note("first branch"); }
    void ApplySettings() override { Note("apply"); }
    void MessageFolderChanged() override { Note("message folder"); }
    void FolderImportWanted(int folder) override { Note("import " + std::to_string(folder)); }
    void ViewsResetWanted(bool evaluationChanged, bool zoneChanged) override {
        // The flags are added as words, so both set give "views reset evaluation zone".
        Note(std::string("views reset") + (evaluationChanged ? " evaluation" : "") + (zoneChanged ? " zone" : ""));
    }
    void OutdatedCheckWanted() override { Note("outdated check"); }
    void ReloadMasterData() override { Note("reload"); }
    void StartBackupCopies() override { Note("backup"); }
    void Note(const std::string& what) { FAsked.push_back(what); }

    // Creates the folder and returns its path with the trailing slash that the folder settings
    // carry.
    std::string Folder(const char* name) const {
        std::filesystem::create_directories(FRoot.Path() / name);
        return (FRoot.Path() / name).string() + "/";
    }

    QWidget FWindow;
    // Takes the fixture as its window, so its requests arrive in the overrides above.
    TMainCommands FCommands{*this};
    std::function<void(TOptionsChanges&)> FChange;
    std::function<void()> FInside;
    bool FListed = true;
    std::vector<std::string> FAsked;
};

TEST_F(MainCommands, ConfirmedOptionsAreAppliedAndEachChangeTakenUp) {
    using TList = std::vector<std::string>;
    // This folder exists, while "missing/" below it is not created; that is why the import case
    // expects "import 1" and no request for the second folder.
    const std::string imports = Folder("imports");
    // `taken` lists what follows the dialog's own note. A changed data folder leads to a reload in
    // place of the views reset, even with the evaluation flag set, and a changed zone resets the
    // evaluation too.
    const struct {
        const char* name;
        std::function<void(TOptionsChanges&)> change;
        TList taken;
    } cases[] = {
        {"nothing", [](TOptionsChanges&) {}, {"apply", "views reset"}},
        {"data folder", [](TOptionsChanges& c) { c.DataFolder1Changed = c.EvaluationChanged = true; },
         {"apply", "reload"}},
        {"import folder",
         [&](TOptionsChanges&) {
             Settings->ImportFolder = imports;
             Settings->ImportFolder2 = imports + "missing/";
         },
         {"apply", "import 1", "views reset"}},
        {"message folder and zone",
         [](TOptionsChanges& c) {
             Settings->MessageFolder = "/elsewhere/";
             c.ZoneChanged = true;
         },
         {"apply", "message folder", "views reset evaluation zone"}},
        {"outdated files moved, backups on",
         [](TOptionsChanges&) {
             Settings->HandleOutdatedFiles = 3;
             Settings->DoubleSave = true;
         },
         {"apply", "views reset", "outdated check", "backup"}},
    };
    for (const auto& c : cases) {
        // Back to the same start for each case, since the changes are judged against the settings
        // held before the dialog.
        Settings->ImportFolder = Settings->ImportFolder2 = Settings->MessageFolder = "";
        Settings->HandleOutdatedFiles = 1;
        Settings->DoubleSave = false;
        FAsked.clear();
        FChange = c.change;
        EXPECT_TRUE(FCommands.ShowOptions(2)) << c.name;
        TList expected{"options at 2"};
        expected.insert(expected.end(), c.taken.begin(), c.taken.end());
        EXPECT_EQ(FAsked, expected) << c.name;
    }
}

TEST_F(MainCommands, CancelledOrAlreadyOpenOptionsChangeNothing) {
    // FChange is still empty, so the runner reports a cancelled dialog and nothing is applied.
    EXPECT_FALSE(FCommands.ShowOptions(0));
    EXPECT_EQ(FAsked, std::vector<std::string>{"options at 0"});

    FAsked.clear();
    // Starts as true so that a false afterwards shows the inner call was made and refused. No
    // "options at 1" is noted either, so the second dialog did not run.
    bool secondRan = true;
    FInside = [&] { secondRan = FCommands.ShowOptions(1); };
    // Confirms without changing a thing, which still applies the settings and resets the views.
    FChange = [](TOptionsChanges&) {};
    EXPECT_TRUE(FCommands.ShowOptions(0));
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(FAsked, (std::vector<std::string>{"options at 0", "apply", "views reset"}));
}

TEST_F(MainCommands, StatisticsStartOnTheSelectedRecordsOnlyWhileRecordsAreListed) {
    std::vector<std::string> started;
    ExecuteStatisticsRunner = [&](QWidget*, const std::string& driverKey, const std::string& vehicleKey) {
        started.push_back(driverKey + "|" + vehicleKey);
    };
    // The fixture has no selected vehicle, so the part after the bar is empty.
    FCommands.Statistics();
    EXPECT_EQ(started, std::vector<std::string>{"013_SELECTED|"});

    FListed = false;
    std::string shown;
    // Set up before the call, which waits on its message box; the step reads the text and closes
    // the box so that the call can return.
    QTimer::singleShot(100, [&] {
        if (MsgBox.Form)
            shown = MsgBox.Form->Labels[0]->Caption();
        MsgBox.CloseCurrent();
    });
    FCommands.Statistics();
    // Still the one start from before: with empty lists the command shows the box and does not
    // reach the runner.
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(shown, LangText(1941));
}

} // namespace
} // namespace qelm
