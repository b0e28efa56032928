/*
 * Checks what the program learns about its surroundings: folders, machine serial, kernel and
 * system names, and its own build. Environment variables and small files in temporary folders
 * stand in for the real machine where the functions accept them. The remaining checks run against
 * the live system, so they test bounds and consistency rather than fixed values.
 */
#include "platform/system/build_info.h"
#include "platform/system/machine_id.h"
#include "platform/system/os_version.h"
#include "platform/system/special_folders.h"

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm {
namespace {

TEST(SpecialFolders, FollowHomeAndXdgDataHomeWithATrailingSlash) {
    test::TTempDir home;
    setenv("HOME", home.Path().c_str(), 1);
    // Both XDG folders lie inside the temporary home, so the settings of the user running the
    // tests cannot change the result.
    setenv("XDG_CONFIG_HOME", (home / "cfg").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    EXPECT_EQ(DocumentsFolder(), (home / "Documents/").string());
    EXPECT_EQ(UserDataFolder(), (home / "data/").string());
}

TEST(SpecialFolders, PrivateTempFolderIsOursAndNotAPlantedLink) {
    test::TTempDir tmp;
    test::TTempDir elsewhere;
    // The link takes the name made of the prefix and the user id before the first call, and it
    // leads to a folder that must stay untouched.
    std::filesystem::create_directory_symlink(elsewhere.Path(), tmp / ("qelm-" + std::to_string(getuid())));
    setenv("TMPDIR", tmp.Path().c_str(), 1);

    std::string folder = PrivateTempFolder();
    unsetenv("TMPDIR");
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(folder.rfind(tmp.Path().string(), 0), 0u);
    struct stat info {};
    // With its trailing slash the path would make lstat follow a link and describe the target, so
    // the slash is cut off first.
    ASSERT_EQ(lstat(folder.substr(0, folder.size() - 1).c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
    // TMPDIR is no longer set here, so an equal result means that the folder was remembered and
    // not worked out again.
    EXPECT_EQ(PrivateTempFolder(), folder);
}

// The first eight characters must all be hex digits: "3d12-9c7a4b1" has a dash among them and
// "3d12" is too short, so both give 0, as does a missing file.
TEST(MachineId, FirstEightHexDigitsOrZero) {
    test::TTempDir dir;
    struct Case {
        const char* content;
        std::uint32_t serial;
    } cases[] = {
        {"3d1219c7a4b14e2f9a0b1c2d3e4f5a6b\n", 0x3D1219C7},
        {"FFFFFFFF", 0xFFFFFFFF},
        {"3d12-9c7a4b1", 0},
        {"3d12", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before it is read.
        std::ofstream(dir / "machine-id", std::ios::trunc) << c.content;
        EXPECT_EQ(MachineIdSerial((dir / "machine-id").string()), c.serial) << c.content;
    }
    EXPECT_EQ(MachineIdSerial((dir / "missing").string()), 0u);
}

TEST(OsVersion, KernelReleaseNumbers) {
    struct Case {
        const char* release;
        int major, minor, build;
    } cases[] = {
        {"6.1.0-18-amd64", 6, 1, 0}, {"5.15.153.1-microsoft", 5, 15, 153}, {"6", 6, 0, 0}, {"", 0, 0, 0}};
    for (const Case& c : cases) {
        TOsVersion version;
        ParseKernelRelease(c.release, version);
        EXPECT_EQ(version.Major, c.major) << c.release;
        EXPECT_EQ(version.Minor, c.minor) << c.release;
        EXPECT_EQ(version.Build, c.build) << c.release;
    }
}

TEST(OsVersion, NameFromOsRelease) {
    // PRETTY_NAME wins over NAME and loses its quotes; with neither present the name is empty.
    EXPECT_EQ(
        OsNameFromRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
        "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(OsNameFromRelease("NAME=Alpine\n"), "Alpine");
    EXPECT_EQ(OsNameFromRelease("ID=x\n"), "");
    TOsVersion running = RunningOsVersion();
    EXPECT_FALSE(running.Name.empty());
    EXPECT_GT(running.Major, 0);
    EXPECT_EQ(Is64BitProcess(), sizeof(void*) == 8);
}

TEST(BuildInfo, VersionAndBuildTimeComeFromTheBuild) {
    EXPECT_EQ(ProgramFileVersion().rfind("3.0.0.", 0), 0u);
    // Both limits are Unix times in seconds: a fixed floor, and the present moment as the ceiling.
    EXPECT_GT(ProgramBuildTime(), 1700000000);
    EXPECT_LE(ProgramBuildTime(), std::int64_t(time(nullptr)));
    EXPECT_TRUE(std::filesystem::equivalent(RunningProgramFile(), "/proc/self/exe"));
}

} // namespace
} // namespace qelm
