/*
 * Drives the commands of the driver and vehicle pages through a whole main window over generated
 * downloads. A test first calls Loaded, which shows the window and ticks its loop until the lists
 * are filled, and then mostly selects a vehicle or driver so that the views have a record.
 * Controls are found by object name and worked through their public callbacks or their entries'
 * OnClick. Colour dialogs and previews are caught by global hooks, while message boxes really open
 * and are read and closed by a timer, since the command does not return before that. Settings,
 * VehicleDetailsList, MsgBox and the hooks are globals, so the order of steps within a test
 * matters.
 */
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/fovu_panel.h"
#include "controls/xelt_x_label.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_check_box.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "platform/rtl/date_time.h"
#include "platform/shell/color_dialog.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/scroll_box.h"
#include "reports/print_form.h"
#include "startup/settings.h"
#include "tests/mainwindow/activity_pages/activity_form_sandbox.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

namespace qelm {
namespace {

class ActivityCommands : public test::TActivityFormSandbox {
protected:
    void TearDown() override {
        // The hook's lambdas refer to locals of the test that set them, so it must not outlive
        // that test.
        ColorDialogHook = nullptr;
        TActivityFormSandbox::TearDown();
    }
    // Records every preview the window asks for instead of showing one.
    void RecordPrints() {
        // Orientations are pushed in call order, so FPrints tells which commands reached the
        // preview and which stopped earlier at a message.
        RunPrintFormRunner = [this](QWidget*, const TPrintRequest& request) {
            FPrints.push_back(request.Orientation);
            EXPECT_TRUE(request.BuildPages);
            return true;
        };
    }
    // The record on its page, loaded afresh.
    void SelectVehicle() {
        // Emptied first, so entries found after the call come from this load and not from an
        // earlier one.
        VehicleDetailsList->Clear();
        Form().GoToVehicle(test::ListView(Form(), "FActiveVehicleListView")->GetItem(0)->Key);
        Form().ShowVehicleViews(
            VehiclesTable->Find(test::ListView(Form(), "FActiveVehicleListView")->GetItem(0)->Key));
    }
    void SelectDriver() { Form().GoToDriver(CardDriverKey); }
    void ShowTab(const char* tabs, int index) {
        Child<TXeltPageControlTabsHeader>(tabs).SetActivePage(index);
        QApplication::processEvents();
    }
    // Calls the handler directly with the entry as its sender; no mouse event is sent, so it does
    // not matter where the entry lies on screen.
    void Click(const char* entry) { Form().Entry(entry)->OnClick(Form().Entry(entry)); }

