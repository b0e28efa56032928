/*
 * Starts the program as separate processes and checks how a second start treats a running first
 * one: it hands its file over, has the first shown and ends, while an uninstall start makes the
 * first end. The tests follow the processes through trace lines, exit codes and the instance lock,
 * so they wait for a trace line before they rely on the state it stands for. A parameterised
 * fixture repeats the meeting of two starts without a runtime folder.
 */
#include "platform/instance/instance_mutex.h"
#include "tests/platform/instance/instance_sandbox.h"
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
    void SetUp() override {
        TProgramSandbox::SetUp();
        MarkConfigured();
    }

    // A start that is expected to end by itself; its exit code.
    int RunToEnd(const QStringList& arguments) {
        // A start that wrongly took itself for the first instance would keep running, and fails
        // here after 10 seconds instead of blocking the test.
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
        // The test process must look in the same runtime folder as the started programs. The probe
        // is gone on return, so a lock it took itself does not stand in the way of the next start.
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

    // The second "show" closes the second hand-over, so once it is there the trace holds
    // everything compared below.
    ASSERT_TRUE(WaitForTrace("show", 2));
    // The main loop traces its own start-up tasks meanwhile; only the hand-over lines count here.
    std::vector<std::string> lines;
    for (const std::string& line : Trace())
        if (line.rfind("queued", 0) == 0 || line == "show")
            lines.push_back(line);
    // The first instance queued its own argument earlier, so only the last four lines are
    // compared; the size check keeps end() - 4 inside the vector.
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
    // Without an argument there is no file to hand over, so not even an empty name may be queued.
    for (const std::string& line : Trace())
        EXPECT_EQ(line.rfind("queued", 0), std::string::npos) << line;
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(ProgramEntry, FirstStartTakesTheLockAndUninstallInAnyCaseEndsIt) {
    EXPECT_FALSE(LockHeldElsewhere());
    QProcess& first = StartFirst();
    EXPECT_TRUE(LockHeldElsewhere());

    // The uninstall start returns 0 itself and makes the first end, without having it shown on the
    // way.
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

// Describes how the temporary folder is prepared before the first start. The text in what becomes
// part of the test's name, so it may hold only letters and digits.
struct TFolderCase {
    const char* what;
    bool tempTaken;   // "qelm-<uid>" and the 64 names after it belong to another user
    bool ownOpenTemp; // the user's own "qelm-<uid>" lets others in
};

// Without a runtime folder the instance lock went nowhere, or lock and socket into different
// folders, and a second start ran beside the first, emptying its mail program's copies.
class InstanceFolders : public ProgramEntry, public testing::WithParamInterface<TFolderCase> {
protected:
    // A file in the mail program's copies of every temporary folder of the user.
    std::vector<std::filesystem::path> PlantMailProgramCopies() const {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(FRoot / "tmp")) {
            // lstat looks at the entry itself, so a link to a folder is passed over, as are
            // folders that belong to another user.
            struct stat info {};
            if (lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
                continue;
            std::filesystem::create_directories(entry.path() / "mailprogram");
            copies.push_back(entry.path() / "mailprogram/C_enciphered.DDD.gpg");
            std::ofstream(copies.back()) << "an enciphered copy the mail program has not read yet";
        }
        return copies;
    }
};

TEST_P(InstanceFolders, ASecondStartFindsTheFirstAndLeavesItsFilesAlone) {
    const TFolderCase& c = GetParam();
    if (c.tempTaken && geteuid() != 0)
        GTEST_SKIP() << "giving folders to another user needs root";
    // This folder is named but not created, so both starts have to arrive at the same other place
    // for lock and socket.
    FEnvironment.insert("XDG_RUNTIME_DIR", Path("gone"));
    if (c.tempTaken) {
        ASSERT_TRUE(test::TakeInstanceTempNamesForAnotherUser(FRoot / "tmp"));
    }
    if (c.ownOpenTemp) {
        const std::filesystem::path own = FRoot / "tmp" / ("qelm-" + std::to_string(geteuid()));
        std::filesystem::create_directories(own);
        // Set separately because the umask would take rights away from the mode given at creation.
        chmod(own.c_str(), 0777);
    }
    QProcess& first = StartFirst();
    // Planted only once the first is ready, so that a copy missing later was removed after the
    // second start began and not by the first one's start-up.
    const auto copies = PlantMailProgramCopies();

    EXPECT_EQ(RunToEnd({}), 0) << "the second start ran beside the first";
    EXPECT_TRUE(WaitForTrace("show")) << "the first was not shown";
    EXPECT_EQ(first.state(), QProcess::Running);
    // Without this check an empty list would let the loop below pass with nothing tested.
    ASSERT_FALSE(copies.empty());
    for (const auto& copy : copies)
        EXPECT_TRUE(std::filesystem::exists(copy)) << copy;
}

INSTANTIATE_TEST_SUITE_P(ProgramEntry, InstanceFolders,
                         testing::Values(TFolderCase{"RuntimeFolderMissing", false, false},
                                         TFolderCase{"TemporaryNamesTaken", true, false},
                                         TFolderCase{"OwnTemporaryFolderOpen", false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace qelm
