/*
 * Builds the main form and checks it from outside, through its named controls, the loop's state
 * and the values in the store. Tests of stored settings or languages put those in place first,
 * then fetch the form, have it load the settings or apply the language, and read widths, pages and
 * captions back. Several walk the tables the form's entries and menu items are listed in, so that
 * a new row is held to the same rules. The input tests reuse the fixture with the form started,
 * shown and its loop quieted, then send it wheel turns, keys and mouse presses. The language
 * library and the store are shared by the code under test, so their setting belongs before the
 * calls that read them.
 */
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_scroll_box.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_options_list.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_tab.h"
#include "controls/interval_panel.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/xp_ex_style_rich_content.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "dialogs/interval_choice.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_pages/view_menu_specs.h"
#include "mainwindow/frame/main_entry_specs.h"
#include "mainwindow/frame/no_data_kind.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/font_control.h"
#include "platform/ui/image_list.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "tests/controls/render.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "vehicleviews/xelt_speed_list.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <set>

namespace qelm {
namespace {

class MainFormBuild : public test::TMainFormSandbox {
protected:
    // The form goes first, while the language library it takes its texts from is still there.
    // Resetting Languages keeps one test's language from reaching the next.
    void TearDown() override {
        FForm.reset();
        Languages.reset();
        TMainFormSandbox::TearDown();
    }
    TKuvoListView& List(const char* name) { return *test::ListView(Form(), name); }
    TZeqNotebook& Notebook(const char* name) { return *Form().findChild<TZeqNotebook*>(name); }
    // Looks through the whole child tree by object name. A wrong name or type gives a null pointer
    // that is dereferenced at once, so a test that wants a readable failure calls findChild itself
    // and asserts on the result, as the one for FDriverLogOptions does.
    template <class T> T& Child(const char* name) { return *Form().findChild<T*>(name); }
};

// The lists are empty because their loading is still pending: building the form arms the tasks,
// and no loop tick has run them yet.
TEST_F(MainFormBuild, ListsStartEmptyWithBothLoadingTasksArmed) {
    THobixMainForm_2934& form = Form();
    for (const char* name : {"FActiveDriverListView", "FInactiveDriverListView", "FActiveVehicleListView",
                             "FInactiveVehicleListView", "FActiveCompanyListView", "FCompanyDriversListView",
                             "FCompanyVehiclesListView", "FMessageListView"})
        EXPECT_EQ(List(name).GetItemCount(), 0) << name;
    const TMainLoopState& state = form.Loop().StateForTests();
    EXPECT_TRUE(state.BranchListReloadPending);
    EXPECT_TRUE(state.MasterListsReloadPending);
    EXPECT_TRUE(state.SmartCardCheckPending);
    EXPECT_TRUE(state.FirstLoadPending);
    EXPECT_FALSE(state.KeyEventsAllowed);
    EXPECT_FALSE(form.EventTimer().Enabled());
    EXPECT_EQ(state.ImportFolder1Countdown, -1) << "the import folder does not exist";
    EXPECT_EQ(Notebook("_DriverListNotebook").GetPageIndex(), 0);
    // A minute may pass between the build and this line, so the stamps are compared by their first
    // eight characters and not as a whole.
    EXPECT_EQ(MinuteStamp(Now()).substr(0, 8), state.FRemTimesStamp.substr(0, 8));
}

TEST_F(MainFormBuild, FirstRunFollowsConfigured) {
    EXPECT_TRUE(Form().Loop().StateForTests().FirstRunConfigPending);
    // Written after the first form was built, so the form has to be opened anew for the value to
    // count.
    RegWriteBool("Configured", true);
    EXPECT_FALSE(Reopen().Loop().StateForTests().FirstRunConfigPending);
}

TEST_F(MainFormBuild, OnlyTheCommandsThatNeedNoRecordStartEnabled) {
    // The exceptions to the rule that an entry starts disabled. The loop compares both ways: a
    // listed entry that starts disabled fails, and so does an unlisted one that starts enabled, so
    // a new row in MainEntries that starts enabled must be added here.
    const std::set<std::string> enabled = {
        "FDrvDeactivateEntry", "FDrvSignatureEntry", "FVehDeactivateEntry", "FVehSignatureEntry",
        "FCmpAddEntry",        "FCmpEditEntry",      "FCmpDeleteEntry",     "FRemTimesPrintEntry",
        "FRemTimesViewEntry",  "FShiftsPrintEntry",  "FShiftsViewEntry",    "FCmpDrvAddEntry",
        "FCmpVehAddEntry",
    };
    for (const TMainEntrySpec& spec : MainEntries) {
        // An assertion and not an expectation, because the next line dereferences the entry.
        ASSERT_NE(Form().Entry(spec.Field), nullptr) << spec.Field;
        EXPECT_EQ(Form().Entry(spec.Field)->Enabled(), enabled.count(spec.Field) == 1) << spec.Field;
    }
    EXPECT_FALSE(test::MenuItem(Form(), "DrvDisableSelectedMenuItem")->isEnabled());
    EXPECT_FALSE(test::MenuItem(Form(), "VehDisableSelectedMenuItem")->isEnabled());
    EXPECT_TRUE(test::MenuItem(Form(), "DrvDisableAllImpliciteMenuItem")->isEnabled());
}

TEST_F(MainFormBuild, ListColumnsSortAndMinimumWidths) {
    EXPECT_EQ(List("FMessageListView").SortState(), (1u << 8) | soDown);
    for (auto [name, minimum] :
         {std::pair{"FCompanyDriversListView", 80}, std::pair{"FCompanyVehiclesListView", 125}}) {
        TSection* first = List(name).GetSection(0);
        // Asks for exactly 80 or 125 and expects more: the column's own lower limit lies above
        // that figure, so the width asked for must not be taken as it stands.
        first->SetWidth(minimum);
        EXPECT_GT(first->Width(), minimum) << name;
    }
    EXPECT_TRUE(List("FActiveDriverListView").GetSection(2)->SortData);
    EXPECT_TRUE(List("FActiveVehicleListView").GetSection(1)->SortData);
    EXPECT_EQ(List("FCompanyVehiclesListView").GetSection(0)->Width(), 190);
}

TEST_F(MainFormBuild, LayoutFollowsTheBars) {
    THobixMainForm_2934& form = Form();
    form.resize(1280, 800);
    form.show();
    // The geometry is read after the show and the pending events, since the bars and pages take
    // their final places while these are handled.
    QApplication::processEvents();
    EXPECT_EQ(Child<QWidget>("TitleBar").geometry(), QRect(0, 0, 1280, 60));
    EXPECT_EQ(Child<QWidget>("TitlePanel").geometry(), QRect(0, 25, 1280, 35));
    const QImage title = Child<QWidget>("TitlePanel").grab().toImage();
    // The point is in the panel's own coordinates: row 30 of its 35, which is row 55 of the
    // window.
    EXPECT_EQ(title.pixelColor(640, 30), QColor(234, 237, 246)) << "between the tabs and the menu";
    EXPECT_LT(Child<QWidget>("FMainTabsHeader").x() +
                  Child<TXeltMainTabsHeader>("FMainTabsHeader").GetTabsWidth(),
              Child<QWidget>("FMainMenu").x());
    // QRect::right() is the last column inside the rectangle, so 1279 means flush with the edge of
    // a window 1280 wide.
    EXPECT_EQ(Child<QWidget>("FMainMenu").geometry().right(), 1279);
    EXPECT_EQ(Child<QWidget>("StatusBarPanel").geometry(), QRect(0, 800 - 54, 1280, 54));
    // The notebook takes what the bars leave: 800 less 60 at the top and 54 at the bottom is a
    // height of 686.
    EXPECT_EQ(Child<QWidget>("_MainNotebook").geometry(), QRect(0, 60, 1280, 800 - 60 - 54));
    EXPECT_EQ(Child<QWidget>("DriverLeftPanel").width(), 185);
    EXPECT_EQ(Child<QWidget>("XELTSplitter1").x(), 185);
}

TEST_F(MainFormBuild, LeftListPanelsStopAt500) {
    THobixMainForm_2934& form = Form();
    form.resize(1280, 800);
    form.show();
    QApplication::processEvents();
    for (auto [splitter, panel] :
         {std::pair{"XELTSplitter1", "DriverLeftPanel"}, std::pair{"XELTSplitter4", "VehicleLeftPanel"}}) {
        // 700 has to be cut to 500. The 300 that follows shows that a width below the limit is
        // taken unchanged, even right after a cut.
        Child<TZeqSplitter>(splitter).ResizeNeighbour(700);
        EXPECT_EQ(Child<QWidget>(panel).width(), 500) << panel;
        Child<TZeqSplitter>(splitter).ResizeNeighbour(300);
        EXPECT_EQ(Child<QWidget>(panel).width(), 300) << panel;
    }
}

TEST_F(MainFormBuild, SettingsWithNothingStored) {
    THobixMainForm_2934& form = Form();
    form.LoadMainWindowSettings();
    EXPECT_EQ(Child<QWidget>("DriverLeftPanel").width(), 185);
    EXPECT_EQ(Child<QWidget>("CompanyLeftPanel").width(), 185);
    TKuvoListView& drivers = List("FActiveDriverListView");
    EXPECT_EQ(drivers.GetSection(0)->Width(), 75);
    EXPECT_EQ(drivers.GetSection(1)->Width(), 75);
    EXPECT_EQ(drivers.GetSection(2)->Width(), 50);
    std::string shown;
    drivers.ListGetVisibleColumns(shown);
    // One digit for each column, from the left: the fourth, Branch, starts hidden, and the column
    // chooser test finds it unticked for the same reason.
    EXPECT_EQ(shown, "1110");
    // The tabs and the notebook hold their page numbers separately, so both are checked to have
    // arrived at page 3.
    EXPECT_EQ(Child<TXeltPageControlTabsHeader>("FDriverDetailsTabs").GetActivePage(), 3);
    EXPECT_EQ(Notebook("_DriverDetailsNotebook").GetPageIndex(), 3);
}

TEST_F(MainFormBuild, StoredSettingsOutOfRangeTakeTheirDefaults) {
    // Panels and columns treat a bad width differently. A panel is brought to the nearest limit,
    // 100 up to 150 and 5000 down to the window's width less 100, while the first two columns drop
    // -5 and 900 and take 75.
    RegWriteInteger("DriverWidth", 100);
    RegWriteInteger("VehicleWidth", 5000);
    RegWriteInteger("DriverColWidth1", -5);
    RegWriteInteger("DriverColWidth2", 900);
    RegWriteInteger("DriverColWidth3", 10);
    RegWriteInteger("MainPage", 7);
    RegWriteInteger("DriversPage", 9);
    RegWriteInteger("VehiclesPage", 3);
    THobixMainForm_2934& form = Form();
    form.LoadMainWindowSettings();
    EXPECT_EQ(Child<QWidget>("DriverLeftPanel").width(), 150);
    // For a window 1280 wide this would be 1180, well past the 500 at which dragging the splitter
    // stops: the two limits are separate.
    EXPECT_EQ(Child<QWidget>("VehicleLeftPanel").width(), form.width() - 100);
    TKuvoListView& drivers = List("FActiveDriverListView");
    EXPECT_EQ(drivers.GetSection(0)->Width(), 75);
    EXPECT_EQ(drivers.GetSection(1)->Width(), 75);
    // With nothing stored this column gets 50, but a stored 10 leaves it at 100: a missing value
    // and a refused one end differently.
    EXPECT_EQ(drivers.GetSection(2)->Width(), 100) << "too narrow a width leaves the column as built";
    EXPECT_EQ(Child<TXeltMainTabsHeader>("FMainTabsHeader").GetActivePage(), 0);
    // The fallback page differs by tab row: 9 becomes 3 for the drivers, while 3 becomes 0 for the
    // vehicles.
    EXPECT_EQ(Child<TXeltPageControlTabsHeader>("FDriverDetailsTabs").GetActivePage(), 3);
    EXPECT_EQ(Child<TXeltPageControlTabsHeader>("FVehicleDetailsTabs").GetActivePage(), 0);
}

TEST_F(MainFormBuild, PlacementStringsAndLayoutReadBack) {
    RegWriteString("DrvMasterState", "+-+");
    RegWriteString("VehMasterState", "-+");
    // Unlike the 1110 that comes up with nothing stored, this hides the second column and shows
    // the fourth, so a load that ignored the string would save something else.
    RegWriteString("ADLVVC", "1011");
    RegWriteString("AVLVVC", "011");
    RegWriteString("ACLVVC", "101");
    RegWriteInteger("DriverWidth", 260);
    RegWriteInteger("MainPage", 2);
    Form().LoadMainWindowSettings();
    Form().SaveWindowPlacement();
    SaveMainWindowSettings();
    EXPECT_EQ(RegReadString("DrvMasterState", ""), "+-+");
    EXPECT_EQ(RegReadString("VehMasterState", ""), "-+");
    EXPECT_EQ(RegReadString("ADLVVC", ""), "1011");
    EXPECT_EQ(RegReadString("AVLVVC", ""), "011");
    EXPECT_EQ(RegReadString("ACLVVC", ""), "101");
    EXPECT_EQ(RegReadInteger("DriverWidth", 0), 260);
    EXPECT_EQ(RegReadInteger("MainPage", 0), 2);
    // This width was not stored beforehand, and the fallback is 0, so the 75 shows that the saving
    // really wrote to the store. The values above would read back even from a save that did
    // nothing.
    EXPECT_EQ(RegReadInteger("DriverColWidth1", 0), 75);
}

TEST_F(MainFormBuild, LanguageSwitchAndBackGivesTheFirstCaptions) {
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 9);
    // Languages go by number throughout these tests: 9 gives the English captions, 7 the German
    // ones and 24 the Romanian ones.
    Languages->SelectLanguage(9);
    THobixMainForm_2934& form = Form();
    TKuvoListView& drivers = List("FActiveDriverListView");
    // A row made by hand, so that the switch is checked on a cell as well as on headers. With
    // UserFlag1 set, the question mark in its third column must give way to text 1357 when the
    // language is applied.
    TListViewItem* never = drivers.AddItem();
    never->GetTexts().Add("Novak");
    never->GetTexts().Add("Jana");
    never->GetTexts().Add("?");
    never->UserFlag1 = true;
    // Reads the live controls at each call, so the same lambda serves before and after a switch.
    // The checks below go by position, from 0 for the main tab to 4 for the cell of the added row.
    auto captions = [&] {
        return std::vector<std::string>{
            Child<TXeltMainTabsHeader>("FMainTabsHeader").Tab(0).Caption,
            Child<TXeltPageControlTabsHeader>("FDriverListTabs").Tab(0).Caption,
            drivers.GetSection(2)->Caption(),
            form.Entry("FCmpDrvExportEntry")->Caption(),
            drivers.GetItem(0)->Texts()[2],
        };
    };
    form.ApplyMainWindowLanguage();
    const std::vector<std::string> english = captions();
    EXPECT_EQ(english[0], "Drivers");
    EXPECT_EQ(english[1], "Active");
    EXPECT_EQ(english[2], "Days since last archiving");
    // The entry's caption must come without the ampersand that marks a shortcut letter in menu
    // texts.
    EXPECT_EQ(english[3].find('&'), std::string::npos);
    EXPECT_EQ(english[4], LangText(1357));
    Languages->SelectLanguage(7);
    form.ApplyMainWindowLanguage();
    // One differing caption is enough to pass here; it is the comparison after the switch back
    // that holds all five to their first text.
    EXPECT_NE(captions(), english);
    Languages->SelectLanguage(9);
    form.ApplyMainWindowLanguage();
    EXPECT_EQ(captions(), english);
}

TEST_F(MainFormBuild, ActivityPagesFollowTheLanguage) {
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 9);
    THobixMainForm_2934& form = Form();
    auto captions = [&] {
        return std::vector<std::string>{
            test::MenuItem(form, "MenuDUseDriveTime")->Caption(),
            test::MenuItem(form, "MenuDUseActivities")->Caption(),
            test::MenuItem(form, "DRemShowLegend")->Caption(),
            test::MenuItem(form, "VSpeedMenuVehicle")->Caption(),
            test::MenuItem(form, "MenuVUsageBreak15")->Caption(),
            Child<TZeqLabel>("DriverSelCaptionLabel").Caption(),
            Child<TZeqLabel>("VehicleUsageCaptionLabel").Caption(),
            Child<TZeqLabel>("VehicleUsageOptionsLabel").Caption(),
            form.Entry("FDrvExpandEntry")->Caption(),
        };
    };
    Languages->SelectLanguage(9);
    form.ApplyMainWindowLanguage();
    const std::vector<std::string> english = captions();
    EXPECT_EQ(english, (std::vector<std::string>{"Driving times", "Coloured activities", "Show color code",
                                                 "Vehicle", "Breaks up to 15 min",
                                                 "Selected activities:", "Vehicle operating grade",
                                                 "Activities to include", "Expand all"}));
    Languages->SelectLanguage(7);
    form.ApplyMainWindowLanguage();
    const std::vector<std::string> german = captions();
    // German is checked at six of the nine places; 4, 6 and 7 are covered by the English list and
    // by the return to it.
    EXPECT_EQ(german[0], "Lenkzeiten");
    EXPECT_EQ(german[1], "Farbige Tätigkeiten");
    EXPECT_EQ(german[2], "Farbcode anzeigen");
    EXPECT_EQ(german[3], "Fahrzeug");
    EXPECT_EQ(german[5], "Gewählte Tätigkeiten:");
    EXPECT_EQ(german[8], "Alle aufklappen");
    Languages->SelectLanguage(9);
    form.ApplyMainWindowLanguage();
    EXPECT_EQ(captions(), english);
}

