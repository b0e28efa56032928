// The driver page on its own: its controls made here instead of by the window, its host a
// recorder, a driver whose card file the archive holds.
#include "activityviews/log_list_header.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/xelt_options_list.h"
#include "controls/interval_panel.h"
#include "controls/menu_item.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_splitter.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/activity_pages/activity_page_layout.h"
#include "mainwindow/activity_pages/activity_view_rules.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/view_menu_specs.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/drv_rem_times_list.h"
#include "startup/registry_store.h"
#include "tests/archive/provider_folder.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/mainwindow/activity_pages/activity_page_parts.h"

#include <gtest/gtest.h>
#include <optional>

namespace qelm {
namespace {

using test::ChangeWord;
using test::TimeRealOf;

// SetUp looks the driver up by this key, so it must match the driver that TypicalContents puts on
// the card.
constexpr const char* DriverKey = "013_DF000001234560";

// Eight hours of driving on every day of March 2021.
std::vector<std::uint8_t> MonthCard() {
    // Only the days are replaced; everything else on the card, the driver included, stays as
    // TypicalContents gives it.
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    builder.Contents.Days.clear();
    // The second argument of ChangeWord is the minute of the day: activity 3 runs from 360 to 840,
    // which is 480 minutes or eight hours, and activity 2 follows until 900.
    for (int day = 1; day <= 31; ++day)
        builder.Contents.Days.push_back({TimeRealOf(2021, 3, day), static_cast<std::uint16_t>(day), 0,
                                         {ChangeWord(0, 0), ChangeWord(3, 360), ChangeWord(2, 840),
                                          ChangeWord(0, 900)}});
    return builder.Build();
}

// Takes the window's place for the page: it answers the page's questions from fields a test can
// set and counts the page's notifications, while the base class records the prints.
class TRecordingHost : public test::TRecordingPageHost<TDriverActivityPageHost> {
public:
    // An unset Answer is a cancelled dialog: choice stays as it was and the result is false. A set
    // Answer is copied into choice and reported as accepted.
    bool EditDriverInterval(TIntervalChoice& choice) override {
        ++Edits;
        if (Answer)
            choice = *Answer;
        return Answer.has_value();
    }
    // Both driver questions are answered from the same field, so in these tests the selected
    // driver and the shown driver cannot differ.
    TDriverData* SelectedDriver() override { return Selected; }
    TDriverData* ShownDriver() const override { return Selected; }
    bool InactiveDriversShown() override { return Inactive; }
    void DriverViewsRefilled() override { ++Refills; }
    void RemainingTimesComputed() override { ++RemTimesComputed; }
    void ShowDriverActivitiesTab() override { ++TabShown; }

    std::optional<TIntervalChoice> Answer;
    // Not owned: a test points it at the record found in DriversTable, or leaves it null for no
    // selection.
    TDriverData* Selected = nullptr;
    bool Inactive = false;
    int Edits = 0;
    int Refills = 0;
    int RemTimesComputed = 0;
    int TabShown = 0;
};

// Holds one page with its controls in a plain window, over an archive folder with a single card.
// SetUp wires the page once; a test then drives it through its methods or the handlers of its
// controls, and reads the outcome from the controls and from FHost.
class DriverActivityPage : public test::TProviderFolder {
protected:
    void SetUp() override {
        TProviderFolder::SetUp();
        // The card has to be on disk before StartProgram, because its driver is looked up in
        // DriversTable right afterwards.
        WriteBytes(CFiles() / "CARD_0001.DDD", MonthCard());
        StartProgram();
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
        FDriver = DriversTable->Find(DriverKey);
        // A fatal failure returns from SetUp before the null pointer is used, and gtest then does
        // not run the test body.
        ASSERT_NE(FDriver, nullptr);
        // The driver's state has to agree with the host's Inactive, which starts as false; where
        // the two disagree the page leaves its views empty.
        FDriver->SetActive(1);
        FWindow.resize(1000, 700);
        FPage = new TDriverActivityPage(&FWindow, FHost);
        FParts.emplace(FPage);
        FPage->Wire(MakeControls());
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the parts first, then the details, and the
        // base class last. FWindow is a member, so it outlives this method.
        FParts.reset();
        DriverDetailsList.reset();
        TProviderFolder::TearDown();
    }

