/*
 * Drives both activity pages inside the whole main form and checks what the user would see: entry
 * states, option lists, notebook pages, splitter limits and period captions. Widgets are found by
 * object name and toolbar entries by field name, so renaming one of those used here breaks its
 * test. Clicks are made by calling the form's handlers or the controls' callbacks directly. The
 * period tests rely on shared state: the driver's activities and shifts bars show one choice, and
 * the vehicle's activities and speed bars another.
 */
#include "chrome/entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/xelt_options_list.h"
#include "controls/fovu_panel.h"
#include "controls/interval_panel.h"
#include "controls/menu_item.h"
#include "controls/zeq_button.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/support/modal_steps.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_list.h"

#include <QApplication>
#include <set>
#include <vector>

namespace qelm {
namespace {

class ActivityPages : public test::TMainFormSandbox {
protected:
    // findChild matches the object name and the type T together and searches all levels below the
    // form, so a caller need not know which panel holds the control.
    template <class T> T& Child(const char* name) {
        T* child = Form().findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    // Collects object names rather than captions, so the expected lists do not depend on wording.
    // Separators are menu items too and count as rows.
    std::vector<std::string> Rows(const char* list) {
        std::vector<std::string> rows;
        auto& options = Child<TXeltOptionsList>(list);
        for (int i = 0; i < options.Count(); ++i)
            rows.push_back(options.MenuItem(i)->objectName().toStdString());
        return rows;
    }
};

TEST_F(ActivityPages, StartEmptyWithOnlyLevelsAndViewOptionsEnabled) {
    Form();
    EXPECT_EQ(Child<TVehLogList>("FVehicleLogList").height(), 0);
    EXPECT_EQ(Child<TDrvLogList>("FDriverLogList").height(), 0);
    // isVisibleTo asks whether the panel would show if the form did, so the answer does not depend
    // on the form being on screen.
    EXPECT_FALSE(Child<TFovuPanel>("FActivityHintPanel").isVisibleTo(&Form()));
    EXPECT_FALSE(Child<TFovuPanel>("FSpeedHintPanel").isVisibleTo(&Form()));
    // Holds just the entries that start enabled, 10 of the 27 checked below; the others must be
    // disabled. A new entry has to be added to the loop's list, and to this set as well if it
    // starts enabled.
    const std::set<std::string> enabled = {
        "FDrvHighEntry",   "FDrvMediumEntry", "FDrvLowEntry",  "FDrvViewEntry",    "FVehHighEntry",
        "FVehMediumEntry", "FVehLowEntry",    "FVehViewEntry", "FDrvDetailsLabel", "FVehDetailsLabel"};
    for (const char* field :
         {"FDrvDetailsLabel",  "FDrvHighEntry",     "FDrvMediumEntry",    "FDrvLowEntry",
          "FDrvExpandEntry",   "FDrvCollapseEntry", "FDrvZoomInEntry",    "FDrvZoomOutEntry",
          "FDrvPrintEntry",    "FDrvReportEntry",   "FDrvViewEntry",      "FVehDetailsLabel",
          "FVehHighEntry",     "FVehMediumEntry",   "FVehLowEntry",       "FVehExpandEntry",
          "FVehCollapseEntry", "FVehZoomInEntry",   "FVehZoomOutEntry",   "FVehPrintEntry",
          "FVehViewEntry",     "FSpeedZoomInEntry", "FSpeedZoomOutEntry", "FSpeedFitEntry",
          "FSpeedHeightEntry", "FSpeedLimitEntry",  "FSpeedPrintEntry"}) {
        // An assertion rather than an expectation, because the next line dereferences the entry.
        ASSERT_NE(Form().Entry(field), nullptr) << field;
        EXPECT_EQ(Form().Entry(field)->Enabled(), enabled.count(field) == 1) << field;
    }
    EXPECT_TRUE(test::MenuItem(Form(), "VZoomMenu1x")->Checked);
    EXPECT_TRUE(test::MenuItem(Form(), "VSpeedMenuVehicle")->Checked);
    EXPECT_FALSE(test::MenuItem(Form(), "VSpeedMenu100")->Checked);
}

TEST_F(ActivityPages, SpeedDiagramStartsFiveHundredHighAndAsWideAsItsBox) {
    auto& box = Child<TScrollBox>("VehicleSpeedScrollBox");
    auto& speed = Child<TXeltSpeedList>("FSpeedList");
    EXPECT_EQ(speed.height(), 500);
    // Compared with the viewport, not the box, since the box's own width also includes its frame
    // and any scroll bar beside the content.
    EXPECT_EQ(speed.width(), box.viewport()->width());
}

TEST_F(ActivityPages, VehicleOptionListsHoldTheMenuItemsInOrder) {
    EXPECT_EQ(Rows("FVehicleCalOptions"),
              (std::vector<std::string>{"MenuVUseOldestTop", "N1", "MenuVUseFaults", "MenuVUseEvents",
                                        "MenuVUseFerryTrain", "MenuVUseOverspeedings", "MenuVUseControls",
                                        "MenuVUseDownloads", "MenuVUseLocks", "N4", "MenuVUseShowAll",
                                        "MenuVUseHideAll"}));
    EXPECT_EQ(Rows("FVehicleUsageOptions"),
              (std::vector<std::string>{"MenuVUsageDrive", "MenuVUsageWork", "MenuVUsageAvail", "N6",
                                        "MenuVUsageBreak0", "MenuVUsageBreak15", "MenuVUsageBreak30",
                                        "MenuVUsageBreak45", "MenuVUsageBreak60"}));
    const std::vector<std::string> log = Rows("FVehicleLogOptions");
    // The long lists are checked by their size and a few fixed positions. The size is asserted
    // first so that the indexes below are valid; adding a menu item means changing the number, and
    // the positions too if it comes before them.
    ASSERT_EQ(log.size(), 25u);
    EXPECT_EQ(log[1], "N14");
    EXPECT_EQ(log[2], "MenuVUseCoDrivers");
    const std::vector<std::string> use = Rows("FVehicleUseOptions");
    ASSERT_EQ(use.size(), 28u);
    EXPECT_EQ(use[2], "MenuVUsePaintDrivers");
    EXPECT_EQ(use.back(), "N5") << "the list ends with a separator";
    // A caption of a single dash is what makes a menu item a separator line.
    EXPECT_EQ(test::MenuItem(Form(), "N5")->Caption(), "-");
}

TEST_F(ActivityPages, DriverOptionListsHoldTheMenuItemsInOrder) {
    EXPECT_EQ(Rows("FDriverCalOptions"),
              (std::vector<std::string>{"MenuDUseOldestTop", "N1_", "MenuDUseFaults", "MenuDUseEvents",
                                        "MenuDUseFerryTrain", "MenuDUseInfringements", "MenuDUseControls",
                                        "MenuDUseAttests", "N4_", "MenuDUseShowAll", "MenuDUseHideAll"}));
    EXPECT_EQ(Rows("FRemTimesOptions"),
              (std::vector<std::string>{"DRemShowLegend", "DRemN1", "DRemCalcCaption", "DRemCalcNow",
                                        "DRemCalcActivity"}));
    // Third is the object name expected in the third row, index 2, after the first two rows have
    // been passed over.
    struct TListCase {
        const char* List;
        std::size_t Rows;
        const char* Third;
    };
    for (const TListCase& c : {TListCase{"FDriverLogOptions", 26, "MenuDUseDriveTime"},
                               TListCase{"FDriverUseOptions", 25, "MenuDUseActivities"},
                               TListCase{"FDriverShiftOptions", 21, "MenuDUseSingleDriver"}}) {
        const std::vector<std::string> rows = Rows(c.List);
        // A wrong size ends the whole test here, so the lists after it are not checked in that
        // run.
        ASSERT_EQ(rows.size(), c.Rows) << c.List;
        EXPECT_EQ(rows[2], c.Third) << c.List;
        EXPECT_EQ(rows.back(), "MenuDUseHideAll") << c.List;
    }
}

TEST_F(ActivityPages, FirstDisplayOnTheHighLevelHidesTheZoomEntries) {
    THobixMainForm_2934& form = Form();
    // Visibility is a separate state from being enabled: the zoom entries also start disabled, but
    // it is the detail level that hides them.
    for (const char* entry : {"FDrvZoomInEntry", "FDrvZoomOutEntry", "FVehZoomInEntry", "FVehZoomOutEntry"})
        EXPECT_FALSE(form.Entry(entry)->Visible()) << entry;
}

TEST_F(ActivityPages, DetailLevelSwitchesNotebooksAndZoomEntries) {
    THobixMainForm_2934& form = Form();
    struct TLevelCase {
        // A pointer to the form's click handler, so one loop can run the driver and the vehicle
        // handlers alike.
        void (THobixMainForm_2934::*Click)();
        const char* Views;
        const char* Options;
        const char* ZoomIn;
        const char* Level;
        int Page;
    };
    // The cases run in order on the same form, each starting from the state the last one left.
    // High comes after low for both pages, so it has to turn the notebooks back from page 2 to
    // page 0 and hide the zoom entries again.
    const TLevelCase cases[] = {
        {&THobixMainForm_2934::DriverMediumClicked, "_DriverActivitiesNotebook", "_DriverViewOptionsNotebook",
         "FDrvZoomInEntry", "FDrvMediumEntry", 1},
        {&THobixMainForm_2934::DriverLowClicked, "_DriverActivitiesNotebook", "_DriverViewOptionsNotebook",
         "FDrvZoomInEntry", "FDrvLowEntry", 2},
        {&THobixMainForm_2934::DriverHighClicked, "_DriverActivitiesNotebook", "_DriverViewOptionsNotebook",
         "FDrvZoomInEntry", "FDrvHighEntry", 0},
        {&THobixMainForm_2934::VehicleLowClicked, "_VehicleActivitiesNotebook", "_VehicleViewOptionsNotebook",
         "FVehZoomInEntry", "FVehLowEntry", 2},
        {&THobixMainForm_2934::VehicleHighClicked, "_VehicleActivitiesNotebook",
         "_VehicleViewOptionsNotebook", "FVehZoomInEntry", "FVehHighEntry", 0},
    };
    for (const TLevelCase& c : cases) {
        (form.*c.Click)();
        EXPECT_EQ(Child<TZeqNotebook>(c.Views).GetPageIndex(), c.Page) << c.Level;
        EXPECT_EQ(Child<TZeqNotebook>(c.Options).GetPageIndex(), c.Page) << c.Level;
        // Zooming is offered on pages 1 and 2 but not on 0: the medium case expects the entry to
        // be visible, the high case expects it hidden.
        EXPECT_EQ(form.Entry(c.ZoomIn)->Visible(), c.Page != 0) << c.Level;
        EXPECT_TRUE(form.Entry(c.Level)->Down) << c.Level;
    }
    // Medium was pressed in the first case and low and high after it, so it must have been
    // released when another level was chosen.
    EXPECT_FALSE(form.Entry("FDrvMediumEntry")->Down);
}

TEST_F(ActivityPages, ViewOptionsToggleHidesPanelAndSplitterTogether) {
    THobixMainForm_2934& form = Form();
    form.resize(1200, 800);
    QWidget& panel = Child<QWidget>("VehicleViewOptionsPanel");
    QWidget& splitter = Child<QWidget>("VehicleActivitiesSplitter");
    form.VehicleViewOptionsClicked();
    // isHidden reads the control's own hidden state; isVisible would also be false whenever the
    // form itself is not on screen.
    EXPECT_TRUE(panel.isHidden());
    EXPECT_TRUE(splitter.isHidden());
    // The entry's picture follows the state: 29 while the options are hidden, 30 once they are
    // back.
    EXPECT_EQ(form.Entry("FVehViewEntry")->ImageIndex(), 29);
    form.VehicleViewOptionsClicked();
    EXPECT_FALSE(panel.isHidden());
    EXPECT_FALSE(splitter.isHidden());
    // Both controls must return in their old order, with the splitter starting 5 pixels to the
    // left of the panel. If they came back swapped, this check would fail.
    EXPECT_EQ(splitter.x(), panel.x() - 5);
    EXPECT_EQ(form.Entry("FVehViewEntry")->ImageIndex(), 30);
    EXPECT_EQ(form.Entry("FVehViewEntry")->HotImageIndex(), 40);
}

TEST_F(ActivityPages, VehicleOptionsSplitterStopsAt250) {
    auto& splitter = Child<TZeqSplitter>("VehicleActivitiesSplitter");
    int size = 300;
    // Starts as false so that the check below proves the handler itself sets it.
    bool accept = false;
    // The handler corrects the size through its reference: 300 is cut to 250 and still accepted,
    // so a drag stops at the limit instead of being refused. The 180 tried next is under the limit
    // and stays as it is.
    splitter.OnCanResize(&splitter, size, accept);
    EXPECT_EQ(size, 250);
    EXPECT_TRUE(accept);
    size = 180;
    splitter.OnCanResize(&splitter, size, accept);
    EXPECT_EQ(size, 180);
}

TEST_F(ActivityPages, ShowAllOnTheShiftsBarCaptionsBothDriverBars) {
    THobixMainForm_2934& form = Form();
    form.DriverInterval().Kind = 4;
    form.DriverInterval().Year = 2020;
    // Writing to the choice does not update the bars by itself; this call does. Kind 4 with 2020
    // then reads as the whole year, from 1 January to 31 December.
    form.DriverIntervalChanged();
    auto& activities = Child<TIntervalPanel>("FDriverIntervalPanel");
    auto& shifts = Child<TIntervalPanel>("FShiftsIntervalPanel");
    EXPECT_EQ(activities.IntervalText(), "01.01.2020 - 31.12.2020");
    EXPECT_TRUE(shifts.ShowAllLink());
    // Clicked on the shifts bar only, yet the activities bar must change as well because both show
    // the same driver choice.
    shifts.OnShowAllClick();
    // Showing everything sets Kind to 0 and leaves the other fields alone, which is why the year
    // survives.
    EXPECT_EQ(form.DriverInterval().Kind, 0);
    EXPECT_EQ(form.DriverInterval().Year, 2020) << "kept for the next time the dialog opens";
    for (TIntervalPanel* bar : {&activities, &shifts}) {
        EXPECT_EQ(bar->IntervalText(), "All available data");
        EXPECT_FALSE(bar->ShowAllLink());
    }
}

TEST_F(ActivityPages, IntervalDialogChangesOnlyWhenConfirmedWithADifference) {
    THobixMainForm_2934& form = Form();
    int runs = 0;
    TIntervalChoice next;
    bool confirm = true;
    // Replaces the form for the three clicks below. It copies next into the choice only when
    // confirming, so a cancelled run leaves the choice untouched.
    ExecuteIntervalFormRunner = [&](QWidget* owner, TIntervalChoice& choice, double today) {
        EXPECT_EQ(owner, &form);
        EXPECT_EQ(today, Date());
        ++runs;
        if (confirm)
            choice = next;
        return confirm;
    };
    auto& bar = Child<TIntervalPanel>("FVehicleIntervalPanel");
    confirm = false;
    bar.OnIntervalClick();
    // The second run confirms the kind the choice already has, so the caption must stay the same
    // even though the dialog was accepted.
    next.Kind = 0;
    confirm = true;
    bar.OnIntervalClick();
    EXPECT_EQ(bar.IntervalText(), "All available data");
    next.Kind = 4;
    next.Year = 2021;
    // The third run starts from the speed bar, and its new year must also appear on the vehicle
    // activities bar, since both edit one choice.
    Child<TIntervalPanel>("FSpeedIntervalPanel").OnIntervalClick();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(bar.IntervalText(), "01.01.2021 - 31.12.2021");
    EXPECT_TRUE(Child<TIntervalPanel>("FSpeedIntervalPanel").ShowAllLink());
}

TEST_F(ActivityPages, ACancelledIntervalDialogLeavesTheBarAsItWas) {
    Form();
    auto& bar = Child<TIntervalPanel>("FDriverIntervalPanel");
    bool shown = false;
    // Has to be arranged before the click: OnIntervalClick does not return until the modal form
    // closes, so the step that presses its cancel button must already be waiting.
    test::WhenReady(
        [] { return dynamic_cast<TIntervalForm*>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            shown = true;
            dynamic_cast<TIntervalForm*>(QApplication::activeModalWidget())->AbbruchKnopf->OnClick();
        });
    bar.OnIntervalClick();
    // Without this check the test would also pass if the dialog had never opened, because the
    // choice would be unchanged then too.
    EXPECT_TRUE(shown);
    // Compares the whole choice with a new one, which also catches a changed field that the
    // caption would not show.
    EXPECT_EQ(Form().DriverInterval(), TIntervalChoice());
    EXPECT_EQ(bar.IntervalText(), "All available data");
}

} // namespace
} // namespace qelm
