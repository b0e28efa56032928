/*
 * Exercises the title bar's main menu in three layers: the pure region functions that shape the
 * bar and its drop-down, the numbered command dispatch, and the live pair of bar and form driven
 * by synthetic mouse and key events. The fixture hooks a recording closure onto ten menu events,
 * so a test can compare the names, order and number of what fired. Tests that need a visible
 * drop-down open it with MainButtonClick first. Opening lends the quick buttons to the form and
 * closing hands them back, which is why several tests look at a button's parent as well as at
 * visibility.
 */
#include "chrome/main_menu_shape.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_main_menu_form.h"
#include "controls/zeq_menu_button.h"
#include "tests/controls/render.h"
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::Click;
using test::SendMouse;

TEST(MainMenuShape, RoundedCornersOfBarAndDropDown) {
    const QRegion closed = MainMenuBarRegion(300, 24, false), open = MainMenuBarRegion(300, 24, true);
    // These three pixels cut the top left corner, and they are missing whether or not the menu is
    // open.
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}) {
        EXPECT_FALSE(closed.contains(p));
        EXPECT_FALSE(open.contains(p));
    }
    // The bottom left corner is rounded only while closed. Open, the bar runs on into the
    // drop-down below it, so the same three pixels must be filled or a notch would show at the
    // seam.
    for (QPoint p : {QPoint(0, 22), QPoint(0, 23), QPoint(1, 23)}) {
        EXPECT_FALSE(closed.contains(p));
        EXPECT_TRUE(open.contains(p));
    }
    // (2, 0) is the first pixel of the top row beyond the cut, and (299, 23) shows that the bottom
    // right corner stays square.
    EXPECT_TRUE(closed.contains(QPoint(2, 0)));
    EXPECT_TRUE(closed.contains(QPoint(299, 23)));

    const int w = 150, h = 274;
    const QRegion menu = MainMenuDropDownRegion(300, h, w, 24);
    // The pixels (150, 24), (151, 24) and (150, 25) fill the inner corner where the bar's lower
    // edge meets the menu's right side. (299, 23) is the last pixel of the bar, and (149, 271)
    // lies on the right edge just above the rounding.
    for (QPoint p : {QPoint(w, 24), QPoint(w + 1, 24), QPoint(w, 25), QPoint(299, 23), QPoint(w - 1, h - 3)})
        EXPECT_TRUE(menu.contains(p)) << p.x() << "," << p.y();
    // (152, 24) and (150, 26) are the first pixels past that filled inner corner. Each bottom
    // corner loses three pixels, and (299, 100) lies below the bar to the right of the menu, where
    // the window must not cover anything.
    for (QPoint p : {QPoint(w + 2, 24), QPoint(w, 26), QPoint(0, 0), QPoint(0, h - 1), QPoint(1, h - 1),
                     QPoint(0, h - 2), QPoint(w - 1, h - 1), QPoint(w - 1, h - 2), QPoint(w - 2, h - 1),
                     QPoint(299, 100)})
        EXPECT_FALSE(menu.contains(p)) << p.x() << "," << p.y();
}

struct MainMenuTest : testing::Test {
    void SetUp() override {
        // The width is set before the menu is built; the width test relies on these 900 pixels to
        // find the bar's right-aligned position.
        titleBar.resize(900, 30);
        menu = new TXeltMainMenu(&titleBar);
        std::pair<std::function<void()>*, const char*> events[] = {
            {&menu->OnImport, "import"},      {&menu->OnExport, "export"},
            {&menu->OnReports, "reports"},    {&menu->OnStatistics, "statistics"},
            {&menu->OnSynchronize, "sync"},   {&menu->OnSettings, "settings"},
            {&menu->OnUpdateCheck, "update"}, {&menu->OnTimeCalculator, "calculator"},
            {&menu->OnHelp, "help"},          {&menu->OnInfo, "info"}};
        // Each closure keeps its own copy of the name, since the table of events is gone once
        // SetUp returns.
        for (auto [event, name] : events)
            *event = [this, name = std::string(name)] { fired.push_back(name); };
        menu->ApplyLanguage();
    }
    // Relative to the widget itself, which is how the mouse helpers are given their positions.
    QPoint Centre(QWidget* w) { return {w->width() / 2, w->height() / 2}; }
    QWidget titleBar;
    TXeltMainMenu* menu = nullptr;
    std::vector<std::string> fired;
};