TEST_F(MainFormBuild, ColumnChooserOffersEveryColumnButTheFirst) {
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 9);
    Languages->SelectLanguage(9);
    THobixMainForm_2934& form = Form();
    form.ApplyMainWindowLanguage();
    form.LoadMainWindowSettings();
    // One menu object serves the driver, vehicle and company lists and is filled again at each
    // right click, so its items have to be read anew after each opening.
    auto& menu = Child<TXPExActionMenu>("ListColumnsPopupActionBar");
    auto items = [&] {
        std::vector<std::tuple<std::string, bool, bool>> shown;
        for (QAction* action : menu.actions()) {
            // The cast is unchecked and relies on the menu holding nothing but TMenuItem actions.
            auto* item = static_cast<TMenuItem*>(action);
            shown.emplace_back(item->Caption(), item->Checked, item->isEnabled());
        }
        return shown;
    };
    TKuvoListView& drivers = List("FActiveDriverListView");
    // Calls the handler directly in place of a real right click on the header.
    drivers.OnColumnHeaderRightClick(nullptr);
    using T = std::tuple<std::string, bool, bool>;
    // Each item is its caption, its tick and whether it can be clicked. Name is ticked but
    // disabled, which keeps the first column from being hidden, and Branch is clickable but
    // unticked because it starts hidden.
    EXPECT_EQ(items(),
              (std::vector<T>{T{"Name", true, false}, T{"First name(s)", true, true},
                              T{"Days since last archiving", true, true}, T{"Branch", false, true}}));
    // Items stand in column order, so action 3 is Branch and the click must show section 3.
    static_cast<TMenuItem*>(menu.actions()[3])->Click();
    EXPECT_TRUE(drivers.GetSectionVisible(3));
    menu.hide();
    drivers.OnColumnHeaderRightClick(nullptr);
    EXPECT_EQ(items().size(), 4u) << "rebuilt, not added to";
    EXPECT_TRUE(std::get<1>(items()[3]));
    menu.hide();
    List("FActiveVehicleListView").OnColumnHeaderRightClick(nullptr);
    EXPECT_EQ(items().back(), (T{"Branch", false, true}));
    menu.hide();
    List("FActiveCompanyListView").OnColumnHeaderRightClick(nullptr);
    EXPECT_EQ(items().back(), (T{"Street", false, true}));
    menu.hide();
}

