// Each built library, loaded with dlopen and called through its exports as the program binds them.
#include "langlib/language_exports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <dlfcn.h>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace qelm {
namespace {

// Holds one dlopen handle for its lifetime. The text methods return copies, so their results do
// not depend on the library's memory or on later calls into it.
class TLoadedLibrary {
public:
    // RTLD_NOW resolves the symbols while loading, so an undefined one shows up as a failed load
    // and not in the middle of a test. RTLD_LOCAL keeps the exports, which have the same names in
    // each build, out of the lookups of other libraries.
    explicit TLoadedLibrary(const std::string& name)
        : FModule(dlopen((std::string(QELM_BIN_DIR) + "/" + name).c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~TLoadedLibrary() {
        if (FModule) {
            dlclose(FModule);
        }
    }
    bool Loaded() const { return FModule != nullptr; }
    // Null when the library has no such export. Check Loaded() first: with glibc a null handle
    // means the default search through the program, not an error.
    template <typename T> T Export(const char* name) const {
        return reinterpret_cast<T>(dlsym(FModule, name));
    }

    // A null text is recorded as a failure with its number, and the placeholder lets the test go
    // on, since a std::string must not be built from null. A number without text is expected to
    // give an empty string, not null.
    std::string Text(int number) const {
        const char* text = nullptr;
        Export<TLangGetLangString>("LangGetLangString")(number, &text);
        EXPECT_NE(text, nullptr) << number;
        return text ? text : "(null)";
    }
    // Here and in the two methods below the pointer starts as null, so an export that sets nothing
    // gives "(null)", which matches no expected name.
    std::string Country(std::uint32_t code) const {
        const char* text = nullptr;
        Export<TLangGetCountryName>("LangGetCountryName")(code, &text);
        return text ? text : "(null)";
    }
    // The code goes to the library as it is, null included, which LanguageNamesByCode makes use
    // of.
    std::string Language(const char* code) const {
        const char* text = nullptr;
        Export<TLangGetLanguageName>("LangGetLanguageName")(code, &text);
        return text ? text : "(null)";
    }
    std::string OwnName() const {
        const char* text = nullptr;
        Export<TLangGetLangName>("LangGetLangName")(&text);
        return text ? text : "(null)";
    }

private:
    void* FModule;
};

// What one build is expected to answer. The names are bytes in the build's own code page, not
// UTF-8.
struct TBuildCase {
    const char* File;
    const char* OwnName;
    std::uint8_t LangID;
    std::int32_t CharSet;
    std::int32_t CodePage;
    const char* Germany;
    const char* Spanish;
    const char* German;
    const char* HelpFile;
};

// In code page 1250 the bytes E2 and E3 are a with circumflex and a with breve, so the third
// entry's own name has five letters in five bytes.
const TBuildCase Builds[] = {
    {"Pirl_eng.so", "English", 9, 0, 1252, "Germany", "Spanish", "German", "zeq_eng.chm"},
    {"Pirl_ger.so", "Deutsch", 7, 0, 1252, "Deutschland", "Spanisch", "Deutsch", "zeq_ger.chm"},
    {"Pirl_rou.so", "Rom\xE2n\xE3", 24, 238, 1250, "Germania", "Spaniol\xE3", "German\xE3", "zeq_rou.chm"},
};

// GoogleTest finds this by its name and prints the file as the parameter; otherwise it would dump
// the bytes of the struct.
void PrintTo(const TBuildCase& build, std::ostream* out) {
    *out << build.File;
}

class LanguageLibrary : public ::testing::TestWithParam<TBuildCase> {
protected:
    // GoogleTest makes a new fixture object for each test, so the library is opened before and
    // released after every one of them. A failed load is not reported here, which is why the tests
    // begin by asserting Loaded().
    TLoadedLibrary Library{GetParam().File};
};

TEST_P(LanguageLibrary, ExportsAllEightFunctions) {
    // The message is evaluated on failure alone, when dlerror still has the reason of the failed
    // dlopen.
    ASSERT_TRUE(Library.Loaded()) << dlerror();
    for (const char* name :
         {"LangGetLangString", "LangGetLangFlag", "LangGetCodePage", "LangGetCharSet", "LangGetLangID",
          "LangGetLanguageName", "LangGetCountryName", "LangGetLangName"}) {
        // Asks for the address without calling it, so void* serves for all the signatures.
        EXPECT_NE(Library.Export<void*>(name), nullptr) << name;
    }
}

TEST_P(LanguageLibrary, IdentityConstants) {
    ASSERT_TRUE(Library.Loaded());
    EXPECT_EQ(Library.OwnName(), GetParam().OwnName);
    // Starts at a value that no build expects, so an export that writes nothing is noticed. For
    // the character set the code page left in the variable does the same.
    std::int32_t value = -1;
    Library.Export<TLangGetCodePage>("LangGetCodePage")(&value);
    EXPECT_EQ(value, GetParam().CodePage);
    Library.Export<TLangGetCharSet>("LangGetCharSet")(&value);
    EXPECT_EQ(value, GetParam().CharSet);
    // The id is one byte: its neighbours stay as they were.
    std::array<std::uint8_t, 3> bytes{0xAB, 0xAB, 0xAB};
    Library.Export<TLangGetLangID>("LangGetLangID")(&bytes[1]);
    EXPECT_EQ(bytes[0], 0xAB);
    EXPECT_EQ(bytes[1], GetParam().LangID);
    EXPECT_EQ(bytes[2], 0xAB);
}

// The flag is 256 pixels, 16 rows of 16, one 32-bit value each with the top byte 0.
TEST_P(LanguageLibrary, FlagHasMagentaLastRowAndColumn) {
    ASSERT_TRUE(Library.Loaded());
    const std::uint32_t* flag = nullptr;
    Library.Export<TLangGetLangFlag>("LangGetLangFlag")(&flag);
    ASSERT_NE(flag, nullptr);
    for (int i = 0; i < 16; ++i) {
        // Index i * 16 + 15 is the last pixel of row i, and 240 + i runs through the last row, as
        // 15 * 16 = 240. Both include the corner pixel 255.
        EXPECT_EQ(flag[i * 16 + 15], 0x00FF00FFu) << "row " << i;
        EXPECT_EQ(flag[240 + i], 0x00FF00FFu) << "column " << i;
    }
    // The remaining 15 by 15 pixels are the picture, in which the border's magenta must not occur.
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            EXPECT_NE(flag[y * 16 + x], 0x00FF00FFu);
            EXPECT_EQ(flag[y * 16 + x] >> 24, 0u);
        }
    }
}

TEST_P(LanguageLibrary, TextsByNumber) {
    ASSERT_TRUE(Library.Loaded());
    EXPECT_EQ(Library.Text(1000), "&OK");
    EXPECT_EQ(Library.Text(1050), GetParam().HelpFile);
    // Numbers below the first text, in gaps, just above the last text of two builds (3596 after
    // 3595) and far outside. Each must give an empty string, and Text() also checks that the
    // pointer is set.
    for (int number : {999, 0, -1, 1036, 1717, 2018, 2785, 3596, 100000}) {
        EXPECT_EQ(Library.Text(number), "") << number;
    }
}

TEST_P(LanguageLibrary, TextStaysReadableUntilTheNextCall) {
    ASSERT_TRUE(Library.Loaded());
    const char* text = nullptr;
    Library.Export<TLangGetLangString>("LangGetLangString")(1000, &text);
    // The copy keeps the bytes as they were before the second call; the comparison at the end
    // reads through the old pointer again.
    std::string copy = text;
    const char* other = nullptr;
    // The export writes the address of the flag into this variable; the cast merely lends it the
    // slot, and the address is not read as text.
    Library.Export<TLangGetLangFlag>("LangGetLangFlag")(reinterpret_cast<const std::uint32_t**>(&other));
    EXPECT_EQ(std::string(text), copy);
}

// Codes behave as if their low byte alone counted: 0x10D gives the same name as 0x0D. The codes
// 253 to 255 stand for slots 53 to 55, which is 200 less. Slot 52 has the name of slot 0, and 56
// and 252 lie outside the named slots and give an empty string.
TEST_P(LanguageLibrary, CountryNamesBySlot) {
    ASSERT_TRUE(Library.Loaded());
    EXPECT_EQ(Library.Country(0x0D), GetParam().Germany);
    EXPECT_EQ(Library.Country(0x10D), GetParam().Germany);
    EXPECT_EQ(Library.Country(0xFD), Library.Country(53));
    EXPECT_EQ(Library.Country(0xFE), Library.Country(54));
    EXPECT_EQ(Library.Country(0xFF), Library.Country(55));
    EXPECT_EQ(Library.Country(52), Library.Country(0));
    EXPECT_NE(Library.Country(55), "");
    EXPECT_EQ(Library.Country(56), "");
    EXPECT_EQ(Library.Country(252), "");
}

// The first two letters decide, in either case, so "es-MX" is Spanish. An unknown code comes back
// in capitals, even a single letter, and an empty or null code gives an empty string.
TEST_P(LanguageLibrary, LanguageNamesByCode) {
    ASSERT_TRUE(Library.Loaded());
    EXPECT_EQ(Library.Language("ES"), GetParam().Spanish);
    EXPECT_EQ(Library.Language("es-MX"), GetParam().Spanish);
    EXPECT_EQ(Library.Language("DE"), GetParam().German);
    EXPECT_EQ(Library.Language("de-AT"), GetParam().German);
    EXPECT_EQ(Library.Language("xx"), "XX");
    EXPECT_EQ(Library.Language("e"), "E");
    EXPECT_EQ(Library.Language(""), "");
    EXPECT_EQ(Library.Language(nullptr), "");
}

// Characters 5 to 7 of the file name become the test's suffix, "eng" for "Pirl_eng.so". The full
// name will not do, as GoogleTest does not accept the dot, and the suffixes have to differ.
INSTANTIATE_TEST_SUITE_P(Builds, LanguageLibrary, ::testing::ValuesIn(Builds),
                         [](const auto& info) { return std::string(info.param.File).substr(5, 3); });

// "1036-1038, 1129" as the numbers it names.
std::set<int> Numbers(const std::string& ranges) {
    std::set<int> numbers;
    std::istringstream in(ranges);
    // Splits at the commas; std::stoi skips the space that follows one. " 1041-1044" has its dash
    // at position 5 and gives 1041 to 1044, both included. An empty list gives an empty set.
    for (std::string part; std::getline(in, part, ',');) {
        const std::size_t dash = part.find('-');
        // Without a dash the position is npos, so substr takes the whole part, and the last number
        // equals the first.
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int number = first; number <= last; ++number)
            numbers.insert(number);
    }
    return numbers;
}

