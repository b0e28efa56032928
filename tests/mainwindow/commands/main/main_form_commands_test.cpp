#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "controls/zeq_label.h"
#include "controls/zeq_main_title_panel.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_pages/usage_color_strip.h"
#include "mainwindow/commands/main/help_topics.h"
#include "mainwindow/devices/status_bar_texts.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/color.h"
#include "platform/ui/open_dialogs.h"
#include "startup/color_tools.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "tests/mainwindow/common/trace_file.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/support/modal_steps.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>

namespace qelm {
namespace {

// The third number matters only for details tab 1 of main pages 0 and 1, where it picks one of
// three list topics. A combination without a topic, such as {0, 2, 0}, must give an empty text and
// not the topic of a neighbouring tab.
TEST(HelpTopics, EveryPageAndDetailsTabHasItsTopic) {
    struct TCase {
        int Main, Details, Activities;
        const char* Topic;
    } const cases[] = {
        {0, 0, 0, "34_driver_master.htm"},
        {0, 1, 0, "36_driver_loglist.htm"},
        {0, 1, 1, "37_driver_uselist.htm"},
        {0, 1, 2, "38_driver_callist.htm"},
        {0, 2, 0, ""},
        {0, 3, 0, ""},
        {0, 4, 0, "39_driver_messages.htm"},
        {1, 0, 0, "44_vehicle_master.htm"},
        {1, 1, 0, "46_vehicle_loglist.htm"},
        {1, 1, 1, "47_vehicle_uselist.htm"},
        {1, 1, 2, "48_vehicle_callist.htm"},
        {1, 2, 0, "49_vehicle_speeds.htm"},
        {2, 0, 0, "54_company_drivers.htm"},
        {2, 1, 0, "55_company_vehicles.htm"},
        {3, 0, 0, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HelpTopic(c.Main, c.Details, c.Activities), c.Topic)
            << c.Main << "/" << c.Details << "/" << c.Activities;
}

// Zone 0 changes its form with summer time: "UTC" without brackets when it is off, "(WET / WEST)"
// when it is on. Zone 5, beyond the named ones, falls back to "UTC".
TEST(StatusBarTexts, TimeZoneByZoneAndSummerTime) {
    struct TCase {
        int Zone;
        bool Summer;
        const char* Text;
    } const cases[] = {
        {0, false, "UTC"},   {0, true, "(WET / WEST)"}, {1, false, "(CET)"}, {1, true, "(CET / CEST)"},
        {2, false, "(EET)"}, {2, true, "(EET / EEST)"}, {5, false, "UTC"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(StatusBarTimeZoneText(c.Zone, c.Summer), c.Text) << c.Zone << " " << c.Summer;
}

// Both numbers stay the same in each case, so the mount point alone decides the text. An empty one
// means no key, and one trailing slash or backslash is cut before the path is shown.
TEST(StatusBarTexts, DownloadKeyShownWithItsMountPoint) {
    EXPECT_EQ(DeviceStateText("", 1350, 1351), "No Download-Key connected.");
    EXPECT_EQ(DeviceStateText("/media/anna/KEY", 1350, 1351), "Download-Key found in drive /media/anna/KEY");
    EXPECT_EQ(DeviceStateText("/media/anna/KEY/", 1350, 1351), "Download-Key found in drive /media/anna/KEY");
    EXPECT_EQ(DeviceStateText("E:\\", 1350, 1351), "Download-Key found in drive E:");
}

// The strip holds one colour per percent. Entries 0 to 50 run from the first colour to the second
// and 50 to 100 from the second to the third, so entry 25 is a blend of 25 / 50 = 0.5 and entry 75
// one of (75 - 50) / 50 = 0.5.
TEST(UsageColorStrip, BlendsOverTheThreeUsageColours) {
    Usage0Color = 0x00FF00;
    Usage50Color = 0x00FFFF;
    Usage100Color = 0x0000FF;
    const auto colors = UsageStripColors();
    EXPECT_EQ(colors[0], Usage0Color);
    EXPECT_EQ(colors[25], BlendColors(Usage0Color, Usage50Color, 0.5));
    EXPECT_EQ(colors[50], Usage50Color);
    EXPECT_EQ(colors[75], BlendColors(Usage50Color, Usage100Color, 0.5));
    EXPECT_EQ(colors[100], Usage100Color);

    TUsageColorStrip strip;
    // With a width of 101 pixels, pixel x shows entry x exactly. At another width the strip's
    // columns and the array's indexes would no longer match one to one.
    strip.resize(101, 1);
    const QImage image = strip.grab().toImage();
    for (int x : {0, 25, 50, 100})
        EXPECT_EQ(FromQColor(image.pixelColor(x, 0)), colors[x]) << x;
    Usage0Color = DefaultUsage0Color;
}

// The options dialog answered by a recorder: the start page, and OK with the settings the test
// writes or Cancel.
class MainFormCommands : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        setenv("QELM_TEST_TRACE", (FRoot.Path() / "trace").c_str(), 1);
        // The recorder notes the page first, then runs FInsideOptions while the dialog still
        // counts as open, and applies FChange only on OK. A cancelled dialog therefore leaves
        // settings and flags alone, and the value returned is what the command takes for the
        // user's answer.
        ShowOptionenFormRunner = [this](QWidget*, std::uint8_t startPage, TOptionsChanges& changes) {
            FStartPages.push_back(startPage);
            if (FInsideOptions)
                FInsideOptions();
            if (FConfirm && FChange)
                FChange(changes);
            return FConfirm;
        };
    }
    void TearDown() override {
        // A box left open by a failed test is closed before the window beneath it goes.
        MsgBox.CloseCurrent();
        TMainFormSandbox::TearDown();
        // The variable belongs to the whole process, so it is removed lest later tests trace into
        // this test's folder.
        unsetenv("QELM_TEST_TRACE");
    }
    // The window with its start-up tasks done and the import countdowns idle: a loop tick inside a
    // slow test's event processing would otherwise open the smart-card warning, which no one closes.
    THobixMainForm_2934& Running() {
        QuietLoop(Form());
        TMainLoopState& state = Form().Loop().StateForTests();
        // Both reloads are cleared so that a later true can only come from the command under test.
        state.BranchListReloadPending = state.MasterListsReloadPending = false;
        return Form();
    }
    int Traced(const std::string& line) const { return test::TraceCount(FRoot.Path() / "trace", line); }
    std::string Folder(const char* name) const {
        // The folder is really created, because a new import folder starts its countdown only when
        // it exists.
        std::filesystem::create_directories(FRoot.Path() / name);
        return (FRoot.Path() / name).string() + "/";
    }
    // Runs the command and gives the first line of the message box it shows; empty when none.
    static std::string ShownError(const std::function<void()>& command) {
        std::string shown;
        // The message box blocks inside command(), so its reader has to be scheduled beforehand.
        // The timer fires in the box's own event loop, copies the first label and closes the box,
        // which lets command() return.
        QTimer::singleShot(100, [&] {
            if (MsgBox.Form)
                shown = MsgBox.Form->Labels[0]->Caption();
            MsgBox.CloseCurrent();
        });
        command();
        return shown;
    }
    void AddRow(const char* list, const std::string& key) {
        TListViewItem* item = test::ListView(Form(), list)->AddItem();
        item->Key = key;
        // Selects the first row, which is the added one only when the list was empty before.
        test::ListView(Form(), list)->SetItemIndex(0);
    }

    std::vector<int> FStartPages;
    bool FConfirm = true;
    // Left empty, OK is answered without any change.
    std::function<void(TOptionsChanges&)> FChange;
    std::function<void()> FInsideOptions;
};

TEST_F(MainFormCommands, SettingsOpenArchivingPageAndTimeZoneTheViewPageOneAtATime) {
    THobixMainForm_2934& form = Running();
    form.findChild<TXeltMainMenu*>("FMainMenu")->OnSettings();
    form.findChild<TZeqMainTitlePanel*>("TitleBar")->OnSettingsClicked();
    form.findChild<TXeltStatusBar*>("FStatusBar")->OnTimeZoneClicked();
    // The menu and the title bar both ask for page 2, the time zone in the status bar for page 1.
    EXPECT_EQ(FStartPages, (std::vector<int>{2, 2, 1}));

    // Starting from true, a false afterwards proves that the inner call was made and refused. Were
    // it accepted, the recorder would run this hook again and again.
    bool second = true;
    FInsideOptions = [&] { second = form.ShowOptions(2); };
    EXPECT_TRUE(form.ShowOptions(1));
    EXPECT_FALSE(second) << "a second options command while one is open";
    // Three commands above and the outer call make four; the refused inner call never reaches the
    // recorder.
    EXPECT_EQ(FStartPages.size(), 4u);
}

// Change plays the user's edits while the dialog is open, and Check reads the loop state after
// ShowOptions has compared old and new settings. The idle countdown is -1, and a newly chosen
// folder that exists sets it to 1.
TEST_F(MainFormCommands, ConfirmedOptionsArmWhatChanged) {
    struct TCase {
        const char* What;
        std::function<void(TMainLoopState&, TOptionsChanges&)> Change;
        std::function<void(const TMainLoopState&)> Check;
    } const cases[] = {
        {"new import folder, countdown idle",
         [this](TMainLoopState&, TOptionsChanges&) { Settings->ImportFolder = Folder("in1"); },
         [](const TMainLoopState& s) { EXPECT_EQ(s.ImportFolder1Countdown, 1); }},
        {"new import folder, countdown running",
         [this](TMainLoopState& s, TOptionsChanges&) {
             // A countdown already running keeps its value: 7 stays 7 and is not cut to 1.
             s.ImportFolder1Countdown = 7;
             Settings->ImportFolder = Folder("in2");
         },
         [](const TMainLoopState& s) { EXPECT_EQ(s.ImportFolder1Countdown, 7); }},
        {"new second import folder that does not exist",
         [this](TMainLoopState&, TOptionsChanges&) {
             // This folder is never created, so the second countdown stays at -1 although the
             // setting has changed.
             Settings->ImportFolder2 = (FRoot.Path() / "no").string();
         },
         [](const TMainLoopState& s) { EXPECT_EQ(s.ImportFolder2Countdown, -1); }},
        {"outdated files deleted",
         [](TMainLoopState&, TOptionsChanges&) { Settings->HandleOutdatedFiles = 2; },
         [](const TMainLoopState& s) { EXPECT_TRUE(s.OutdatedCheckPending); }},
        {"outdated files kept", [](TMainLoopState&, TOptionsChanges&) { Settings->HandleOutdatedFiles = 1; },
         [](const TMainLoopState& s) { EXPECT_FALSE(s.OutdatedCheckPending); }},
        {"evaluation rules", [](TMainLoopState&, TOptionsChanges& f) { f.EvaluationChanged = true; },
         [](const TMainLoopState& s) {
             // New evaluation rules reset the driver views only, while a changed time zone resets
             // both kinds.
             EXPECT_TRUE(s.DriverViewsResetPending);
             EXPECT_FALSE(s.VehicleViewsResetPending);
         }},
        {"time zone", [](TMainLoopState&, TOptionsChanges& f) { f.ZoneChanged = true; },
         [](const TMainLoopState& s) {
             EXPECT_TRUE(s.DriverViewsResetPending && s.VehicleViewsResetPending);
         }},
        {"data location, with the rest ignored",
         [this](TMainLoopState&, TOptionsChanges& f) {
             // A new data location wins over all else changed in the same dialog. The evaluation
             // flag, the import folder and the outdated mode are changed too, yet only the two
             // reloads become pending.
             f.DataFolder1Changed = f.EvaluationChanged = true;
             Settings->ImportFolder = Folder("in3");
             Settings->HandleOutdatedFiles = 2;
         },
         [](const TMainLoopState& s) {
             EXPECT_TRUE(s.BranchListReloadPending && s.MasterListsReloadPending);
             EXPECT_FALSE(s.OutdatedCheckPending || s.DriverViewsResetPending);
             EXPECT_EQ(s.ImportFolder1Countdown, -1);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case gets a fresh window, so flags armed by one case can't satisfy the next.
        THobixMainForm_2934& form = Reopen();
        // The settings start from known values, because the command reacts to a difference and the
        // case before has left its own values behind.
        Settings->ImportFolder = Settings->ImportFolder2 = "";
        Settings->HandleOutdatedFiles = 0;
        TMainLoopState& state = Running().Loop().StateForTests();
        FChange = [&](TOptionsChanges& flags) { c.Change(state, flags); };
        EXPECT_TRUE(form.ShowOptions(2));
        c.Check(state);
    }
}

TEST_F(MainFormCommands, SettingsAreSavedAndBackupsStartOnlyAfterOk) {
    THobixMainForm_2934& form = Running();
    // Double saving is what makes confirmed options start the backup copies.
    Settings->DoubleSave = true;
    FChange = [](TOptionsChanges&) { Settings->HandleOutdatedFiles = 2; };
    FConfirm = false;
    EXPECT_FALSE(form.ShowOptions(2));
    // The default of -1 coming back shows that nothing was written for this name.
    EXPECT_EQ(RegReadInteger("HandleOutdatedFiles", -1), -1);
    EXPECT_FALSE(form.Loop().StateForTests().OutdatedCheckPending);
    EXPECT_EQ(Traced("start backup copies"), 0);

    FConfirm = true;
    EXPECT_TRUE(form.ShowOptions(2));
    EXPECT_EQ(RegReadInteger("HandleOutdatedFiles", -1), 2);
    EXPECT_EQ(Traced("start backup copies"), 1);
}

TEST_F(MainFormCommands, OutdatedCheckOfTheLoopRunsInTheSetModeForToday) {
    THobixMainForm_2934& form = Running();
    std::vector<std::pair<int, bool>> calls;
    // Replaces the real check, so no file is touched; the mode, the self-employed setting and the
    // day are recorded as the loop passes them.
    HandleOutdatedFilesRunner = [&](int mode, bool selfEmployed, double today, const TShowOutdatedWindow&) {
        EXPECT_EQ(today, Date());
        calls.emplace_back(mode, selfEmployed);
        return false;
    };
    Settings->HandleOutdatedFiles = 2;
    Settings->SelfEmployedDriver = true;
    form.Loop().StateForTests().OutdatedCheckPending = true;
    // The loop may do other work before it reaches the check, so it gets up to 20 ticks and stops
    // as soon as the flag is cleared. The bound keeps a check that never comes due from hanging
    // the test.
    for (int i = 0; i < 20 && form.Loop().StateForTests().OutdatedCheckPending; ++i)
        form.Loop().Tick();
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{2, true}}));
    EXPECT_EQ(Traced("outdated check 2"), 1);
}

TEST_F(MainFormCommands, ExportAndReportNeedRowsAndOpenOnce) {
    THobixMainForm_2934& form = Running();
    int exports = 0, reports = 0;
    // Stands in for the export window and gives the command again while that window counts as
    // open. A second window would raise the count to 2.
    ExecuteExportWizardRunner = [&](QWidget*, const std::string&, const std::string&) {
        ++exports;
        form.ExportCommand();
    };
    QTimer wizard;
    // The report wizard is the real form and blocks its caller, so a timer polls for it every 5
    // ms, repeats the command while it is open and then closes it, as a user who cancels would.
    QObject::connect(&wizard, &QTimer::timeout, [&] {
        if (!TOpenDialogs::Instance().IsOpen("TReportForm"))
            return;
        ++reports;
        form.ReportCommand();
        TOpenDialogs::Instance().Close("TReportForm");
    });
    wizard.start(5);
    EXPECT_EQ(ShownError([&] { form.ExportCommand(); }), LangText(1940));
    EXPECT_EQ(ShownError([&] { form.ReportCommand(); }), LangText(1941));
    // Without rows, the message must come before either window opens.
    EXPECT_EQ(exports + reports, 0);

    // One vehicle row is enough for both commands; the driver list stays empty.
    AddRow("FActiveVehicleListView", "D|B-XY 12");
    form.ExportCommand();
    EXPECT_EQ(exports, 1) << "the export command inside the export window opens none";
    form.ReportCommand();
    EXPECT_EQ(reports, 1) << "the report command inside the wizard opens none";
    EXPECT_FALSE(form.Loop().StateForTests().FirstBranchPending) << "cancelled by the user";
}

TEST_F(MainFormCommands, StatisticsNeedRowsPassTheSelectedKeysAndOpenOnce) {
    THobixMainForm_2934& form = Running();
    std::vector<std::pair<std::string, std::string>> runs;
    ExecuteStatisticsRunner = [&](QWidget*, const std::string& driverKey, const std::string& vehicleKey) {
        runs.push_back({driverKey, vehicleKey});
        // Repeats the command from inside the wizard; the size check below shows that this adds no
        // second run.
        form.StartStatistics();
    };
    EXPECT_EQ(ShownError([&] { form.StartStatistics(); }), LangText(1941));
    EXPECT_TRUE(runs.empty());

    AddRow("FActiveVehicleListView", "D|B-XY 12");
    form.StartStatistics();
    ASSERT_EQ(runs.size(), 1u) << "the command inside the wizard opens none";
    // A list without a selected row passes an empty key, so a wizard must cope with either key
    // being empty.
    EXPECT_EQ(runs[0], std::make_pair(std::string(), std::string("D|B-XY 12"))) << "no driver row";
}

TEST_F(MainFormCommands, HelpFollowsTheTabsOnScreen) {
    THobixMainForm_2934& form = Running();
    form.findChild<TZeqNotebook*>("_MainNotebook")->SetPageIndex(0);
    form.findChild<TZeqNotebook*>("_DriverDetailsNotebook")->SetPageIndex(4);
    EXPECT_EQ(form.CurrentHelpTopic(), "39_driver_messages.htm");
    // The driver notebook stays on page 4 from here on. Getting the vehicle topic shows that only
    // the details notebook of the main page in front counts: main page 1 with details page 2 gives
    // the speeds topic.
    form.findChild<TZeqNotebook*>("_MainNotebook")->SetPageIndex(1);
    form.findChild<TZeqNotebook*>("_VehicleDetailsNotebook")->SetPageIndex(2);
    EXPECT_EQ(form.CurrentHelpTopic(), "49_vehicle_speeds.htm");
}

// The key reaches the window through its application hook, from whatever control has the focus.
TEST_F(MainFormCommands, F1AsksForTheHelpOfThePageInFront) {
    THobixMainForm_2934& form = Running();
    form.resize(1200, 800);
    form.StartUp();
    form.show();
    // The pages are chosen through the tab headers, as a user does, so this also covers the way
    // from header to notebook.
    form.findChild<TXeltMainTabsHeader*>("FMainTabsHeader")->SetActivePage(1);
    form.findChild<TXeltPageControlTabsHeader*>("FVehicleDetailsTabs")->SetActivePage(2);
    QApplication::processEvents();
    const std::string shown = ShownError([&] { test::PressKey(&form, Qt::Key_F1); });
    EXPECT_EQ(Traced("help 49_vehicle_speeds.htm"), 1);
    // The label holds only the first line of the message, so it is compared with just as much of
    // the start of the full text.
    EXPECT_EQ(shown, LangText(1361).substr(0, shown.size())) << "no help folder beside the tests";
}

TEST_F(MainFormCommands, UsageStripClickOpensTheViewPage) {
    THobixMainForm_2934& form = Running();
    auto* strip = form.findChild<TUsageColorStrip*>("VehicleUsageOptionsPaintBox");
    ASSERT_NE(strip, nullptr);
    // The strip acts on the release of the left button, so no press event has to be sent first.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 2), QPointF(5, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &release);
    EXPECT_EQ(FStartPages, std::vector<int>{1});
}

} // namespace
} // namespace qelm