TEST_F(MainFormBuild, FirstActivationWithNoRecordShownDisablesThePagesEntries) {
    THobixMainForm_2934& form = Form();
    QEvent activate(QEvent::WindowActivate);
    // Sent by hand, so the test does not depend on the window system giving the form the focus.
    // The print and view entries of FShifts and FRemTimes start enabled, as the set in the earlier
    // test has it, so for them it is the activation that has to do the disabling.
    QApplication::sendEvent(&form, &activate);
    for (const char* entry :
         {"FDrvExpandEntry", "FDrvCollapseEntry", "FDrvPrintEntry", "FDrvReportEntry", "FShiftsExpandEntry",
          "FShiftsPrintEntry", "FShiftsViewEntry", "FRemTimesPrintEntry", "FRemTimesViewEntry",
          "FMsgCreateEntry", "FMsgEditEntry", "FMsgDeleteEntry"})
        EXPECT_FALSE(form.Entry(entry)->Enabled()) << entry;
}

// A menu item without a text number would keep its build-time caption in every language.
TEST_F(MainFormBuild, EveryViewMenuItemHasALanguageText) {
    auto check = [](auto specs) {
        for (const auto& spec : specs) {
            // The zoom menu's items, and those of the speed menu other than VSpeedMenuVehicle, are
            // let off having a text number. A caption of "-" has no words to translate and is
            // passed over as well.
            const std::string menu = spec.Menu;
            const bool ownCaptions =
                menu == "VZoomPopupActionBar" ||
                (menu == "VSpeedPopupActionBar" && std::string(spec.Item) != "VSpeedMenuVehicle");
            if (std::string(spec.Caption) != "-" && !ownCaptions) {
                EXPECT_NE(spec.Text, 0) << spec.Item;
            }
        }
    };
    check(VehicleViewMenuItems());
    check(DriverViewMenuItems());
}