// The numbers that no build holds.
const std::string CommonGaps =
    "1036-1038, 1041-1044, 1084-1088, 1129, 1131, 1217, 1230, 1267, 1306, 1371-1372, 1459, 1519-1522, "
    "1668, 1670, 1674-1680, 1682-1683, 1689, 1700-1728, 1731-1732, 1797, 1807, 1817, 1841, 1916-1919, "
    "1930, 1972, 1974, 1976-1977, 1979, 1981, 1991, 1993, 2020, 2111-2112, 2235-2237, 2304, 2314, 2336, "
    "2338-2339, 2381-2382, 2389-2391, 2484-2485, 2850, 2997, 3005, 3097, 3400";
// Numbers each build would hold with a text of which no text is known in any language: the
// English texts are those the program's documentation quotes, and the translations follow them.
const std::string WithoutAnyText =
    "1006, 1008-1010, 1012, 1014, 1017-1019, 1021-1022, 1026, 1029-1035, 1039-1040, 1046-1047, 1051-1053, "
    "1065, 1068, 1110-1111, 1113, 1115, 1122-1124, 1128, 1132-1133, 1139-1140, 1143-1144, 1187, 1196, "
    "1202-1203, 1206, 1209, 1212-1213, 1215-1216, 1231, 1233-1240, 1242, 1262-1264, 1266, 1277-1280, "
    "1285-1287, 1300-1302, 1308, 1317, 1347, 1349, 1352, 1358, 1360, 1362-1365, 1369-1370, 1373-1375, "
    "1379-1385, 1389-1390, 1393-1396, 1398, 1400-1401, 1416, 1437-1449, 1456-1457, 1477-1481, 1484-1486, "
    "1499-1500, 1511-1512, 1514-1515, 1517, 1523, 1531-1533, 1536-1537, 1543-1547, 1562-1563, 1569-1573, "
    "1575-1576, 1583-1590, 1599-1601, 1606-1611, 1613-1617, 1621-1629, 1640-1641, 1651, 1667, 1686-1687, "
    "1691-1692, 1740-1741, 1745, 1747-1748, 1798-1800, 1802, 1804, 1823, 1833, 1836, 1846, 1851, 1864, "
    "1871-1884, 1895, 1902, 1906, 1912, 1915, 1921, 1931, 1937-1938, 1945-1953, 1971, 1973, 1978, 1980, "
    "1982-1990, 1992, 1994-2006, 2009-2015, 2017, 2022, 2029-2045, 2051-2053, 2055-2094, 2097-2102, "
    "2105-2106, 2117-2127, 2129-2136, 2141-2142, 2152-2157, 2159, 2161-2167, 2169-2187, 2192-2203, 2224, "
    "2226, 2229, 2247-2248, 2272-2274, 2282, 2285-2297, 2303, 2313, 2315, 2320-2322, 2324-2327, "
    "2329-2335, 2337, 2340-2376, 2378-2380, 2383-2388, 2392-2437, 2439-2447, 2456, 2460-2464, 2467-2468, "
    "2471, 2473-2474, 2483, 2499, 2501-2506, 2508, 2510-2526, 2557, 2565, 2657, 2714-2716, 2725-2726, "
    "2737, 2754, 2786-2788, 2791, 2807-2809, 2815-2818, 2838, 2841, 2846, 2855, 2896, 2898, 2935, 2957, "
    "2996, 3014, 3042-3048, 3095, 3177, 3184-3185, 3189-3203, 3256, 3263-3264, 3266, 3268-3273, "
    "3278-3280, 3285, 3287-3292, 3305, 3307-3310, 3325-3326, 3348-3351, 3365, 3397-3398, 3428, 3517-3518, "
    "3553, 3563, 3580";

