/*
 * Checks how the main window fills, empties, scrolls, zooms and redraws the vehicle page: three
 * activity lists called log, use and cal, and a speed diagram with its ruler and readout. The
 * fixture puts a generated file into a test folder, loads its details and hands them to the global
 * cache VehicleDetailsList, where the window finds them by the vehicle's key. Tests then either
 * call the form with the fixture's own record or select a row of the active vehicle list, which
 * also needs a record in VehiclesTable. The views hold pointers into the cached details, so the
 * order in which details are dropped and views are emptied matters throughout. Settings, cache and
 * tables are shared state that a test must set up before it shows a vehicle.
 */
#include "acquisition/field_values.h"
#include "activityviews/log_row_kind.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_color_list.h"
#include "controls/menu_item.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/loop/main_loop.h"
#include "platform/ui/color.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/vehicle_locks_form.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "tests/controls/render.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/support/modal_steps.h"
#include "tests/support/samples.h"
#include "vehicleviews/speed_scale.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_lineal.h"
#include "vehicleviews/xelt_speed_list.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

namespace qelm {
namespace {

// Entry names looked up through Form().Entry(). One test expects the whole set enabled for a
// vehicle with data, another expects it disabled for a vehicle without files, so an entry that
// stays enabled on empty pages does not belong here.
const char* const ActivityEntries[] = {
    "FVehHighEntry",   "FVehMediumEntry",   "FVehLowEntry",     "FVehExpandEntry",   "FVehCollapseEntry",
    "FVehZoomInEntry", "FVehZoomOutEntry",  "FVehPrintEntry",   "FSpeedZoomInEntry", "FSpeedZoomOutEntry",
    "FSpeedFitEntry",  "FSpeedHeightEntry", "FSpeedLimitEntry", "FSpeedPrintEntry"};

// A vehicle whose evaluated data the cache already holds, built from a generated vehicle unit file
// with two days of March 2021 and two minutes of speed.
class VehicleViews : public test::TMainFormSandbox {
protected:
    // The order counts: the base class comes first because the steps below use its form, and the
    // file must lie in FFolder before Load() reads it.
    void SetUp() override {
        TMainFormSandbox::SetUp();
        test::TVuImageBuilder builder;
        builder.Contents = test::TVuImageBuilder::TypicalContents();
        FFolder.AddFile(Key, "a.ddd", builder.Build());
        FVehicle.SetActive(1);
        // The name must equal the one given to FFolder.AddFile, as it is the link between the
        // record and the stored file.
        FVehicle.VehicleUnitFiles.push_back({"a.ddd", 0});
        FVehicle.AuthorisedSpeed = 90;
        Form().resize(1200, 800);
        // The events these tests process may tick the loop: no start-up question may stop it,
        // and no reload of the archive may replace the records and views a test has set up.
        QuietLoop(Form());
        TMainLoopState& state = Form().Loop().StateForTests();
        state.BranchListReloadPending = state.MasterListsReloadPending = false;
        // The zone is passed explicitly instead of taken from the settings, so the evaluated days
        // do not depend on what is configured.
        auto details = std::make_unique<TVehicleDetailsData>(Key, FFolder, TTimeZone{0, false});
        ASSERT_TRUE(details->Load());
        // The raw pointer is taken before the move below hands ownership to the cache. It stays
        // valid only while that entry remains there.
        FDetails = details.get();
        VehicleDetailsList->Entries.push_back(std::move(details));
    }
    // Precondition: the form has a child of type T with this object name, because the found
    // pointer is dereferenced at once.
    template <class T> T& Child(const char* name) { return *Form().findChild<T*>(name); }
    // On screen with its first activation through: from then on no record shown means empty
    // pages, so the views these tests fill stay filled.
    void ShowForm() {
        Form().show();
        QApplication::processEvents();
    }
    TVehLogList& Log() { return Child<TVehLogList>("FVehicleLogList"); }
    TVehUseList& Use() { return Child<TVehUseList>("FVehicleUseList"); }
    TVehCalList& Cal() { return Child<TVehCalList>("FVehicleCalList"); }
    TXeltSpeedList& Speed() { return Child<TXeltSpeedList>("FSpeedList"); }
    // Goes through the menu item instead of calling the form or a view directly, so the item's
    // tick and its handler are tested along with the effect.
    void Click(const char* item) { test::MenuItem(Form(), item)->Click(); }
    // The vehicle as the table holds it, on the only row of the active list, selected on the
    // vehicle page of the window on screen.
    TVehicleData* SelectListedVehicle() {
        // This record is separate from FVehicle but has the same key, so it leads to the details
        // SetUp put into the cache. The table takes ownership, and the returned pointer is the one
        // to compare with or pass on.
        auto record = std::make_unique<TVehicleData>(Key);
        record->SetActive(1);
        record->VehicleUnitFiles.push_back({"a.ddd", 0});
        TVehicleData* vehicle = VehiclesTable->Add(std::move(record));
        ShowForm();
        // Set by hand because the row below is also added by hand and not by a load of the
        // archive.
        Form().Loop().StateForTests().ListsLoaded = true;
        Child<TZeqNotebook>("_MainNotebook").SetPageIndex(1);
        TKuvoListView& list = *test::ListView(Form(), "FActiveVehicleListView");
        // The row needs its key before it is selected, since the selection is what makes the page
        // look up and show the vehicle.
        list.AddItem()->Key = Key;
        list.SetItemIndex(0);
        return vehicle;
    }
    bool Checked(const char* item) { return test::MenuItem(Form(), item)->Checked; }

