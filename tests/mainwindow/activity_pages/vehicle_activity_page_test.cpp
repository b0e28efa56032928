// The vehicle page on its own: its controls made here instead of by the window, its host a
// recorder, a vehicle whose evaluated data the cache holds.
#include "activityviews/log_list_header.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_options_list.h"
#include "controls/interval_panel.h"
#include "controls/jaqo_label.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/activity_pages/activity_page_layout.h"
#include "mainwindow/activity_pages/activity_view_rules.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/activity_pages/view_menu_specs.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/mainwindow/activity_pages/activity_page_parts.h"
#include "tests/support/config_sandbox.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_lineal.h"
#include "vehicleviews/xelt_speed_list.h"

#include <QCoreApplication>
#include <QLabel>
#include <memory>
#include <optional>
#include <vector>

namespace qelm {
namespace {

// Counts what the page asks of its window and answers from fields that the test sets. One vehicle
// serves as both the selected and the shown one, and an empty Answer stands for a cancelled
// dialog.
class TRecordingHost : public test::TRecordingPageHost<TVehicleActivityPageHost> {
public:
    bool EditVehicleInterval(TIntervalChoice& choice) override {
        ++Edits;
        if (Answer)
            choice = *Answer;
        // True only when there is an answer; after a cancel the choice is left as it was passed.
        return Answer.has_value();
    }
    TVehicleData* SelectedVehicle() override { return Selected; }
    TVehicleData* ShownVehicle() override { return Selected; }
    bool InactiveVehiclesShown() override { return Inactive; }
    void VehicleViewsRefilled() override { ++Refills; }
    void ShowVehicleActivitiesTab() override { ++TabShown; }

