/*
 * Checks the texts an update check sends and how its answer is read, by comparing strings with
 * fixed expectations. Version supplies the input for the fields and the page address, so both must
 * show the same digits. A table of answer bodies covers the reading side, mostly with near misses.
 */
#include "update/update_rules.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// The parts not set here appear as the six zeros in the middle of the expected texts.
TFileVersion Version(int build) {
    TFileVersion version;
    version.Major = 3;
    version.Build = build;
    return version;
}

TEST(UpdateRules, FieldsAndPageQuery) {
    // Major takes three digits and build at least five: 382 is padded to 00382, while 123456 is
    // written in full and makes the text one character longer.
    EXPECT_EQ(UpdateVersionValue(Version(382)), "SK00300000000382");
    EXPECT_EQ(UpdateVersionValue(Version(123456)), "SK003000000123456");
    TWindowsVersion system;
    system.WinMajorVersion = 6;
    system.WinMinorVersion = 1;
    system.WinBuildNumber = 7601;
    system.IsWin64 = true;
    EXPECT_EQ(UpdateOsValue(system), "00600107601x64");
    system.IsWin64 = false;
    EXPECT_EQ(UpdateOsValue(system), "00600107601x86");
    const auto fields = UpdateCheckFields(Version(382), system);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].first, "version");
    EXPECT_EQ(fields[1].first, "osversion");
    const std::pair<int, const char*> pages[] = {
        {7, "https://p/update.php?lang=de&os=&ver=00300000000382"},
        {12, "https://p/update.php?lang=fr&os=&ver=00300000000382"},
        {9, "https://p/update.php?lang=en&os=&ver=00300000000382"},
    };
    for (const auto& [language, page] : pages)
        EXPECT_EQ(UpdatePageAddress("https://p/update.php?", language, Version(382)), page);
    // Without its question mark the address comes back unchanged, with no parameters added.
    EXPECT_EQ(UpdatePageAddress("https://p/update.php", 7, Version(382)), "https://p/update.php");
}

TEST(UpdateRules, Answers) {
    using A = TUpdateAnswer;
    const struct {
        const char* Body;
        A::TKind Kind;
        const char* Text;
    } cases[] = {
        {"OK  http://127.0.0.1:1/f ", A::uaInstaller, "http://127.0.0.1:1/f"},
        {"URLhttp://127.0.0.1:1/page", A::uaPage, "http://127.0.0.1:1/page"},
        {"URL", A::uaPage, ""},
        {"NO", A::uaNone, ""},
        {"OK", A::uaNone, ""},
        {"ERR", A::uaUnknown, ""},
        {"NO\r\n", A::uaUnknown, ""},
        {"ok http://x/f", A::uaUnknown, ""},
        {"", A::uaUnknown, ""},
    };
    // Matching is case-sensitive, and NO must be the whole body. OK without an address gives
    // uaNone, yet URL alone still gives uaPage.
    for (const auto& c : cases) {
        const A answer = MapUpdateAnswer(c.Body);
        EXPECT_EQ(answer.Kind, c.Kind) << c.Body;
        EXPECT_EQ(answer.Text, c.Text) << c.Body;
    }
}

} // namespace
} // namespace qelm
