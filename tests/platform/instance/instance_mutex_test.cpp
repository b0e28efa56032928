#include "platform/instance/instance_folder.h"
#include "platform/instance/instance_mutex.h"
#include "tests/platform/instance/instance_sandbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm {
namespace {

TEST(InstanceMutex, SecondHolderSeesTheFirstUntilItIsReleased) {
    test::TInstanceSandbox sandbox;
    TInstanceMutex first("Brevanta_test");
    ASSERT_TRUE(first.Held());
    EXPECT_FALSE(first.AlreadyExists());

    TInstanceMutex second("Brevanta_test");
    EXPECT_TRUE(second.AlreadyExists());
    EXPECT_FALSE(second.Held());
    TInstanceMutex other("Another_name");
    EXPECT_TRUE(other.Held());

    first.Release();
    first.Release();
    TInstanceMutex third("Brevanta_test");
    EXPECT_TRUE(third.Held());
}

TEST(InstanceMutex, LockFileIsTheUsersAlone) {
    test::TInstanceSandbox sandbox;
    TInstanceMutex mutex("Brevanta_test");
    struct stat info {};
    ASSERT_EQ(stat((sandbox.Path() / "Brevanta_test.lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(InstanceFolder, WithoutRuntimeFolderAPrivateFolderOfTheUser) {
    test::TInstanceSandbox sandbox;
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", sandbox.Path().c_str(), 1);
    const std::string expected = (sandbox.Path() / ("qelm-" + std::to_string(geteuid()))).string() + "/";

    EXPECT_EQ(InstanceFolder(), expected);
    struct stat info {};
    ASSERT_EQ(stat(expected.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(InstanceSocketPath("THobixMainForm_2934"),
              expected + "THobixMainForm_2934-" + std::to_string(geteuid()));
    TInstanceMutex mutex("Brevanta_test");
    EXPECT_TRUE(mutex.Held());
}

// A folder of the fixed name that others may enter, or that another user made first: the
// instance folder is the next private one, the same for every start, so a second start still sees
// the first.
TEST(InstanceFolder, AFixedFolderNotPrivateToTheUserIsPassedOverForTheSameNextOne) {
    struct Case {
        const char* what;
        mode_t mode;
        bool foreignOwner;
    } cases[] = {{"open to others", 0777, false}, {"made by another user", 0700, true}};
    for (const Case& c : cases) {
        test::TInstanceSandbox sandbox;
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", sandbox.Path().c_str(), 1);
        const std::string fixed = (sandbox.Path() / ("qelm-" + std::to_string(geteuid()))).string();
        ASSERT_EQ(mkdir(fixed.c_str(), 0700), 0);
        ASSERT_EQ(chmod(fixed.c_str(), c.mode), 0);
        if (c.foreignOwner) {
            if (geteuid() != 0)
                GTEST_SKIP() << "giving a folder to another user needs root";
            ASSERT_EQ(chown(fixed.c_str(), 65534, 65534), 0);
        }

        const std::string folder = InstanceFolder();
        EXPECT_EQ(folder, fixed + ".1/") << c.what;
        EXPECT_EQ(InstanceFolder(), folder) << c.what;
        struct stat info {};
        ASSERT_EQ(lstat(folder.c_str(), &info), 0) << c.what;
        EXPECT_EQ(info.st_uid, geteuid()) << c.what;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << c.what;
        EXPECT_EQ(InstanceSocketPath("THobixMainForm_2934"),
                  folder + "THobixMainForm_2934-" + std::to_string(geteuid()));

        TInstanceMutex first("Brevanta_test");
        EXPECT_TRUE(first.Held()) << c.what;
        TInstanceMutex second("Brevanta_test");
        EXPECT_TRUE(second.AlreadyExists()) << c.what;
        EXPECT_FALSE(second.Held()) << c.what;
    }
}

// A runtime folder that is gone or open to others, and a temporary folder whose names are all
// taken by another user: the lock still lies in a private folder. A runtime folder made or mended
// after the first start (as the toolkit does when it asks for it) does not hide that lock from the
// second, nor moves the socket away from it.
TEST(InstanceFolder, WithoutAUsableRuntimeOrTemporaryFolderTheLockStillHolds) {
    struct Case {
        const char* what;
        const char* runtime;
        bool tempTaken;
        const char* expected;
    } cases[] = {{"runtime folder missing", "gone", false, "tmp/qelm-"},
                 {"runtime folder open to others", "open", false, "tmp/qelm-"},
                 {"every temporary name taken", "gone", true, "cache/qelm-instance/"}};
    for (const Case& c : cases) {
        if (c.tempTaken && geteuid() != 0)
            continue; // giving folders to another user needs root
        test::TInstanceSandbox sandbox;
        const std::filesystem::path runtime = sandbox.Path() / c.runtime;
        std::filesystem::create_directories(sandbox.Path() / "open");
        chmod((sandbox.Path() / "open").c_str(), 0777);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("TMPDIR", (sandbox.Path() / "tmp").c_str(), 1);
        std::filesystem::create_directories(sandbox.Path() / "tmp");
        if (c.tempTaken) {
            ASSERT_TRUE(test::TakeInstanceTempNamesForAnotherUser(sandbox.Path() / "tmp")) << c.what;
        }

        TInstanceMutex first("Brevanta_test");
        EXPECT_TRUE(first.Held()) << c.what;
        const std::string folder = InstanceFolder();
        EXPECT_EQ(folder.rfind((sandbox.Path() / c.expected).string(), 0), 0u) << c.what << ": " << folder;
        EXPECT_TRUE(std::filesystem::exists(folder + "Brevanta_test.lock")) << c.what;
        struct stat info {};
        ASSERT_EQ(lstat(folder.c_str(), &info), 0) << c.what;
        EXPECT_EQ(info.st_uid, geteuid()) << c.what;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << c.what;

        std::filesystem::create_directories(runtime);
        chmod(runtime.c_str(), 0700);
        TInstanceMutex second("Brevanta_test");
        EXPECT_TRUE(second.AlreadyExists()) << c.what;
        EXPECT_FALSE(second.Held()) << c.what;
        EXPECT_EQ(InstanceSocketPath("THobixMainForm_2934"),
                  folder + "THobixMainForm_2934-" + std::to_string(geteuid()))
            << c.what;
    }
}

// The socket goes beside the lock of the start, even when the folders look otherwise by the time
// the window listens.
TEST(InstanceFolder, TheSocketStaysBesideTheLockOfTheStart) {
    test::TInstanceSandbox sandbox;
    const std::filesystem::path later = sandbox.Path() / "later";
    std::filesystem::create_directories(later);
    chmod(later.c_str(), 0700);
    const std::string socket = "THobixMainForm_2934-" + std::to_string(geteuid());
    {
        TInstanceMutex mutex("Brevanta_test");
        ASSERT_TRUE(mutex.Held());
        setenv("XDG_RUNTIME_DIR", later.c_str(), 1);
        EXPECT_EQ(InstanceSocketPath("THobixMainForm_2934"), (sandbox.Path() / socket).string());
    }
    EXPECT_EQ(InstanceSocketPath("THobixMainForm_2934"), (later / socket).string())
        << "the next start chooses afresh";
}

} // namespace
} // namespace qelm
