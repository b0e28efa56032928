/*
 * Checks where a text comes from as the sources are taken away one by one. A number goes to the
 * selected library first, then to the program's own tables, and ends as digits or as an empty
 * string depending on whether a library is current. The fixtures load real libraries from build
 * folders, while the plain tests use empty or unusable folders. Most tests own their language
 * object; the free functions go through the global one instead, which must be unset for the tests
 * here.
 */
#include "startup/english_texts.h"
#include "startup/languages.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

TEST(BuiltInText, AnswersItsNumbersAndLeavesOthersAlone) {
    // Each text starts out as kept, so an unanswered number shows as the untouched word and not as
    // an empty string.
    struct {
        int Number;
        const char* Expected;
    } cases[] = {
        {1000, "&OK"},
        {1001, "&Yes"},
        {1002, "&No"},
        {1003, "&Cancel"},
        {1004, "&Close"},
        {1850, "Driving time"},
        {1890, "to"},
        {3446, "Compensation times"},
        {1188, "Driver card"},
        {1048, "To view the help you need a web browser."},
        // The built-in table words these apart from the English library.
        {1688, "Infringements - instruction letter"},
        {3400, "Not enough breaks for a total working time of more than 6 hours (%s minutes missing)."},
        {3765, "fixed period"},
        {2260, "Wk "},
        // Numbers without a text leave the caller's text as it was.
        {999, "kept"},
        {-1, "kept"},
        {0, "kept"},
        {3767, "kept"},
        {1036, "kept"},
        {1029, "kept"},
        {2528, "kept"},
        {3596, "kept"},
        {1999, "kept"},
    };
    for (const auto& c : cases) {
        std::string text = "kept";
        BuiltInText(c.Number, text);
        EXPECT_EQ(text, c.Expected) << c.Number;
    }
}

TEST(BuiltInText, NationNames) {
    EXPECT_EQ(BuiltInNationName(0), "Unknown");
    EXPECT_EQ(BuiltInNationName(13), "Germany");
    EXPECT_EQ(BuiltInNationName(52), "Unknown");
    EXPECT_EQ(BuiltInNationName(55), "Rest of the world");
    EXPECT_EQ(BuiltInNationName(253), "European Community");
    EXPECT_EQ(BuiltInNationName(254), "Rest of Europe");
    EXPECT_EQ(BuiltInNationName(255), "Rest of the world");
    // 56 and 252 are the two ends of the gap between the ordinary codes and the special ones at
    // the top. An empty name tells the caller that there is none.
    EXPECT_EQ(BuiltInNationName(56), "");
    EXPECT_EQ(BuiltInNationName(252), "");
}

TEST(LangText, WithoutLanguageObjectAnswersInEnglishOrWithDigits) {
    // The free functions read the global pointer, so a test that sets it has to reset it or the
    // answers here change.
    ASSERT_FALSE(Languages);
    EXPECT_EQ(LangText(1000), "&OK");
    EXPECT_EQ(LangText(999), "999");
    EXPECT_EQ(LangText(3767), "3767");
    EXPECT_EQ(CountryName(255), "Rest of the world");
    // Only the low byte of the code counts: 0x10D is 269, and 269 - 256 = 13, Germany.
    EXPECT_EQ(CountryName(0x10D), "Germany");
}