    std::optional<TIntervalChoice> Answer;
    TVehicleData* Selected = nullptr;
    bool Inactive = false;
    int Edits = 0;
    int Refills = 0;
    int TabShown = 0;
};

// Builds the page without the main window. One key ties everything together: the file in the
// folder, the entry in the vehicles table and the argument of ShowVehicle.
class VehicleActivityPage : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        test::TVuImageBuilder builder;
        builder.Contents = test::TVuImageBuilder::TypicalContents();
        FFolder.AddFile(Key, "a.ddd", builder.Build());
        VehicleDetailsList = std::make_unique<TVehicleDetailsDataList>(FFolder, TTimeZone{0, false});
        VehiclesTable = std::make_unique<TVehiclesTable>();
        // The table owns the vehicle. FVehicle only borrows it and is valid until TearDown resets
        // the table.
        FVehicle = VehiclesTable->Add(std::make_unique<TVehicleData>(Key));
        FVehicle->SetActive(1);
        // Without this entry the page treats the vehicle as having no data and leaves its views
        // empty.
        FVehicle->VehicleUnitFiles.push_back({"a.ddd", 0});
        FWindow.resize(1000, 700);
        FPage = new TVehicleActivityPage(&FWindow, FHost);
        FParts = std::make_unique<test::TActivityPageParts>(FPage);
        // Comes last, because MakeControls hangs the controls on the page and takes several of
        // them from FParts.
        FPage->Wire(MakeControls());
    }
    void TearDown() override {
        // The parts go before the data they were used with. The page itself is a child of FWindow
        // and is deleted with it, after TearDown.
        FParts.reset();
        VehiclesTable.reset();
        VehicleDetailsList.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    template <class TView> TView* View(TScrollBox*& box) {
        // The box is handed back through the parameter, but belongs to the page as its Qt parent.
        // A caller may therefore reuse one variable for several views.
        box = new TScrollBox(FPage);
        box->resize(600, 400);
        return new TView(box);
    }
    TVehicleActivityControls MakeControls() {
        TVehicleActivityControls c;
        c.Menu = BuildViewMenus(FPage, VehicleViewMenuItems());
        // The page needs the menus themselves, which are reached here as the parent of one of
        // their items. The unchecked casts rely on those items hanging directly in a
        // TXPExActionMenu.
        c.ZoomMenu = static_cast<TXPExActionMenu*>(c.Menu.VZoomMenu1x->parent());
        c.SpeedMenu = static_cast<TXPExActionMenu*>(c.Menu.VSpeedMenuVehicle->parent());
        TScrollBox* box = nullptr;
        c.LogHeader = new TXeltLogListHeader(FPage);
        c.LogList = View<TVehLogList>(box);
        c.LogList->Header = c.LogHeader;
        c.UseList = View<TVehUseList>(box);
        c.CalList = View<TVehCalList>(box);
        c.SpeedPanel = new QWidget(FPage);
        c.SpeedBox = new TScrollBox(c.SpeedPanel);
        c.SpeedLineal = new TXeltSpeedLineal(c.SpeedPanel);
        c.SpeedList = new TXeltSpeedList(c.SpeedBox);
        // The list is placed in its box first and then told about both the box and the ruler.
        c.SpeedBox->setWidget(c.SpeedList);
        c.SpeedList->SetParentScrollBox(c.SpeedBox);
        c.SpeedList->SetRuler(c.SpeedLineal);
        c.SpeedReadout = new QWidget(c.SpeedBox->viewport());
        c.SpeedReadoutLabel = new QLabel(c.SpeedReadout);
        c.DriverColors = new TXeltColorList(FPage, true);
        c.LogOptions = new TXeltOptionsList(FPage);
        c.UseOptions = new TXeltOptionsList(FPage);
        c.CalOptions = new TXeltOptionsList(FPage);
        c.UsageOptions = new TXeltOptionsList(FPage);
        c.Views = FParts->Notebook();
        c.Options = FParts->Notebook();
        c.OptionsPanel = new QWidget(FPage);
        c.OptionsPanel->resize(200, 600);
        c.OptionsSplitter = new TZeqSplitter(FPage);
        c.Hint = &FParts->Hint;
        c.UseOptionsTop = new QWidget(c.OptionsPanel);
        // The same height of 395 is put back in the settings test, so that the loaded 120 is a
        // real change.
        c.UseOptionsTop->resize(200, 395);
        c.IntervalBar = new TIntervalPanel(FPage);
        c.SpeedIntervalBar = new TIntervalPanel(FPage);
        auto* bar = new TToolBarS(FPage);
        c.High = FParts->Entry<TRadioEntry>(bar);
        c.Medium = FParts->Entry<TRadioEntry>(bar);
        c.Low = FParts->Entry<TRadioEntry>(bar);
        c.Expand = FParts->Entry<TEntryS>(bar);
        c.Collapse = FParts->Entry<TEntryS>(bar);
        c.ZoomIn = FParts->Entry<TEntryS>(bar);
        c.ZoomOut = FParts->Entry<TEntryS>(bar);
        c.Print = FParts->Entry<TEntryS>(bar);
        c.ViewEntry = FParts->Entry<TEntryS>(bar);
        // The speed diagram has a bar of its own, whose entries are separate from those of the
        // three levels.
        auto* speedBar = new TToolBarS(FPage);
        c.SpeedZoomIn = FParts->Entry<TEntryS>(speedBar);
        c.SpeedZoomOut = FParts->Entry<TEntryS>(speedBar);
        c.SpeedFit = FParts->Entry<TEntryS>(speedBar);
        c.SpeedHeight = FParts->Entry<TMenuEntryS>(speedBar);
        c.SpeedLimit = FParts->Entry<TMenuEntryS>(speedBar);
        c.SpeedPrint = FParts->Entry<TEntryS>(speedBar);
        return c;
    }
    const TVehicleActivityControls& C() const { return FPage->Controls(); }

    static constexpr const char* Key = "V-PAGE";
    test::TVehicleFileFolder FFolder;
    TRecordingHost FHost;
    QWidget FWindow;
    TVehicleActivityPage* FPage = nullptr;
    TVehicleData* FVehicle = nullptr;
    std::unique_ptr<test::TActivityPageParts> FParts;
};

TEST_F(VehicleActivityPage, ShowVehicleFillsEveryViewAndRemembersWhoseRowsTheyHold) {
    FPage->ShowVehicle(Key);
    EXPECT_GT(C().LogList->height(), 0);
    EXPECT_GT(C().UseList->height(), 0);
    EXPECT_GT(C().CalList->height(), 0);
    EXPECT_FALSE(C().SpeedPanel->isHidden());
    EXPECT_TRUE(C().Expand->Enabled());
    EXPECT_TRUE(C().SpeedPrint->Enabled());
    EXPECT_EQ(FPage->ViewsKey(), Key);
    // Another vehicle's details going leaves the views alone; this one's empties them first.
    FPage->DetailsDropping("V-OTHER");
    EXPECT_GT(C().LogList->height(), 0);
    FPage->DetailsDropping(Key);
    EXPECT_EQ(C().LogList->height(), 0);
    EXPECT_EQ(C().UseList->height(), 0);
    EXPECT_EQ(C().CalList->height(), 0);
    EXPECT_EQ(FPage->ViewsKey(), "");
}

TEST_F(VehicleActivityPage, AVehicleWithoutFilesOrOfTheOtherListLeavesTheViewsEmpty) {
    FVehicle->VehicleUnitFiles.clear();
    // Both positions start off zero, so that a sum of 0 shows that the page has reset them.
    FVehicle->LogListPos = FVehicle->SpeedListPos = 48;
    FPage->ShowVehicle(Key);
    EXPECT_EQ(C().LogList->height(), 0);
    EXPECT_TRUE(C().SpeedPanel->isHidden());
    EXPECT_FALSE(C().Expand->Enabled());
    EXPECT_EQ(FVehicle->LogListPos + FVehicle->SpeedListPos, 0);
    // The file is put back, so that this time only the host's inactive list can be the reason for
    // the empty views.
    FVehicle->VehicleUnitFiles.push_back({"a.ddd", 0});
    FHost.Inactive = true;
    FPage->ShowVehicle(Key);
    EXPECT_EQ(C().LogList->height(), 0);
    FPage->ShowVehicle("V-UNKNOWN");
    EXPECT_EQ(FPage->ViewsKey(), "");
}

TEST_F(VehicleActivityPage, APeriodChangedInTheDialogRefillsTheSelectedVehicle) {
    FHost.Selected = FVehicle;
    FPage->IntervalClicked();
    EXPECT_EQ(FHost.Edits, 1);
    EXPECT_EQ(FHost.Refills, 0) << "a cancelled dialog changes nothing";
    EXPECT_EQ(C().LogList->height(), 0);
    // A confirmed dialog refills the views even though the choice it gives is just the default
    // one.
    FHost.Answer = TIntervalChoice{};
    FPage->IntervalClicked();
    EXPECT_EQ(FHost.Refills, 1);
    EXPECT_GT(C().LogList->height(), 0);
    // Interval gives a reference, so the period is changed here without a refill; only
    // ShowAllClicked sets it back to 0 and counts the second refill.
    FPage->Interval().Kind = 3;
    FPage->ShowAllClicked();
    EXPECT_EQ(FPage->Interval().Kind, 0);
    EXPECT_EQ(FHost.Refills, 2);
}

TEST_F(VehicleActivityPage, LevelsTurnBothNotebooksAndShowZoomBelowHigh) {
    // Level 0 comes last, so that the zoom entry has been visible before it is expected to be
    // hidden.
    for (int level : {1, 2, 0}) {
        FPage->SwitchLevel(level);
        EXPECT_EQ(C().Views->GetPageIndex(), level);
        EXPECT_EQ(C().Options->GetPageIndex(), level);
        EXPECT_EQ(FPage->DetailLevel(), level);
        EXPECT_EQ(C().ZoomIn->Visible(), level != 0) << level;
    }
}

// What the page saves it reads back: its period, panel, level, use options height and marks.
TEST_F(VehicleActivityPage, SettingsComeBackAsSaved) {
    FPage->Interval().Kind = 1;
    FPage->Interval().Months = 7;
    C().OptionsPanel->resize(230, 600);
    // Each click toggles the options panel: this one hides it, and the one before LoadSettings
    // shows it again.
    FPage->ViewOptionsClicked();
    FPage->SwitchLevel(2);
    C().UseOptionsTop->resize(200, 120);
    C().Menu.MenuVUseFaults->SetChecked(false);
    C().Menu.MenuVUseDrivers->SetChecked(true);
    FPage->SaveSettings();
    // The defaults passed to these reads differ from the values expected, so a value that was
    // never written fails the check.
    EXPECT_EQ(RegReadInteger("VehiclesViewWidth", 0), 230);
    EXPECT_FALSE(RegReadBool("VehiclesViewVisible", true));
    EXPECT_EQ(RegReadInteger("VehicleDetailsLevel", 0), 2);
    // With the drivers item ticked the stored number is 1. The activities item is ticked before
    // loading, and the drivers mark has to come back from this number.
    EXPECT_EQ(RegReadInteger("ShowVUseActivities", 0), 1);

    // Everything saved is moved to another value first, so that only LoadSettings can bring it
    // back.
    FPage->Interval() = TIntervalChoice{};
    C().OptionsPanel->resize(200, 600);
    FPage->ViewOptionsClicked();
    FPage->SwitchLevel(0);
    C().UseOptionsTop->resize(200, 395);
    C().Menu.MenuVUseFaults->SetChecked(true);
    C().Menu.MenuVUseActivities->SetChecked(true);
    FPage->LoadSettings();
    EXPECT_EQ(FPage->Interval().Kind, 1);
    EXPECT_EQ(FPage->Interval().Months, 7);
    EXPECT_EQ(C().OptionsPanel->width(), 230);
    EXPECT_TRUE(C().OptionsPanel->isHidden());
    EXPECT_EQ(FPage->DetailLevel(), 2);
    EXPECT_EQ(C().UseOptionsTop->height(), 120);
    EXPECT_FALSE(C().Menu.MenuVUseFaults->Checked);
    EXPECT_TRUE(C().Menu.MenuVUseDrivers->Checked);
}

// Each print goes to the window with the level's view; the speed diagram prints landscape.
TEST_F(VehicleActivityPage, PrintsHandTheViewOfTheLevelToTheWindow) {
    FPage->ShowVehicle(Key);
    for (int level : {0, 1, 2}) {
        FPage->SwitchLevel(level);
        FPage->ExpandClicked();
        C().Print->OnClick(C().Print);
    }
    // The levels 0, 1 and 2 arrive as high, medium and low, in the order in which they were
    // switched to.
    EXPECT_EQ(FHost.PrintedLevels, (std::vector<int>{dlHigh, dlMedium, dlLow}));
    C().SpeedPrint->OnClick(C().SpeedPrint);
    // Exactly one orientation is recorded although four prints ran: only the speed diagram's print
    // hands one over this way.
    EXPECT_EQ(FHost.Orientations, std::vector<std::uint8_t>{PrintLandscape});
    EXPECT_TRUE(FHost.Printed);
}

TEST_F(VehicleActivityPage, ACalendarDayBringsTheActivitiesTabAndKeepsALevelWithoutThatDay) {
    FPage->ShowVehicle(Key);
    FPage->SwitchLevel(2);
    // The vehicle has no data on this day. The tab is still asked for, once, but the level must
    // not change.
    C().CalList->OnDayClick(EncodeDate(2001, 5, 5));
    EXPECT_EQ(FHost.TabShown, 1);
    EXPECT_EQ(FPage->DetailLevel(), 2);
}

// The vertical scroll bar that shows after the fill takes its room from the viewport: a day fitted
// to the wider box fits the narrower one, a zoomed day keeps its width.
TEST_F(VehicleActivityPage, AFittedSpeedDiagramStillFitsOnceItsViewportNarrows) {
    // The window has to be visible for the resizes below to reach the widgets, and
    // sendPostedEvents delivers what they have posted.
    FWindow.show();
    C().SpeedBox->resize(814, 300);
    QCoreApplication::sendPostedEvents();
    FPage->ShowVehicle(Key);
    const int fitted = C().SpeedList->DayWidth();
    // Makes sure that the day really starts out fitted, as the checks below mean nothing
    // otherwise.
    ASSERT_EQ(fitted, C().SpeedList->GraphWidth());
    C().SpeedBox->resize(800, 300);
    QCoreApplication::sendPostedEvents();
    // The box loses 814 - 800 = 14 pixels, and a fitted day has to lose the same 14.
    EXPECT_EQ(C().SpeedList->DayWidth(), fitted - 14);
    EXPECT_EQ(C().SpeedList->DayWidth(), C().SpeedList->GraphWidth());
    // Zooming ends the fitted state, so giving the 14 pixels back must leave the day width alone.
    FPage->SpeedZoomInClick();
    const int zoomed = C().SpeedList->DayWidth();
    C().SpeedBox->resize(814, 300);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(C().SpeedList->DayWidth(), zoomed);
}

// The use list's strip invites the user from the fill on, not only once the mouse has left its
// bars, and in the language in force.
TEST_F(VehicleActivityPage, TheUseListsStripInvitesFromTheFillOnInTheLanguageInForce) {
    constexpr int German = 7;
    // Languages is global. The destructor empties it however the test ends, so that the following
    // tests do not run in German.
    struct TLanguagesGone {
        ~TLanguagesGone() { Languages.reset(); }
    } gone;
    TVehUseList& list = *C().UseList;
    QWidget strip;
    // Gives the list labels on a strip made here, so that their captions can be read. They must be
    // in place before ShowVehicle, which writes the invitation during the fill.
    for (TZeqLabelBase** label :
         {&list.DateTimeLabel, &list.ActivityLabel, &list.DurationLabel, &list.ActBeginLabel, &list.ActEndLabel})
        *label = new TZeqLabelBase(&strip);
    list.DriverLabel = new TJaqoLabel(&strip);
    FPage->ShowVehicle(Key);
    // Kept from before the language change, because the same LangText calls give other words
    // afterwards.
    const std::string invitation = LangText(3024) + " " + LangText(3025);
    EXPECT_EQ(list.DateTimeLabel->Caption(), invitation);
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, German);
    Languages->SelectLanguage(German);
    FPage->RefreshTexts();
    // Guards the next check: if both languages had the same words, it would pass even without a
    // refresh.
    EXPECT_NE(LangText(3024) + " " + LangText(3025), invitation);
    EXPECT_EQ(list.DateTimeLabel->Caption(), LangText(3024) + " " + LangText(3025));
}

TEST_F(VehicleActivityPage, UsageBreakLimitFollowsTheFirstTickedBreakItem) {
    EXPECT_EQ(FPage->UsageBreakLimit(), 0);
    C().Menu.MenuVUsageBreak45->Checked = true;
    EXPECT_EQ(FPage->UsageBreakLimit(), 45);
    // Both items are ticked now. The limit drops to 15 although 45 was ticked earlier, so the
    // order of the items decides and not the order of ticking.
    C().Menu.MenuVUsageBreak15->Checked = true;
    EXPECT_EQ(FPage->UsageBreakLimit(), 15);
}

} // namespace
} // namespace qelm