// What sets one build apart from the others. Last is the highest number expected to have a text.
struct THeldCase {
    const char* File;
    int Last;
    const char* EmptyOrNotHeld; // besides the common gaps
};

// The lists may repeat numbers of the two long lists above, as 1029 does, because they are used as
// sets. 2528 is listed for English alone, so the other two builds must have a text for it.
const THeldCase HeldCases[] = {
    {"Pirl_eng.so", 3595, "1029-1030, 2018, 2528, 2785"},
    {"Pirl_ger.so", 3595, "1029-1030, 1132, 2018, 2785"},
    {"Pirl_rou.so", 3584, "2018, 2022, 2785"},
};

std::string Listed(const std::set<int>& numbers) {
    std::string text;
    for (int number : numbers)
        text += std::to_string(number) + " ";
    return text;
}

// Read through LangGetLangString: 3400 and everything above the build's range come from the
// program's own table in every language.
TEST(LanguageLibraries, HoldTextsForExactlyTheirNumbers) {
    // The same for each build, so both lists are parsed once, before the loop.
    const std::set<int> gaps = Numbers(CommonGaps);
    const std::set<int> unknown = Numbers(WithoutAnyText);
    for (const THeldCase& c : HeldCases) {
        // Adds the file name to failures in this pass, which would otherwise not tell which build
        // they belong to.
        SCOPED_TRACE(c.File);
        TLoadedLibrary library(c.File);
        // A build that does not load ends the whole test, so the builds after it are not checked.
        ASSERT_TRUE(library.Loaded());
        const std::set<int> empty = Numbers(c.EmptyOrNotHeld);
        std::set<int> expected, held;
        // From 1000 to the build's last number, each number in none of the three lists must have a
        // text.
        for (int number = 1000; number <= c.Last; ++number)
            if (!gaps.contains(number) && !empty.contains(number) && !unknown.contains(number))
                expected.insert(number);
        // Probes well beyond the expected range, so that a stray text below 1000 or above the last
        // number is found as well.
        for (int number = 0; number <= 5000; ++number)
            if (!library.Text(number).empty())
                held.insert(number);
        // Two differences instead of one comparison of the sets, so that a failure lists the
        // numbers concerned. set_difference needs sorted input, which std::set provides.
        std::set<int> missing, extra;
        std::ranges::set_difference(expected, held, std::inserter(missing, missing.end()));
        std::ranges::set_difference(held, expected, std::inserter(extra, extra.end()));
        EXPECT_TRUE(missing.empty()) << "without text: " << Listed(missing);
        EXPECT_TRUE(extra.empty()) << "held beyond the list: " << Listed(extra);
    }
}