// The texts the earlier language tests leave out: the report menu, the toolbar label, the options
// lists, the collapse menu that stays English, the interval bars and the no-data panel.
TEST_F(MainFormBuild, TheRestOfTheActivityPagesFollowsTheLanguage) {
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 9);
    THobixMainForm_2934& form = Form();
    form.resize(1200, 800);
    form.show();
    auto* options = form.findChild<TXeltOptionsList*>("FDriverLogOptions");
    ASSERT_NE(options, nullptr);
    auto& bar = Child<TIntervalPanel>("FDriverIntervalPanel");
    // Looked up without a name: the first label found inside the panel is taken for the one with
    // its text.
    auto& noData = *form.NoDataPanel()->findChild<TZeqLabel*>();
    auto captions = [&] {
        return std::vector<std::string>{
            Child<TMenuItem>("DActivityReportMonthMenuItem").Caption(),
            Child<TMenuItem>("DActivityReportInfsMenuItem").Caption(),
            form.Entry("FDrvDetailsLabel")->Caption(),
            Child<TMenuItem>("CollapseAllMenuItem").Caption(),
            options->MenuItem(0)->Caption(),
            bar.IntervalText(),
            noData.Caption(),
        };
    };
    // A default choice covers all the data, which is what the bar's text and its hidden link are
    // checked against further down.
    form.DriverInterval() = TIntervalChoice{};
    // The panel has to be up before the language is applied, because a hidden one is not given its
    // new text.
    form.ShowNoDataPanel(1);
    Languages->SelectLanguage(9);
    form.ApplyMainWindowLanguage();
    const std::vector<std::string> english = captions();
    EXPECT_EQ(english[0], "Total monthly times");
    EXPECT_EQ(english[4], "Oldest entries on top");
    Languages->SelectLanguage(7);
    form.ApplyMainWindowLanguage();
    // The second caption is put together from two library texts, the latter in brackets. Details:
    // and Collapse all read the same here as in English.
    EXPECT_EQ(captions(), (std::vector<std::string>{"Monatliche Gesamtzeiten", LangText(2027) + " (" + LangText(2904) + ")",
                                                    "Details:", "Collapse all", "Neueste Einträge oben",
                                                    "Alle verfügbaren Daten", NoDataText(1)}));
    // Makes sure that the panel's German text is not simply the English one, which would let the
    // comparison above pass without a switch.
    EXPECT_NE(NoDataText(1), english[6]);
    EXPECT_FALSE(bar.ShowAllLink()) << "all data shown already";
    // Changing the interval alone is not checked; it is the next applying of the language that
    // brings the link up for a choice other than all data.
    form.DriverInterval().Kind = 3;
    form.ApplyMainWindowLanguage();
    EXPECT_TRUE(bar.ShowAllLink());
    // Back to all data, or the bar's text would differ from the English one in the last
    // comparison.
    form.DriverInterval().Kind = 0;

    form.HideNoDataPanel();
    Languages->SelectLanguage(9);
    form.ApplyMainWindowLanguage();
    std::vector<std::string> back = captions();
    EXPECT_NE(back[6], english[6]) << "a hidden panel keeps its text";
    // The hidden panel still has its German text, so that place is filled in by hand and the other
    // six captions are left to prove the return.
    back[6] = english[6];
    EXPECT_EQ(back, english);
}