    // One orientation for each preview: 1 is landscape, and 0 is what the calendars ask for.
    std::vector<int> FPrints;
};

TEST_F(ActivityCommands, SpeedReadoutWidensToItsLabelAndHidesEmpty) {
    Loaded();
    auto& panel = Child<TFovuPanel>("FSpeedHintPanel");
    auto& label = Child<QLabel>("FSpeedHintLabel");
    const std::string wide(60, 'W');
    Form().ShowSpeedReadout(wide, 98, 44);
    EXPECT_FALSE(panel.isHidden());
    EXPECT_GT(label.width(), 150);
    // The panel leaves 5 pixels on each side of the label and 4 in height: a label of 200 x 16
    // gives a panel of 210 x 20 at the asked point.
    EXPECT_EQ(panel.geometry(), QRect(98, 44, label.width() + 10, label.height() + 4));
    EXPECT_EQ(label.x(), 5);
    Form().HideSpeedReadout();
    EXPECT_TRUE(panel.isHidden());
    EXPECT_TRUE(label.text().isEmpty());
}

TEST_F(ActivityCommands, VerticalZoomTicksItsStepAndIgnoresOthers) {
    Loaded();
    const char* const items[] = {"VZoomMenu1x",  "VZoomMenu15x", "VZoomMenu2x",
                                 "VZoomMenu25x", "VZoomMenu3x",  "VZoomMenu35x",
                                 "VZoomMenu4x",  "VZoomMenu45x", "VZoomMenu5x"};
    // Answers a step only when exactly one item is ticked. None or several give -2, so each check
    // also proves that the former tick was taken away.
    auto tickedStep = [&] {
        int ticked = -1, count = 0;
        for (int i = 0; i < 9; ++i)
            if (Ticked(items[i])) {
                ticked = i;
                ++count;
            }
        return count == 1 ? ticked : -2;
    };
    EXPECT_EQ(tickedStep(), 0);
    Form().SpeedZoomChanged(3);
    EXPECT_EQ(tickedStep(), 3);
    // The steps run from 0 to 8, so 9 is the first one past the end. The tick must stay on 3 and
    // not vanish.
    for (const int outside : {9, -1, 100}) {
        Form().SpeedZoomChanged(outside);
        EXPECT_EQ(tickedStep(), 3) << outside;
    }
    Form().SpeedZoomChanged(8);
    EXPECT_EQ(tickedStep(), 8);
}

TEST_F(ActivityCommands, SpeedToolbarZoomsAboutTheCentreAndFitsTheDay) {
    Loaded();
    SelectVehicle();
    auto& speed = Child<TXeltSpeedList>("FSpeedList");
    speed.resize(1000, speed.height());
    Click("FSpeedFitEntry");
    const int fitted = speed.DayWidth();
    // Fitting makes the whole day exactly as wide as the visible graph, so there is nothing left
    // to scroll.
    EXPECT_EQ(fitted, speed.GraphWidth());
    Click("FSpeedZoomInEntry");
    EXPECT_EQ(speed.DayWidth(), 2 * fitted);
    // The centre of the graph shows the same moment of the day as before the
    // zoom.
    EXPECT_NEAR(speed.ScrollOffset(), fitted / 2, 2);
    Click("FSpeedZoomOutEntry");
    EXPECT_EQ(speed.DayWidth(), fitted);
}

TEST_F(ActivityCommands, SpeedDiagramFollowsItsBoxWidth) {
    Loaded();
    auto& box = Child<TScrollBox>("VehicleSpeedScrollBox");
    auto& speed = Child<TXeltSpeedList>("FSpeedList");
    box.resize(box.width() - 120, box.height());
    // The viewport is measured and not the box, because a frame and a scroll bar take their share
    // of the box's width.
    EXPECT_EQ(speed.width(), box.viewport()->width());
}

TEST_F(ActivityCommands, ColourListSortsDriversAndEndsWithThePseudoRows) {
    Loaded();
    auto addDriver = [](const char* key, const char* surname, const char* firstNames) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->Surname = surname;
        driver->FirstNames = firstNames;
        DriversTable->Add(std::move(driver));
    };
    addDriver("013_DZ", "Meier", "Zoe");
    // Differs from the first surname only in case, so the first names decide and Anna comes before
    // Zoe. A comparison by case would put "Meier" ahead of "meier".
    addDriver("013_DA", "meier", "Anna");
    addDriver("013_DB", "Albers", "Bert");
    TVehicleData vehicle("013_BTEST");
    // The empty key and the key without a driver in the table must not get rows of their own; the
    // two pseudo rows at the end stand for them.
    for (const char* key : {"013_DZ", "", "013_UNKNOWN", "013_DA", "013_DB"})
        vehicle.Drivers.push_back({key, 0});
    auto& colors = Child<TXeltColorList>("FVehicleDriverColors");
    auto rows = [&] {
        std::vector<std::string> texts;
        for (int i = 0; i < colors.Count(); ++i)
            texts.push_back(colors.ItemText(i));
        return texts;
    };
    Form().FillVehicleDriverColors(&vehicle);
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"+013_DB", "+013_DA", "+013_DZ", std::string("+") + UnknownDriverKey,
                                        std::string("+") + UnknownCoDriverKey}));
    // Colours go by the row's place after sorting, not by the order in which the vehicle names its
    // drivers.
    for (int i = 0; i < colors.Count(); ++i)
        EXPECT_EQ(colors.RowColor(i), colors.PaletteColor(i)) << i;
    EXPECT_TRUE(test::MenuItem(Form(), "MenuVUseDrivers")->isVisible());

    vehicle.Drivers = {{"013_UNKNOWN", 0}};
    Form().FillVehicleDriverColors(&vehicle);
    EXPECT_EQ(rows(), (std::vector<std::string>{std::string("+") + UnknownDriverKey,
                                                std::string("+") + UnknownCoDriverKey}));
    // Without a vehicle the list is not left empty: the two pseudo rows remain.
    Form().FillVehicleDriverColors(nullptr);
    EXPECT_EQ(colors.Count(), 2);
}