    // Makes a scroll box on the page and a list of type TView inside it. The box goes back through
    // the reference and the list through the result, so one call fills two fields of the controls.
    template <class TView> TView* View(TScrollBox*& box) {
        box = new TScrollBox(FPage);
        box->resize(600, 400);
        return new TView(box);
    }
    TDriverActivityControls MakeControls() {
        // Some controls need others made before them: the log list takes the finished header,
        // UseOptionsTop sits inside OptionsPanel, and the entries are put on the toolbar. Widgets
        // made with FPage as their parent are deleted with it by Qt.
        TDriverActivityControls c;
        c.Menu = BuildViewMenus(FPage, DriverViewMenuItems());
        c.LogHeader = new TXeltLogListHeader(FPage);
        c.LogList = View<TDrvLogList>(c.HighBox);
        c.LogList->Header = c.LogHeader;
        c.UseList = View<TDrvUseList>(c.MediumBox);
        c.CalList = View<TDrvCalList>(c.LowBox);
        c.ShiftList = View<TDrvShiftList>(c.ShiftsBox);
        c.RemTimesList = View<TDrvRemTimesList>(c.RemTimesBox);
        // Unlike the four lists above, this one is also given its scroll box through a field.
        c.RemTimesList->ParentScrollBox = c.RemTimesBox;
        c.VehicleColors = new TXeltColorList(FPage, false);
        // Looping over the addresses of the fields creates each object and stores it in its own
        // field; the panels and entries below are filled the same way. A new field has to be added
        // to its loop, or nothing is made for it.
        for (TXeltOptionsList** list : {&c.LogOptions, &c.UseOptions, &c.CalOptions, &c.ShiftOptions,
                                        &c.RemTimesOptions})
            *list = new TXeltOptionsList(FPage);
        c.Views = FParts->Notebook();
        c.Options = FParts->Notebook();
        for (QWidget** panel : {&c.OptionsPanel, &c.ShiftOptionsPanel, &c.RemTimesOptionsPanel}) {
            *panel = new QWidget(FPage);
            (*panel)->resize(200, 600);
        }
        c.OptionsSplitter = new QWidget(FPage);
        c.ShiftsSplitter = new TZeqSplitter(FPage);
        c.RemTimesSplitter = new QWidget(FPage);
        c.UseOptionsTop = new QWidget(c.OptionsPanel);
        c.UseOptionsTop->resize(200, 370);
        c.IntervalBar = new TIntervalPanel(FPage);
        c.ShiftsIntervalBar = new TIntervalPanel(FPage);
        auto* bar = new TToolBarS(FPage);
        c.High = FParts->Entry<TRadioEntry>(bar);
        c.Medium = FParts->Entry<TRadioEntry>(bar);
        c.Low = FParts->Entry<TRadioEntry>(bar);
        c.Collapse = FParts->Entry<TMenuEntryS>(bar);
        c.Report = FParts->Entry<TMenuEntryS>(bar);
        for (TEntryS** entry : {&c.Expand, &c.ZoomIn, &c.ZoomOut, &c.Print, &c.ViewEntry, &c.ShiftsExpand,
                                &c.ShiftsCollapse, &c.ShiftsZoomIn, &c.ShiftsZoomOut, &c.ShiftsPrint,
                                &c.ShiftsReport, &c.ShiftsViewEntry, &c.RemTimesPrint, &c.RemTimesReport,
                                &c.RemTimesViewEntry})
            *entry = FParts->Entry<TEntryS>(bar);
        c.High->Check();
        // Points into FParts, which is one reason why SetUp creates the parts before it calls
        // MakeControls.
        c.Hint = &FParts->Hint;
        return c;
    }
    const TDriverActivityControls& C() const { return FPage->Controls(); }