TEST(TLibLanguages, EmptyFolderAnswersFromTheBuiltInTable) {
    test::TTempDir folder;
    TLibLanguages languages(folder.Path().string(), 7);
    EXPECT_EQ(languages.Count(), 0);
    EXPECT_EQ(languages.DefaultLanguage, nullptr);
    // Selecting from an empty list is allowed and leaves Current null; the calls below must cope
    // with that.
    languages.SelectLanguage(7);
    EXPECT_EQ(languages.Current, nullptr);
    EXPECT_EQ(languages.LangText(1000), "&OK");
    // Without a library a number nobody knows comes back as its digits. Once a library is current
    // the same number gives an empty string, as the German test shows.
    EXPECT_EQ(languages.LangText(1036), "1036");
    EXPECT_EQ(languages.LangText(-5), "-5");
    EXPECT_EQ(languages.CountryName(255), "Rest of the world");
    EXPECT_EQ(languages.CountryName(100), "100");
    EXPECT_EQ(languages.LanguageName("de"), "de");
    EXPECT_EQ(languages.CodePage(), 1250);
    EXPECT_EQ(languages.CharSet(), 1);
    EXPECT_EQ(languages.LangID(), 0);
    // The folder was passed without a trailing slash, so the constructor adds it.
    EXPECT_EQ(languages.Folder.back(), '/');
}

TEST(TLibLanguages, FilesThatAreNoLibrariesAreLeftOut) {
    test::TTempDir folder;
    // Two decoys with the right ending: a text file, which fails to load, and a folder, which is
    // no file at all. Neither may stop the constructor or end up in the list.
    std::ofstream(folder / "Pirl_bad.so") << "not a library";
    std::filesystem::create_directory(folder / "Parl_dir.so");
    TLibLanguages languages(folder.Path().string(), 9);
    EXPECT_EQ(languages.Count(), 0);
    EXPECT_EQ(languages.LangText(1001), "&Yes");
}

class BuiltLibraries : public ::testing::Test {
protected:
    // Hides the global of the same name inside the tests of this fixture. GoogleTest makes a new
    // fixture object for each test, so no selection carries over to the next one.
    TLibLanguages Languages{QELM_BIN_DIR, 7};
};

TEST_F(BuiltLibraries, AllThreeLoadSortedByName) {
    ASSERT_EQ(Languages.Count(), 3);
    EXPECT_EQ(Languages.Libraries[0]->Name, "Deutsch");
    EXPECT_EQ(Languages.Libraries[1]->Name, "English");
    EXPECT_EQ(Languages.Libraries[2]->Name, "Română");
    ASSERT_NE(Languages.DefaultLanguage, nullptr);
    EXPECT_EQ(Languages.DefaultLanguage->LangID, 7);
    EXPECT_EQ(Languages.Current, nullptr); // nothing is current until a language is selected
    std::vector<std::string> listed;
    Languages.OnLanguage = [&](TLibLanguage* library) { listed.push_back(library->Name); };
    Languages.EnumLanguages();
    EXPECT_EQ(listed, (std::vector<std::string>{"Deutsch", "English", "Română"}));
}

// An id without a library gives English as the default, whereas SelectLanguage with the same id 12
// takes the first library by name, Deutsch.
TEST_F(BuiltLibraries, DefaultLanguageFallsBackToEnglish) {
    TLibLanguages languages(QELM_BIN_DIR, 12);
    ASSERT_NE(languages.DefaultLanguage, nullptr);
    EXPECT_EQ(languages.DefaultLanguage->Name, "English");
}

TEST_F(BuiltLibraries, GermanAnswersInGerman) {
    Languages.SelectLanguage(7);
    ASSERT_NE(Languages.Current, nullptr);
    EXPECT_EQ(Languages.LangText(1004), "&Schließen");
    EXPECT_EQ(Languages.LangText(1050), "zeq_ger.chm");
    EXPECT_EQ(Languages.LangText(1170), "Fehler bei der internen Datenübertragung");
    EXPECT_EQ(Languages.LangText(1036), "");                             // no text anywhere
    EXPECT_EQ(Languages.LangText(999), "");
    EXPECT_EQ(Languages.CountryName(1), "Österreich");
    // The library has no country 200, so the number itself is shown.
    EXPECT_EQ(Languages.CountryName(200), "200");
    EXPECT_EQ(Languages.CodePage(), 1252);
    EXPECT_EQ(Languages.CharSet(), 0);
    EXPECT_EQ(Languages.LangID(), 7);
}

