/*
 * Calls ProgramEntry inside the test process and checks what it leaves behind: the exit code, the
 * program objects, the instance mutex and the start file name. A callback stands in for the main
 * window and either looks at the state while the program is up or raises an error. Globals outlive
 * a run, so tests that install an error handler take it out again.
 */
#include "platform/instance/instance_mutex.h"
#include "startup/entry/program_entry.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/platform/instance/instance_sandbox.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qelm {
namespace {

// Runtime, configuration and home folders in a fresh folder for the entry run in this process.
class EntrySteps : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(FRoot / "run");
        std::filesystem::permissions(FRoot / "run", std::filesystem::perms::owner_all);
        std::filesystem::create_directories(FRoot / "home");
        setenv("XDG_RUNTIME_DIR", (FRoot / "run").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (FRoot / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (FRoot / "data").c_str(), 1);
        setenv("HOME", (FRoot / "home").c_str(), 1);
        // A platform chosen from outside is kept; otherwise Qt runs without a display.
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    int Run(std::vector<std::string> arguments, const std::function<void()>& runMainWindow) {
        // The program name takes argv[0]. It is inserted before the pointers are collected,
        // because a later insertion could move the strings they point to.
        arguments.insert(arguments.begin(), "Qelm3");
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // The closing null is not counted, since argc is taken from arguments and not from argv.
        argv.push_back(nullptr);
        return ProgramEntry(static_cast<int>(arguments.size()), argv.data(), "TEntryTestForm", runMainWindow);
    }

    test::TTempDir FRoot;
};

TEST_F(EntrySteps, ErrorInTheMainWindowStillFreesTheProgramObjectsAndTheMutex) {
    bool ran = false;
    // The throw at the end of the callback must become exit code 1 after the clean-up and must not
    // reach the test.
    const int code = Run({"/data/a.DDD"}, [&] {
        ran = true;
        EXPECT_NE(QCoreApplication::instance(), nullptr);
        EXPECT_TRUE(Languages);
        EXPECT_TRUE(Settings);
        EXPECT_EQ(ProgramFolder.back(), '/');
        // StartFileName carries a closing zero byte of its own, so comparing it with the bare path
        // would fail.
        EXPECT_EQ(StartFileName, std::string("/data/a.DDD") + '\0');
        EXPECT_TRUE(TInstanceMutex(InstanceMutexName).AlreadyExists()) << "the first start holds the mutex";
        throw std::runtime_error("broken");
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(Settings);
    EXPECT_FALSE(Languages);
    // A new mutex of the same name can be held only if the entry has let go of its own.
    EXPECT_TRUE(TInstanceMutex(InstanceMutexName).Held()) << "the mutex is released";
}

// A failed call of the file system in an event handler ended the program with code 0 and no word.
TEST_F(EntrySteps, AnErrorReachingTheMessageLoopIsShownByNameAndEndsTheProgram) {
    std::vector<std::string> shown;
    ShowUnhandledError = [&shown](const std::string& error) { shown.push_back(error); };
    const std::filesystem::path missing = FRoot / "gone/Cmp.zqdb";
    const int code = Run({}, [&] {
        // Both timers are due at once in the message loop. The first error has to be shown and end
        // the program; the second must not bring up another message.
        QTimer::singleShot(0, [&] { (void)std::filesystem::file_size(missing); });
        QTimer::singleShot(0, [] { throw std::runtime_error("a second error"); });
        QCoreApplication::exec();
    });
    ShowUnhandledError = nullptr;
    EXPECT_EQ(code, 1);
    ASSERT_EQ(shown.size(), 1u) << "told once";
    EXPECT_NE(shown[0].find(missing.string()), std::string::npos) << shown[0];
    EXPECT_FALSE(Settings);
}

TEST_F(EntrySteps, SecondStartAndUninstallRunNoMainWindow) {
    bool ran = false;
    {
        // Holding the mutex here turns the run below into a second start; the end of the block
        // releases it before the uninstall run.
        TInstanceMutex running(InstanceMutexName);
        ASSERT_TRUE(running.Held());
        EXPECT_EQ(Run({"/data/b.DDD"}, [&] { ran = true; }), 0);
        EXPECT_EQ(StartFileName, std::string("/data/b.DDD") + '\0');
        EXPECT_FALSE(Settings) << "a second start creates no objects";
    }
    // The argument counts in any mix of cases, and the run must clear the b.DDD that the run
    // before left in StartFileName.
    EXPECT_EQ(Run({"uNiNsTaLl"}, [&] { ran = true; }), 0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(StartFileName, "");
}

// With the runtime folder gone, every temporary name taken by another user and no cache folder to be
// had, the start ran without any lock, so a second one ran beside it on the same archive.
TEST_F(EntrySteps, AStartThatCanTakeNoLockSaysSoAndRunsNothing) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving folders to another user needs root";
    test::TInstanceSandbox sandbox;
    ASSERT_TRUE(test::TakeInstanceTempNamesForAnotherUser(sandbox.Path() / "tmp"));
    // A plain file under this name keeps the folder from being created, which closes the last
    // place for a lock.
    std::ofstream(sandbox.Path() / "cache") << "a file where the cache folder should be";
    setenv("XDG_RUNTIME_DIR", (sandbox.Path() / "gone").c_str(), 1);
    setenv("TMPDIR", (sandbox.Path() / "tmp").c_str(), 1);
    std::vector<std::string> shown;
    ShowStartFailure = [&shown](const std::string& text) { shown.push_back(text); };
    bool ran = false;
    const int code = Run({}, [&] { ran = true; });
    ShowStartFailure = nullptr;
    EXPECT_FALSE(ran);
    EXPECT_EQ(code, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("one running instance"), std::string::npos) << shown[0];
    EXPECT_FALSE(Languages);
    EXPECT_FALSE(Settings);
}

} // namespace
} // namespace qelm
