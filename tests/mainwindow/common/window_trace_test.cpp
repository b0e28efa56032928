/*
 * Shows, moves, disables and hides Qt widgets and checks the lines that the window trace writes
 * about them to a file. The fixture names a new file in QELM_TEST_TRACE for each test, and WaitFor
 * runs the event loop and rereads that file until an expected line turns up. Tests note the number
 * of lines before an action and pass it to WaitFor, so that an earlier line cannot satisfy the
 * wait. Lines for windows and controls carry a name and a rectangle of left, top, width and height
 * in screen coordinates.
 */
#include "chrome/entry_s.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/common/test_trace.h"
#include "platform/ui/traced_parts.h"
#include "tests/support/temp_dir.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

class WindowTrace : public testing::Test {
protected:
    void SetUp() override {
        // The variable is set for every test, although the trace is installed once, because each
        // fixture has its own file.
        qputenv("QELM_TEST_TRACE", QByteArray::fromStdString(FFile.string()));
        // A static local is initialised once in a process, so later tests do not install the trace
        // again. The comma operator only supplies a value to initialise it with.
        static const bool installed = (InstallWindowTrace(), true);
        (void)installed;
    }
    // The file goes away with the fixture's folder, so nothing may be traced to it afterwards.
    void TearDown() override { qunsetenv("QELM_TEST_TRACE"); }

    std::vector<std::string> Lines() const {
        // A file that does not exist yet gives an empty list rather than an error, so a wait may
        // begin before the first line is written.
        std::ifstream in(FFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The trace lines after `after`, once one of them is the line (or, with `prefix`, starts with
    // it); empty after two seconds.
    std::vector<std::string> WaitFor(const std::string& line, std::size_t after, bool prefix = false) const {
        QElapsedTimer clock;
        clock.start();
        const auto matches = [&](const std::string& traced) {
            return prefix ? traced.starts_with(line) : traced == line;
        };
        while (clock.elapsed() < 2000) {
            // The widgets show, move and paint through events, so without this call the wait would
            // block the very work it is waiting for.
            QApplication::processEvents();
            std::vector<std::string> lines = Lines();
            // The size is checked first so that begin() + after stays inside the list: with 5
            // lines and a mark of 5 nothing is new, and the loop goes on. The result starts at the
            // mark, not at the matching line.
            if (lines.size() > after && std::any_of(lines.begin() + long(after), lines.end(), matches))
                return {lines.begin() + long(after), lines.end()};
        }
        return {};
    }

    // The geometry is relative to the parent, which also owns the child and deletes it.
    static QWidget* Child(QWidget* parent, const char* name, const QRect& geometry) {
        auto* child = new QWidget(parent);
        child->setObjectName(name);
        child->setGeometry(geometry);
        return child;
    }

    test::TTempDir FDir;
    // Initialised from FDir, which therefore has to be declared before it.
    std::filesystem::path FFile = FDir / "trace";
};

TEST_F(WindowTrace, ControlsThatShowOrMoveTraceTheirWindowAgain) {
    QWidget window;
    window.setObjectName("TWindow");
    window.setGeometry(100, 100, 300, 200);
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 300, 200);
    // Hidden explicitly, so that showing the window later leaves the page and its button out.
    page->hide();
    auto* button = new QWidget(page);
    button->setObjectName("Button");
    button->setGeometry(10, 20, 50, 25);
    auto* label = new QWidget(&window);
    label->setObjectName("Label");
    label->setAccessibleName("Process completed.");
    label->setGeometry(10, 60, 120, 16);
    window.show();

    const std::vector<std::string> shown = WaitFor("window TWindow 100 100 300 200", 0);
    ASSERT_FALSE(shown.empty());
    // The label lies at 10, 60 in a window at 100, 100, which makes 110, 160 on the screen. Its
    // accessible name follows the rectangle as text.
    EXPECT_EQ(shown[1], "control Label 110 160 120 16 Process completed.");
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& line) { return line.starts_with("control Button"); }),
              0)
        << "a control on a hidden page is not there to click";

    std::size_t mark = Lines().size();
    page->show();
    EXPECT_FALSE(WaitFor("control Button 110 120 50 25", mark).empty()) << "the page showed";
    mark = Lines().size();
    // Only the button moves, yet its new place is traced: 100 + 40 gives 140, and the top stays at
    // 120.
    button->move(40, 20);
    EXPECT_FALSE(WaitFor("control Button 140 120 50 25", mark).empty()) << "the control moved";
}

// Its window's trace cannot say that a control went: a hide line does, but not for a closing window.
TEST_F(WindowTrace, ControlsThatHideWhileTheirWindowStaysSaySo) {
    QWidget window;
    window.setObjectName("THideWindow");
    window.setGeometry(100, 100, 300, 200);
    QWidget* panel = Child(&window, "Panel", {0, 0, 100, 100});
    // The page has no name of its own, so the line expected when it hides is that of the named
    // button on it.
    QWidget* page = Child(&window, "", {100, 0, 200, 200});
    Child(page, "Button", {10, 20, 50, 25});
    window.show();
    ASSERT_FALSE(WaitFor("window THideWindow", 0, true).empty());

    std::size_t mark = Lines().size();
    panel->hide();
    EXPECT_FALSE(WaitFor("hide THideWindow Panel", mark).empty());
    mark = Lines().size();
    page->hide();
    EXPECT_FALSE(WaitFor("hide THideWindow Button", mark).empty()) << "hidden with its page";
    // The button has to be visible again before the window closes, or it would have nothing left
    // to hide. As no line is expected, the wait below runs its full two seconds.
    page->show();
    mark = Lines().size();
    window.hide();
    EXPECT_TRUE(WaitFor("hide", mark, true).empty()) << "the window closed, its controls did not hide";
}

