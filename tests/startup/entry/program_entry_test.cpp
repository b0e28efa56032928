#include "platform/instance/instance_mutex.h"
#include "platform/registry/registry.h"
#include "tests/support/program_sandbox.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace qelm {
namespace {

class ProgramEntry : public test::TProgramSandbox {
protected:
    // A configured program: a first start would otherwise stop in the modal first-run wizard.
    void SetUp() override {
        TProgramSandbox::SetUp();
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        RegistryWriteInteger(TRegScope::CurrentUser, "", "Configured", 1);
        SetRegistryFolder(TRegScope::CurrentUser, "");
    }

    // A start that is expected to end by itself; its exit code.
    int RunToEnd(const QStringList& arguments) {
        QProcess& process = Start(arguments);
        EXPECT_TRUE(process.waitForFinished(10000)) << "the start did not end";
        return process.exitCode();
    }

    // The running first instance, ready for the messages of a second start.
    QProcess& StartFirst(const QStringList& arguments = {}) {
        QProcess& first = Start(arguments);
        EXPECT_TRUE(WaitForTrace("ready")) << "the first instance did not get ready";
        return first;
    }

    bool LockHeldElsewhere() const {
        setenv("XDG_RUNTIME_DIR", (FRoot / "run").c_str(), 1);
        TInstanceMutex probe("Brevanta_293n4c1054303");
        return probe.AlreadyExists();
    }
};

TEST_F(ProgramEntry, SecondStartHandsItsFileOverBeforeItShowsTheFirstAndEnds) {
    QProcess& first = StartFirst({"/data/first.DDD"});
    EXPECT_TRUE(WaitForTrace("queued /data/first.DDD due-in 2000")) << "the first takes its own argument";

    EXPECT_EQ(RunToEnd({"/data/second file.DDD"}), 0);
    EXPECT_EQ(RunToEnd({"/data/third.ESM"}), 0);

    ASSERT_TRUE(WaitForTrace("show", 2));
    // The main loop traces its own start-up tasks meanwhile; only the hand-over lines count here.
    std::vector<std::string> lines;
    for (const std::string& line : Trace())
        if (line.rfind("queued", 0) == 0 || line == "show")
            lines.push_back(line);
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    const std::vector<std::string> expected = {"queued /data/second file.DDD due-in 2000", "show",
                                               "queued /data/third.ESM due-in 2000", "show"};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(ProgramEntry, SecondStartWithoutArgumentOnlyShowsTheFirst) {
    QProcess& first = StartFirst();
    EXPECT_EQ(RunToEnd({}), 0);
    ASSERT_TRUE(WaitForTrace("show"));
    for (const std::string& line : Trace())
        EXPECT_EQ(line.rfind("queued", 0), std::string::npos) << line;
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(ProgramEntry, FirstStartTakesTheLockAndUninstallInAnyCaseEndsIt) {
    EXPECT_FALSE(LockHeldElsewhere());
    QProcess& first = StartFirst();
    EXPECT_TRUE(LockHeldElsewhere());

    EXPECT_EQ(RunToEnd({"UNINSTALL"}), 0);
    EXPECT_TRUE(first.waitForFinished(10000)) << "the running instance did not end";
    EXPECT_FALSE(LockHeldElsewhere());
    for (const std::string& line : Trace())
        EXPECT_NE(line, "show");
}

TEST_F(ProgramEntry, UninstallWithNoneRunningStartsNothing) {
    EXPECT_EQ(RunToEnd({"UnInstall"}), 0);
    EXPECT_FALSE(std::filesystem::exists(FRoot / "run" / "Brevanta_293n4c1054303.lock"))
        << "an uninstall start never takes the mutex";
    EXPECT_TRUE(Trace().empty());
}

} // namespace
} // namespace qelm