TEST_F(ActivityCommands, UnlistedKeysAreAnsweredAsThePseudoRow) {
    Loaded();
    SelectVehicle();
    SelectDriver();
    auto& driverColors = Child<TXeltColorList>("FVehicleDriverColors");
    auto& vehicleColors = Child<TXeltColorList>("FDriverVehicleColors");
    ASSERT_GE(driverColors.Count(), 2);
    auto& vehicleUse = Child<TVehUseList>("FVehicleUseList");
    bool shown = false;
    TColor color = 0;
    // The key has no row, so visibility and colour must be those of the unknown driver's row,
    // which is looked up directly below for comparison.
    vehicleUse.OnGetDriverColor("013_NOBODY", shown, color);
    std::string pseudo = UnknownDriverKey;
    TColor expected = 0;
    EXPECT_EQ(shown, driverColors.FindColor(pseudo, expected));
    EXPECT_EQ(color, expected);

    auto& driverUse = Child<TDrvUseList>("FDriverUseList");
    // A variable and not a literal, because this callback writes the key of the answering row back
    // into it; the vehicle use list's callback takes its key as const.
    std::string key = "V_NO_SUCH_VEHICLE";
    driverUse.OnGetVehicleColor(key, shown, color);
    EXPECT_EQ(key, UnknownVehicleKey) << "the driver use list hears which row answered";
    EXPECT_TRUE(shown);
    EXPECT_GE(vehicleColors.Count(), 2);
}

TEST_F(ActivityCommands, ChosenColourOfAnEarlyRowJoinsThePaletteAndTheCustomColours) {
    Loaded();
    std::vector<TCustomColors> offered;
    TColor answer = 0x123456;
    bool confirm = true;
    ColorDialogHook = [&](std::uint32_t& color, const TCustomColors& custom) {
        offered.push_back(custom);
        color = answer;
        return confirm;
    };
    auto& colors = Child<TXeltColorList>("FVehicleDriverColors");
    // A copy of the list's palette, since OnChooseColor changes the palette it is handed and the
    // test has to see which entry changed.
    TColorPalette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = colors.PaletteColor(static_cast<int>(i));
    TColor color = 0;
    colors.OnChooseColor(3, palette, color);
    EXPECT_EQ(color, 0x123456u);
    EXPECT_EQ(palette[3], 0x123456u);
    // The custom colours are handed over as the dialog opens, so the effect of the first choice
    // can only be seen in a second opening.
    colors.OnChooseColor(0, palette, color);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1][3], 0x123456u) << "ColorD offers the new colour the next time";

    answer = 0x654321;
    // Row 17 is past the sixteen rows that share their colour: the row's own colour changes and
    // the palette entry does not.
    colors.OnChooseColor(17, palette, color);
    EXPECT_EQ(color, 0x654321u);
    EXPECT_NE(palette[17], 0x654321u) << "a late row keeps its colour to itself";
    confirm = false;
    // The hook still writes 0x654321 before it declines, so a surviving 7 shows that the handler
    // dropped the answer.
    color = 7;
    colors.OnChooseColor(2, palette, color);
    EXPECT_EQ(color, 7u);
    EXPECT_NE(palette[2], 0x654321u);
}

TEST_F(ActivityCommands, ColourOrCheckChangeAsksTheUseListAgain) {
    Loaded();
    SelectVehicle();
    auto& use = Child<TVehUseList>("FVehicleUseList");
    auto& colors = Child<TXeltColorList>("FVehicleDriverColors");
    int asked = 0;
    // The window's own handler is kept and called from the counting one, so the list still gets
    // real answers while its questions are counted.
    const auto answer = use.OnGetDriverColor;
    use.OnGetDriverColor = [&](const std::string& key, bool& shown, TColor& color) {
        ++asked;
        answer(key, shown, color);
    };
    // With activity colouring off the list needs the drivers' colours and so asks this callback.
    // The switch may itself cause questions, so the count is reset after it.
    use.SetColorActivities(false);
    asked = 0;
    colors.OnCheckChanged(0);
    EXPECT_GT(asked, 0);
    asked = 0;
    colors.OnColorChanged(0);
    EXPECT_GT(asked, 0);
}

