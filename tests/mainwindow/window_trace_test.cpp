/*
 * Checks that the window trace writes a window and its visible controls to a file, in screen
 * coordinates, and writes them again when a control shows or moves. The fixture names the file in
 * QELM_TEST_TRACE; the test changes widgets and polls through WaitFor, which runs Qt's events and
 * rereads the file until the expected line turns up.
 */
#include "mainwindow/test_trace.h"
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
        qputenv("QELM_TEST_TRACE", QByteArray::fromStdString(FFile.string()));
        // The static runs the installation once per process, however many tests use the fixture;
        // the variable is set anew for each.
        static const bool installed = (InstallWindowTrace(), true);
        (void)installed;
    }
    void TearDown() override { qunsetenv("QELM_TEST_TRACE"); }

    std::vector<std::string> Lines() const {
        std::ifstream in(FFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The trace lines after `after`, once one of them is the line; empty after two seconds.
    std::vector<std::string> WaitFor(const std::string& line, std::size_t after) const {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            QApplication::processEvents();
            std::vector<std::string> lines = Lines();
            // The size check keeps begin() + after inside the list when nothing new has been
            // written.
            if (lines.size() > after &&
                std::find(lines.begin() + long(after), lines.end(), line) != lines.end())
                return {lines.begin() + long(after), lines.end()};
        }
        return {};
    }

    test::TTempDir FDir;
    std::filesystem::path FFile = FDir / "trace";
};

TEST_F(WindowTrace, ControlsThatShowOrMoveTraceTheirWindowAgain) {
    QWidget window;
    window.setObjectName("TWindow");
    window.setGeometry(100, 100, 300, 200);
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 300, 200);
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
    // Label lies at 10, 60 in a window at 100, 100, which gives 110 160; its accessible name ends
    // the line.
    EXPECT_EQ(shown[1], "control Label 110 160 120 16 Process completed.");
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& line) { return line.starts_with("control Button"); }),
              0)
        << "a control on a hidden page is not there to click";

    // Counted before the change, so that WaitFor does not accept a line written earlier.
    std::size_t mark = Lines().size();
    page->show();
    EXPECT_FALSE(WaitFor("control Button 110 120 50 25", mark).empty()) << "the page showed";
    mark = Lines().size();
    // The x of 10 becomes 40, so the traced 110 becomes 140.
    button->move(40, 20);
    EXPECT_FALSE(WaitFor("control Button 140 120 50 25", mark).empty()) << "the control moved";
}

} // namespace
} // namespace qelm
