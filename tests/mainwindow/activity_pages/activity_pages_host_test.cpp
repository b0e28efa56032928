/*
 * Checks the object that the driver and vehicle activity pages use to reach the rest of the main
 * window, and the period dialog it shares between them. The first test runs the dialog alone; the
 * others use a fixture that plays the window itself and notes requests as texts in FAsked. The
 * form and the print preview are replaced through global runner variables, whose lambdas hold
 * references to a test's locals, so both fixtures reset the runners on teardown. Settings and the
 * two archive tables are globals as well, built before the loop and the host and released after
 * them.
 */
#include "mainwindow/activity_pages/activity_pages_host.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "dialogs/interval_form.h"
#include "mainwindow/activity_pages/activity_view_rules.h"
#include "mainwindow/activity_pages/color_list_rows.h"
#include "mainwindow/activity_pages/interval_dialog.h"
#include "mainwindow/activity_pages/view_printer.h"
#include "mainwindow/lists/record_selection.h"
#include "mainwindow/loop/main_loop.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/window_messages.h"
#include "reports/print_form.h"
#include "startup/settings.h"
#include "tests/mainwindow/frame/window_runners.h"
#include "tests/mainwindow/loop/recording_tasks.h"
#include "tests/support/config_sandbox.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Counts the WM_ACTIVATE messages posted to the window it watches.
class TActivations : public QObject {
public:
    explicit TActivations(QObject* window) { window->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // An event that yields no TMessage leaves the pointer null, so ordinary Qt events are
        // passed over before Msg is read.
        if (const TMessage* message = WindowMessageOf(event); message && message->Msg == WM_ACTIVATE)
            ++Count;
        // Returning false lets the event go on to the window, so counting does not change how it
        // is handled.
        return false;
    }
};

class IntervalDialog : public test::TConfigSandbox {
protected:
    void TearDown() override {
        test::ResetWindowRunners();
        TConfigSandbox::TearDown();
    }

    QWidget FWindow;
    // Declared after FWindow because the filter is installed on it at construction; members are
    // destroyed in reverse, so the filter also goes first.
    TActivations FActivations{&FWindow};
};

