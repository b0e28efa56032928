/*
 * Checks how version strings become display text and numbers, how files are told apart by what
 * they are, and what the system version reports. The running program carries its own version,
 * while other files get the caller's fallback text or zeros. The tests use the real executable,
 * /bin/sh and the running kernel as well as temporary files, so they depend on the machine they
 * run on.
 */
#include "startup/versions.h"

#include "platform/system/build_info.h"
#include "tests/support/temp_dir.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/utsname.h>

namespace qelm {
namespace {

TEST(Versions, VersionTextOfAFileVersionString) {
    // The build number is padded to three digits and longer ones are kept whole. With only three
    // numbers the last one is the build, so "3.0.5" gives V3.0.0.005. A part that is not a number
    // counts as 0.
    struct Case {
        const char* fileVersion;
        const char* text;
    } cases[] = {{"3,0,0,382", "V3.0.0.382"}, {"3.0.0", "V3.0.0.000"},         {"3.0.5", "V3.0.0.005"},
                 {" 3.1.2.7 ", "V3.1.2.007"}, {"3.x.0.12345", "V3.0.0.12345"}, {"", "V0.0.0.000"}};
    for (const Case& c : cases)
        EXPECT_EQ(VersionTextOf(c.fileVersion), c.text) << c.fileVersion;
}

TEST(Versions, VersionNumbersNeedTheDotBeforeEachNumber) {
    // Without any dot even the major number stays 0, as "7" shows. A fifth number is ignored.
    struct Case {
        const char* fileVersion;
        int major, minor, release, build;
    } cases[] = {{"3.0.0", 3, 0, 0, 0},
                 {"3.0.0.382", 3, 0, 0, 382},
                 {"3.1.2.4.9", 3, 1, 2, 4},
                 {"7", 0, 0, 0, 0},
                 {"", 0, 0, 0, 0}};
    for (const Case& c : cases) {
        TFileVersion v = VersionNumbersOf(c.fileVersion);
        EXPECT_EQ(v.Major, c.major) << c.fileVersion;
        EXPECT_EQ(v.Minor, c.minor) << c.fileVersion;
        EXPECT_EQ(v.Release, c.release) << c.fileVersion;
        EXPECT_EQ(v.Build, c.build) << c.fileVersion;
    }
    EXPECT_EQ(VersionNumbersOf("3.0.0.382").Text, "3.0.0.382");
}

TEST(Versions, OnlyTheRunningProgramCarriesAVersion) {
    test::TTempDir dir;
    std::string other = (dir / "other").string();
    std::ofstream(other) << "no program";

    // The fallback only gets a "V" in front; it is not filled up to four numbers.
    EXPECT_EQ(FileVersionText(other, "3.0.0"), "V3.0.0");
    EXPECT_EQ(FileVersionNumbers(other).Text, "0.0.0.0");
    EXPECT_EQ(ExeBuildTime(other), 0);
    EXPECT_EQ(ExeBuildTime((dir / "missing").string()), 0);

    std::string self = RunningProgramFile();
    TFileVersion own = FileVersionNumbers(self);
    EXPECT_EQ(own.Text, ProgramFileVersion());
    // The numbers here and in the next check are fixed, so they have to change along with the
    // program's version.
    EXPECT_EQ(own.Major, 3);
    EXPECT_EQ(FileVersionText(self, "9.9.9").substr(0, 7), "V3.0.0.");
    EXPECT_EQ(ExeBuildTime(self), ProgramBuildTime());
    EXPECT_GT(ExeBuildTime("/bin/sh"), 0);

    std::string elf = (dir / "tool").string();
    // The four bytes 7F "ELF" mark a Linux executable, and here they are enough for a time other
    // than 0. The literal is split because E is a hex digit and would join the escape. The
    // temporary stream closes at the end of the statement, so the write is finished before utimes
    // sets the file's time.
    std::ofstream(elf, std::ios::binary) << "\x7F"
                                            "ELF"
                                            "rest";
    timeval changed[2] = {{1600000000, 0}, {1600000000, 0}};
    ASSERT_EQ(utimes(elf.c_str(), changed), 0);
    EXPECT_EQ(ExeBuildTime(elf), 1600000000) << "another program's last change";
    EXPECT_EQ(FileVersionText(elf, "1.2"), "V1.2");
}

TEST(Versions, TheSystemVersionIsTheRunningKernelsAndPassesTheOldSystemCheck) {
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    int major = 0, minor = 0, build = 0;
    // Numbers that sscanf cannot read keep their 0.
    std::sscanf(names.release, "%d.%d.%d", &major, &minor, &build);
    const TWindowsVersion& version = WindowsVersion();
    EXPECT_EQ(version.WinMajorVersion, major) << names.release;
    EXPECT_EQ(version.WinMinorVersion, minor) << names.release;
    // Only the low 16 bits of the kernel's third number are compared: 70000 would appear as 4464.
    EXPECT_EQ(version.WinBuildNumber, build & 0xFFFF) << names.release;
    EXPECT_EQ(version.IsWin64, sizeof(void*) == 8);
    EXPECT_FALSE(version.Name.empty());
    EXPECT_EQ(version.WindowsKind, 0);
    // No named Windows release matches, yet the "or later" checks for 2000 and XP below hold while
    // the one for Windows 8 does not.
    EXPECT_FALSE(IsWin2000() || IsWinXP() || IsWinVista() || IsWin7() || IsWin8() || IsWin81() ||
                 IsWin8OrLater());
    // The main window refuses to run on a system older than these.
    EXPECT_TRUE(IsWin2000OrLater());
    EXPECT_TRUE(IsWinXPOrLater());
}

} // namespace
} // namespace qelm