// The five are 1688, 3316, 1029, 2528 and 3400; the last three are empty here. The checks after
// them fix the English names of some languages and countries, slot 52 among them, which
// LanguageLibrary compares with slot 0 without naming it.
TEST(EnglishLibrary, DiffersFromTheBuiltInTableInFiveTexts) {
    TLoadedLibrary library("Pirl_eng.so");
    ASSERT_TRUE(library.Loaded());
    EXPECT_EQ(library.Text(1688), "Infringements");
    EXPECT_EQ(library.Text(3316),
              "Enter the subject of the reminder emails here. The subject is the same for all emails.");
    EXPECT_EQ(library.Text(1029), "");
    EXPECT_EQ(library.Text(2528), "");
    EXPECT_EQ(library.Text(3400), ""); // the program's own table answers it
    EXPECT_EQ(library.Language("de-AT"), "German");
    EXPECT_EQ(library.Country(0xFD), "European Community");
    EXPECT_EQ(library.Country(0xFF), "Rest of the world");
    EXPECT_EQ(library.Country(52), "Unknown");
    // The older code of Hebrew is known too; an unknown code would come back as "IW".
    EXPECT_EQ(library.Language("iw"), "Hebrew");
}

TEST(GermanLibrary, ButtonCaptions) {
    TLoadedLibrary library("Pirl_ger.so");
    ASSERT_TRUE(library.Loaded());
    // The last caption is written in two literals because a hex escape takes in every hex digit
    // that follows: the "e" of "en" would become part of \xDF.
    const char* expected[] = {"&OK", "&Ja", "&Nein", "&Abbrechen",
                              "&Schlie\xDF"
                              "en"};
    // The captions have consecutive numbers, so the array index gives the number: 1000 for the
    // first, 1004 for the last.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(library.Text(1000 + i), expected[i]);
    }
}

TEST(RomanianLibrary, LettersAreCodePage1250Bytes) {
    TLoadedLibrary library("Pirl_rou.so");
    ASSERT_TRUE(library.Loaded());
    // The byte E2 must arrive as one byte; in UTF-8 the same letter would take two.
    EXPECT_EQ(library.Country(0x29), "Rom\xE2nia");
    // No escape and no UTF-8 reaches the caller.
    for (int number = 1000; number <= 3766; ++number) {
        // The range goes on past this build's last text; the empty strings there pass both checks.
        std::string text = library.Text(number);
        EXPECT_EQ(text.find("#a~"), std::string::npos) << number;
        EXPECT_EQ(text.find("\xC8\x99"), std::string::npos) << number; // s comma below in UTF-8
    }
}

} // namespace
} // namespace qelm
