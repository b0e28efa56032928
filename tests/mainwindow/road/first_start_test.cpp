#include "tests/support/temp_dir.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qelm {
namespace {

// The real program offscreen, with its runtime, configuration and home folders in a fresh folder.
class FirstStart : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(FRoot / "home");
        std::filesystem::create_directories(FRoot / "run");
        chmod((FRoot / "run").c_str(), 0700);
        FEnvironment = QProcessEnvironment::systemEnvironment();
        FEnvironment.insert("QT_QPA_PLATFORM", "offscreen");
        FEnvironment.insert("XDG_RUNTIME_DIR", Path("run"));
        FEnvironment.insert("XDG_CONFIG_HOME", Path("config"));
        FEnvironment.insert("XDG_CONFIG_DIRS", Path("etc"));
        FEnvironment.insert("XDG_DATA_HOME", Path("data"));
        FEnvironment.insert("HOME", Path("home"));
        FEnvironment.insert("QELM_TEST_TRACE", Path("trace"));
    }
    void TearDown() override {
        for (auto& process : FRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    QString Path(const char* name) const { return QString::fromStdString((FRoot / name).string()); }
    QProcess& Start(const QStringList& arguments) {
        FRunning.push_back(std::make_unique<QProcess>());
        QProcess& process = *FRunning.back();
        process.setProcessEnvironment(FEnvironment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QELM_PROGRAM, arguments);
        EXPECT_TRUE(process.waitForStarted(5000));
        return process;
    }
    std::vector<std::string> Trace() const {
        std::ifstream file(FRoot / "trace");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
    bool WaitForTrace(const std::string& line) const {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000) {
            const auto lines = Trace();
            if (std::find(lines.begin(), lines.end(), line) != lines.end())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    test::TTempDir FRoot;
    QProcessEnvironment FEnvironment;
    std::vector<std::unique_ptr<QProcess>> FRunning;
};

TEST_F(FirstStart, LoadsBranchesRunsTheWizardThenTheMasterListsAndEndsOnUninstall) {
    QProcess& first = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists")) << "the main loop did not run its loading tasks";
    std::vector<std::string> tasks;
    for (const std::string& line : Trace())
        if (line == "reload branches" || line == "wizard" || line == "reload master lists")
            tasks.push_back(line);
    EXPECT_EQ(tasks, (std::vector<std::string>{"reload branches", "wizard", "reload master lists"}));
    const auto lines = Trace();
    EXPECT_LT(std::find(lines.begin(), lines.end(), "built") - lines.begin(),
              std::find(lines.begin(), lines.end(), "ready") - lines.begin());

    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(first.waitForFinished(10000)) << "the running program did not end";
}

} // namespace
} // namespace qelm