TEST_F(BuiltLibraries, EnglishLibraryLeavesBuiltInOnlyNumbersToTheProgram) {
    Languages.SelectLanguage(9);
    // The built-in table words 1688 differently, so this answer shows that the library is asked
    // before it.
    EXPECT_EQ(Languages.LangText(1688), "Infringements");
    EXPECT_EQ(Languages.LangText(3400),
              "Not enough breaks for a total working time of more than 6 hours (%s minutes missing).");
    EXPECT_EQ(Languages.LangText(1029), "");
    EXPECT_EQ(Languages.CountryName(255), "Rest of the world");
    // The region after the dash does not prevent a match. A code the library does not know comes
    // back in capitals, while without a library it stays as given.
    EXPECT_EQ(Languages.LanguageName("de-AT"), "German");
    EXPECT_EQ(Languages.LanguageName("xx"), "XX");
}

TEST_F(BuiltLibraries, RomanianAnswersInRomanianLetters) {
    Languages.SelectLanguage(24);
    ASSERT_NE(Languages.Current, nullptr);
    EXPECT_EQ(Languages.Current->Name, "Română");
    EXPECT_EQ(Languages.CodePage(), 1250);
    EXPECT_EQ(Languages.CharSet(), 238);
    EXPECT_EQ(Languages.LangText(1001), "&Da");
    // Code page 1250 has s and t only with cedilla, so the comma-below letters come back so.
    EXPECT_EQ(Languages.LangText(1103), "Un singur \u015Fofer");
    EXPECT_EQ(Languages.LangText(1027), "Asisten\u0163\u0103");
    EXPECT_EQ(Languages.LangText(1050), "zeq_rou.chm");
    // 0x29 is 41, the nation code that goes with the Romanian language.
    EXPECT_EQ(Languages.CountryName(0x29), "România");
}

// The libraries do not hold the program's own texts: the program answers them in the language
// chosen, the Romanian ones with the letters of the Romanian library's code page.
TEST_F(BuiltLibraries, ProgramsOwnTextsAnswerInTheCurrentLanguage) {
    struct {
        std::uint8_t Language;
        int Number;
        const char* Expected;
    } cases[] = {
        {9, 3794, "\u2026 and %d more"},
        {7, 3794, "\u2026 und %d weitere"},
        {24, 3794, "\u2026 \u015Fi \u00EEnc\u0103 %d"},
        {9, 3795, "Print to file (PDF)"},
        {7, 3795, "In Datei drucken (PDF)"},
        {24, 3795, "Tip\u0103rire \u00EEn fi\u015Fier (PDF)"},
        {7, 3800,
         "Das Laufwerk %s konnte nicht ausgeworfen werden.|Schlie\u00DFen Sie die Programme, die es "
         "verwenden, und werfen Sie es \u00FCber das System aus, bevor Sie es abziehen."},
        // A library's own text still comes first, and a number nobody holds stays empty.
        {7, 1004, "&Schlie\u00DFen"},
        {24, 3767, ""},
    };
    // The same object switches back and forth between languages, so a text left over from the
    // previous selection would show up here.
    for (const auto& c : cases) {
        Languages.SelectLanguage(c.Language);
        EXPECT_EQ(Languages.LangText(c.Number), c.Expected) << int(c.Language) << " " << c.Number;
    }
}

TEST_F(BuiltLibraries, UnknownIdSelectsTheFirstLibraryByName) {
    Languages.SelectLanguage(12);
    ASSERT_NE(Languages.Current, nullptr);
    EXPECT_EQ(Languages.Current->Name, "Deutsch");
}