TEST_F(MainFormBuild, TheRomanianLibrarySetsItsCharacterSetEverywhere) {
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 24);
    Languages->SelectLanguage(24);
    THobixMainForm_2934& form = Form();
    form.ApplyMainWindowLanguage();
    EXPECT_EQ(MenuCharset, 238);
    int fonts = 0;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<TFontControl*>(child)) {
            // Counted so that the test cannot pass by finding no font controls to look at; the
            // check after the loop wants more than 20.
            ++fonts;
            EXPECT_EQ(control->ControlFont().Charset, 238) << child->objectName().toStdString();
        }
    EXPECT_GT(fonts, 20);
    Languages->SelectLanguage(9);
    form.ApplyMainWindowLanguage();
    // The character set has to leave 238 again with the language, or menus in the next one would
    // keep the Romanian setting.
    EXPECT_NE(MenuCharset, 238);
}

// The window's toolbars; they carry no meta-object of their own for findChildren to tell apart.
std::vector<const TToolBarS*> ToolBars(const THobixMainForm_2934& form) {
    std::vector<const TToolBarS*> bars;
    for (const QWidget* child : form.findChildren<QWidget*>())
        if (const auto* bar = dynamic_cast<const TToolBarS*>(child))
            bars.push_back(bar);
    return bars;
}