    // One key for the folder, the record and the cached details. If they differed, the window
    // would not find the details prepared in SetUp.
    static constexpr const char* Key = "V-TEST";
    test::TVehicleFileFolder FFolder;
    // Not in VehiclesTable: tests pass it straight to the form. Tests that go through the list
    // selection add a record of their own.
    TVehicleData FVehicle{Key};
    // Not owned. It dangles as soon as a test clears or replaces the cache, so such tests must
    // work with details they load themselves.
    TVehicleDetailsData* FDetails = nullptr;
};

TEST_F(VehicleViews, ShowingAVehicleFillsEveryViewAndEnablesItsEntries) {
    Form().ShowVehicleViews(&FVehicle);
    EXPECT_GT(Log().height(), 0);
    EXPECT_GT(Use().height(), 0);
    EXPECT_GT(Cal().height(), 0);
    // isHidden() reads the widget's own state, while isVisible() would also depend on the parents
    // being on screen, and this test does not call ShowForm().
    EXPECT_FALSE(Child<QWidget>("VehicleDetailsSpeedPanel").isHidden());
    EXPECT_FALSE(Child<TXeltSpeedLineal>("FSpeedLineal").isHidden()) << "the diagram holds a speed day";
    // The 90 comes from AuthorisedSpeed in SetUp.
    EXPECT_EQ(Speed().OverspeedLimit(), 90);
    for (const char* entry : ActivityEntries)
        EXPECT_TRUE(Form().Entry(entry)->Enabled()) << entry;
}

TEST_F(VehicleViews, AVehicleWithoutFilesEmptiesTheViewsAndForgetsItsPositions) {
    // A vehicle with data is shown first, so the empty views further down are the result of a
    // change and not just the starting state.
    Form().ShowVehicleViews(&FVehicle);
    TVehicleData empty{"V-EMPTY"};
    empty.SetActive(1);
    // A value other than zero, so that the reset is visible at the end of the test.
    empty.LogListPos = empty.UseListPos = empty.CalListPos = empty.SpeedListPos = 48;
    Form().ShowVehicleViews(&empty);
    EXPECT_EQ(Log().height(), 0);
    EXPECT_EQ(Use().height(), 0);
    EXPECT_EQ(Cal().height(), 0);
    EXPECT_TRUE(Child<QWidget>("VehicleDetailsSpeedPanel").isHidden());
    EXPECT_TRUE(Child<TXeltSpeedLineal>("FSpeedLineal").isHidden());
    EXPECT_TRUE(Log().ScrollBox->isHidden());
    EXPECT_EQ(Child<TXeltColorList>("FVehicleDriverColors").Count(), 0);
    for (const char* entry : ActivityEntries)
        EXPECT_FALSE(Form().Entry(entry)->Enabled()) << entry;
    // The sum starts at 4 * 48 = 192. As scroll positions are not negative, a sum of 0 means that
    // all four were reset.
    EXPECT_EQ(empty.LogListPos + empty.UseListPos + empty.CalListPos + empty.SpeedListPos, 0);
}

TEST_F(VehicleViews, AnActiveVehicleOnTheInactivePageChangesNothing) {
    // FVehicle is active, so page 1 of this notebook, the inactive list, does not match it. The
    // call must then leave the views as empty as they were at the start.
    Child<TZeqNotebook>("_VehicleListNotebook").SetPageIndex(1);
    Form().ShowVehicleViews(&FVehicle);
    EXPECT_EQ(Log().height(), 0);
    EXPECT_FALSE(Form().Entry("FVehExpandEntry")->Enabled());
}

TEST_F(VehicleViews, ARefillKeepsTheScrollPosition) {
    ShowForm();
    Child<TZeqNotebook>("_MainNotebook").SetPageIndex(1);
    Child<TZeqNotebook>("_VehicleDetailsNotebook").SetPageIndex(1);
    Form().ShowVehicleViews(&FVehicle);
    Log().ExpandAll();
    QApplication::processEvents();
    TScrollBox& box = *Log().ScrollBox;
    // The box is made only 60 pixels high so that the expanded list gets a scroll range. Events
    // are processed before scrolling, because the range must be up to date or the bar would not
    // accept 40.
    box.resize(box.width(), 60);
    QApplication::processEvents();
    box.VertScrollBar.SetPosition(40);
    ASSERT_EQ(box.VertScrollBar.Position(), 40) << "the expanded log list is taller than its box";
    Form().RefreshVehicleLogList(&FVehicle);
    // A refill of the same vehicle keeps the position in the cached details, not in the record
    // passed in. A change of vehicle is covered by another test, which looks in the record.
    EXPECT_EQ(FDetails->LogListPos, 40);
    EXPECT_FALSE(box.isHidden());
}

TEST_F(VehicleViews, OwnSpeedLimitFallsBackToTheTypedMaximum) {
    struct TLimitCase {
        int Authorised;
        int Manual;
        int Limit;
    };
    // The authorised speed wins when it is set: 90 with 80 typed gives 90. With 0 authorised the
    // typed 85 is used, and with both at 0 the limit is 0.
    for (const TLimitCase& c : {TLimitCase{90, 80, 90}, TLimitCase{0, 85, 85}, TLimitCase{0, 0, 0}}) {
        FVehicle.AuthorisedSpeed = c.Authorised;
        FVehicle.ManualMaxSpeed = c.Manual;
        Form().RefreshVehicleSpeedList(&FVehicle);
        EXPECT_EQ(Speed().OverspeedLimit(), c.Limit) << c.Authorised << "/" << c.Manual;
    }
}

TEST_F(VehicleViews, AnIntervalWithoutSpeedDaysKeepsTheRulerHidden) {
    // With Kind 4 the year decides which days are in the interval. The data lies in March 2021, so
    // 2022 selects no speed day and 2021 brings the ruler back, which shows that the hiding is not
    // permanent.
    Form().VehicleInterval().Kind = 4;
    Form().VehicleInterval().Year = 2022;
    Form().RefreshVehicleSpeedList(&FVehicle);
    EXPECT_TRUE(Child<TXeltSpeedLineal>("FSpeedLineal").isHidden());
    Form().VehicleInterval().Year = 2021;
    Form().RefreshVehicleSpeedList(&FVehicle);
    EXPECT_FALSE(Child<TXeltSpeedLineal>("FSpeedLineal").isHidden());
}

TEST_F(VehicleViews, SpeedLimitItemsFormOneRadioGroup) {
    Form().ShowVehicleViews(&FVehicle);
    // Two items are clicked in turn, because a radio group shows itself only when the second click
    // takes the tick from the first.
    Click("VSpeedMenu85");
    Click("VSpeedMenu90");
    EXPECT_EQ(Speed().OverspeedLimit(), 90);
    EXPECT_TRUE(Checked("VSpeedMenu90"));
    EXPECT_FALSE(Checked("VSpeedMenu85"));
    // The vehicle's own limit is also 90, so the number alone would not tell where the limit came
    // from. The missing tick here shows that it is the fixed item and not the vehicle's.
    EXPECT_FALSE(Checked("VSpeedMenuVehicle"));
    Click("VZoomMenu3x");
    // The item named 3x is expected to give a VertZoom of 4, so the number in its name must not be
    // used as the zoom value.
    EXPECT_EQ(Speed().VertZoom(), 4);
    EXPECT_FALSE(Checked("VZoomMenu1x"));
}

TEST_F(VehicleViews, OldestOnTopRefillsTheActivityViewsButNotTheDiagram) {
    Form().ShowVehicleViews(&FVehicle);
    Child<TVehicleDetailsCaptionBar>("FVehicleCaptionBar").SetVehicle(&FVehicle);
    // A refill pushes the whole menu state again, so a section switched behind the menu's back
    // comes back.
    Log().SetShowFaults(false);
    Use().SetShowFaults(false);
    Cal().SetShowFaults(false);
    // Moves the day width away from its starting value. A refill that also reset the diagram would
    // change it back and be noticed in the last check.
    Speed().ZoomInAt(-1);
    const int dayWidth = Speed().DayWidth();
    Click("MenuVUseOldestTop");
    // The item starts ticked, so one click clears it.
    EXPECT_FALSE(Checked("MenuVUseOldestTop"));
    EXPECT_TRUE(Log().Sections().Faults);
    EXPECT_TRUE(Use().Sections().ShowFaults);
    EXPECT_TRUE(Cal().Sections().ShowFaults);
    EXPECT_EQ(Speed().DayWidth(), dayWidth);
}

TEST_F(VehicleViews, ZoomOnTheHighLevelDoesNothing) {
    Form().ShowVehicleViews(&FVehicle);
    Form().VehicleHighClicked();
    // Starting values for the whole test. The high level must leave both alone, the medium level
    // steps only the use list and the low level only the cal list.
    const int use = Use().Zoom(), cal = Cal().Zoom();
    Form().VehicleZoomInClicked();
    EXPECT_EQ(Use().Zoom(), use);
    EXPECT_EQ(Cal().Zoom(), cal);
    Form().VehicleMediumClicked();
    Form().VehicleZoomInClicked();
    EXPECT_EQ(Use().Zoom(), use + 1);
    Form().VehicleLowClicked();
    Form().VehicleZoomInClicked();
    // Still cal + 1 after two effective zoom steps: had the step on the medium level touched this
    // list as well, the value would be cal + 2.
    EXPECT_EQ(Cal().Zoom(), cal + 1);
}

TEST_F(VehicleViews, BreakLimitFollowsTheTickedBreakItem) {
    Form().ShowVehicleViews(&FVehicle);
    // At start the grade counts driving and work, and breaks are ignored.
    EXPECT_TRUE(Checked("MenuVUsageDrive"));
    EXPECT_TRUE(Checked("MenuVUsageWork"));
    EXPECT_FALSE(Checked("MenuVUsageAvail"));
    EXPECT_FALSE(Cal().Usage().Avail);
    EXPECT_TRUE(Checked("MenuVUsageBreak0"));
    EXPECT_EQ(Cal().Usage().BreakLimit, 0);
    Click("MenuVUsageBreak30");
    // The second click on an item that is already ticked must not clear it. The break items act as
    // a choice of one, so the limit stays 30 until another item is clicked.
    Click("MenuVUsageBreak30");
    EXPECT_TRUE(Checked("MenuVUsageBreak30"));
    // The limit is read from the form and from the cal list, as the two must agree.
    EXPECT_EQ(Form().VehicleUsageBreakLimit(), 30);
    EXPECT_EQ(Cal().Usage().BreakLimit, 30);
    Click("MenuVUsageBreak0");
    EXPECT_FALSE(Checked("MenuVUsageBreak30"));
    EXPECT_EQ(Cal().Usage().BreakLimit, 0);
}

TEST_F(VehicleViews, SectionItemsSwitchOnlyTheViewsThatHaveTheSection) {
    Form().ShowVehicleViews(&FVehicle);
    // Each pointer to member names the flag that an item controls in one view. Null means that
    // this view has no such section and must not change at all.
    struct TSectionCase {
        const char* Item;
        bool TVehLogSections::*Log;
        bool TVehUseSections::*Use;
        bool TVehCalSections::*Cal;
    };
    const TSectionCase cases[] = {
        {"MenuVUseFaults", &TVehLogSections::Faults, &TVehUseSections::ShowFaults,
         &TVehCalSections::ShowFaults},
        {"MenuVUseCountries", nullptr, &TVehUseSections::ShowCountries, nullptr},
        {"MenuVUseComments", &TVehLogSections::Comments, nullptr, nullptr},
        {"MenuVUseOutOfScope", nullptr, &TVehUseSections::ShowOutOfScope, nullptr},
        {"MenuVUseLocks", &TVehLogSections::Locks, &TVehUseSections::ShowLocks, &TVehCalSections::ShowLocks},
    };
    for (const TSectionCase& c : cases) {
        // Copies taken anew in each round, since the items clicked earlier stay switched off.
        // After the click, a view without the section must match its copy byte for byte, and a
        // view with it must differ.
        const TVehLogSections log = Log().Sections();
        const TVehUseSections use = Use().Sections();
        const TVehCalSections cal = Cal().Sections();
        Click(c.Item);
        EXPECT_FALSE(Checked(c.Item)) << c.Item;
        // The null test comes first, so the pointer to member is applied only where the view has
        // the section.
        EXPECT_TRUE(!c.Log || !(Log().Sections().*c.Log)) << c.Item;
        EXPECT_TRUE(!c.Use || !(Use().Sections().*c.Use)) << c.Item;
        EXPECT_TRUE(!c.Cal || !(Cal().Sections().*c.Cal)) << c.Item;
        // Nothing else changed in any view.
        EXPECT_EQ(std::memcmp(&log, &Log().Sections(), sizeof log) == 0, c.Log == nullptr) << c.Item;
        EXPECT_EQ(std::memcmp(&use, &Use().Sections(), sizeof use) == 0, c.Use == nullptr) << c.Item;
        EXPECT_EQ(std::memcmp(&cal, &Cal().Sections(), sizeof cal) == 0, c.Cal == nullptr) << c.Item;
    }
}

TEST_F(VehicleViews, HideAllLeavesOrderSlotColourModeAndUsage) {
    Form().ShowVehicleViews(&FVehicle);
    // Ticked beforehand so that the check after hiding everything can show that this tick
    // survives.
    Click("MenuVUsePaintCoDrivers");
    Click("MenuVUseHideAll");
    for (const char* item :
         {"MenuVUseDriveTime", "MenuVUseSymbols", "MenuVUseOutOfScope", "MenuVUseCountries",
          "MenuVUseComments", "MenuVUseCoDrivers", "MenuVUseOdometers"})
        EXPECT_FALSE(Checked(item)) << item;
    EXPECT_TRUE(Checked("MenuVUseOldestTop"));
    EXPECT_TRUE(Checked("MenuVUsePaintCoDrivers"));
    // The activities stay ticked too, so hiding everything still leaves them in the lists.
    EXPECT_TRUE(Checked("MenuVUseActivities"));
    EXPECT_TRUE(Checked("MenuVUsageDrive"));
    EXPECT_FALSE(Log().Sections().DriveTime);
    EXPECT_FALSE(Use().Sections().ShowCountries);
    EXPECT_FALSE(Cal().Sections().ShowFaults);
    EXPECT_TRUE(Cal().Usage().Drive);
    // Checked after hiding, so the comments section has to be switched on again and is not merely
    // still on.
    Click("MenuVUseShowAll");
    EXPECT_TRUE(Checked("MenuVUseComments"));
    EXPECT_TRUE(Log().Sections().Comments);
}

} // namespace
} // namespace qelm