TEST_F(BuiltLibraries, FlagIsPaintedRowByRow) {
    Languages.SelectLanguage(7);
    const TFlagPicture& flag = Languages.Current->Flag;
    ASSERT_EQ(flag.Width, 16);
    ASSERT_EQ(flag.Height, 16);
    EXPECT_EQ(flag.Pixel(15, 0), 0x00FF00FFu);
    EXPECT_EQ(flag.Pixel(0, 15), 0x00FF00FFu);
    // German bands: black on top, gold at the bottom (red in the lowest byte).
    EXPECT_LT(flag.Pixel(0, 0) & 0xFF, 0x40u);
    // The mask keeps the lowest byte, the red part, which is high in gold and low in black.
    EXPECT_GT(flag.Pixel(7, 12) & 0xFF, 0xC0u);
}

TEST(LangIdToNationAbbrev, Table) {
    EXPECT_EQ(LangIdToNationAbbrev(38), "LV");
    EXPECT_EQ(LangIdToNationAbbrev(39), "LT");
    EXPECT_EQ(LangIdToNationAbbrev(9), "UK");
    EXPECT_EQ(LangIdToNationAbbrev(15), "");
}

TEST(UserDefaultLangID, FollowsTheLocale) {
    struct {
        const char* Lang;
        int Expected;
    } cases[] = {{"de_DE.UTF-8", 7}, {"ro_RO.UTF-8", 24}, {"C", 9}, {"xx_YY", 9}};
    const char* saved = std::getenv("LANG");
    // Copied before the loop, because the setenv calls may invalidate the pointer from getenv.
    std::string savedLang = saved ? saved : "";
    // LC_ALL and LC_MESSAGES take precedence over LANG, so either of them left set would decide
    // the answer for each case.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const auto& c : cases) {
        setenv("LANG", c.Lang, 1);
        EXPECT_EQ(UserDefaultLangID(), c.Expected) << c.Lang;
    }
    setenv("LANG", savedLang.c_str(), 1);
}

} // namespace
} // namespace qelm

namespace qelm {
namespace {

// Libraries built by the tests: two valid ones with the same id, three that break the contract.
class StandInLibraries : public ::testing::Test {
protected:
    // The id asked for is the one both valid libraries share, which makes the choice between them
    // visible.
    TLibLanguages Languages{QELM_STAND_IN_DIR, 30};
};

TEST_F(StandInLibraries, OnlyLibrariesKeepingTheContractAreKept) {
    ASSERT_EQ(Languages.Count(), 2);
    EXPECT_EQ(Languages.Libraries[0]->Name, "Minimal");
    EXPECT_EQ(Languages.Libraries[1]->Name, "minimal two");
    // With two libraries of the same id the first in name order becomes the default.
    EXPECT_EQ(Languages.DefaultLanguage, Languages.Libraries[0].get());
}

TEST_F(StandInLibraries, MissingCharSetAndCodePageTakeTheDefaults) {
    Languages.SelectLanguage(30);
    ASSERT_EQ(Languages.Current, Languages.Libraries[0].get()); // the first by name of the same id
    // The defaults are the values an object without a selected library gives as well.
    EXPECT_EQ(Languages.CharSet(), 1);
    EXPECT_EQ(Languages.CodePage(), 1250);
    EXPECT_EQ(Languages.LangID(), 30);
    EXPECT_EQ(Languages.Current->Flag.Pixel(0, 0), 0x000000FFu);
}

TEST_F(StandInLibraries, NullAnswersFallBack) {
    Languages.SelectLanguage(30);
    EXPECT_EQ(Languages.LangText(1000), "Minimal OK");
    EXPECT_EQ(Languages.LangText(1001), "ă"); // converted from code page 1250
    // The library answers null here, so the built-in table supplies the text.
    EXPECT_EQ(Languages.LangText(1002), "&No");
    EXPECT_EQ(Languages.LangText(999), "");
    EXPECT_EQ(Languages.LanguageName("de"), "de");
    EXPECT_EQ(Languages.CountryName(255), "World");
    // The built-in nation table knows 13 as Germany, but while a library is current its missing
    // country becomes digits.
    EXPECT_EQ(Languages.CountryName(13), "13");
}

} // namespace
} // namespace qelm
