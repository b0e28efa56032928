// Each built library, loaded with dlopen and called through its exports as the program binds them.
#include "langlib/language_exports.h"

#include <gtest/gtest.h>

#include <array>
#include <dlfcn.h>
#include <ostream>
#include <string>

namespace qelm {
namespace {

class TLoadedLibrary {
public:
    explicit TLoadedLibrary(const std::string& name)
        : FModule(dlopen((std::string(QELM_BIN_DIR) + "/" + name).c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~TLoadedLibrary() {
        if (FModule) {
            dlclose(FModule);
        }
    }
    bool Loaded() const { return FModule != nullptr; }
    template <typename T> T Export(const char* name) const {
        return reinterpret_cast<T>(dlsym(FModule, name));
    }

    std::string Text(int number) const {
        const char* text = nullptr;
        Export<TLangGetLangString>("LangGetLangString")(number, &text);
        EXPECT_NE(text, nullptr) << number;
        return text ? text : "(null)";
    }
    std::string Country(std::uint32_t code) const {
        const char* text = nullptr;
        Export<TLangGetCountryName>("LangGetCountryName")(code, &text);
        return text ? text : "(null)";
    }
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

const TBuildCase Builds[] = {
    {"Pirl_eng.so", "English", 9, 0, 1252, "Germany", "Spanish", "German", "zeq_eng.chm"},
    {"Pirl_ger.so", "Deutsch", 7, 0, 1252, "Deutschland", "Spanisch", "Deutsch", "zeq_ger.chm"},
    {"Pirl_rou.so", "Rom\xE2n\xE3", 24, 238, 1250, "Germania", "Spaniol\xE3", "German\xE3", "zeq_rou.chm"},
};

void PrintTo(const TBuildCase& build, std::ostream* out) {
    *out << build.File;
}

class LanguageLibrary : public ::testing::TestWithParam<TBuildCase> {
protected:
    TLoadedLibrary Library{GetParam().File};
};

TEST_P(LanguageLibrary, ExportsAllEightFunctions) {
    ASSERT_TRUE(Library.Loaded()) << dlerror();
    for (const char* name :
         {"LangGetLangString", "LangGetLangFlag", "LangGetCodePage", "LangGetCharSet", "LangGetLangID",
          "LangGetLanguageName", "LangGetCountryName", "LangGetLangName"}) {
        EXPECT_NE(Library.Export<void*>(name), nullptr) << name;
    }
}

TEST_P(LanguageLibrary, IdentityConstants) {
    ASSERT_TRUE(Library.Loaded());
    EXPECT_EQ(Library.OwnName(), GetParam().OwnName);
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

TEST_P(LanguageLibrary, FlagHasMagentaLastRowAndColumn) {
    ASSERT_TRUE(Library.Loaded());
    const std::uint32_t* flag = nullptr;
    Library.Export<TLangGetLangFlag>("LangGetLangFlag")(&flag);
    ASSERT_NE(flag, nullptr);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(flag[i * 16 + 15], 0x00FF00FFu) << "row " << i;
        EXPECT_EQ(flag[240 + i], 0x00FF00FFu) << "column " << i;
    }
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
    for (int number : {999, 0, -1, 1036, 1717, 2018, 2785, 3596, 100000}) {
        EXPECT_EQ(Library.Text(number), "") << number;
    }
}

TEST_P(LanguageLibrary, TextStaysReadableUntilTheNextCall) {
    ASSERT_TRUE(Library.Loaded());
    const char* text = nullptr;
    Library.Export<TLangGetLangString>("LangGetLangString")(1000, &text);
    std::string copy = text;
    const char* other = nullptr;
    Library.Export<TLangGetLangFlag>("LangGetLangFlag")(reinterpret_cast<const std::uint32_t**>(&other));
    EXPECT_EQ(std::string(text), copy);
}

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

INSTANTIATE_TEST_SUITE_P(Builds, LanguageLibrary, ::testing::ValuesIn(Builds),
                         [](const auto& info) { return std::string(info.param.File).substr(5, 3); });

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
    EXPECT_EQ(library.Language("iw"), "Hebrew");
}

TEST(GermanLibrary, ButtonCaptions) {
    TLoadedLibrary library("Pirl_ger.so");
    ASSERT_TRUE(library.Loaded());
    const char* expected[] = {"&OK", "&Ja", "&Nein", "&Abbrechen",
                              "&Schlie\xDF"
                              "en"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(library.Text(1000 + i), expected[i]);
    }
}

TEST(RomanianLibrary, LettersAreCodePage1250Bytes) {
    TLoadedLibrary library("Pirl_rou.so");
    ASSERT_TRUE(library.Loaded());
    EXPECT_EQ(library.Country(0x29), "Rom\xE2nia");
    // No escape and no UTF-8 reaches the caller.
    for (int number = 1000; number <= 3766; ++number) {
        std::string text = library.Text(number);
        EXPECT_EQ(text.find("#a~"), std::string::npos) << number;
        EXPECT_EQ(text.find("\xC8\x99"), std::string::npos) << number; // s comma below in UTF-8
    }
}

} // namespace
} // namespace qelm