TEST_F(MainMenuTest, CommandsFireTheirEvents) {
    // Fourteen numbers yield ten names, so at least four numbers reach no recorded event.
    // Statistics comes last although it sits among the first entries of the drop-down's events:
    // the numbers do not follow the order of the table in SetUp.
    for (int command = 0; command <= 13; ++command)
        menu->MenuCommand(command);
    EXPECT_EQ(fired, (std::vector<std::string>{"import", "export", "reports", "sync", "settings", "update",
                                               "calculator", "help", "info", "statistics"}));
}

TEST_F(MainMenuTest, EntriesCloseTheDropDownAndReportTheirCommand) {
    menu->MainButtonClick();
    TXeltMainMenuForm& form = menu->DropDown();
    ASSERT_TRUE(form.isVisible());
    Click(form.MenuHelpButton, Centre(form.MenuHelpButton));
    EXPECT_FALSE(form.isVisible());
    // The bar keeps its own notion of being open, which has to agree with the form's visibility
    // after an entry was chosen.
    EXPECT_FALSE(menu->DropDownOpen());
    EXPECT_EQ(fired, std::vector<std::string>{"help"});
}

TEST_F(MainMenuTest, ToolsGroupSetsTheHeightAndIsRemembered) {
    TXeltMainMenuForm& form = menu->DropDown();
    EXPECT_TRUE(menu->ToolsOpen());
    menu->MainButtonClick();
    // The info entry is the lowest one, so its top at 252 plus its 22 pixels gives 274.
    EXPECT_EQ(form.height(), 274);
    EXPECT_EQ(form.height(), form.MenuInfoButton->y() + 22);
    // Folding the tools group takes 40 pixels off the open form at once, from 274 to 234.
    Click(form.MenuToolsButton, Centre(form.MenuToolsButton));
    EXPECT_EQ(form.height(), 234);
    // isVisibleTo asks about the button's state relative to the form, so the answer comes from the
    // folded group and not from whether the form itself is on screen.
    EXPECT_FALSE(form.MenuUpdateButton->isVisibleTo(&form));
    EXPECT_FALSE(menu->ToolsOpen());
    // Closing and opening again must not unfold the group.
    form.Close();
    menu->MainButtonClick();
    EXPECT_EQ(form.height(), 234);
    EXPECT_GE(form.MenuWidth(), 100);
    // The form is as wide as the whole bar, not just the menu column; the mask cuts away what lies
    // right of the column below the bar.
    EXPECT_EQ(form.width(), menu->width());
    const int w = form.MenuWidth();
    for (QPoint p : {QPoint(w, 24), QPoint(w + 1, 24), QPoint(w, 25)})
        EXPECT_TRUE(form.mask().contains(p));
    for (QPoint p : {QPoint(w + 2, 24), QPoint(w, 26)})
        EXPECT_FALSE(form.mask().contains(p));
    // Toggling the group is no command.
    EXPECT_TRUE(fired.empty());
}

TEST_F(MainMenuTest, WidthFollowsTheQuickButtonsThatFit) {
    EXPECT_EQ(menu->MinWidth(), menu->DropDown().MenuWidth() + 10);
    // With no room at all the bar still keeps its minimum width, and it stays flush with the right
    // end of the title bar.
    menu->SetAvailableWidth(0);
    EXPECT_EQ(menu->width(), menu->MinWidth());
    EXPECT_EQ(menu->x(), 900 - menu->width());
    // Five spare pixels are not enough for another button, so the width drops back to the right
    // edge of the reports button, or to the minimum if that is larger.
    const int third = menu->ReportsButton->x() + menu->ReportsButton->width();
    menu->SetAvailableWidth(third + 5);
    EXPECT_EQ(menu->width(), std::max(third, menu->MinWidth()));
    // Surplus room is not used either: the bar ends with its settings button.
    menu->SetAvailableWidth(5000);
    EXPECT_EQ(menu->width(), menu->SettingsButton->x() + menu->SettingsButton->width());
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(0, 22), QPoint(0, 23), QPoint(1, 23)})
        EXPECT_FALSE(menu->mask().contains(p));
}