TEST_F(ActivityCommands, SelectionTipShowsWhileItsSettingHoldsAndTickingStoresFalse) {
    Loaded();
    auto& use = Child<TVehUseList>("FVehicleUseList");
    Settings->ShowVehicleSelectionHint = false;
    // An empty text means that no box opened while the callback ran.
    EXPECT_EQ(ShownMessage([&] { use.OnSelectionTip(&use); }), "");

    Settings->ShowVehicleSelectionHint = true;
    EXPECT_EQ(ShownMessage([&] { use.OnSelectionTip(&use); }),
              LangText(2801) + "|" + LangText(2802) + "|" + LangText(2803) + "|" + LangText(2804));
    EXPECT_TRUE(Settings->ShowVehicleSelectionHint) << "closed without the box ticked";

    // The box is ticked while it is open and then closed, because the setting is changed by the
    // tick and not by the closing alone.
    AnswerMessage([&] { use.OnSelectionTip(&use); }, [] { MsgBox.Form->NichtNochMalCB->SetChecked(true); });
    EXPECT_FALSE(Settings->ShowVehicleSelectionHint);
    // A newly built settings object takes its value from the store, so false here means more than
    // a change in the shared Settings object.
    EXPECT_FALSE(TZeqAppSettings().ShowVehicleSelectionHint) << "saved at once";
}

TEST_F(ActivityCommands, VehicleViewsPrintLandscapeButTheCalendarAndSayWhenNothingIsExpanded) {
    Loaded();
    SelectVehicle();
    RecordPrints();
    Form().VehicleHighClicked();
    Click("FVehPrintEntry");
    Form().VehicleMediumClicked();
    // With every group collapsed there is nothing to print, so the command must end in a message
    // before it asks for a preview.
    Child<TVehUseList>("FVehicleUseList").CollapseAll();
    EXPECT_EQ(ShownMessage([&] { Click("FVehPrintEntry"); }), LangText(2831) + "|" + LangText(2832));
    Child<TVehUseList>("FVehicleUseList").ExpandAll();
    Click("FVehPrintEntry");
    Form().VehicleLowClicked();
    Child<TVehCalList>("FVehicleCalList").CollapseAll();
    EXPECT_EQ(ShownMessage([&] { Click("FVehPrintEntry"); }), LangText(2833) + "|" + LangText(2834));
    Child<TVehCalList>("FVehicleCalList").ExpandAll();
    Click("FVehPrintEntry");
    Click("FSpeedPrintEntry");
    // Six clicks give four previews, as the two on collapsed lists ended in a message. The 0 is
    // the calendar, and the last 1 the speed diagram.
    EXPECT_EQ(FPrints, (std::vector<int>{1, 1, 0, 1}));
}

TEST_F(ActivityCommands, DriverViewsPrintByLevelAndTheShiftListNeedsAnExpandedMonth) {
    Loaded();
    SelectDriver();
    RecordPrints();
    Form().DriverHighClicked();
    Click("FDrvPrintEntry");
    Form().DriverMediumClicked();
    Child<TDrvUseList>("FDriverUseList").CollapseAll();
    EXPECT_EQ(ShownMessage([&] { Click("FDrvPrintEntry"); }), LangText(2831) + "|" + LangText(2832));
    Form().DriverLowClicked();
    Child<TDrvCalList>("FDriverCalList").ExpandAll();
    Click("FDrvPrintEntry");
    Child<TDrvShiftList>("FDriverShiftList").CollapseAll();
    EXPECT_EQ(ShownMessage([&] { Click("FShiftsPrintEntry"); }), LangText(2831) + "|" + LangText(2832));
    // Four clicks, two previews: the log list in landscape and the calendar upright. The collapsed
    // use and shift lists add nothing.
    EXPECT_EQ(FPrints, (std::vector<int>{1, 0}));
}

TEST_F(ActivityCommands, PrintWhilePreviewIsOpenDoesNothing) {
    Loaded();
    SelectVehicle();
    Form().VehicleHighClicked();
    int seen = 0;
    // 9 is no orientation the tests expect, so it stays visible if the timer never reached the
    // open preview.
    std::uint8_t orientation = 9;
    // The click below does not return while the preview is open, so everything done to the open
    // preview has to run from a timer inside its event loop.
    QTimer::singleShot(200, [&] {
        ASSERT_NE(PrintForm, nullptr);
        orientation = PrintForm->Orientation();
        TPrintForm* open = PrintForm;
        Click("FSpeedPrintEntry");
        // Stays 0 if the timer did not get this far, is 1 when the same preview is still up and 2
        // when the second command replaced it.
        seen = PrintForm == open ? 1 : 2;
        // Lets the first print command return; without it the test would hang there.
        PrintForm->close();
    });
    Click("FVehPrintEntry");
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(PrintForm, nullptr);
}