// What a test awaits before it clicks: a control's or the whole window's disabled state follows
// the window's block whenever it changes, and a window that hides says so.
TEST_F(WindowTrace, DisabledControlsAndClosedWindowsSaySo) {
    QWidget window;
    window.setObjectName("TStateWindow");
    window.setGeometry(100, 100, 300, 200);
    QWidget* button = Child(&window, "Button", {10, 20, 50, 25});
    window.show();
    ASSERT_FALSE(WaitFor("window TStateWindow", 0, true).empty());

    std::size_t mark = Lines().size();
    button->setEnabled(false);
    EXPECT_FALSE(WaitFor("disabled TStateWindow Button", mark).empty());
    mark = Lines().size();
    button->setEnabled(true);
    // No line says that a control is enabled. It shows in a new window block that has no disabled
    // line for the button.
    const std::vector<std::string> enabled = WaitFor("window TStateWindow", mark, true);
    EXPECT_EQ(std::count(enabled.begin(), enabled.end(), "disabled TStateWindow Button"), 0);
    mark = Lines().size();
    window.setEnabled(false);
    // The line for the whole window ends after its name. The exact match keeps it apart from a
    // line that names a control.
    EXPECT_FALSE(WaitFor("disabled TStateWindow", mark).empty()) << "a modal window over it";
    mark = Lines().size();
    window.hide();
    EXPECT_FALSE(WaitFor("closed TStateWindow", mark).empty());
}

// A part that shows a text, such as a list's row, has it after its rectangle.
TEST_F(WindowTrace, PartsWithATextTraceItAfterTheirRectangle) {
    class TRows : public QWidget, public TTracedParts {
    public:
        using QWidget::QWidget;
        std::vector<TTracedPart> TracedParts() const override {
            // The four numbers are left, top, right and bottom: 2, 3, 52, 20 is traced as 50 wide
            // and 17 high, at 102, 103 on the screen. The second part has no text, so its line
            // ends with the height.
            return {{"Rows.0", {2, 3, 52, 20}, "CARD.DDD | Not valid"}, {"Rows.1", {2, 20, 52, 37}}};
        }
    };
    TRows window;
    window.setObjectName("TRowsWindow");
    window.setGeometry(100, 100, 300, 200);
    window.show();
    const std::vector<std::string> shown = WaitFor("window TRowsWindow 100 100 300 200", 0);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[1], "control Rows.0 102 103 50 17 CARD.DDD | Not valid");
    EXPECT_EQ(shown[2], "control Rows.1 102 120 50 17");
}

TEST_F(WindowTrace, ToolBarEntriesTabsAndMenuItemsTraceAsControlsOnceLaidOut) {
    QWidget window;
    window.setObjectName("TPartsWindow");
    window.setGeometry(100, 100, 400, 200);
    auto* bar = new TToolBarS(&window);
    bar->setObjectName("FBar");
    bar->setGeometry(0, 50, 400, 22);
    // Takes up room in front of the named entry, whose left edge is then above 0. A trace that
    // left out this offset would not match.
    TEntryS unnamed("First");
    TEntryS entry("Print");
    entry.Name = "FPrintEntry";
    bar->AddEntry(&unnamed);
    bar->AddEntry(&entry);
    auto* tabs = new TXeltPageControlTabsHeader(&window);
    tabs->setObjectName("FTabs");
    tabs->setGeometry(0, 0, 400, 24);
    tabs->AddTab("Employees");
    tabs->AddTab("Vehicles");
    window.show();

    // The entries are as wide as they were painted: the trace follows the first paint.
    const std::vector<std::string> shown = WaitFor("control FTabs.1", 0, true);
    ASSERT_FALSE(shown.empty());
    // The expected place is taken from the bar, since the widths depend on the painting. The top
    // is 100 + 50 from the window and the bar, and the height is the bar's 22.
    const int left = bar->GetEntryLeft(&entry);
    ASSERT_GT(left, 0);
    const std::string expected =
        "control FPrintEntry " + std::to_string(100 + left) + " 150 " + std::to_string(entry.Width) + " 22";
    EXPECT_FALSE(WaitFor(expected, 0).empty()) << "the entry at its painted place";
    EXPECT_FALSE(WaitFor("control FTabs.0 116 100", 0, true).empty()) << "tabs from x = 16";

    TXPExActionMenu menu;
    menu.setObjectName("FPopup");
    auto* item = menu.addAction("Staff list");
    item->setObjectName("FStaffItem");
    const std::size_t mark = Lines().size();
    // popup returns at once, unlike exec, so the test can go on to wait for the lines.
    menu.popup(QPoint(200, 300));
    const std::vector<std::string> popped = WaitFor("control FStaffItem", mark, true);
    ASSERT_FALSE(popped.empty());
    // Read after the item was traced, when the menu is laid out. The rectangle is relative to the
    // menu, so the menu's own position is added to it.
    const QRect rect = menu.actionGeometry(item);
    EXPECT_FALSE(WaitFor("control FStaffItem " + std::to_string(menu.x() + rect.x()) + " " +
                             std::to_string(menu.y() + rect.y()) + " " + std::to_string(rect.width()) + " " +
                             std::to_string(rect.height()),
                         mark)
                     .empty());
    menu.close();
}

} // namespace
} // namespace qelm