TEST_F(MainMenuTest, QuickButtonInsideTheOpenDropDownFiresOnce) {
    menu->MainButtonClick();
    // While the drop-down is open the quick button is a child of the form, so a click on it
    // arrives there and has to close the form and run the command exactly once.
    EXPECT_EQ(menu->ExportButton->parentWidget(), &menu->DropDown());
    EXPECT_TRUE(menu->mask().contains(QPoint(0, 23)));
    Click(menu->ExportButton, Centre(menu->ExportButton));
    EXPECT_FALSE(menu->DropDown().isVisible());
    EXPECT_EQ(menu->ExportButton->parentWidget(), menu);
    EXPECT_EQ(fired, std::vector<std::string>{"export"});
    // Back in the bar, the same button works without any drop-down, adding a single further event.
    Click(menu->ExportButton, Centre(menu->ExportButton));
    EXPECT_EQ(fired, (std::vector<std::string>{"export", "export"}));
}

TEST_F(MainMenuTest, EscapeAltFreeAreaAndDeactivationCloseWithoutCommand) {
    TXeltMainMenuForm& form = menu->DropDown();
    const std::function<void()> closers[] = {
        [&] {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&form, &e);
        },
        [&] {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QApplication::sendEvent(&form, &e);
        },
        [&] {
            SendMouse(&form, QEvent::MouseButtonPress, {10, 200});
        },
        [&] {
            // Sent by hand, so the test does not depend on a window manager taking the focus away.
            QEvent e(QEvent::WindowDeactivate);
            QApplication::sendEvent(&form, &e);
        },
    };
    // Each round opens the menu anew, which also proves that the previous way of closing left it
    // in a state that can be opened.
    for (const auto& close : closers) {
        menu->MainButtonClick();
        ASSERT_TRUE(form.isVisible());
        close();
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(menu->DropDownOpen());
        EXPECT_EQ(menu->ImportButton->parentWidget(), menu);
    }
    EXPECT_TRUE(fired.empty());
}

TEST_F(MainMenuTest, CaptionsLoseTheirAccessKeys) {
    TXeltMainMenuForm& form = menu->DropDown();
    EXPECT_EQ(form.MenuSettingsButton->Caption(), "Settings");
    EXPECT_EQ(form.MenuHelpButton->Caption(), "Help");
    EXPECT_EQ(form.MenuInfoButton->Caption(), "Info");
    EXPECT_EQ(menu->MainButton->Caption(), "Main menu");
    EXPECT_EQ(menu->SettingsButton->Caption(), "Settings");
}

// The grab of the pop-up can swallow an entry's leave: moves reach the next entry or the free area
// without one, and a close leaves none. Only the entry under the pointer stays lit.
TEST_F(MainMenuTest, OnlyTheEntryUnderThePointerStaysLit) {
    TXeltMainMenuForm& form = menu->DropDown();
    // Looks at the form's direct children only. The quick buttons are among them while the
    // drop-down is open, so they are covered too.
    const auto lit = [&] {
        std::vector<TZeqMenuButton*> hovered;
        for (QObject* child : form.children())
            if (auto* button = dynamic_cast<TZeqMenuButton*>(child); button && button->Hovered())
                hovered.push_back(button);
        return hovered;
    };
    // Sends a bare move with no button held and no leave for the widget before it, which is the
    // situation described above.
    const auto move = [](QWidget* widget, QPoint at) {
        SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton);
    };
    menu->MainButtonClick();
    move(form.MenuImportButton, Centre(form.MenuImportButton));
    EXPECT_EQ(lit(), std::vector<TZeqMenuButton*>{form.MenuImportButton});
    move(form.MenuExportButton, Centre(form.MenuExportButton));
    EXPECT_EQ(lit(), std::vector<TZeqMenuButton*>{form.MenuExportButton});
    move(menu->ReportsButton, Centre(menu->ReportsButton));
    EXPECT_EQ(lit(), std::vector<TZeqMenuButton*>{menu->ReportsButton}) << "a quick button in the drop-down";
    move(&form, {form.width() - 5, form.height() - 5});
    EXPECT_TRUE(lit().empty()) << "off the entries";

    // Leaves an entry lit at the moment of closing, so that a stale highlight would show on
    // reopening.
    move(form.MenuHelpButton, Centre(form.MenuHelpButton));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form, &escape);
    menu->MainButtonClick();
    EXPECT_TRUE(lit().empty()) << "lit from the last time the drop-down showed";
    EXPECT_FALSE(menu->ReportsButton->Hovered());
}

} // namespace
} // namespace qelm
