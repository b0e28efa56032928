#include "startup/versions.h"

#include "platform/system/build_info.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(Versions, VersionTextOfAFileVersionString) {
    struct Case {
        const char* fileVersion;
        const char* text;
    } cases[] = {{"3,0,0,382", "V3.0.0.382"}, {"3.0.0", "V3.0.0.000"},         {"3.0.5", "V3.0.0.005"},
                 {" 3.1.2.7 ", "V3.1.2.007"}, {"3.x.0.12345", "V3.0.0.12345"}, {"", "V0.0.0.000"}};
    for (const Case& c : cases)
        EXPECT_EQ(VersionTextOf(c.fileVersion), c.text) << c.fileVersion;
}

TEST(Versions, VersionNumbersNeedTheDotBeforeEachNumber) {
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

    EXPECT_EQ(FileVersionText(other, "3.0.0"), "V3.0.0");
    EXPECT_EQ(FileVersionNumbers(other).Text, "0.0.0.0");
    EXPECT_EQ(ExeBuildTime(other), 0);
    EXPECT_EQ(ExeBuildTime((dir / "missing").string()), 0);

    std::string self = RunningProgramFile();
    TFileVersion own = FileVersionNumbers(self);
    EXPECT_EQ(own.Text, ProgramFileVersion());
    EXPECT_EQ(own.Major, 3);
    EXPECT_EQ(FileVersionText(self, "9.9.9").substr(0, 7), "V3.0.0.");
    EXPECT_EQ(ExeBuildTime(self), ProgramBuildTime());
    EXPECT_GT(ExeBuildTime("/bin/sh"), 0);
}

TEST(Versions, LinuxPassesTheOldSystemCheck) {
    EXPECT_TRUE(IsWin2000OrLater());
    EXPECT_TRUE(IsWinXPOrLater());
    EXPECT_FALSE(IsWin2000() || IsWinXP() || IsWinVista() || IsWin7() || IsWin8() || IsWin81());
    EXPECT_EQ(WindowsVersion().IsWin64, sizeof(void*) == 8);
    EXPECT_FALSE(WindowsVersion().Name.empty());
    EXPECT_GT(WindowsVersion().WinMajorVersion, 0);
}

} // namespace
} // namespace qelm
