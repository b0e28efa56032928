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

TEST(InstanceFolder, FolderOthersMayEnterIsNotUsed) {
    test::TInstanceSandbox sandbox;
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", sandbox.Path().c_str(), 1);
    const std::string folder = (sandbox.Path() / ("qelm-" + std::to_string(geteuid()))).string();
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);

    EXPECT_EQ(InstanceFolder(), "");
    EXPECT_EQ(InstanceSocketPath("THobixMainForm_2934"), "");
    TInstanceMutex mutex("Brevanta_test");
    EXPECT_FALSE(mutex.Held());
    EXPECT_FALSE(mutex.AlreadyExists());
}

} // namespace
} // namespace qelm
