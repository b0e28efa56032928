// The real program on a screen of its own: the driver's activity views shown while the options
// change what they draw. OK there resets the views and drops the cached day model, and the screen
// paints in between; the program must live on and show the views again.
#include "dialogs/settings_list.h"
#include "platform/registry/registry.h"
#include "platform/rtl/date_time.h"
#include "tests/mainwindow/road/road_session.h"

#include <optional>

namespace qelm {
namespace {

constexpr const char* MainWindow = "THobixMainForm_2934";
constexpr const char* Options = "TOptionenForm";
// The view page's row in the options' page list (its sixth entry).
constexpr int ViewPageRow = 5;

class ViewOptionsRoad : public test::TRoadSession {
protected:
    // A driver with card days of the last weeks, shown on the activity tab at the level.
    QProcess& StartOnDriverLevel(const std::string& levelEntry) {
        WriteArchiveFile("C_Files/CARD_0001.DDD", test::CardFileFrom(static_cast<int>(Date()) - 20));
        WriteSettings([](TZeqAppSettings& settings) {
            settings.CShowReminder = settings.MShowReminder = settings.LShowReminder = false;
        });
        QProcess& program = StartProgram();
        const auto list = test::TracedControl(TracePath(), MainWindow, "FActiveDriverListView");
        EXPECT_TRUE(list) << "no driver list";
        if (list) {
            EXPECT_TRUE(ClickTaken(MainWindow, list->X + 40, list->Y + 23 + 8)) << "the list took no click";
        }
        EXPECT_TRUE(ClickControl(MainWindow, "FDriverDetailsTabs.1", 0)) << TraceWithoutControls();
        EXPECT_TRUE(ClickControl(MainWindow, levelEntry, 0)) << TraceWithoutControls();
        return program;
    }
    // Options through the main menu, on the view page; the trace mark before they opened.
    std::size_t OpenViewOptions() {
        const std::size_t mark = Mark();
        EXPECT_TRUE(ClickControl(MainWindow, "SettingsButton", 0)) << TraceWithoutControls();
        const auto pages = test::TracedControl(TracePath(), Options, "FSettingsList", mark);
        EXPECT_TRUE(pages) << "the options did not open:\n" << TraceWithoutControls();
        EXPECT_TRUE(Active(Options, mark)) << "the options never got the keys";
        if (pages) {
            EXPECT_TRUE(
                ClickTaken(Options, pages->X + 40, pages->Y + ViewPageRow * TSettingsList::ItemHeight + 12));
        }
        return mark;
    }
    // The next entry of the control, by its keys.
    void NextEntry(const std::string& control, std::size_t mark) {
        const auto box = test::TracedControl(TracePath(), Options, control, mark);
        ASSERT_TRUE(box) << control << " not shown:\n" << TraceWithoutControls();
        // The click drops the box's list down, which takes the click's release and folds again
        // with Escape; Down then steps on.
        const auto list = ClickedWindow(box->X + box->Width / 2, box->Y + box->Height / 2);
        ASSERT_TRUE(list) << control << " took no click:\n" << TraceWithoutControls();
        ASSERT_TRUE(Focused(Options, control)) << control << " never got the focus";
        if (*list != Options) {
            const std::size_t folding = Mark();
            FScreen->Key("Escape");
            ASSERT_TRUE(Closed(*list, folding)) << "the list of " << control << " did not fold";
        }
        FScreen->Key("Down");
    }
    // OK, then a few seconds of painting; the program must still run with the window traced anew.
    void ConfirmAndExpectAlive(QProcess& program, std::size_t mark) {
        const std::size_t beforeOk = Mark();
        ASSERT_TRUE(ClickControl(Options, "OKKnopf", mark)) << TraceWithoutControls();
        program.waitForFinished(4000);
        ASSERT_EQ(program.state(), QProcess::Running)
            << "the program ended after OK, exit " << program.exitCode() << ":\n"
            << TraceWithoutControls();
        EXPECT_TRUE(test::TracedWindow(TracePath(), MainWindow, beforeOk, 5)) << TraceWithoutControls();
    }
    // The settings the program stored.
    TZeqAppSettings StoredSettings() const {
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        TZeqAppSettings settings;
        SetRegistryFolder(TRegScope::CurrentUser, "");
        return settings;
    }
    // The width of the main window's Settings button, which follows its caption's language.
    std::optional<int> SettingsButtonWidth(std::size_t after) const {
        const auto button = test::TracedControl(TracePath(), MainWindow, "SettingsButton", after);
        return button ? std::optional(button->Width) : std::nullopt;
    }
};

TEST_F(ViewOptionsRoad, AnotherDateFormatWithTheUseListShownKeepsTheProgramRunning) {
    QProcess& program = StartOnDriverLevel("FDrvMediumEntry");
    const std::size_t mark = OpenViewOptions();
    NextEntry("DateFormatComboBox", mark);
    ConfirmAndExpectAlive(program, mark);
    EXPECT_EQ(StoredSettings().DateFormat, 1) << "the next date format was not chosen";
    StopProgram(program);
}

TEST_F(ViewOptionsRoad, AnotherLanguageWithTheLogListShownKeepsTheProgramRunning) {
    QProcess& program = StartOnDriverLevel("FDrvHighEntry");
    const std::size_t mark = OpenViewOptions();
    const auto englishWidth = SettingsButtonWidth(0);
    NextEntry("LangComboBox", mark);
    const std::size_t beforeOk = Mark();
    ConfirmAndExpectAlive(program, mark);
    EXPECT_NE(SettingsButtonWidth(beforeOk), englishWidth) << "the window was not recaptioned";
    StopProgram(program);
}

} // namespace
} // namespace qelm
