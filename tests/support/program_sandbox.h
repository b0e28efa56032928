#pragma once
// Runs the real program offscreen with its runtime, configuration and home folders in a fresh
// folder, so that no start touches the user's own settings or a running instance of the user.
// The test target defines QELM_PROGRAM, the program file.

#include "platform/registry/registry.h"
#include "tests/support/temp_dir.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace qelm::test {

class TProgramSandbox : public testing::Test {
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
        FEnvironment.insert("XDG_CACHE_HOME", Path("cache"));
        // The program's private temporary folder, so that programs of tests side by side never
        // share one.
        std::filesystem::create_directories(FRoot / "tmp");
        FEnvironment.insert("TMPDIR", Path("tmp"));
        FEnvironment.insert("QELM_TEST_TRACE", Path("trace"));
    }
    void TearDown() override {
        for (auto& process : FRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    QString Path(const char* name) const { return QString::fromStdString((FRoot / name).string()); }

    // A configured program: a first start would otherwise wait in the modal first-run wizard.
    void MarkConfigured() const {
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        RegistryWriteInteger(TRegScope::CurrentUser, "", "Configured", 1);
        SetRegistryFolder(TRegScope::CurrentUser, "");
    }

    QProcess& Start(const QStringList& arguments) {
        FRunning.push_back(std::make_unique<QProcess>());
        QProcess& process = *FRunning.back();
        process.setProcessEnvironment(FEnvironment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QELM_PROGRAM, arguments);
        EXPECT_TRUE(process.waitForStarted(5000));
        return process;
    }

    // Ends the program as a test run does, through "uninstall".
    void StopProgram(QProcess& program) {
        QProcess& uninstall = Start({"uninstall"});
        EXPECT_TRUE(uninstall.waitForFinished(10000));
        EXPECT_TRUE(program.waitForFinished(10000)) << "the running program did not end";
    }

    std::vector<std::string> Trace() const {
        std::ifstream file(FRoot / "trace");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // Waits until the trace holds the line count times; false after half a minute, which a loaded
    // machine needs.
    bool WaitForTrace(const std::string& line, int count = 1) const {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            const auto lines = Trace();
            if (std::count(lines.begin(), lines.end(), line) >= count)
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    TTempDir FRoot;
    QProcessEnvironment FEnvironment;
    std::vector<std::unique_ptr<QProcess>> FRunning;
};

} // namespace qelm::test