// Every glyph that an entry or menu item shows, once each, with the entries' action list.
std::pair<const TImageList*, std::set<int>> UsedGlyphs(THobixMainForm_2934& form) {
    // Taken from one entry and then demanded of all the others in the loop. An index means a
    // particular picture only within one list, so the indexes could not be gathered in one set
    // otherwise.
    const TImageList* actions = form.Entry("FCmpAddEntry")->ImageList;
    std::set<int> used;
    for (const TToolBarS* bar : ToolBars(form))
        for (const TEntryS* entry : bar->Entries()) {
            EXPECT_EQ(entry->ImageList, actions) << entry->Name;
            // Radio entries draw the radio pictures instead.
            if (entry->IsRadio)
                continue;
            // The hot picture counts as well as the normal one, and a negative index means there
            // is none. A menu's items are added below only if the menu draws from the same list.
            for (int index : {entry->ImageIndex(), entry->HotImageIndex()})
                if (index >= 0)
                    used.insert(index);
        }
    for (const TXPExActionMenu* menu : form.findChildren<TXPExActionMenu*>())
        if (menu->Images == actions)
            for (QAction* action : menu->actions())
                if (const int index = static_cast<TMenuItem*>(action)->ImageIndex; index >= 0)
                    used.insert(index);
    return {actions, used};
}

// Counts the places where two images differ, each unequal pixel adding 1. The loops run over the
// size of the first, so the second must be at least as large.
int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

TEST_F(MainFormBuild, EveryGlyphInUseIsDrawnAndUnlikeTheOthers) {
    const auto [actions, used] = UsedGlyphs(Form());
    ASSERT_NE(actions, nullptr);
    // Guards the loops below, which would pass without a single check if no glyphs had been
    // gathered.
    EXPECT_GE(used.size(), 25u);
    for (int index : used) {
        // Brought to one format with an alpha channel, since the count below takes a pixel as
        // drawn when its alpha is above 0.
        const QImage image = actions->Image(index).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << index;
        int shown = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                shown += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GE(shown, 24) << "glyph " << index;
    }
    // Zoom in and zoom out differ by the plus sign's upright stroke alone: eight pixels are enough.
    for (int a : used)
        for (int b : used)
            if (a < b) {
                // Taking a below b compares each pair once and no glyph with itself.
                const int apart = Differing(actions->Image(a).convertToFormat(QImage::Format_ARGB32),
                                            actions->Image(b).convertToFormat(QImage::Format_ARGB32));
                EXPECT_GE(apart, 8) << "glyphs " << a << " and " << b;
            }
}