TEST_F(ActivityCommands, LoadingKeepsPanelUpAndWindowStateWithADialogOpen) {
    Loaded();
    QElapsedTimer clock;
    clock.start();
    SelectVehicle();
    ASSERT_FALSE(VehicleDetailsList->Entries.empty());
    // The load holds its progress panel for a minimum time even when the data is read at once, so
    // the test can rely on 200 ms.
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_TRUE(Form().isEnabled());
    EXPECT_FALSE(Form().InitPanel()->isVisible());

    // Registering the name alone makes a dialog count as open; none is built. The register is
    // shared by the whole program, so the name is taken out again at the end.
    TOpenDialogs::Instance().Register("TOptionenForm", [] {});
    Form().setEnabled(true);
    SelectVehicle();
    EXPECT_TRUE(Form().isEnabled());
    TOpenDialogs::Instance().Unregister("TOptionenForm");
}

// The load ends after its bar has stood for a while; the loop's timer is due by then, but a task it
// would run (here the smart-card warning) must wait for the load to end.
TEST_F(ActivityCommands, TheLoopDoesNotTickInsideAVehicleLoad) {
    Loaded();
    TMainLoopState& state = Form().Loop().StateForTests();
    // Set only after Loaded, which clears the flag and ticks the loop itself. A tick inside the
    // load would find it and act on it.
    state.SmartCardCheckPending = true;
    VehicleDetailsList->Clear();
    TVehicleData* vehicle = VehiclesTable->Find(test::ListView(Form(), "FActiveVehicleListView")->GetItem(0)->Key);
    // Runs the load and would also catch the warning, so an empty text and the flag still standing
    // below are two signs of the same wait.
    EXPECT_EQ(ShownMessage([&] { Form().ShowVehicleViews(vehicle); }), "");
    ASSERT_FALSE(VehicleDetailsList->Entries.empty());
    EXPECT_TRUE(state.SmartCardCheckPending);
}

TEST_F(ActivityCommands, RejectedFileIsNamedAfterTheLoad) {
    Loaded();
    // Spoilt after the catalogue listed it.
    WriteFile("M_Files/VU_0001.DDD", {0x76, 0x01, 0x00});
    std::string shown;
    bool panelHidden = false;
    // The message keeps ShowVehicleViews from returning, so it has to be read and closed from a
    // timer that runs meanwhile.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!MsgBox.Form)
            return;
        // Sampled while the message is up. After the load has returned the panel is hidden in
        // either order, and the check would prove nothing.
        panelHidden = !Form().InitPanel()->isVisible();
        shown = MsgBox.Form->Labels[0]->Caption() + "|" + MsgBox.Form->Labels[1]->Caption();
        MsgBox.CloseCurrent();
    });
    poll.start(20);
    VehicleDetailsList->Clear();
    Form().ShowVehicleViews(VehiclesTable->Find(test::ListView(Form(), "FActiveVehicleListView")->GetItem(0)->Key));
    EXPECT_TRUE(panelHidden) << "the end comes before the rejected files";
    EXPECT_NE(shown.find(LangText(3138)), std::string::npos) << shown;
    EXPECT_NE(shown.find("VU_0001.DDD"), std::string::npos) << shown;
}

TEST_F(ActivityCommands, HintPanelMovesIntoTheAskingBoxsViewport) {
    Loaded();
    SelectDriver();
    Form().DriverMediumClicked();
    auto& panel = Child<TFovuPanel>("FActivityHintPanel");
    auto& label = Child<TXeltXLabel>("FActivityHintLabelX");
    auto& box = Child<TScrollBox>("DriverActivitiesMediumScrollBox");
    // Roomy enough for the hint to fit at (20, 30), so the position expected below is the asked
    // one, without any shift to an edge.
    box.resize(500, 400);
    Form().ShowActivityHint(&box, 20, 30, "<b>Driving</b> 4:30");
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(panel.parentWidget(), box.viewport());
    // The label's offset is repeated on the far side: at (4, 3) with a size of 100 x 20 it needs a
    // panel of 108 x 26.
    EXPECT_EQ(panel.size(), QSize(2 * label.x() + label.width(), 2 * label.y() + label.height()));
    EXPECT_EQ(panel.pos(), QPoint(20, 30));
    // Without a box there is no viewport to move to, so the panel must keep its present parent.
    Form().ShowActivityHint(nullptr, 20, 30, "x");
    EXPECT_EQ(panel.parentWidget(), box.viewport()) << "no box, no move";
    Form().HideActivityHint();
    EXPECT_TRUE(panel.isHidden());
}