    TRecordingHost FHost;
    QWidget FWindow;
    TDriverActivityPage* FPage = nullptr;
    TDriverData* FDriver = nullptr;
    std::optional<test::TActivityPageParts> FParts;
};

TEST_F(DriverActivityPage, ShowDriverFillsEveryViewAndRemembersWhoseRowsTheyHold) {
    FHost.Selected = FDriver;
    FPage->ShowDriver(DriverKey);
    // The height of a list serves as the sign of its content: above 0 when it has rows, 0 when it
    // is empty.
    EXPECT_GT(C().LogList->height(), 0);
    EXPECT_GT(C().UseList->height(), 0);
    EXPECT_GT(C().CalList->height(), 0);
    EXPECT_GT(C().ShiftList->height(), 0);
    EXPECT_TRUE(C().Expand->Enabled());
    EXPECT_TRUE(C().ShiftsPrint->Enabled());
    EXPECT_TRUE(C().RemTimesReport->Enabled());
    // How often one fill computes the remaining times is left open; it has to happen at least
    // once.
    EXPECT_GE(FHost.RemTimesComputed, 1);
    EXPECT_EQ(FPage->ViewsKey(), DriverKey);
    // Another driver's details going leaves the views alone; this one's empties them first.
    FPage->DetailsDropping("013_OTHER");
    EXPECT_GT(C().LogList->height(), 0);
    FPage->DetailsDropping(DriverKey);
    EXPECT_EQ(C().LogList->height(), 0);
    EXPECT_EQ(C().UseList->height(), 0);
    EXPECT_EQ(C().ShiftList->height(), 0);
    EXPECT_EQ(FPage->ViewsKey(), "");
}

TEST_F(DriverActivityPage, ADriverWithoutCardDataOrOfTheOtherListLeavesTheViewsEmpty) {
    // A copy and not a reference, because the next line clears the original and the files are put
    // back for the second half of the test.
    const std::vector<TArchivedFile> files = FDriver->CardFiles;
    FDriver->CardFiles.clear();
    // Positions other than 0 are set so that the reset is visible; afterwards their sum has to be
    // 0.
    FDriver->LogListPos = FDriver->ShiftListPos = 48;
    FPage->ShowDriver(DriverKey);
    EXPECT_EQ(C().LogList->height(), 0);
    EXPECT_TRUE(C().HighBox->isHidden());
    EXPECT_FALSE(C().Expand->Enabled());
    EXPECT_FALSE(C().ShiftsExpand->Enabled());
    EXPECT_EQ(FDriver->LogListPos + FDriver->ShiftListPos, 0);
    FDriver->CardFiles = files;
    // The card data is back, so what keeps the views empty now is the mismatch: the driver is
    // active while the host says the inactive list is shown.
    FHost.Inactive = true;
    FPage->ShowDriver(DriverKey);
    EXPECT_EQ(C().LogList->height(), 0);
    // A key that belongs to no driver must not be remembered as the one whose rows the views hold.
    FPage->ShowDriver("013_UNKNOWN");
    EXPECT_EQ(FPage->ViewsKey(), "");
}

TEST_F(DriverActivityPage, APeriodChangedInTheDialogRefillsTheSelectedDriver) {
    FHost.Selected = FDriver;
    // Answer is still unset, so this first click is the cancelled one: the dialog is counted, but
    // nothing is filled.
    FPage->IntervalClicked();
    EXPECT_EQ(FHost.Edits, 1);
    EXPECT_EQ(FHost.Refills, 0) << "a cancelled dialog changes nothing";
    EXPECT_EQ(C().LogList->height(), 0);
    // Accepting is enough to refill; the choice handed back is just a default one.
    FHost.Answer = TIntervalChoice{};
    FPage->IntervalClicked();
    EXPECT_EQ(FHost.Refills, 1);
    EXPECT_GT(C().LogList->height(), 0);
    EXPECT_GT(C().ShiftList->height(), 0);
    // Interval gives access to the page's own choice, so this changes the page without the dialog.
    // Showing all has to bring the kind back to 0 and refill once more, which makes two.
    FPage->Interval().Kind = 3;
    FPage->ShowAllClicked();
    EXPECT_EQ(FPage->Interval().Kind, 0);
    EXPECT_EQ(FHost.Refills, 2);
}

TEST_F(DriverActivityPage, LevelsTurnBothNotebooksAndShowZoomBelowHigh) {
    // Level 0 comes last, so ZoomIn is seen to disappear again after levels 1 and 2 have shown it.
    for (int level : {1, 2, 0}) {
        FPage->SwitchLevel(level);
        EXPECT_EQ(C().Views->GetPageIndex(), level);
        EXPECT_EQ(C().Options->GetPageIndex(), level);
        EXPECT_EQ(FPage->DetailLevel(), level);
        EXPECT_EQ(C().ZoomIn->Visible(), level != 0) << level;
    }
}

// Each print goes to the window with the level's view; the shift list prints as the use lists do
// and the remaining times portrait.
TEST_F(DriverActivityPage, PrintsHandTheViewOfTheLevelToTheWindow) {
    FHost.Selected = FDriver;
    FPage->ShowDriver(DriverKey);
    // The medium and low levels print expanded rows only, so each level is expanded before its
    // print. The handler is called directly with the entry as its sender.
    for (int level : {0, 1, 2}) {
        FPage->SwitchLevel(level);
        FPage->ExpandClicked();
        C().Print->OnClick(C().Print);
    }
    FPage->ExpandShifts();
    C().ShiftsPrint->OnClick(C().ShiftsPrint);
    // Four prints up to here: the three levels in turn, then the shift list. The remaining times
    // are recorded in Orientations instead, which therefore holds a single entry, 0 for portrait.
    EXPECT_EQ(FHost.PrintedLevels, (std::vector<int>{dlHigh, dlMedium, dlLow, dlMedium}));
    C().RemTimesPrint->OnClick(C().RemTimesPrint);
    EXPECT_EQ(FHost.Orientations, std::vector<std::uint8_t>{0});
    EXPECT_TRUE(FHost.Printed);
}

TEST_F(DriverActivityPage, ADayClickedInTheCalendarOpensTheLogListOnTheActivitiesTab) {
    FHost.Selected = FDriver;
    FPage->ShowDriver(DriverKey);
    FPage->SwitchLevel(2);
    // The handler takes the day as a whole number, hence the cast. 10 March 2021 is on the card,
    // so the click leads from level 2 to the log list at level 0.
    C().CalList->OnDayClick(static_cast<int>(EncodeDate(2021, 3, 10)));
    EXPECT_EQ(FHost.TabShown, 1);
    EXPECT_EQ(FPage->DetailLevel(), 0);
    // Back to level 2 first, since the click before has left the page at level 0 and a wrong
    // switch would not be noticed there.
    FPage->SwitchLevel(2);
    C().CalList->OnDayClick(static_cast<int>(EncodeDate(2019, 5, 5)));
    EXPECT_EQ(FPage->DetailLevel(), 2) << "a day the log list lacks keeps the level";
}

TEST_F(DriverActivityPage, TheCalculationPointOfTheRemainingTimesFollowsItsRadioItems) {
    EXPECT_TRUE(FPage->CalculatesForNow());
    // The mark alone changes the answer of CalculatesForNow, before any handler has run. The click
    // further down is what starts a new computation.
    C().Menu.DRemCalcActivity->SetChecked(true);
    EXPECT_FALSE(FPage->CalculatesForNow());
    FHost.Selected = FDriver;
    // Compared as a difference, so computations made before this point do not matter.
    const int before = FHost.RemTimesComputed;
    C().Menu.DRemCalcActivity->OnClick();
    EXPECT_EQ(FHost.RemTimesComputed, before + 1);
}

// What the page saves it reads back: its period, three panels, level, use options height and marks.
TEST_F(DriverActivityPage, SettingsComeBackAsSaved) {
    // The values saved here differ from those of MakeControls, such as a width of 230 against 200
    // and a height of 120 against 370, so a control left as built cannot pass for a restored one.
    FPage->Interval().Kind = 1;
    FPage->Interval().Months = 7;
    C().OptionsPanel->resize(230, 600);
    // This click hides the panel. Its width is saved all the same, so the panel can come back at
    // 230 later.
    FPage->ViewOptionsClicked();
    C().ShiftOptionsPanel->resize(210, 600);
    FPage->SwitchLevel(2);
    C().UseOptionsTop->resize(200, 120);
    C().Menu.MenuDUseFaults->SetChecked(false);
    C().Menu.MenuDUseDrivers->SetChecked(true);
    FPage->SaveSettings();
    // The defaults passed to these reads differ from the expected values, so an entry that was not
    // written fails the check.
    EXPECT_EQ(RegReadInteger("DriversViewWidth", 0), 230);
    EXPECT_FALSE(RegReadBool("DriversViewVisible", true));
    EXPECT_EQ(RegReadInteger("DriverShiftsViewWidth", 0), 210);
    EXPECT_EQ(RegReadInteger("DriverDetailsLevel", 0), 2);

    // The state is turned away from the saved one before loading, including a second click that
    // shows the panel again. Without this the checks below would pass even if LoadSettings did
    // nothing.
    FPage->Interval() = TIntervalChoice{};
    C().OptionsPanel->resize(200, 600);
    FPage->ViewOptionsClicked();
    FPage->SwitchLevel(0);
    C().UseOptionsTop->resize(200, 370);
    C().Menu.MenuDUseFaults->SetChecked(true);
    C().Menu.MenuDUseActivities->SetChecked(true);
    FPage->LoadSettings();
    EXPECT_EQ(FPage->Interval().Kind, 1);
    EXPECT_EQ(FPage->Interval().Months, 7);
    EXPECT_EQ(C().OptionsPanel->width(), 230);
    EXPECT_TRUE(C().OptionsPanel->isHidden());
    EXPECT_EQ(FPage->DetailLevel(), 2);
    EXPECT_EQ(C().UseOptionsTop->height(), 120);
    EXPECT_FALSE(C().Menu.MenuDUseFaults->Checked);
    EXPECT_TRUE(C().Menu.MenuDUseDrivers->Checked);
}

} // namespace
} // namespace qelm
