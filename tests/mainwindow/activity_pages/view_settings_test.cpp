// The activity pages' stored look: what an empty registry gives, what a stored value outside its
// range turns into, and what is written back.
#include "chrome/entry_s.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/menu_item.h"
#include "dialogs/interval_choice.h"
#include "driverviews/zeq_notebook.h"
#include "platform/rtl/date_time.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"

#include <functional>

namespace qelm {
namespace {

class ViewSettings : public test::TMainFormSandbox {
public:
    // The activity colours are the program's globals.
    void TearDown() override {
        // Loading stored colours overwrites these globals, and later tests in the same process
        // would otherwise start with them.
        SetDefaultColors();
        TMainFormSandbox::TearDown();
    }
    // Reads the registry at the moment of the call, so a test has to write its stored values
    // first.
    THobixMainForm_2934& Loaded() {
        THobixMainForm_2934& form = Form();
        form.LoadMainWindowSettings();
        return form;
    }
    // The name must exist on the form, since the result is dereferenced at once.
    QWidget& Named(const char* name) { return *Form().findChild<QWidget*>(name); }
    bool Checked(const char* item) { return test::MenuItem(Form(), item)->Checked; }
    int Level(const char* notebook) { return Form().findChild<TZeqNotebook*>(notebook)->GetPageIndex(); }
    int Year(bool driver) { return (driver ? Form().DriverInterval() : Form().VehicleInterval()).Year; }
    int Glyph(const char* entry) { return Form().Entry(entry)->ImageIndex(); }
    // The header class is a parameter because findChild matches on type as well as name.
    template <class THeader> int Tab(const char* header) {
        return Form().findChild<THeader*>(header)->GetActivePage();
    }
};

// Taken from the clock, as the expected years move with the current date.
int ThisYear() {
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    return year;
}

TEST_F(ViewSettings, EmptyRegistryGivesTheDefaults) {
    Loaded();
    for (const char* panel : {"DriverViewOptionsPanel", "VehicleViewOptionsPanel", "RemTimesViewOptionsPanel",
                              "DriverShiftsViewOptionsPanel"}) {
        EXPECT_EQ(Named(panel).width(), 200) << panel;
        EXPECT_FALSE(Named(panel).isHidden()) << panel;
    }
    EXPECT_EQ(Level("_DriverActivitiesNotebook"), 0);
    EXPECT_EQ(Level("_VehicleActivitiesNotebook"), 0);
    // The break items act as one choice: of the five, just MenuVUsageBreak0 starts out checked,
    // and the other four are listed here as off.
    for (const char* off : {"MenuVUseOldestTop", "MenuDUseOldestTop", "MenuVUsageAvail", "MenuVUsageBreak15",
                            "MenuVUsageBreak30", "MenuVUsageBreak45", "MenuVUsageBreak60",
                            "MenuVUsePaintCoDrivers", "MenuVUseDrivers", "MenuDUseDrivers"})
        EXPECT_FALSE(Checked(off)) << off;
    for (const char* on : {"MenuVUseDriveTime", "MenuDUseFaults", "MenuVUsageBreak0", "MenuVUsePaintDrivers",
                           "MenuVUseActivities", "MenuDUseActivities", "MenuDUseInfringementDetails"})
        EXPECT_TRUE(Checked(on)) << on;
    EXPECT_EQ(Named("VehicleUseViewOptionsTopPanel").height(), 395);
    EXPECT_EQ(Named("DriverUseViewOptionsTopPanel").height(), 370);
    for (const char* panel : {"DriverLeftPanel", "VehicleLeftPanel", "CompanyLeftPanel"})
        EXPECT_EQ(Named(panel).width(), 185) << panel;
    // The same page that an out-of-range DriversPage falls back to in the next test.
    EXPECT_EQ(Tab<TXeltPageControlTabsHeader>("FDriverDetailsTabs"), 3);
}

TEST_F(ViewSettings, StoredValuesAreClampedAndSavedAsShown) {
    // One stored value, how to read its effect from the form, the reading expected, and what
    // saving must write. Expected and Saved differ where the reading is not the value itself: a
    // hidden panel shows glyph 29 but is stored as 0.
    struct TCase {
        const char* Value;
        int Stored;
        // Takes the fixture when called, so the control is looked up on the form open at that
        // time, not on one that Reopen has replaced.
        std::function<int(ViewSettings&)> Shown;
        int Expected;
        int Saved;
    };
    // These helpers return a function that keeps the name by value, because their own parameter is
    // gone by the time the case is read.
    const auto width = [](const char* panel) {
        return [panel](ViewSettings& t) { return t.Named(panel).width(); };
    };
    const auto height = [](const char* panel) {
        return [panel](ViewSettings& t) { return t.Named(panel).height(); };
    };
    const auto level = [](const char* notebook) {
        return [notebook](ViewSettings& t) { return t.Level(notebook); };
    };
    const auto tab = [](const char* header) {
        return [header](ViewSettings& t) { return t.Tab<TXeltPageControlTabsHeader>(header); };
    };
    const auto mainPage = level("_MainNotebook");
    const auto year = [](bool driver) {
        return [driver](ViewSettings& t) { return t.Year(driver); };
    };
    // The options toggle shows the panel's state in its glyph: 30 shown, 29 hidden.
    const auto optionsGlyph = [](const char* entry) {
        return [entry](ViewSettings& t) { return t.Glyph(entry); };
    };
    // Sizes and detail levels are pulled to the nearest limit: width 20 becomes 50, 400 becomes
    // 300, level 5 becomes 2. Pages and years fall back to a default instead: MainPage 7 becomes
    // 0, DriversPage 7 becomes 3, and the year 2004 becomes this year. The break colour is
    // compared through its shaded form, so its reading is 1 for a match, while the unshaded colour
    // is what gets saved. Cases sharing a value name must sit at one even and one odd index, or
    // the later write would hide the earlier one.
    const TCase cases[] = {
        {"DriversViewWidth", 20, width("DriverViewOptionsPanel"), 50, 50},
        {"DriversViewWidth", 400, width("DriverViewOptionsPanel"), 300, 300},
        {"VehiclesViewWidth", 250, width("VehicleViewOptionsPanel"), 250, 250},
        {"DriverUseViewOptionsHeight", 500, height("DriverUseViewOptionsTopPanel"), 370, 370},
        {"VehicleUseViewOptionsHeight", 10, height("VehicleUseViewOptionsTopPanel"), 50, 50},
        {"VehicleDetailsLevel", 5, level("_VehicleActivitiesNotebook"), 2, 2},
        {"VehicleDetailsLevel", -1, level("_VehicleActivitiesNotebook"), 0, 0},
        {"DriverDetailsLevel", 1, level("_DriverActivitiesNotebook"), 1, 1},
        {"ShowVUseDrivers", 2, [](ViewSettings& t) { return int(t.Checked("MenuVUsePaintCoDrivers")); }, 1,
         1},
        {"ShowDUseActivities", 1, [](ViewSettings& t) { return int(t.Checked("MenuDUseDrivers")); }, 1, 1},
        {"MainPage", 7, mainPage, 0, 0},
        {"MainPage", 3, mainPage, 3, 3},
        {"DriversPage", 7, tab("FDriverDetailsTabs"), 3, 3},
        {"DriversPage", 1, tab("FDriverDetailsTabs"), 1, 1},
        {"DriverWidth", 100, width("DriverLeftPanel"), 150, 150},
        {"VehicleWidth", 240, width("VehicleLeftPanel"), 240, 240},
        {"DriverIntervallYear", ThisYear() + 1, year(true), ThisYear(), ThisYear()},
        {"VehicleIntervallYear", 2004, year(false), ThisYear(), ThisYear()},
        {"DriversViewVisible", 0, optionsGlyph("FDrvViewEntry"), 29, 0},
        {"VehiclesViewVisible", 1, optionsGlyph("FVehViewEntry"), 30, 1},
        {"BreakColor", 0x00FF00, [](ViewSettings&) { return int(LightBreakColor == ShadeColor(TColor(0x00FF00))); },
         1, 0x00FF00},
        {"DriveColor", 0x112233, [](ViewSettings&) { return int(DriveColor); }, 0x112233, 0x112233},
    };
    // Two rounds, as some values appear twice; each round opens and saves once.
    for (std::size_t round = 0; round < 2; ++round) {
        // Round 0 takes indices 0, 2, 4 and so on, round 1 takes 1, 3, 5. DriversViewWidth 20 at
        // index 0 and 400 at index 1 thus never meet in one round.
        for (std::size_t i = round; i < std::size(cases); i += 2)
            RegWriteInteger(cases[i].Value, cases[i].Stored);
        // Reopened so that the controls take their state from the registry, not from the round
        // before.
        Reopen().LoadMainWindowSettings();
        // Read before saving, to tell a wrong load apart from a wrong save.
        for (std::size_t i = round; i < std::size(cases); i += 2)
            EXPECT_EQ(cases[i].Shown(*this), cases[i].Expected) << cases[i].Value << " " << cases[i].Stored;
        SaveMainWindowSettings();
        // No case saves -100, so a value missing from the registry fails here and cannot pass for
        // a saved one.
        for (std::size_t i = round; i < std::size(cases); i += 2)
            EXPECT_EQ(RegReadInteger(cases[i].Value, -100), cases[i].Saved)
                << cases[i].Value << " " << cases[i].Stored;
    }
}

TEST_F(ViewSettings, HiddenPanelsAndUncheckedOptionsComeBack) {
    RegWriteBool("DriversViewVisible", false);
    RegWriteBool("ShowDUseInfringements", false);
    RegWriteBool("ShowDUseInfringementDetails", true);
    RegWriteBool("ShowVUseFaults", false);
    // The letters count from A, so C is palette index 2. Both colour lists are checked because
    // they share the one stored colour.
    RegWriteInteger("DriverColorC", 0x123456);
    THobixMainForm_2934& form = Loaded();
    EXPECT_TRUE(Named("DriverViewOptionsPanel").isHidden());
    // The splitter goes with its panel; the vehicle side, whose visibility was not stored, keeps
    // its own.
    EXPECT_TRUE(Named("DriverActivitiesSplitter").isHidden());
    EXPECT_FALSE(Named("VehicleActivitiesSplitter").isHidden());
    // The details item is disabled while infringements are off, although its own stored value is
    // on.
    EXPECT_FALSE(test::MenuItem(form, "MenuDUseInfringementDetails")->isEnabled());
    EXPECT_FALSE(Checked("MenuVUseFaults"));
    for (const char* list : {"FVehicleDriverColors", "FDriverVehicleColors"})
        EXPECT_EQ(form.findChild<TXeltColorList*>(list)->PaletteColor(2), TColor(0x123456)) << list;
    SaveMainWindowSettings();
    // Each fallback passed to these reads is the opposite of the expected result, so a value that
    // was not saved fails the check.
    EXPECT_FALSE(RegReadBool("DriversViewVisible", true));
    EXPECT_TRUE(RegReadBool("VehiclesViewVisible", false));
    EXPECT_FALSE(RegReadBool("ShowVUseFaults", true));
    EXPECT_TRUE(RegReadBool("ShowVUseEvents", false));
    EXPECT_EQ(RegReadInteger("DriverColorC", 0), 0x123456);
    // This colour was not written by the test, so saving stores the default for it as well.
    EXPECT_EQ(RegReadInteger("DriverColorA", 0), 0x000080);
}

TEST_F(ViewSettings, PeriodsStayWithinTheirDaysAndAreSavedAsWholeDays) {
    // Dates count in days with the time as the fraction, so the cast leaves today's midnight.
    const int today = int(Date());
    // The driver period breaks three rules: a from-day of today moves to yesterday, the to-day ten
    // days back is then raised to that from-day, and the old year gives way to this one.
    RegWriteInteger("DriverIntervallType", 2);
    RegWriteInteger("DriverIntervallFromDate", today);
    RegWriteInteger("DriverIntervallToDate", today - 10);
    RegWriteInteger("DriverIntervallYear", 2004);
    // The vehicle period has an unknown kind, which reads as 0, a from-day before the first
    // allowed one, and a month date 40 days ahead, which is pulled back to today.
    RegWriteInteger("VehicleIntervallType", 9);
    RegWriteInteger("VehicleIntervallFromDate", 30000);
    RegWriteInteger("VehicleIntervallMonthYearDate", today + 40);
    THobixMainForm_2934& form = Loaded();
    const TIntervalChoice& driver = form.DriverInterval();
    EXPECT_EQ(driver.Kind, 2);
    EXPECT_EQ(driver.FromDate, today - 1) << "today or later reads as yesterday";
    EXPECT_EQ(driver.ToDate, today - 1) << "never before the from-day";
    EXPECT_EQ(driver.Year, ThisYear());
    const TIntervalChoice& vehicle = form.VehicleInterval();
    EXPECT_EQ(vehicle.Kind, 0);
    EXPECT_EQ(vehicle.FromDate, FirstIntervalDay);
    EXPECT_EQ(vehicle.MonthDate, today);
    // Noon three days ago: the half day must be dropped on saving.
    form.DriverInterval().ToDate = today - 3 + 0.5;
    SaveMainWindowSettings();
    EXPECT_EQ(RegReadInteger("DriverIntervallToDate", 0), today - 3);
    EXPECT_EQ(RegReadInteger("DriverIntervallType", 0), 2);
    // The corrected day is written back, so the stored 30000 is gone after one load and save.
    EXPECT_EQ(RegReadInteger("VehicleIntervallFromDate", 0), FirstIntervalDay);
}

} // namespace
} // namespace qelm
