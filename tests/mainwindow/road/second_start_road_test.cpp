// The real program on a screen of its own: a second start with a card file hands the file over to
// the running program, which imports it two seconds later; a second start brings the program
// forward without hiding the window that has the keys.
#include "platform/rtl/date_time.h"
#include "tests/mainwindow/road/window_road_session.h"
#include "tests/support/samples.h"

#include <QRegularExpression>
#include <fstream>
#include <vector>

namespace qelm {
namespace {

namespace fs = std::filesystem;

constexpr const char* CardSample = "g1_card_RU.ddd";
using test::MainWindow;
constexpr const char* Options = "TOptionenForm";
constexpr const char* ImportWindow = "TImportForm";

std::string XWinInfo(const QProcessEnvironment& environment, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start("xwininfo", arguments);
    process.waitForFinished(5000);
    return process.readAllStandardOutput().toStdString();
}

class SecondStartRoad : public test::TWindowRoadSession {
protected:
    // The program with its options open, which have the keys.
    QProcess& StartWithOptionsOpen() {
        WriteQuietSettings();
        QProcess& program = StartProgram();
        const std::size_t mark = Mark();
        EXPECT_TRUE(ClickControl(MainWindow, "SettingsButton", 0)) << TraceWithoutControls();
        EXPECT_TRUE(Exposed(Options, mark)) << "the options did not open:\n" << TraceWithoutControls();
        EXPECT_TRUE(Active(Options, mark)) << "the options never got the keys";
        return program;
    }
    // A second start, which hands its arguments over and ends at once; its show has been handled.
    void StartSecond(const QStringList& arguments) {
        const std::size_t mark = Mark();
        QProcess& second = Start(arguments);
        ASSERT_TRUE(second.waitForFinished(5000)) << "the second start did not end";
        EXPECT_EQ(second.exitCode(), 0);
        ASSERT_TRUE(test::TracedLine(TracePath(), "show", mark)) << TraceWithoutControls();
        // The raise reaches the screen once the program's loop is idle again.
        QThread::msleep(500);
    }
    // The windows, topmost first, as the screen stacks them: without a window manager the program's
    // windows are the root's own children, known here by the rectangles they traced last.
    std::vector<std::string> Stacking(const std::vector<std::string>& windows) const {
        // "0x400010 "Qelm 3": ("Qelm3" "Qelm3")  892x590+194+217  +194+217"
        static const QRegularExpression child(R"(^\s*(0x[0-9a-f]+) .* (\d+)x(\d+)\+(-?\d+)\+(-?\d+) +\S+$)");
        std::vector<std::string> stacked;
        const std::string tree = XWinInfo(FEnvironment, {"-root", "-children"});
        for (const QString& line : QString::fromStdString(tree).split('\n')) {
            const QRegularExpressionMatch match = child.match(line);
            if (!match.hasMatch() || !Viewable(match.captured(1)))
                continue;
            const auto at = [&](int field) { return match.captured(field).toInt(); };
            for (const std::string& window : windows) {
                const auto rect = test::TracedWindow(TracePath(), window, 0, 0);
                if (rect && rect->Width == at(2) && rect->Height == at(3) && rect->X == at(4) &&
                    rect->Y == at(5))
                    stacked.push_back(window);
            }
        }
        return stacked;
    }
    bool Viewable(const QString& id) const {
        return XWinInfo(FEnvironment, {"-id", id}).find("Map State: IsViewable") != std::string::npos;
    }
};

TEST_F(SecondStartRoad, ACardFileGoesToTheRunningProgramAndIntoTheArchive) {
    const auto card = test::ReadSample(CardSample);
    if (!card)
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    const fs::path download = FRoot / "downloads" / CardSample;
    fs::create_directories(download.parent_path());
    std::ofstream(download, std::ios::binary)
        .write(reinterpret_cast<const char*>(card->data()), std::streamsize(card->size()));
    WriteSettings();
    QProcess& first = StartProgram();

    QProcess& second = Start({QString::fromStdString(download.string())});
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(second.waitForFinished(5000)) << "the second start did not end";
    EXPECT_LT(clock.elapsed(), 3000) << "the second start waited";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(WaitForTrace("queued " + download.string() + " due-in 2000")) << TraceWithoutControls();
    EXPECT_TRUE(test::WaitForFile(Archive() / "C_Files" / CardSample, 5)) << TraceWithoutControls();
    EXPECT_EQ(first.state(), QProcess::Running);

    StopProgram(first);
}

TEST_F(SecondStartRoad, BringsTheOptionsForwardWithTheMainWindow) {
    QProcess& program = StartWithOptionsOpen();
    ASSERT_EQ(Stacking({MainWindow, Options}), (std::vector<std::string>{Options, MainWindow}));

    StartSecond({});
    EXPECT_EQ(Stacking({MainWindow, Options}), (std::vector<std::string>{Options, MainWindow}))
        << "the main window hides the options";
    EXPECT_TRUE(KeyCloses("Escape", Options)) << "the options lost the keys";

    StopProgram(program);
}

TEST_F(SecondStartRoad, AFileImportsOverTheOptionsWhichComeBackOnTop) {
    QProcess& program = StartWithOptionsOpen();
    const fs::path download = FRoot / "downloads" / "CARD_0001.DDD";
    fs::create_directories(download.parent_path());
    const std::vector<std::uint8_t> card = test::CardFileFrom(static_cast<int>(Date()) - 20);
    std::ofstream(download, std::ios::binary)
        .write(reinterpret_cast<const char*>(card.data()), std::streamsize(card.size()));

    const std::size_t mark = Mark();
    StartSecond({QString::fromStdString(download.string())});
    ASSERT_TRUE(Active(ImportWindow, mark)) << "no import window:\n" << TraceWithoutControls();
    QThread::msleep(500);
    EXPECT_EQ(Stacking({MainWindow, Options, ImportWindow}),
              (std::vector<std::string>{ImportWindow, Options, MainWindow}));

    ASSERT_TRUE(KeyCloses("Escape", ImportWindow)) << TraceWithoutControls();
    QThread::msleep(500);
    EXPECT_EQ(Stacking({MainWindow, Options}), (std::vector<std::string>{Options, MainWindow}))
        << "the options stay hidden after the import";
    EXPECT_TRUE(KeyCloses("Escape", Options)) << "the options lost the keys";

    StopProgram(program);
}

} // namespace
} // namespace qelm