// The dialog runs once at a time; whatever it answers, the window is activated again after it.
TEST_F(IntervalDialog, OnlyAConfirmedChangeCountsAndTheWindowIsActivatedAfterARun) {
    // A new TIntervalChoice has 3 months, so 3 stands for an answer without a change and 6 for one
    // with a change. The cancelled case also writes 6, which shows that a difference alone is not
    // enough for Edit to return true.
    const struct {
        const char* name;
        bool runs;
        bool confirmed;
        int months;
        bool changed;
    } cases[] = {
        {"another period dialog open", false, true, 6, false},
        {"cancelled", true, false, 6, false},
        {"confirmed unchanged", true, true, 3, false},
        {"confirmed with a change", true, true, 6, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> classes;
        // Stands in for the run-once gate: it gets the dialog's class name and the work to do, and
        // returning false without calling run means another dialog is already open.
        TIntervalDialog dialog(FWindow, [&](const std::string& className, const std::function<void()>& run) {
            classes.push_back(className);
            if (c.runs)
                run();
            return c.runs;
        });
        QWidget* owner = nullptr;
        double today = 0;
        // Called from inside run only. When the gate refuses, owner stays null and today stays 0,
        // which is how the checks below tell that the form was not reached.
        ExecuteIntervalFormRunner = [&](QWidget* o, TIntervalChoice& choice, double d) {
            owner = o, today = d;
            choice.Months = c.months;
            return c.confirmed;
        };
        TIntervalChoice choice;
        choice.Kind = 1;
        FActivations.Count = 0;
        EXPECT_EQ(dialog.Edit(choice), c.changed) << c.name;
        // The activation is posted rather than sent, so it reaches the filter only once events are
        // processed; without this step the count would still be 0.
        QApplication::processEvents();
        EXPECT_EQ(classes, std::vector<std::string>{"TIntervalForm"}) << c.name;
        EXPECT_EQ(FActivations.Count, c.runs ? 1 : 0) << c.name;
        EXPECT_EQ(owner, c.runs ? &FWindow : nullptr) << c.name;
        EXPECT_EQ(today, c.runs ? Date() : 0) << c.name;
        // The form writes straight into the caller's choice and a cancel does not undo it: the
        // cancelled case returns false and yet leaves 6 months here.
        EXPECT_EQ(choice.Months, c.runs ? c.months : 3) << c.name;
    }
}

// Plain fields that a test may change after the host is built, since the host asks the selection
// again on each call instead of keeping an earlier answer.
class TFakeSelection : public TRecordSelection {
public:
    bool InactiveDriversShown() const override { return InactiveDrivers; }
    bool InactiveVehiclesShown() const override { return InactiveVehicles; }
    std::string SelectedDriverKey() const override { return DriverKey; }
    std::string SelectedVehicleKey() const override { return VehicleKey; }

    bool InactiveDrivers = false, InactiveVehicles = false;
    std::string DriverKey, VehicleKey;
};

// The host over a bare window: two tab strips, two caption bars, a loop on recorded tasks, the
// print preview and the period dialog answered in their place. The window notes what it is asked.
class ActivityPagesHost : public test::TConfigSandbox, private TActivityPagesWindow {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        DriversTable = std::make_unique<TDriversTable>();
        VehiclesTable = std::make_unique<TVehiclesTable>();
        FDriver = DriversTable->Add(std::make_unique<TDriverData>("013_DRIVER"));
        FVehicle = VehiclesTable->Add(std::make_unique<TVehicleData>("013_VEHICLE"));
        // Both time sources return constants, so what the loop stamps does not depend on when the
        // test runs. Adding 0.5 to a date means noon of that day.
        FLoop = std::make_unique<TMainLoop>(
            FTasks, *Settings, FSends, [] { return 1000u; }, [] { return EncodeDate(2026, 3, 2) + 0.5; });
        for (TXeltPageControlTabsHeader* tabs : {FDriverTabs, FVehicleTabs}) {
            for (const char* caption : {"Overview", "Activities", "Shifts"})
                tabs->AddTab(caption);
            // The handler answers through its reference argument. It is set before SetActivePage
            // so that this first change is allowed as well.
            tabs->OnCanChangePage = [](int, bool& can) { can = true; };
            tabs->SetActivePage(0);
        }
        // The window interface is a private base, so the conversion to it is allowed only inside
        // this class. Passing *this to make_unique would attempt it in library code and fail to
        // compile.
        TActivityPagesWindow& window = *this;
        FHost = std::make_unique<TActivityPagesHost>(window, FSelection, *FLoop, FPrinter, FIntervals);
        FHost->Attach({FDriverCaption, FVehicleCaption, FDriverTabs, FVehicleTabs});
    }
    void TearDown() override {
        test::ResetWindowRunners();
        // Taken down in reverse of SetUp: the host was built on the loop, and the loop on
        // *Settings, so neither may lose what it refers to.
        FHost.reset();
        FLoop.reset();
        VehiclesTable.reset();
        DriversTable.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    std::string BranchName(const std::string& id) const override { return "branch " + id; }
    // Writes a fixed colour through the reference, so a test can see that the answer travels back
    // through the host to the caller.
    void ChooseListColor(int row, TColorPalette&, TColor& color) override {
        FAsked.push_back("colour of row " + std::to_string(row));
        color = 0x00FF00;
    }
    void ShowSelectionTip() override { FAsked.push_back("tip"); }
    void UpdateNoDataPanel() override { FAsked.push_back("no-data panel"); }

    QWidget FWindow;
    // The bars and tab strips are Qt children of FWindow, which deletes them; the fixture must not
    // delete them itself.
    TDriverDetailsCaptionBar* FDriverCaption = new TDriverDetailsCaptionBar(&FWindow);
    TVehicleDetailsCaptionBar* FVehicleCaption = new TVehicleDetailsCaptionBar(&FWindow);
    TXeltPageControlTabsHeader* FDriverTabs = new TXeltPageControlTabsHeader(&FWindow);
    TXeltPageControlTabsHeader* FVehicleTabs = new TXeltPageControlTabsHeader(&FWindow);
    TRecordingTasks FTasks;
    TSendQueue FSends;
    std::unique_ptr<TMainLoop> FLoop;
    TFakeSelection FSelection;
    TViewPrinter FPrinter{FWindow};
    std::vector<std::string> FRunDialogs;
    // This gate accepts each run and notes the class name, so the length of FRunDialogs is the
    // number of dialogs opened.
    TIntervalDialog FIntervals{FWindow,
                               [this](const std::string& className, const std::function<void()>& run) {
                                   FRunDialogs.push_back(className);
                                   run();
                                   return true;
                               }};
    std::unique_ptr<TActivityPagesHost> FHost;
    TDriverData* FDriver = nullptr;
    TVehicleData* FVehicle = nullptr;
    std::vector<std::string> FAsked;
};

TEST_F(ActivityPagesHost, TheSelectedRecordsComeFromTheListsAndTheShownOnesFromTheCaptionBars) {
    // One host object implements both page interfaces; the test goes through each interface to see
    // exactly what that page sees.
    TDriverActivityPageHost& driverHost = *FHost;
    TVehicleActivityPageHost& vehicleHost = *FHost;
    EXPECT_EQ(driverHost.SelectedDriver(), nullptr) << "nothing selected";
    EXPECT_EQ(vehicleHost.SelectedVehicle(), nullptr);
    FSelection.DriverKey = "013_DRIVER";
    FSelection.VehicleKey = "013_VEHICLE";
    EXPECT_EQ(driverHost.SelectedDriver(), FDriver);
    EXPECT_EQ(vehicleHost.SelectedVehicle(), FVehicle);
    FSelection.DriverKey = "013_GONE";
    EXPECT_EQ(driverHost.SelectedDriver(), nullptr) << "a key the table no longer holds";
    DriversTable.reset();
    EXPECT_EQ(driverHost.SelectedDriver(), nullptr) << "no table before the archive is loaded";

    EXPECT_EQ(driverHost.ShownDriver(), nullptr);
    FDriverCaption->SetDriver(FDriver);
    FVehicleCaption->SetVehicle(FVehicle);
    EXPECT_EQ(driverHost.ShownDriver(), FDriver);
    EXPECT_EQ(vehicleHost.ShownVehicle(), FVehicle);

    // Only the vehicle flag is raised, so a host that mixed up the two lists would fail both
    // checks.
    FSelection.InactiveVehicles = true;
    EXPECT_FALSE(driverHost.InactiveDriversShown());
    EXPECT_TRUE(vehicleHost.InactiveVehiclesShown());
}

TEST_F(ActivityPagesHost, EachPageBringsItsOwnActivitiesTabForward) {
    FHost->ShowDriverActivitiesTab();
    EXPECT_EQ(FDriverTabs->GetActivePage(), TActivityPagesHost::ActivityDataTab);
    // The vehicle strip must still be on its first tab, which proves that the driver call moved
    // its own strip alone.
    EXPECT_EQ(FVehicleTabs->GetActivePage(), 0);
    FHost->ShowVehicleActivitiesTab();
    EXPECT_EQ(FVehicleTabs->GetActivePage(), TActivityPagesHost::ActivityDataTab);
}

TEST_F(ActivityPagesHost, RefillsAndComputedRemainingTimesReachTheWindowAndTheLoop) {
    FHost->DriverViewsRefilled();
    FHost->VehicleViewsRefilled();
    EXPECT_EQ(FAsked, (std::vector<std::string>{"no-data panel", "no-data panel"}));
    // Refilling the views must leave the stamp empty; only the report of computed remaining times
    // may set it.
    EXPECT_TRUE(FLoop->StateForTests().FRemTimesStamp.empty());
    FHost->RemainingTimesComputed();
    EXPECT_FALSE(FLoop->StateForTests().FRemTimesStamp.empty()) << "the loop's minute is stamped";
}

TEST_F(ActivityPagesHost, BranchNamesColoursAndTheTipAreTheWindows) {
    TColorPalette palette = DefaultColorPalette;
    TColor color = 0;
    FHost->ChooseListColor(4, palette, color);
    FHost->ShowSelectionTip();
    EXPECT_EQ(color, TColor(0x00FF00));
    EXPECT_EQ(FAsked, (std::vector<std::string>{"colour of row 4", "tip"}));
    EXPECT_EQ(FHost->BranchName("7"), "branch 7");
}

TEST_F(ActivityPagesHost, BothPagesEditTheirPeriodThroughTheOnePeriodDialog) {
    ExecuteIntervalFormRunner = [](QWidget*, TIntervalChoice& choice, double) {
        choice.Kind = 3;
        return true;
    };
    TIntervalChoice driverPeriod, vehiclePeriod;
    // The runner confirms with Kind 3 both times. The driver period starts with another kind and
    // so counts as changed; the vehicle period already has 3 and does not.
    vehiclePeriod.Kind = 3;
    EXPECT_TRUE(FHost->EditDriverInterval(driverPeriod));
    EXPECT_FALSE(FHost->EditVehicleInterval(vehiclePeriod)) << "confirmed without a change";
    EXPECT_EQ(driverPeriod.Kind, 3);
    EXPECT_EQ(FRunDialogs, (std::vector<std::string>{"TIntervalForm", "TIntervalForm"}));
}

TEST_F(ActivityPagesHost, PagesPrintThroughThePreviewOverTheWindow) {
    std::vector<int> orientations;
    // Takes the place of the preview and keeps the orientation of each request, so the order of
    // the list is the order of the prints.
    RunPrintFormRunner = [&](QWidget* owner, const TPrintRequest& request) {
        EXPECT_EQ(owner, &FWindow);
        orientations.push_back(request.Orientation);
        return true;
    };
    FHost->PrintPages([](TPrintPreview&) {}, 1);
    // PrintPages hands on the orientation it is given, here 1. PrintView takes none, and the low
    // level comes out as portrait.
    FHost->PrintView(dlLow, true, [](TPrintPreview&) {});
    EXPECT_EQ(orientations, (std::vector<int>{1, PrintPortrait}));
}

} // namespace
} // namespace qelm
