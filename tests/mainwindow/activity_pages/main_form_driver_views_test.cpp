/*
 * Checks the driver views inside the whole main window. SetUp writes a card into the sandbox's
 * archive, Loaded ticks the window's loop until the lists are there, and Selected picks the
 * driver, which fills the log, use, calendar and shift lists and the remaining times. From that
 * state the tests act through menu items, toolbar entries, notebook pages or methods of the form,
 * and read back rows, section flags, captions and visibility. The rows point into details cached
 * in the global DriverDetailsList, so the views must let go of their rows before an entry leaves
 * that cache.
 */
#include "activityviews/log_list_header.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/profiles_data.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/xelt_color_list.h"
#include "controls/jaqo_edit.h"
#include "controls/menu_item.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/driver_view_sections.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/frame/main_window_controls.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace qelm {
namespace {

using test::ChangeWord;
using test::TCardDay;
using test::TimeRealOf;

// Selected finds the list row by this key and Driver finds the record by it, so it has to belong
// to the driver on the card built by MonthCard.
constexpr const char* DriverKey = "013_DF000001234560";

// The day of the month also goes into the second field. The changes are taken by value and moved
// into the result, so a caller can pass a braced list without a further copy.
TCardDay CardDay(int year, int month, int day, std::vector<std::uint16_t> changes) {
    return {TimeRealOf(year, month, day), static_cast<std::uint16_t>(day), 0, std::move(changes)};
}

// A month of a driver: eight hours of driving on every weekday of March 2021.
std::vector<std::uint8_t> MonthCard() {
    // Replaces only the days of the typical contents. The loop runs over all 31 days, weekends
    // included, and activity 3 from minute 360 to 840 makes 480 minutes a day.
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    builder.Contents.Days.clear();
    for (int day = 1; day <= 31; ++day)
        builder.Contents.Days.push_back(CardDay(
            2021, 3, day, {ChangeWord(0, 0), ChangeWord(3, 360), ChangeWord(2, 840), ChangeWord(0, 900)}));
    return builder.Build();
}

// Copies the keys in row order, so that a list can be compared with itself after a refill has
// replaced its rows.
std::vector<std::string> Keys(const TActTreeRows& rows) {
    std::vector<std::string> keys;
    for (const TActTreeRow& row : rows)
        keys.push_back(row.Key);
    return keys;
}

// Compares byte by byte, which suits structs made up of plain flags. A type with padding or
// pointers would not fit, since bytes that say nothing about its values would count as well.
template <class T> bool SameFlags(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Works on the sandboxed main window over an archive with one card. The helpers find widgets by
// object name, so renaming a widget breaks these tests when they run and not when they are
// compiled.
class MainFormDriverViews : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        RegWriteBool("Configured", true);
        const std::filesystem::path files = std::filesystem::path(Settings->DataFolder1) / "C_Files";
        std::filesystem::create_directories(files);
        const std::vector<std::uint8_t> bytes = MonthCard();
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a test loads the archive. Binary mode keeps the card's bytes unchanged.
        std::ofstream(files / "CARD_0001.DDD", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The window over the archive with its lists loaded, 1280 x 800 on screen.
    THobixMainForm_2934& Loaded() {
        THobixMainForm_2934& form = Form();
        form.resize(1280, 800);
        TMainLoopState& state = form.Loop().StateForTests();
        // These pending steps are switched off so that the four ticks below go to loading the
        // lists.
        state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
        for (int tick = 0; tick < 4; ++tick)
            form.Loop().Tick();
        return form;
    }
    // Searches for the key because the row number depends on the order of the list. If no row has
    // the key the selection stays as it was and the form is returned all the same.
    THobixMainForm_2934& Selected() {
        THobixMainForm_2934& form = Loaded();
        TKuvoListView* drivers = test::ListView(form, "FActiveDriverListView");
        for (int i = 0; i < drivers->GetItemCount(); ++i)
            if (drivers->GetItem(i)->Key == DriverKey)
                drivers->SetItemIndex(i);
        return form;
    }
    // The result of the lookup is dereferenced at once, so the archive must be loaded before this
    // is called.
    TDriverData& Driver() { return *DriversTable->Find(DriverKey); }
    // findChild returns null when no child has this name and type, and the result is dereferenced
    // here. Name and T must therefore both match a widget of the window.
    template <class T> T& Child(const char* name) { return *Form().findChild<T*>(name); }
    TMenuItem& Item(const char* name) { return *test::MenuItem(Form(), name); }
    // section.Item is a pointer to member that picks one field of the page's menu struct. This
    // lets a test walk through DriverSectionItems without naming the items, and a section added to
    // that table is covered without a change here.
    TMenuItem& Item(const TDriverSectionItem& section) {
        return *(Form().findChild<TDriverActivityPage*>()->Controls().Menu.*section.Item);
    }

    TDrvLogList& LogList() { return Child<TDrvLogList>("FDriverLogList"); }
    TDrvUseList& UseList() { return Child<TDrvUseList>("FDriverUseList"); }
    TDrvCalList& CalList() { return Child<TDrvCalList>("FDriverCalList"); }
    TDrvShiftList& ShiftList() { return Child<TDrvShiftList>("FDriverShiftList"); }
    TScrollBox& Box(const char* name) { return Child<TScrollBox>(name); }
};

TEST_F(MainFormDriverViews, SelectingADriverFillsEveryViewAndEnablesItsEntries) {
    // Selecting the row is the only action; the caption bar, the lists and the toolbar entries all
    // have to follow from it.
    THobixMainForm_2934& form = Selected();
    EXPECT_EQ(Child<TDriverDetailsCaptionBar>("FDriverCaptionBar").GetDriverKey(), DriverKey);
    EXPECT_FALSE(LogList().Rows.empty());
    EXPECT_FALSE(UseList().Rows.empty());
    EXPECT_FALSE(CalList().Rows.empty());
    EXPECT_FALSE(ShiftList().Rows.empty());
    EXPECT_EQ(UseList().DriverKey, DriverKey);
    EXPECT_FALSE(Box("DriverActivitiesHighScrollBox").isHidden());
    for (const char* entry : {"FShiftsExpandEntry", "FShiftsPrintEntry", "FRemTimesReportEntry"})
        EXPECT_TRUE(form.Entry(entry)->Enabled()) << entry;
}

// The card holds March 2021: a period of 2019 leaves each view empty, and the hint says why.
TEST_F(MainFormDriverViews, AnEmptyLimitedPeriodShowsTheIntervalHintOverEachView) {
    THobixMainForm_2934& form = Selected();
    TDriverActivityPage& page = *form.findChild<TDriverActivityPage*>();
    auto& details = Child<TZeqNotebook>("_DriverDetailsNotebook");
    // Turns visibility and text into one string: the word hidden for a panel not shown, otherwise
    // its caption. A whole run can then be compared as a list.
    const auto hint = [&form] {
        return form.NoDataPanel()->isHidden() ? std::string("hidden")
                                              : form.Controls().FNoDataLabel->Caption();
    };
    // Limits the period to one year and collects the hint at seven places: page 1 at levels 2, 1
    // and 0, then pages 2, 0, 3 and 4. The order matters, since the expected lists below are
    // compared place by place.
    const auto shows = [&](int year) {
        form.DriverInterval().Kind = 4;
        form.DriverInterval().Year = year;
        // The interval is changed through a reference, so the form has to be told before the views
        // follow the new period.
        form.DriverIntervalChanged();
        std::vector<std::string> hints;
        details.SetPageIndex(1);
        for (int level = 2; level >= 0; --level) {
            page.SwitchLevel(level);
            hints.push_back(hint());
        }
        for (int tab : {2, 0, 3, 4}) {
            details.SetPageIndex(tab);
            hints.push_back(hint());
        }
        return hints;
    };
    const std::string interval = LangText(1578);
    // For 2019 the three levels of page 1 and then page 2 show the interval text, while pages 0, 3
    // and 4 show no hint even though the period is empty.
    EXPECT_EQ(shows(2019), (std::vector<std::string>{interval, interval, interval, interval, "hidden",
                                                     "hidden", "hidden"}));
    EXPECT_EQ(shows(2021), std::vector<std::string>(7, "hidden"));
    form.DriverInterval() = TIntervalChoice{};
    form.DriverIntervalChanged();
    details.SetPageIndex(1);
    EXPECT_EQ(hint(), "hidden") << "all available data is no limited period";
}

// A driver without data in the period has nothing selected: no strip shows its caption "Selected
// activities:" with nothing after it, whether the window starts so or a selection was made before.
TEST_F(MainFormDriverViews, APeriodWithoutDataLeavesNoSelectionCaptionStandingAlone) {
    THobixMainForm_2934& form = Selected();
    TDriverActivityPage& page = *form.findChild<TDriverActivityPage*>();
    // The heights at the end are read from a window that is laid out, so it is shown and its
    // events are processed, here and again after each switch of level.
    form.show();
    Child<TZeqNotebook>("_DriverDetailsNotebook").SetPageIndex(1);
    QApplication::processEvents();
    // Selected has already filled the views from the card, so this period empties views that held
    // data instead of ones never filled.
    form.DriverInterval().Kind = 4;
    form.DriverInterval().Year = 2019;
    form.DriverIntervalChanged();
    for (int level : {0, 1, 2}) {
        page.SwitchLevel(level);
        QApplication::processEvents();
    }
    const QWidget& high = Child<QWidget>("DriverActivitiesHighDetailsBorderPanel");
    // The high strip may be hidden or at most 18 pixels high; the other two have to stay at
    // exactly 18, the height without a selection.
    EXPECT_TRUE(high.isHidden() || high.height() <= 18) << high.height();
    EXPECT_EQ(Child<QWidget>("DriverActivitiesMediumDetailsBorderPanel").height(), 18);
    EXPECT_EQ(Child<QWidget>("DriverActivitiesLowDetailsBorderPanel").height(), 18);
}

// Before the first activation the entries keep their built state; from then on no record shown
// means nothing on the pages' toolbars to act on.
TEST_F(MainFormDriverViews, FirstActivationWithoutARowDisablesThePagesEntriesUntilADriverIsSelected) {
    // Both halves of the test use this one list, so each entry seen disabled also has to come back
    // enabled. A new entry on these toolbars belongs here too.
    const char* const pageEntries[] = {
        "FDrvHighEntry",      "FDrvMediumEntry",     "FDrvLowEntry",         "FDrvExpandEntry",
        "FDrvCollapseEntry",  "FDrvZoomInEntry",     "FDrvZoomOutEntry",     "FDrvPrintEntry",
        "FDrvReportEntry",    "FDrvViewEntry",       "FShiftsExpandEntry",   "FShiftsCollapseEntry",
        "FShiftsZoomInEntry", "FShiftsZoomOutEntry", "FShiftsPrintEntry",    "FShiftsReportEntry",
        "FShiftsViewEntry",   "FRemTimesPrintEntry", "FRemTimesReportEntry", "FRemTimesViewEntry"};
    // Form and not Loaded: the loop has not been ticked by this test, so no driver is selected
    // when the activation arrives.
    THobixMainForm_2934& form = Form();
    // The event is sent directly, so the test does not depend on the window system really giving
    // the window the focus.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    for (const char* entry : pageEntries)
        EXPECT_FALSE(form.Entry(entry)->Enabled()) << entry;
    for (const char* entry : {"FMsgCreateEntry", "FMsgEditEntry", "FMsgDeleteEntry"})
        EXPECT_FALSE(form.Entry(entry)->Enabled()) << entry;
    Selected();
    for (const char* entry : pageEntries)
        EXPECT_TRUE(form.Entry(entry)->Enabled()) << entry;
    // A selected driver is enough for creating a message, while editing also needs a selected
    // message.
    EXPECT_TRUE(form.Entry("FMsgCreateEntry")->Enabled());
    EXPECT_FALSE(form.Entry("FMsgEditEntry")->Enabled()) << "no message is selected";
}

TEST_F(MainFormDriverViews, DriverWithoutCardDataEmptiesTheViewsAndForgetsItsPositions) {
    THobixMainForm_2934& form = Selected();
    TDriverData& driver = Driver();
    // The record itself is changed and the same driver is shown again, so the rows left by
    // Selected have to go. The positions are set to 40 so that a reset to 0 can be seen.
    driver.CardFiles.clear();
    driver.LogListPos = driver.UseListPos = driver.CalListPos = driver.ShiftListPos = 40;
    form.ShowDriverViews(&driver);
    EXPECT_TRUE(LogList().Rows.empty());
    EXPECT_TRUE(UseList().Rows.empty());
    EXPECT_TRUE(CalList().Rows.empty());
    EXPECT_TRUE(ShiftList().Rows.empty());
    for (const char* box : {"DriverActivitiesHighScrollBox", "DriverActivitiesMediumScrollBox",
                            "DriverActivitiesLowScrollBox", "DriverDetailsRemTimesScrollBox"})
        EXPECT_TRUE(Box(box).isHidden()) << box;
    for (const char* entry : {"FShiftsExpandEntry", "FShiftsPrintEntry", "FRemTimesReportEntry"})
        EXPECT_FALSE(form.Entry(entry)->Enabled()) << entry;
    EXPECT_EQ(driver.LogListPos + driver.UseListPos + driver.CalListPos + driver.ShiftListPos, 0);
}

TEST_F(MainFormDriverViews, ADriverOfTheOtherListTabChangesNothing) {
    THobixMainForm_2934& form = Selected();
    Child<TZeqNotebook>("_DriverListNotebook").SetPageIndex(1);
    // The rows from Selected are removed by hand; otherwise the check could not tell old rows from
    // rows filled by the call below.
    LogList().Clear();
    form.ShowDriverViews(&Driver());
    EXPECT_TRUE(LogList().Rows.empty()) << "an active driver while the inactive tab is shown";
}

TEST_F(MainFormDriverViews, RefillKeepsTheScrollPosition) {
    THobixMainForm_2934& form = Selected();
    form.show();
    Child<TZeqNotebook>("_DriverDetailsNotebook").SetPageIndex(1);
    Child<TZeqNotebook>("_DriverActivitiesNotebook").SetPageIndex(0);
    // Expanding makes the list taller than its box. Without that, and without its page in front on
    // both notebooks, the scroll bar would have no range to move in.
    LogList().ExpandAll();
    QApplication::processEvents();
    TScrollBox& box = Box("DriverActivitiesHighScrollBox");
    box.VertScrollBar.SetPosition(64);
    // Read back instead of assuming 64, because the bar may limit the value to its range. The
    // assertion makes sure that there is a position to lose.
    const int position = box.VertScrollBar.Position();
    ASSERT_GT(position, 0);
    form.RefreshDriverLogList(&Driver());
    EXPECT_EQ(box.VertScrollBar.Position(), position);
    EXPECT_FALSE(box.isHidden());
}

TEST_F(MainFormDriverViews, EverySectionItemReachesItsViewsOnly) {
    Selected();
    // Each row names an item and the views it has to change at once. Views that are not listed
    // must keep their flags, so an effect too many fails as well as one too few.
    struct {
        const char* Item;
        const char* Views; // L log, U use, C calendar, S shift list
    } cases[] = {
        {"MenuDUseDriveTime", "LU"},  {"MenuDUseBreakTime", "LU"},       {"MenuDUseWorkTime", "LU"},
        {"MenuDUseAvailTime", "LU"},  {"MenuDUseUnknownTime", "LU"},     {"MenuDUseSymbols", "L"},
        {"MenuDUseOutOfScope", "U"},  {"MenuDUseDiagrams", "L"},         {"MenuDUseFaults", "LUCS"},
        {"MenuDUseEvents", "LUCS"},   {"MenuDUseCardEvents", "LUS"},     {"MenuDUseFerryTrain", "LUCS"},
        {"MenuDUseControls", "LUCS"}, {"MenuDUseCountries", "US"},       {"MenuDUseOdometers", "L"},
        {"MenuDUseDistances", "L"},   {"MenuDUseInfringements", "LUCS"}, {"MenuDUseInfringementDetails", "L"},
        {"MenuDUseAttests", "LUC"},   {"MenuDUseComments", "L"},         {"MenuDUseSingleDriver", "S"},
        {"MenuDUseMultiDriver", "S"}, {"MenuDUseFullWRZ", "S"},          {"MenuDUseReducedWRZ", "S"},
        {"MenuDUseFullTRZ", "S"},     {"MenuDUseReducedTRZ", "S"},       {"MenuDUseCompensation", "S"}};
    for (const auto& c : cases) {
        // auto makes copies, so these values are still those from before the click when they are
        // compared.
        const auto log = LogList().Sections();
        const auto use = UseList().Sections();
        const auto cal = CalList().Sections();
        const auto shift = ShiftList().Sections();
        const auto symbols = ShiftList().Symbols();
        TMenuItem& item = Item(c.Item);
        item.Click();
        EXPECT_FALSE(item.Checked) << c.Item;
        const std::string views = c.Views;
        // For an item marked LU the first two comparisons must find a change and the next two must
        // find none.
        EXPECT_EQ(!SameFlags(log, LogList().Sections()), views.find('L') != std::string::npos) << c.Item;
        EXPECT_EQ(!SameFlags(use, UseList().Sections()), views.find('U') != std::string::npos) << c.Item;
        EXPECT_EQ(!SameFlags(cal, CalList().Sections()), views.find('C') != std::string::npos) << c.Item;
        // The shift list keeps its choices in two structs, so a change in either of them counts as
        // reaching it.
        EXPECT_EQ(!SameFlags(shift, ShiftList().Sections()) || !SameFlags(symbols, ShiftList().Symbols()),
                  views.find('S') != std::string::npos)
            << c.Item;
        // Ticks the item again so that the next case starts with everything on. The details item
        // comes right after the infringements and would otherwise be disabled and ignore its
        // click.
        item.Click();
        EXPECT_TRUE(item.Checked) << c.Item;
    }
}

TEST_F(MainFormDriverViews, AttestationsReachTheShiftListAtItsNextRefill) {
    Selected();
    const auto before = ShiftList().Symbols();
    // This is why the table in the test above has no S for attestations: the click leaves the
    // symbols of the shift list alone, and the refresh below takes over the new mark.
    Item("MenuDUseAttests").Click();
    EXPECT_TRUE(SameFlags(before, ShiftList().Symbols()));
    Form().RefreshDriverShiftList(&Driver());
    EXPECT_FALSE(SameFlags(before, ShiftList().Symbols()));
}

TEST_F(MainFormDriverViews, UntickedInfringementsDisableTheDetailsItemAndKeepItsMark) {
    Selected();
    TMenuItem& details = Item("MenuDUseInfringementDetails");
    Item("MenuDUseInfringements").Click();
    // The item is disabled but keeps its mark, so ticking the infringements again brings the
    // details back as they were.
    EXPECT_FALSE(details.isEnabled());
    EXPECT_TRUE(details.Checked);
    details.Click();
    EXPECT_TRUE(details.Checked) << "a disabled item does not toggle";
    Item("MenuDUseInfringements").Click();
    EXPECT_TRUE(details.isEnabled());
    EXPECT_TRUE(details.Checked);
}

TEST_F(MainFormDriverViews, HideAllUnticksEverySectionAndLeavesOrderAndColourMode) {
    Selected();
    // Two items outside the sections are changed first. The order item starts ticked and is
    // unticked by its click; the colour item becomes ticked and has to stay so although hiding all
    // unticks each section.
    Item("MenuDUseOldestTop").Click();
    Item("MenuDUseDrivers").Click();
    Item("MenuDUseHideAll").Click();
    for (const TDriverSectionItem& item : DriverSectionItems)
        EXPECT_FALSE(Item(item).Checked) << Item(item).objectName().toStdString();
    EXPECT_FALSE(Item("MenuDUseInfringementDetails").isEnabled());
    EXPECT_FALSE(Item("MenuDUseOldestTop").Checked);
    EXPECT_TRUE(Item("MenuDUseDrivers").Checked);
    EXPECT_FALSE(Item("MenuDUseActivities").Checked);
    // Written out flag by flag as the full struct that SameFlags compares byte by byte. A flag
    // added to TLogListSections without a value here takes its default, which has to be false for
    // this check to hold.
    const TLogListSections none{false, false, false, false, false, false, false, false, false,
                                false, false, false, false, false, false, false, false, false};
    EXPECT_TRUE(SameFlags(LogList().Sections(), none));
    EXPECT_FALSE(ShiftList().Sections().ShowSingleDriver);
    EXPECT_FALSE(CalList().Sections().ShowFaults);
    // Showing all has to undo the above in the menu and in the lists; the comments of the log list
    // serve as the sample for the lists.
    Item("MenuDUseShowAll").Click();
    for (const TDriverSectionItem& item : DriverSectionItems)
        EXPECT_TRUE(Item(item).Checked) << Item(item).objectName().toStdString();
    EXPECT_TRUE(Item("MenuDUseInfringementDetails").isEnabled());
    EXPECT_TRUE(LogList().Sections().Comments);
}

TEST_F(MainFormDriverViews, AttestationOfTheShownDriverReloadsLaterAndOfAnotherDropsItsCache) {
    THobixMainForm_2934& form = Selected();
    // Puts an entry for a second driver into the cache, so that there is something to drop.
    DriverDetailsList->Get("013_OTHER");
    form.DriverAttestsChanged("013_OTHER", nullptr);
    EXPECT_FALSE(form.Loop().StateForTests().FReloadDriverPending);
    for (const auto& entry : DriverDetailsList->Entries())
        EXPECT_NE(entry.Key, "013_OTHER");
    // For the shown driver only a flag is set at this point; the reload itself is left to a later
    // tick of the loop. The other driver above needs no reload, so its entry just goes.
    form.DriverAttestsChanged(DriverKey, nullptr);
    EXPECT_TRUE(form.Loop().StateForTests().FReloadDriverPending);
}

TEST_F(MainFormDriverViews, CalculationPointFollowsTheRadioItemsAndIsNowWithoutData) {
    Selected();
    TDriverDetailsData& details = DriverDetailsList->Get(DriverKey);
    Item("DRemCalcActivity").Click();
    EXPECT_TRUE(Item("DRemCalcActivity").Checked);
    EXPECT_FALSE(Item("DRemCalcNow").Checked);
    // With the activity item ticked, the calculation point is exactly the end of the driver's last
    // data and not the time of the click.
    EXPECT_DOUBLE_EQ(details.RestTimes->Now, details.LastDataTime());
    Item("DRemCalcNow").Click();
    // Times are counted in days, so 1.0 / 1440 is one minute, allowed for the time between the
    // click and this check.
    EXPECT_NEAR(details.RestTimes->Now, Now(), 1.0 / 1440);
}

TEST_F(MainFormDriverViews, EndOfTheLastActivityWithoutDataComputesForNow) {
    Selected();
    // Clearing the files is not enough while the cached details still hold the card's activities.
    // Removing the entry makes the next Get build it again, this time from no files.
    Driver().CardFiles.clear();
    DriverDetailsList->Remove(DriverKey);
    Item("DRemCalcActivity").Click();
    EXPECT_NEAR(DriverDetailsList->Get(DriverKey).RestTimes->Now, Now(), 1.0 / 1440);
}

TEST_F(MainFormDriverViews, SwaCaptionTakesTheAveragingPeriodOfTheShownDriversProfile) {
    THobixMainForm_2934& form = Selected();
    // The next line dereferences the profile, so the test ends here if the driver has none.
    ASSERT_NE(Driver().Profile(), nullptr);
    Driver().Profile()->AverageWeeks = 26;
    std::string text;
    // The text comes back through the second argument. The number in it must be the 26 just set in
    // the profile, which shows that it is read when the text is asked for.
    form.RemTimesCodeText("SWA", text);
    EXPECT_EQ(text, "Working time of the last 26 weeks");
}

TEST_F(MainFormDriverViews, HidingAnOptionsPanelHidesItsSplitter) {
    THobixMainForm_2934& form = Loaded();
    form.show();
    QApplication::processEvents();
    // Each tuple names an options panel, the splitter beside it and the toolbar entry that toggles
    // both.
    for (auto [panel, splitter, entry] :
         {std::tuple{"RemTimesViewOptionsPanel", "RemTimesActivitiesSplitter", "FRemTimesViewEntry"},
          std::tuple{"DriverShiftsViewOptionsPanel", "DriverDetailsShiftsSplitter", "FShiftsViewEntry"}}) {
        QWidget& options = Child<QWidget>(panel);
        QWidget& bar = Child<QWidget>(splitter);
        // The test starts from whatever state the panel has: the first click must reverse it and
        // the second must restore it, for the splitter as well as for the panel.
        const bool shown = !options.isHidden();
        form.Entry(entry)->OnClick(form.Entry(entry));
        EXPECT_EQ(options.isHidden(), shown) << panel;
        EXPECT_EQ(bar.isHidden(), shown) << splitter;
        form.Entry(entry)->OnClick(form.Entry(entry));
        EXPECT_EQ(bar.isHidden(), !shown) << splitter;
        if (!bar.isHidden()) {
            // A visible splitter starts 5 pixels left of its panel, so a panel at x = 1000 puts it
            // at 995.
            EXPECT_EQ(bar.x(), options.x() - 5) << splitter;
        }
    }
}

TEST_F(MainFormDriverViews, OldestOnTopRefillsTheViewsInTheOtherOrder) {
    Selected();
    // Copied before the click, because the refill replaces the rows. The assertion asks for at
    // least three of them, so that a change of order has something to show.
    const std::vector<std::string> shifts = Keys(ShiftList().Rows);
    ASSERT_GT(shifts.size(), 2u);
    Item("MenuDUseOldestTop").Click();
    std::vector<std::string> reversed = Keys(ShiftList().Rows);
    EXPECT_NE(reversed, shifts);
    // Exact reversal is not demanded. The order has to differ, and once both lists are sorted they
    // have to be equal, which shows that no row was lost, added or renamed.
    std::sort(reversed.begin(), reversed.end());
    std::vector<std::string> sorted = shifts;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(reversed, sorted) << "the same rows";
    // The order item starts ticked, so the one click turns the flag off in both lists.
    EXPECT_FALSE(UseList().OldestTop);
    EXPECT_FALSE(ShiftList().OldestTop);
}

TEST_F(MainFormDriverViews, ColourModeRadioPairSwitchesTheUseListAndTheColourChoice) {
    Selected();
    auto& colors = Child<TXeltColorList>("FDriverVehicleColors");
    // Each item of the pair has to untick the other. Vehicle colours can be chosen only while the
    // use list is not coloured by activity, so the two checks after each click go in opposite
    // directions.
    Item("MenuDUseDrivers").Click();
    EXPECT_FALSE(Item("MenuDUseActivities").Checked);
    EXPECT_FALSE(UseList().ColorByActivity());
    EXPECT_TRUE(colors.ColorSelectable());
    Item("MenuDUseActivities").Click();
    EXPECT_FALSE(Item("MenuDUseDrivers").Checked);
    EXPECT_TRUE(UseList().ColorByActivity());
    EXPECT_FALSE(colors.ColorSelectable());
}

TEST_F(MainFormDriverViews, RemainingTimesPrintPortraitOverTheMainWindow) {
    THobixMainForm_2934& form = Selected();
    // Starting values that no expected print gives, so a print that never reaches the runner fails
    // both checks.
    QWidget* owner = nullptr;
    int orientation = -1;
    // Takes the place of the print form and notes what it is given, so the test can read the
    // request without a dialog opening.
    RunPrintFormRunner = [&](QWidget* o, const TPrintRequest& request) {
        owner = o;
        orientation = request.Orientation;
        return true;
    };
    form.Entry("FRemTimesPrintEntry")->OnClick(form.Entry("FRemTimesPrintEntry"));
    EXPECT_EQ(owner, &form);
    EXPECT_EQ(orientation, 0);
}

TEST_F(MainFormDriverViews, LoopRecomputesOnlyWhileTheRemainingTimesAreOnScreenForNow) {
    THobixMainForm_2934& form = Selected();
    TDriverDetailsData& details = DriverDetailsList->Get(DriverKey);
    // Uses 0 as a marker for not computed and puts an outdated stamp into the loop's state, so
    // that a computation is due. Any other value afterwards shows that the loop has computed; the
    // limit of 20 ticks ends the wait when it does not.
    auto tickWithStaleStamp = [&] {
        details.RestTimes->Now = 0;
        form.Loop().StateForTests().FRemTimesStamp = "200001010000";
        // Earlier tasks of the loop may take the first ticks.
        for (int tick = 0; tick < 20 && details.RestTimes->Now == 0; ++tick)
            form.Loop().Tick();
        return details.RestTimes->Now != 0;
    };
    EXPECT_FALSE(tickWithStaleStamp()) << "the activities tab in front";
    Child<TZeqNotebook>("_DriverDetailsNotebook").SetPageIndex(3);
    EXPECT_TRUE(tickWithStaleStamp());
    // This click computes by itself, but the helper sets the marker back to 0 before it ticks, so
    // only a computation by the loop would count.
    Item("DRemCalcActivity").Click();
    EXPECT_FALSE(tickWithStaleStamp()) << "computed at the end of the last activity";
}

// Every road that drops the shown driver's cached details, with each view on screen: the views let
// go of the rows that point into the details before they are freed, also when a paint comes before
// the refill (run under AddressSanitizer to see a stale row painted).
TEST_F(MainFormDriverViews, DroppedDetailsNeverLeaveRowsInTheViews) {
    // Name goes into the failure trace, Step drops the details, and Refills tells whether rows are
    // expected in the views afterwards.
    struct TRoad {
        const char* Name;
        std::function<void(THobixMainForm_2934&)> Step;
        bool Refills;
    };
    const TRoad roads[] = {
        {"options or language",
         [](THobixMainForm_2934& form) {
             // The reference follows the loop's own flag, so the ticking stops as soon as the loop
             // has cleared it. After ten ticks it stops in any case, and a flag that is never
             // cleared cannot hang the test.
             bool& pending = form.Loop().StateForTests().DriverViewsResetPending;
             pending = true;
             for (int tick = 0; pending && tick < 10; ++tick)
                 form.Loop().Tick();
         },
         true},
        {"reload after a rescan",
         [](THobixMainForm_2934& form) {
             // Same pattern with the other flag, the one that DriverAttestsChanged sets for the
             // shown driver.
             bool& pending = form.Loop().StateForTests().FReloadDriverPending;
             pending = true;
             for (int tick = 0; pending && tick < 10; ++tick)
                 form.Loop().Tick();
         },
         true},
        {"file deleted", [](THobixMainForm_2934&) { DriverDetailsList->Remove(DriverKey); }, false},
        {"eviction",
         [](THobixMainForm_2934&) {
             // With room for a single entry, fetching a second driver's details pushes those of
             // the shown driver out of the cache.
             DriverDetailsList->Capacity = 1;
             DriverDetailsList->Get("013_OTHER");
         },
         false},
        {"data reset", [](THobixMainForm_2934& form) { form.ClearAllData(); }, false},
    };
    // The first number is the page of the details notebook, the second that of the activities
    // notebook. Five roads on four pages make 20 rounds.
    const struct { int Details, Activities; } levels[] = {{1, 0}, {1, 1}, {1, 2}, {2, 0}};
    for (const TRoad& road : roads)
        for (const auto& level : levels) {
            SCOPED_TRACE(std::string(road.Name) + " on page " + std::to_string(level.Details) + "/" +
                         std::to_string(level.Activities));
            THobixMainForm_2934& form = Selected();
            form.show();
            Child<TZeqNotebook>("_DriverDetailsNotebook").SetPageIndex(level.Details);
            Child<TZeqNotebook>("_DriverActivitiesNotebook").SetPageIndex(level.Activities);
            QApplication::processEvents();
            // Guards the checks below: views that were empty from the start would pass for
            // properly emptied ones.
            ASSERT_FALSE(UseList().Rows.empty());
            const auto viewsEmpty = [this] {
                return LogList().Rows.empty() && UseList().Rows.empty() && CalList().Rows.empty() &&
                       ShiftList().Rows.empty();
            };
            const auto paintViews = [this] {
                for (QWidget* view :
                     std::initializer_list<QWidget*>{&LogList(), &UseList(), &CalList(), &ShiftList()})
                    view->repaint();
            };
            // A load is where the real window paints between the drop and the refill.
            const auto formLoadStart = DriverDetailsList->OnDetailsLoadStart;
            // Stays true when the shown driver is not loaded again, so this check matters for the
            // roads that reload.
            bool emptyAtLoad = true;
            // Wraps the form's own handler instead of dropping it: the check and the paint come
            // first, then the call is passed on with the same arguments.
            DriverDetailsList->OnDetailsLoadStart = [&](const std::string& key, int files) {
                // The eviction road loads another driver while the rows of the shown one may still
                // be there, so only a load of the shown driver is checked.
                if (key == DriverKey)
                    emptyAtLoad = emptyAtLoad && viewsEmpty();
                paintViews();
                formLoadStart(key, files);
            };
            road.Step(form);
            paintViews();
            QApplication::processEvents();
            EXPECT_TRUE(emptyAtLoad) << "rows of the dropped details were still there at the reload";
            // viewsEmpty asks for all four lists at once: a road that refills must leave rows in
            // at least one of them, the others must leave none in any.
            EXPECT_EQ(viewsEmpty(), !road.Refills);
            // Drops the window, so that the next round begins with a new one whose views Selected
            // fills again.
            FForm.reset();
        }
}

// Built in German, then switched to Romanian and to English: the search boxes' hint, the use
// list's hint strip (filled from the start) and the totals strips speak the language in force,
// and no caption of a strip runs into the one before it.
TEST_F(MainFormDriverViews, ALanguageSwitchRecaptionsSearchHintStripAndTotals) {
    constexpr int German = 7, Romanian = 24, English = 9;
    // Clears the global in its destructor, so the languages also go when an assertion leaves the
    // test early.
    struct TLanguagesGone {
        ~TLanguagesGone() { Languages.reset(); }
    } gone;
    // The language is in force before Selected asks for the window, so the first captions are
    // German.
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, German);
    Languages->SelectLanguage(German);
    THobixMainForm_2934& form = Selected();
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(UseList().DateTimeLabel != nullptr);
    EXPECT_EQ(UseList().DateTimeLabel->Caption(), LangText(3024) + " " + LangText(3025))
        << "empty after a start";
    // Text numbers of the strip's captions in column order, so captions[i] belongs to column i in
    // the width check below.
    const int captions[6] = {1094, 1089, 1090, 1091, 1092, 1387};
    for (int language : {Romanian, English}) {
        SCOPED_TRACE(language);
        Languages->SelectLanguage(language);
        // The window has to be told to take new captions after the language is selected. The
        // expected texts are read through LangText at the time of each check, so they follow the
        // switch by themselves.
        form.ApplyMainWindowLanguage();
        QApplication::processEvents();
        const auto bars = form.findChildren<TDataListCaptionBar*>();
        ASSERT_FALSE(bars.empty());
        for (TDataListCaptionBar* bar : bars)
            EXPECT_EQ(bar->SearchEdit().TextUTF8(), "(" + LangText(2534) + ")") << bar->Title();
        EXPECT_EQ(UseList().DateTimeLabel->Caption(), LangText(3024) + " " + LangText(3025));
        // The driver page and the vehicle page each have a strip of this type, and both have to
        // pass in both languages.
        const TXeltLogListHeader* strips[] = {form.findChild<TDriverActivityPage*>()->Controls().LogHeader,
                                              form.findChild<TVehicleActivityPage*>()->Controls().LogHeader};
        for (const TXeltLogListHeader* header : strips) {
            const TXeltLogListHeader& strip = *header;
            const std::string name = &strip == strips[0] ? "driver" : "vehicle";
            // One pixel is enough, since the painter is there just to measure text in the strip's
            // font.
            QImage scratch(1, 1, QImage::Format_RGB32);
            QPainter painter(&scratch);
            TCanvas c(painter);
            c.Font = strip.Font;
            // The captions end at the right edge of their column, so edge minus text width is
            // where caption i begins, and that must lie beyond the edge of the column before. With
            // edges at 100 and 180 a width of 79 passes and 80 fails. Column 0 has no caption
            // before it, so the loop starts at 1.
            for (int i = 1; i < 6; ++i)
                EXPECT_GT(strip.ColumnRight(i) - c.TextWidth(ToQString(LangText(captions[i]))),
                          strip.ColumnRight(i - 1))
                    << name << ": " << LangText(captions[i - 1]) << LangText(captions[i]);
        }
    }
    // The window is taken down here, while the languages still exist; they go when the test's
    // scope ends.
    FForm.reset();
}

} // namespace
} // namespace qelm