TEST_F(ActivityCommands, WideReadoutOfTheRemainingTimesStandsAboveTheMouse) {
    Loaded();
    auto& panel = Child<TFovuPanel>("FActivityHintPanel");
    auto& box = Child<TScrollBox>("DriverDetailsRemTimesScrollBox");
    box.resize(300, 200);
    // 190 is the point below the row and 150 the mouse. In a box 200 high nothing fits under 190,
    // so the panel goes 16 pixels above the mouse.
    Form().ShowRemTimesHint(&box, 10, 190, 150, "A rather long line of remaining-time hint text");
    EXPECT_EQ(panel.parentWidget(), box.viewport());
    EXPECT_EQ(panel.y(), 150 - panel.height() - 16);
    // A panel 320 wide in the box of 300 starts at -20, so the end of its text shows; up to 290
    // wide it keeps the asked 10.
    EXPECT_EQ(panel.x(), std::min(10, box.width() - panel.width())) << "ends at the visible right edge";
}

TEST_F(ActivityCommands, CollapseMenuOffersThreeTwoAndOneItems) {
    Loaded();
    auto& notebook = Child<TZeqNotebook>("_DriverActivitiesNotebook");
    auto& menu = Child<QMenu>("CollapsePopupMenu");
    // Each pair is a notebook page and the number of menu items that must be visible on it.
    for (const auto& [page, items] : std::vector<std::pair<int, int>>{{0, 3}, {1, 2}, {2, 1}}) {
        notebook.SetPageIndex(page);
        Form().ShowCollapseMenu();
        int visible = 0;
        for (const QAction* action : menu.actions())
            visible += action->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, items) << page;
        // The popup is still open after ShowCollapseMenu and is closed before the next page asks
        // for it.
        menu.hide();
    }
}

TEST_F(ActivityCommands, ZoomOnTheLogListDoesNothing) {
    Loaded();
    SelectDriver();
    auto& use = Child<TDrvUseList>("FDriverUseList");
    Form().DriverHighClicked();
    // The use list is measured although the log list is in front, because it is the view whose
    // width the zoom changes.
    const int width = use.width();
    Click("FDrvZoomInEntry");
    EXPECT_EQ(use.width(), width);
    Form().DriverMediumClicked();
    Click("FDrvZoomInEntry");
    // The same entry does widen or narrow the list one level down, so the unchanged width above is
    // due to the level and not to a dead entry.
    EXPECT_NE(use.width(), width);
}

TEST_F(ActivityCommands, CalendarDayOpensTheDriverLogListAtThatDay) {
    Loaded();
    SelectDriver();
    auto& tabs = Child<TXeltPageControlTabsHeader>("FDriverDetailsTabs");
    // Starts on a tab other than 1, so the jump has to switch the tab as well as the level.
    tabs.SetActivePage(0);
    Form().DriverLowClicked();
    const int day = static_cast<int>(EncodeDate(2021, 3, 2));
    Child<TDrvCalList>("FDriverCalList").OnDayClick(day);
    EXPECT_EQ(tabs.GetActivePage(), 1);
    EXPECT_TRUE(Form().Entry("FDrvHighEntry")->Down);

    Form().DriverLowClicked();
    // The generated card covers March 2021, so this day has no row to jump to.
    Child<TDrvCalList>("FDriverCalList").OnDayClick(static_cast<int>(EncodeDate(2019, 5, 5)));
    EXPECT_TRUE(Form().Entry("FDrvLowEntry")->Down) << "a day the log list lacks keeps the level";
}

TEST_F(ActivityCommands, VehicleCalendarDayLeavesTheDriverPageAlone) {
    Loaded();
    SelectDriver();
    SelectVehicle();
    Form().DriverLowClicked();
    auto& driverTabs = Child<TXeltPageControlTabsHeader>("FDriverDetailsTabs");
    // Tab 2 and the low level both differ from what the jump sets, tab 1 and the high level, so a
    // jump that reached the wrong page would show.
    driverTabs.SetActivePage(2);
    Form().VehicleLowClicked();
    Child<TVehCalList>("FVehicleCalList").OnDayClick(EncodeDate(2021, 3, 1));
    EXPECT_EQ(Child<TXeltPageControlTabsHeader>("FVehicleDetailsTabs").GetActivePage(), 1);
    EXPECT_TRUE(Form().Entry("FVehHighEntry")->Down);
    EXPECT_EQ(driverTabs.GetActivePage(), 2);
    EXPECT_TRUE(Form().Entry("FDrvLowEntry")->Down);
}

} // namespace
} // namespace qelm
