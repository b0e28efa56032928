// The desktop's opener is a stand-in xdg-open on PATH that notes its argument and exits as told.
#include "controls/zeq_label.h"
#include "platform/shell/desktop_opener.h"
#include "platform/shell/shell_open.h"
#include "startup/languages.h"
#include "tests/support/temp_dir.h"
#include "ui/opener_failures.h"
#include "ui/xelt_message.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class OpenerFailures : public ::testing::Test {
protected:
    void SetUp() override {
        FPath = std::getenv("PATH");
        setenv("PATH", (FDir.Path().string() + ":" + FPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", FPath.c_str(), 1); }
    void Opener(int exitCode) {
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete before it can be started. printf adds no line break, which lets the noted
        // argument be compared as it is.
        std::ofstream(FDir / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (FDir / "opened").string()
                                         << "'\nexit " << exitCode << "\n";
        fs::permissions(FDir / "xdg-open", fs::perms::owner_all);
    }
    // The box `open` led to within five seconds; empty when none showed.
    static std::string BoxAfter(const std::function<bool()>& open) {
        std::string shown;
        // The opener may fail some time after open() has returned. The timer looks for a box every
        // 10 ms and also fires in the box's own event loop, while the waiting loop below is held
        // up.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (MsgBox.Form) {
                shown = MsgBox.Form->Labels[0]->Caption();
                MsgBox.CloseCurrent();
            }
        });
        poll.start(10);
        EXPECT_TRUE(open());
        QElapsedTimer waited;
        waited.start();
        while (shown.empty() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return shown;
    }
    std::string Opened() const {
        // A file that does not exist reads as empty, which tells that the script has not noted
        // anything yet.
        std::ifstream in(FDir / "opened");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::TTempDir FDir;
    std::string FPath;
};

TEST_F(OpenerFailures, AFailedOpenerShowsWhatWasMissing) {
    const auto opener = TellOpenerFailures();
    const fs::path folder = FDir / "data folder";
    fs::create_directories(folder);
    // Mail has a text of its own, and its target gains the mailto: prefix. The blank in the
    // folder's name shows that a path reaches the opener as one argument.
    struct TCase {
        std::function<bool()> Open;
        std::string Target;
        int Text;
    } cases[] = {
        {[] { return OpenLink("https://www.qelm.example/"); }, "https://www.qelm.example/", 1025},
        {[] { return OpenMailAddress("office@qelm.example"); }, "mailto:office@qelm.example", 1406},
        {[&] { return OpenFolder(folder.string()); }, folder.string(), 1025},
    };
    for (const TCase& c : cases) {
        Opener(3);
        EXPECT_EQ(BoxAfter(c.Open), LangText(c.Text)) << c.Target;
        EXPECT_EQ(Opened(), c.Target);
    }
}

TEST_F(OpenerFailures, AnOpenerThatWorksShowsNothing) {
    Opener(0);
    bool shown = false;
    // The callback takes the place of the message box here, so a report of either kind sets the
    // flag.
    TDesktopOpener quiet([&](bool) { shown = true; });
    EXPECT_TRUE(OpenLink("https://www.qelm.example/"));
    QElapsedTimer waited;
    waited.start();
    while (Opened().empty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The script notes its argument before it exits, so a report could still follow. These rounds
    // give it time to arrive.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(Opened(), "https://www.qelm.example/");
    EXPECT_FALSE(shown);
}

} // namespace
} // namespace qelm