namespace qelm {
namespace {

TEST_F(VehicleViews, SelectingTheRowShowsTheVehicleAndKeepsItsPositionsForLater) {
    auto record = std::make_unique<TVehicleData>(Key);
    record->SetActive(1);
    record->VehicleUnitFiles.push_back({"a.ddd", 0});
    TVehicleData* vehicle = VehiclesTable->Add(std::move(record));
    ShowForm();
    Child<TZeqNotebook>("_MainNotebook").SetPageIndex(1);
    Child<TZeqNotebook>("_VehicleDetailsNotebook").SetPageIndex(1);
    TKuvoListView& list = *test::ListView(Form(), "FActiveVehicleListView");
    list.AddItem()->Key = Key;
    // No record in the table has this key, so selecting the row means leaving the first vehicle
    // for none.
    list.AddItem()->Key = "V-NONE";
    list.SetItemIndex(0);
    EXPECT_GT(Log().height(), 0);
    EXPECT_TRUE(Form().Entry("FVehPrintEntry")->Enabled());
    Log().ExpandAll();
    TScrollBox& box = *Log().ScrollBox;
    // Shrunk so that the expanded list can scroll. The position of 32 is set after the layout has
    // caught up, and the assertion stops the test if the bar did not take it.
    box.resize(box.width(), 60);
    QApplication::processEvents();
    box.VertScrollBar.SetPosition(32);
    ASSERT_EQ(box.VertScrollBar.Position(), 32);
    list.SetItemIndex(1);
    // On leaving the vehicle its position goes into the table's record. That is the object
    // returned by Add(), which is why the pointer was kept.
    EXPECT_EQ(vehicle->LogListPos, 32) << "stored in the record the page showed";
    EXPECT_FALSE(Form().Entry("FVehPrintEntry")->Enabled());
    EXPECT_EQ(Log().height(), 0);
}

// The download holds March 2021: a period of 2019 leaves each view and the speed diagram empty,
// and the hint says why.
TEST_F(VehicleViews, AnEmptyLimitedPeriodShowsTheIntervalHintOverEachView) {
    SelectListedVehicle();
    TVehicleActivityPage& page = *Form().findChild<TVehicleActivityPage*>();
    auto& details = Child<TZeqNotebook>("_VehicleDetailsNotebook");
    // Folds the panel's state and its text into one string, so a whole series of situations can be
    // compared as a list.
    const auto hint = [this] {
        return Form().NoDataPanel()->isHidden()
                   ? std::string("hidden")
                   : Form().Controls().FNoDataLabel->Caption();
    };
    // Applies the year and then collects five hints in a fixed order: levels 2, 1 and 0 on details
    // page 1, then page 2 with the speed diagram, then page 0.
    const auto shows = [&](int year) {
        Form().VehicleInterval().Kind = 4;
        Form().VehicleInterval().Year = year;
        // Writing the interval's fields alone is not enough; this call makes the window act on
        // them.
        Form().VehicleIntervalChanged();
        std::vector<std::string> hints;
        details.SetPageIndex(1);
        for (int level = 2; level >= 0; --level) {
            page.SwitchLevel(level);
            hints.push_back(hint());
        }
        for (int tab : {2, 0}) {
            details.SetPageIndex(tab);
            hints.push_back(hint());
        }
        return hints;
    };
    // Taken from the language table instead of written out, so the comparison does not depend on
    // the language in use.
    const std::string interval = LangText(1578);
    // The last value differs because page 0 shows no hint even for an empty period. For 2021 all
    // five are hidden.
    EXPECT_EQ(shows(2019), (std::vector<std::string>{interval, interval, interval, interval, "hidden"}));
    EXPECT_EQ(shows(2021), std::vector<std::string>(5, "hidden"));
}

// The typical download holds a company lock: the caption bar counts the rows its locks link lists.
TEST_F(VehicleViews, TheCaptionBarCountsTheLocksItsLinkLists) {
    TVehicleData* vehicle = SelectListedVehicle();
    auto& bar = Child<TVehicleDetailsCaptionBar>("FVehicleCaptionBar");
    // The bar must already hold the table's record, as the same pointer is passed to its locks
    // handler below.
    ASSERT_EQ(bar.Vehicle(), vehicle);
    // Starts at -1, so the later check for more than 0 fails both when the dialog step never ran
    // and when the list was empty.
    int rows = -1;
    // Registered before the click because the dialog is modal: the handler does not return until
    // it is closed. The step therefore has to count the rows and close the dialog from within.
    test::WhenReady([] { return dynamic_cast<TVehicleLocksForm*>(QApplication::activeModalWidget()); },
                    [&rows] {
                        auto* locks = dynamic_cast<TVehicleLocksForm*>(QApplication::activeModalWidget());
                        rows = locks->ListView->GetItemCount();
                        locks->CloseButtonClick();
                    });
    bar.OnLocksClick(vehicle);
    ASSERT_GT(rows, 0);
    EXPECT_EQ(bar.LocksCount(), rows);
}

// Every way the cache drops the shown vehicle's details, with each view on screen: the views and
// the speed diagram let go of their rows and days before the details are freed, and paint empty
// (run under AddressSanitizer to see a stale row painted).
TEST_F(VehicleViews, DroppedDetailsNeverLeaveRowsInTheViews) {
    // Three ways of dropping times four views gives twelve rounds. The lambdas capture nothing, so
    // they fit plain function pointers; Key is static and needs no capture.
    const struct {
        const char* Name;
        void (*Drop)();
    } roads[] = {
        {"options, language or data reset", [] { VehicleDetailsList->Clear(); }},
        {"rescan or file deleted", [] { VehicleDetailsList->Remove(Key); }},
        {"eviction",
         [] {
             // With room for a single entry, asking for another key pushes out the details of the
             // vehicle on screen.
             VehicleDetailsList->Capacity = 1;
             VehicleDetailsList->Get("V-OTHER");
         }},
    };
    // The speed page has no level of its own, hence the null pointer in its row, which is tested
    // before the call.
    const struct {
        int Page;
        void (THobixMainForm_2934::*Level)();
    } levels[] = {{1, &THobixMainForm_2934::VehicleHighClicked},
                  {1, &THobixMainForm_2934::VehicleMediumClicked},
                  {1, &THobixMainForm_2934::VehicleLowClicked},
                  {2, nullptr}};
    for (const auto& road : roads)
        for (const auto& level : levels) {
            SCOPED_TRACE(std::string(road.Name) + " on page " + std::to_string(level.Page));
            // Each round starts from an empty cache with its capacity restored, because the
            // eviction case leaves it at 1. This also frees the details FDetails points to, so
            // that member is not used here.
            VehicleDetailsList->Clear();
            VehicleDetailsList->Capacity = 20;
            auto details = std::make_unique<TVehicleDetailsData>(Key, FFolder, TTimeZone{0, false});
            ASSERT_TRUE(details->Load());
            VehicleDetailsList->Entries.push_back(std::move(details));
            ShowForm();
            Child<TZeqNotebook>("_MainNotebook").SetPageIndex(1);
            Child<TZeqNotebook>("_VehicleDetailsNotebook").SetPageIndex(level.Page);
            Form().ShowVehicleViews(&FVehicle);
            if (level.Level)
                (Form().*level.Level)();
            QApplication::processEvents();
            // Without rows and days at this point, the checks for emptiness after the drop would
            // prove nothing.
            ASSERT_GT(Log().Rows.size(), 0u);
            ASSERT_FALSE(Speed().Items().empty());
            road.Drop();
            // repaint() paints a visible widget at once without waiting for the event loop, so a
            // view that kept a pointer to a freed row would use it here.
            for (QWidget* view : std::initializer_list<QWidget*>{&Log(), &Use(), &Cal(), &Speed()})
                view->repaint();
            QApplication::processEvents();
            EXPECT_EQ(Log().Rows.size() + Use().Rows.size() + Cal().Rows.size(), 0u);
            EXPECT_TRUE(Speed().Items().empty());
        }
}

// The real vehicle unit download's detailed speed drawn on the vehicle page's speed tab: every
// day of its speed range shows curve columns, and the readout names the second under the pointer.
TEST_F(VehicleViews, RealSampleDrawsItsSpeedCurveInEveryDay) {
    QELM_REQUIRE_SAMPLE(image, "g1_vu_DE-msca_A.ddd");
    // Leaves the sample as the only entry. FDetails is invalid from here on.
    VehicleDetailsList->Clear();
    FFolder.AddFile("V-SAMPLE", "sample.ddd", image);
    TVehicleData vehicle{"V-SAMPLE"};
    vehicle.SetActive(1);
    vehicle.VehicleUnitFiles.push_back({"sample.ddd", 0});
    vehicle.AuthorisedSpeed = 90;
    auto details = std::make_unique<TVehicleDetailsData>("V-SAMPLE", FFolder, ConfiguredTimeZone());
    ASSERT_TRUE(details->Load());
    // Read before the details are moved into the cache, as the local pointer is empty afterwards.
    const int speedDays = details->SpeedDays.Count();
    ASSERT_GT(speedDays, 0);
    VehicleDetailsList->Entries.push_back(std::move(details));

    ShowForm();
    Child<TZeqNotebook>("_MainNotebook").SetPageIndex(1);
    Child<TZeqNotebook>("_VehicleDetailsNotebook").SetPageIndex(2);
    Form().ShowVehicleViews(&vehicle);
    QApplication::processEvents();
    TXeltSpeedList& list = Speed();
    // One row per speed day; the loop below uses the row number as index into Items().
    ASSERT_EQ(int(list.Items().size()), speedDays);
    ASSERT_GE(list.GraphWidth(), 1) << "the diagram has no room for its curve";
    // The view paints the rows its box shows, so each row is brought into view.
    QScrollBar& rows = *Child<QScrollArea>("VehicleSpeedScrollBox").verticalScrollBar();
    for (int row = 0; row < speedDays; ++row) {
        const TSpeedDay& day = *list.Items()[std::size_t(row)];
        // A day whose speeds are all 0 is skipped, since there is no movement to look for in its
        // curve.
        if (*std::max_element(day.Speeds.begin(), day.Speeds.end()) == 0)
            continue;
        rows.setValue(row * list.RowHeight());
        QApplication::processEvents();
        const QImage shot = list.grab().toImage();
        int curve = 0;
        // Counts pixels in one of the three curve colours within this row's band only. It starts
        // at x = 130, where the graph begins, so the area to its left does not count, and the
        // lower end is capped at the height of the picture.
        for (int y = row * list.RowHeight(); y < std::min((row + 1) * list.RowHeight(), shot.height()); ++y)
            for (int x = 130; x < shot.width(); ++x)
                for (TColor color : {SpeedAverageColor, SpeedMaximumColor, SpeedOverColor})
                    curve += shot.pixel(x, y) == ToQColor(color).rgb();
        EXPECT_GT(curve, 0) << "no curve in row " << row;
    }
    // The first moving second of the first day, under the pointer.
    const TSpeedDay& first = *list.Items().front();
    const auto moving = std::find_if(first.Speeds.begin(), first.Speeds.end(), [](auto v) { return v > 0; });
    ASSERT_NE(moving, first.Speeds.end());
    // A day has 86400 seconds, so at this width one pixel is one second and an offset in pixels
    // can be read as a time.
    list.SetDayWidth(86400);
    const int second = int(moving - first.Speeds.begin());
    // Scrolls to 100 seconds before the wanted one. Second 30000 gives a scroll of 29900 and x =
    // 130 + 30000 - 29900 = 230, while second 40 gives a scroll of 0 and x = 170.
    Child<QScrollBar>("SpeedScrollBar").setValue(std::max(second - 100, 0));
    // Uses the offset the list really has, not the value just set, because a scroll bar limits
    // values to its range. The assertions below then make sure the pointer is inside the graph.
    const int x = 130 + second - list.ScrollOffset();
    ASSERT_GE(x, 130);
    ASSERT_LT(x, list.width() - 6);
    test::SendMouse(&list, QEvent::MouseMove, {x, list.RowHeight() / 2});
    const std::string readout = Child<QLabel>("SpeedDetailsLabel").text().toStdString();
    char time[16];
    // Second 30000 becomes 08:20:00: 30000 / 3600 is 8, 500 minutes modulo 60 is 20, and no
    // seconds remain. The text is eight characters long, the part of the readout compared below.
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
    EXPECT_EQ(readout.substr(0, 8), time);
}

// The minutes (counted from 1899-12-30) at which the days hold driving begins.
std::set<int> DrivingStarts(const std::vector<const TVehicleDay*>& days) {
    // Day and minute are joined into one running number, so a shift across midnight stays a plain
    // addition. Day 44256 with a start at minute 480 gives 44256 * 1440 + 480 = 63729120. Being a
    // set, it also merges equal begins.
    std::set<int> starts;
    for (const TVehicleDay* day : days)
        for (const auto& item : day->DriverEvents)
            if (item.Event->Kind == vekDriving && item.Event->IsActivity)
                starts.insert(day->DayNumber * 1440 + item.Event->StartMinute);
    return starts;
}

// What each level's view and the speed tab draw: the days their rows show, the first speed day.
struct TDrawnDays {
    // Begins of driving as running minutes, collected from the rows of each list separately so
    // that a list that was not redrawn can be told apart.
    std::set<int> Log, Use, Cal;
    // Points into the details behind the diagram, so it is valid only until the views are reset.
    // Null when the diagram has no day.
    const TSpeedDay* Speed = nullptr;
};

// The real download's days on every level and on the speed tab, with the zone changed in the
// options: each view draws them anew an hour later in a zone an hour further east.
TEST_F(VehicleViews, AZoneChangeMovesEveryLevelAndTheSpeedTab) {
    QELM_REQUIRE_SAMPLE(image, "g1_vu_DE-msca_A.ddd");
    // The window's first ticks load the (empty) archive; the record comes after them.
    ShowForm();
    for (int tick = 0; tick < 10; ++tick)
        Form().Loop().Tick();
    FFolder.AddFile("V-SAMPLE", "sample.ddd", image);
    auto record = std::make_unique<TVehicleData>("V-SAMPLE");
    record->SetActive(1);
    record->VehicleUnitFiles.push_back({"sample.ddd", 0});
    VehiclesTable->Add(std::move(record));
    // The cache loads from the test's folder in the settings' zone; the views let go as the window's do.
    auto dropping = VehicleDetailsList->OnDropping;
    // The old list's callback was copied just before, as the assignment destroys that list. The
    // zone is passed as a function, so details loaded after a change of settings can follow the
    // new zone.
    VehicleDetailsList = std::make_unique<TVehicleDetailsDataList>(FFolder, &ConfiguredTimeZone);
    VehicleDetailsList->OnDropping = dropping;
    Child<TZeqNotebook>("_MainNotebook").SetPageIndex(1);
    Child<TZeqNotebook>("_VehicleDetailsNotebook").SetPageIndex(1);
    TKuvoListView& list = *test::ListView(Form(), "FActiveVehicleListView");
    list.AddItem()->Key = "V-SAMPLE";
    // Saves the zone, has the views rebuilt and gathers what they show. It is called twice and
    // takes a different way each time.
    const auto drawnInZone = [&](int zone) {
        Settings->TimeZone = zone;
        Settings->UseSummerTime = false;
        Settings->Save();
        // The first call selects the row, which loads and shows the vehicle. On the second call
        // the row is already selected, so the rebuild has to be requested from the loop.
        if (list.GetItemIndex() != 0) {
            list.SetItemIndex(0);
        } else {
            Form().Loop().RequestViewsReset(false, true);
            // The reset is done by the loop's ticks, so they are run until the pending flag
            // clears. The bound of 50 keeps the test from hanging if it never does.
            for (int tick = 0; tick < 50 && Form().Loop().StateForTests().VehicleViewsResetPending; ++tick)
                Form().Loop().Tick();
        }
        QApplication::processEvents();
        Log().ExpandAll();
        Use().ExpandAll();
        Cal().ExpandAll();
        TDrawnDays drawn;
        // The row's key tells what its Node points to, and each list marks its rows differently.
        // The casts below are valid only behind these key checks.
        std::vector<const TVehicleDay*> log, use, cal;
        for (int row = 0; row < int(Log().Rows.size()); ++row)
            if (LogRowKind(Log().Rows[row].Key) == TLogRowKind::Day)
                log.push_back(static_cast<vehact::TActListDay*>(Log().Rows[row].Node)->Day);
        for (const auto& row : Use().Rows)
            if (row.Key.starts_with('|'))
                use.push_back(static_cast<vehact::TActListDay*>(row.Node)->Day);
        // The cal list has month rows instead of day rows, so the days are taken from each month.
        // Its slots can be null and are skipped.
        for (const auto& row : Cal().Rows)
            if (row.Key.starts_with('1'))
                for (const auto& day : static_cast<vehact::TActListMonth*>(row.Node)->Days)
                    if (day)
                        cal.push_back(day->Day);
        drawn.Log = DrivingStarts(log);
        drawn.Use = DrivingStarts(use);
        drawn.Cal = DrivingStarts(cal);
        drawn.Speed = Speed().Items().empty() ? nullptr : Speed().Items().front();
        return drawn;
    };
    const TDrawnDays utc = drawnInZone(0);
    // The first result's speeds are copied because the second call resets the views, after which
    // utc.Speed must no longer be read.
    std::vector<std::uint8_t> utcSpeeds;
    ASSERT_NE(utc.Speed, nullptr);
    const int utcDay = int(utc.Speed->Day);
    utcSpeeds.assign(utc.Speed->Speeds.begin(), utc.Speed->Speeds.end());
    const TDrawnDays central = drawnInZone(1);
    const struct {
        const char* Level;
        const std::set<int>& Before;
        const std::set<int>& After;
    } levels[] = {
        {"high", utc.Log, central.Log}, {"medium", utc.Use, central.Use}, {"low", utc.Cal, central.Cal}};
    for (const auto& level : levels) {
        int checked = 0;
        // Begins in the first and last hour of a day are left out. A begin at minute 480 must
        // reappear at 540 of the same day, whereas 1400 would move to minute 20 of the next.
        for (int start : level.Before)
            // A begin near midnight may fall on the day the period leaves out.
            if (start % 1440 >= 60 && start % 1440 < 1380) {
                EXPECT_TRUE(level.After.contains(start + 60)) << level.Level << " " << start;
                ++checked;
            }
        // Guards against a pass in which every begin was left out and nothing was compared.
        EXPECT_GT(checked, 0) << level.Level;
    }
    ASSERT_NE(central.Speed, nullptr);
    const auto moving = std::find_if(utcSpeeds.begin(), utcSpeeds.end(), [](auto v) { return v > 0; });
    ASSERT_NE(moving, utcSpeeds.end());
    const int second = int(moving - utcSpeeds.begin());
    // The loop below reads 60 seconds shifted by 3600, so the first one must lie below 82740. For
    // 82739 the last index is 82739 + 59 + 3600 = 86398, still inside the day.
    ASSERT_LT(second, 86400 - 3600 - 60) << "the sample's first speed lies within an hour of midnight";
    EXPECT_EQ(int(central.Speed->Day), utcDay);
    // The speeds move an hour to the right within the same day: what stood at second 30000 must
    // now stand at 33600. The day itself stays the same.
    for (int s = second; s < second + 60; ++s)
        EXPECT_EQ(central.Speed->Speeds[std::size_t(s + 3600)], utcSpeeds[std::size_t(s)]) << s;
    // The zone was saved and not just set, so it is put back and saved again.
    Settings->TimeZone = 0;
    Settings->Save();
}

// At each window width the speed tab's ruler starts above the diagram's first graph column, the
// scroll bar below it, and the readout beside the ruler shows a whole time and speed.
TEST_F(VehicleViews, TheRulerAndTheReadoutStandOverTheGraph) {
    ShowForm();
    Child<TZeqNotebook>("_MainNotebook").SetPageIndex(1);
    Child<TZeqNotebook>("_VehicleDetailsNotebook").SetPageIndex(2);
    Form().ShowVehicleViews(&FVehicle);
    for (int width : {1024, 1280, 1920}) {
        SCOPED_TRACE(width);
        Form().resize(width, 800);
        QApplication::processEvents();
        TXeltSpeedList& list = Speed();
        list.ZoomInAt(-1);
        QApplication::processEvents();
        // Positions are mapped to the form because list, ruler and scroll bar may have different
        // parents, and only in one common system can their left edges be compared.
        const int graphLeft = list.mapTo(&Form(), QPoint(TXeltSpeedList::GraphLeft, 0)).x();
        auto& ruler = Child<TXeltSpeedLineal>("FSpeedLineal");
        auto& bar = Child<QScrollBar>("SpeedScrollBar");
        ASSERT_FALSE(ruler.isHidden());
        ASSERT_FALSE(Child<QWidget>("SpeedScrollPanel").isHidden())
            << "a day twice the graph's width scrolls";
        EXPECT_EQ(ruler.mapTo(&Form(), QPoint(0, 0)).x(), graphLeft);
        EXPECT_EQ(bar.mapTo(&Form(), QPoint(0, 0)).x(), graphLeft);
        // The ruler must reach at least as far right as the graph, which ends 6 pixels before the
        // list's edge.
        EXPECT_GE(ruler.mapTo(&Form(), QPoint(ruler.width(), 0)).x(),
                  list.mapTo(&Form(), QPoint(list.width() - 6, 0)).x());
        test::SendMouse(&list, QEvent::MouseMove, {TXeltSpeedList::GraphLeft + 40, list.RowHeight() / 2});
        const QLabel& readout = Child<QLabel>("SpeedDetailsLabel");
        // Checked before the widths, as an empty label would also pass the test for fitting into
        // its space.
        ASSERT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d - \\d+ km/h$").match(readout.text()).hasMatch())
            << readout.text().toStdString();
        EXPECT_LE(readout.fontMetrics().horizontalAdvance(readout.text()), readout.width());
        EXPECT_LE(readout.mapTo(&Form(), QPoint(readout.width(), 0)).x(), graphLeft);
        // A label can be shown and still be covered or clipped by others; an empty visible region
        // would reveal that.
        EXPECT_FALSE(readout.visibleRegion().isEmpty());
        // Takes back the zoom so that the next width starts from the same state and the steps do
        // not add up.
        list.ResetZoom();
    }
}

} // namespace
} // namespace qelm