// Each concern binds its own entries and items; one left out would do nothing when clicked.
TEST_F(MainFormBuild, EveryEntryAndMenuItemRunsARoutine) {
    THobixMainForm_2934& form = Form();
    // With no toolbars found the loop below would have nothing to fail on, so a least number is
    // asked for first.
    EXPECT_GE(ToolBars(form).size(), 15u);
    for (const TToolBarS* bar : ToolBars(form))
        for (const TEntryS* entry : bar->Entries())
            if (entry->ImageIndex() >= 0) {
                // Checks that a routine is bound without calling it. Entries that have no picture
                // are passed over.
                EXPECT_TRUE(entry->OnClick) << entry->Name;
            }
    for (const TMainMenuSpec& spec : MainMenus)
        EXPECT_TRUE(test::MenuItem(form, spec.Item)->OnClick) << spec.Item;
    // Takes the vehicle and the driver items alike, leaving out captions of "-" and items whose
    // Tag is 3, neither of which is asked to have a routine.
    auto check = [&form](auto specs) {
        for (const auto& spec : specs)
            if (std::string(spec.Caption) != "-" && spec.Tag != 3) {
                EXPECT_TRUE(test::MenuItem(form, spec.Item)->OnClick) << spec.Item;
            }
    };
    check(VehicleViewMenuItems());
    check(DriverViewMenuItems());
    for (const char* item : {"DActivityReportWeekMenuItem", "DActivityReportMonthMenuItem",
                             "DActivityReportInfsMenuItem", "DActivityReportAttestMenuItem"})
        EXPECT_TRUE(Child<TMenuItem>(item).OnClick) << item;
}

class MainFormInput : public MainFormBuild {
protected:
    void SetUp() override {
        MainFormBuild::SetUp();
        // Once the window is active, a loop tick inside a slow test's event processing would open
        // the first-run wizard or reload the lists the test filled by hand.
        QuietLoop(Form());
        TMainLoopState& state = Form().Loop().StateForTests();
        state.BranchListReloadPending = state.MasterListsReloadPending = false;
        Form().resize(1280, 800);
        // Comes after the pending flags are cleared, so that starting up finds no reload waiting.
        // Whatever place it gives the window, showNormal and the second resize bring it to the
        // 1280 by 800 that the tests count on.
        Form().StartUp();
        Form().showNormal();
        Form().resize(1280, 800);
        QApplication::processEvents();
    }
    // Adds the rows within one update and then handles the pending events, so that the scroll
    // bar's range fits the new rows before a test turns the wheel.
    void Fill(TKuvoListView& list, int rows) {
        list.BeginUpdate();
        for (int i = 0; i < rows; ++i)
            list.AddItem()->GetTexts().Add("row " + std::to_string(i));
        list.EndUpdate();
        QApplication::processEvents();
    }
    // A wheel turn over the middle of the list, as the window system delivers it.
    void Wheel(TKuvoListView& list, int delta) {
        QWidget* target = list.ScrollBox()->viewport();
        const QPoint local(target->width() / 2, target->height() / 2);
        // The turn goes in as the vertical angle, with the pixel distance left empty; a negative
        // delta scrolls down the list.
        QWheelEvent event(local, target->mapToGlobal(local), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
    int Position(TKuvoListView& list) { return list.ScrollBox()->verticalScrollBar()->value(); }
};

TEST_F(MainFormInput, WheelStepsOnWholeNotchesOnly) {
    TKuvoListView& drivers = List("FActiveDriverListView");
    Fill(drivers, 200);
    const int step = drivers.ScrollBox()->verticalScrollBar()->singleStep();
    struct TCase {
        std::vector<int> Deltas;
        int Moved;
    };
    // A whole notch is 120, and half turns add up from one event to the next, so -60 twice moves
    // one step. The cases share one list: the 60 of the third and the -60 of the fourth make no
    // notch alone or together, and neither may move it.
    const TCase cases[] = {{{-120}, step}, {{-60, -60}, step}, {{60}, 0}, {{-60}, 0}};
    for (const TCase& c : cases) {
        // Five steps down leaves room both ways. At the very top an upward move would be stopped
        // by the end of the bar and look like no move.
        drivers.ScrollBox()->verticalScrollBar()->setValue(5 * step);
        const int before = Position(drivers);
        for (int delta : c.Deltas)
            Wheel(drivers, delta);
        EXPECT_EQ(Position(drivers) - before, c.Moved) << c.Deltas.size() << " turns of " << c.Deltas[0];
    }
}

TEST_F(MainFormInput, WheelOnTheVehiclePageGoesToItsShownList) {
    TKuvoListView& inactive = List("FInactiveVehicleListView");
    // Both lists get enough rows to scroll, so the active one staying at 0 shows that the turn did
    // not reach it, and not that it had nowhere to go.
    Fill(inactive, 200);
    Fill(List("FActiveVehicleListView"), 200);
    Child<TXeltMainTabsHeader>("FMainTabsHeader").SetActivePage(1);
    Child<TXeltPageControlTabsHeader>("FVehicleListTabs").SetActivePage(1);
    QApplication::processEvents();
    // The tabs are meant to turn the notebooks' pages; if they did not, the wheel would be tried
    // on a list that is not shown.
    ASSERT_EQ(Notebook("_MainNotebook").GetPageIndex(), 1);
    ASSERT_EQ(Notebook("_VehicleListNotebook").GetPageIndex(), 1);
    Wheel(inactive, -120);
    EXPECT_GT(Position(inactive), 0);
    EXPECT_EQ(Position(List("FActiveVehicleListView")), 0);
}

TEST_F(MainFormInput, UpOnTheFirstRowIsSwallowedAndDownMoves) {
    TKuvoListView& drivers = List("FActiveDriverListView");
    Fill(drivers, 3);
    drivers.SetItemIndex(0);
    drivers.ScrollBox()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(drivers.isAncestorOf(QApplication::focusWidget()));
    // True means that the key was taken, though the selection stays at row 0: the form keeps the
    // key from going further even where there is no row above.
    EXPECT_TRUE(Form().FormShortCut(Qt::Key_Up, {}));
    EXPECT_EQ(drivers.GetItemIndex(), 0);
    EXPECT_TRUE(Form().FormShortCut(Qt::Key_Down, {}));
    EXPECT_EQ(drivers.GetItemIndex(), 1);
    // Moves the focus off the list to the form itself, where the arrow keys are to be left alone.
    Form().setFocus();
    EXPECT_FALSE(Form().FormShortCut(Qt::Key_Down, {})) << "no list has the focus";
}

TEST_F(MainFormInput, TitleDoubleClickTogglesMaximizedButLeavesAMinimizedWindow) {
    THobixMainForm_2934& form = Form();
    // The offscreen screen is 800 pixels wide, narrower than the window may be.
    form.setMinimumSize(400, 300);
    form.TitleBarDblClick();
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    form.TitleBarDblClick();
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
    form.showMinimized();
    // The whole state is kept and compared, so the double click may neither bring the window up
    // nor add the maximized flag behind the minimized one.
    const Qt::WindowStates minimized = form.windowState();
    form.TitleBarDblClick();
    EXPECT_EQ(form.windowState(), minimized);
}

TEST_F(MainFormInput, AResizeRecentresTheNoDataPanelAndFitsTheSpeedView) {
    THobixMainForm_2934& form = Form();
    form.ShowNoDataPanel(1);
    QWidget* panel = form.NoDataPanel();
    // Put in the corner first, so that the resize has something to correct.
    panel->move(0, 0);
    auto& speed = Child<TXeltSpeedList>("FSpeedList");
    speed.resize(800, speed.height());
    speed.ResetZoom();
    speed.ZoomInAt(10);
    // The zoom must really have made the day wider or narrower than the graph, or the equality
    // after the resize would hold without any fitting.
    ASSERT_NE(speed.DayWidth(), speed.GraphWidth());
    form.resize(1100, 700);
    QApplication::processEvents();
    EXPECT_EQ(panel->x(), (form.width() - panel->width()) / 2);
    EXPECT_EQ(panel->y(), (form.height() - panel->height()) / 2);
    EXPECT_EQ(speed.DayWidth(), speed.GraphWidth());
}

// A child that ignores a press hands it to the form: only where no child lies does the form drag.
TEST_F(MainFormInput, APressOnTheFormsBareAreaDragsTheWindow) {
    THobixMainForm_2934& form = Form();
    // The notebook covers the middle of the form; with it hidden, that point belongs to the form
    // alone.
    Notebook("_MainNotebook").hide();
    const QPoint bare(form.width() / 2, form.height() / 2);
    // Ten pixels above the lower edge, inside the status bar's height of 54.
    const QPoint statusBar(form.width() / 2, form.height() - 10);
    ASSERT_EQ(form.childAt(bare), nullptr);
    ASSERT_NE(form.childAt(statusBar), nullptr);
    const struct {
        const char* What;
        QPoint At;
        Qt::MouseButton Button;
        // How far the window should have moved; an empty point means that it stays where it is.
        QPoint Moved;
    } cases[] = {
        {"left press on the bare area", bare, Qt::LeftButton, {30, 10}},
        {"right press on the bare area", bare, Qt::RightButton, {}},
        {"left press passed on by the status bar", statusBar, Qt::LeftButton, {}},
    };
    for (const auto& c : cases) {
        // Read anew for each case, because the first one leaves the window 30 to the right and 10
        // further down.
        const QPoint placed = form.pos();
        // Sent to the form even for the point on the status bar, which is how a press that the
        // child ignored would arrive.
        test::SendMouse(&form, QEvent::MouseButtonPress, c.At, c.Button);
        test::SendMouse(&form, QEvent::MouseMove, c.At + QPoint(30, 10), c.Button);
        test::SendMouse(&form, QEvent::MouseButtonRelease, c.At + QPoint(30, 10), c.Button);
        EXPECT_EQ(form.pos(), placed + c.Moved) << c.What;
    }
}

TEST_F(MainFormInput, UseListOptionSplittersStopAtTheirLimits) {
    for (const auto& [splitter, limit] :
         {std::pair{"DriverUseViewOptionsSplitter", 370}, std::pair{"VehicleUseViewOptionsSplitter", 400}}) {
        auto& bar = Child<TZeqSplitter>(splitter);
        // 600 lies above both limits, so each splitter has to cut it, to 370 for the driver's
        // options and to 400 for the vehicle's.
        bar.ResizeNeighbour(600);
        EXPECT_EQ(bar.Neighbour()->height(), limit) << splitter;
    }
}

} // namespace
} // namespace qelm
