/*
 * Checks how InitLanguage settles on a language from the user's stored choice, the machine's
 * install language and the locale in LC_ALL, in that order. Each table row writes its registry
 * values, sets LC_ALL, calls InitLanguage and reads the result back from Languages. The fixture
 * builds Languages before a test, and afterwards drops it and restores LC_ALL, since the
 * environment belongs to the whole process.
 */
#include "platform/registry/registry.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/start_language.h"
#include "tests/support/config_sandbox.h"

#include <optional>

namespace qelm {
namespace {

class StartLanguage : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        const char* locale = std::getenv("LC_ALL");
        // The text is copied because a later setenv may invalidate the pointer from getenv;
        // nullopt keeps an unset variable apart from an empty one.
        FOldLocale = locale ? std::optional<std::string>(locale) : std::nullopt;
        Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 9);
    }
    void TearDown() override {
        Languages.reset();
        if (FOldLocale)
            setenv("LC_ALL", FOldLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
        TConfigSandbox::TearDown();
    }
    std::optional<std::string> FOldLocale;
};

struct TLanguageCase {
    std::optional<int> Language; // the user's stored choice
    std::optional<int> InstLang; // the machine's install language
    const char* InstLangText;    // an install language stored as text
    const char* Locale;          // LC_ALL of the user
    int Expected;
};

TEST_F(StartLanguage, StoredChoiceThenInstallLanguageThenTheUsersLocale) {
    const TLanguageCase cases[] = {
        {9, 7, nullptr, "de_DE.UTF-8", 9},           // the user's choice wins
        {0x0407, std::nullopt, nullptr, "en_GB", 7}, // only the low byte counts
        {std::nullopt, 24, nullptr, "de_DE", 24},
        {-1, 7, nullptr, "en_GB", 7}, // a negative choice is none
        {std::nullopt, std::nullopt, nullptr, "de_AT.UTF-8", 7},
        {std::nullopt, std::nullopt, nullptr, "en_GB.UTF-8", 9},
        {std::nullopt, std::nullopt, "7", "ro_RO", 24}, // a text install language is none
    };
    for (const TLanguageCase& c : cases) {
        // Both values go first, so that a row with nullopt meets a missing value and not the one
        // left by the row before.
        RegDeleteValue("Language");
        RegistryDeleteValue(TRegScope::LocalMachine, "", "InstLang");
        if (c.Language)
            RegWriteInteger("Language", *c.Language);
        if (c.InstLang)
            RegistryWriteInteger(TRegScope::LocalMachine, "", "InstLang", *c.InstLang);
        if (c.InstLangText)
            RegistryWriteText(TRegScope::LocalMachine, "", "InstLang", c.InstLangText);
        setenv("LC_ALL", c.Locale, 1);

        InitLanguage();
        // -100 prints for an absent value, since -1 is itself a stored choice in the table.
        EXPECT_EQ(Languages->LangID(), c.Expected)
            << "Language " << c.Language.value_or(-100) << ", InstLang " << c.InstLang.value_or(-100)
            << ", locale " << c.Locale;
    }
}

TEST_F(StartLanguage, InstallLanguageIsMinusOneWhenMissingOrNoInteger) {
    EXPECT_EQ(ReadInstallLanguage(), -1);
    // Digits stored as text do not count, so the result stays -1 until an integer replaces them
    // under the same name.
    RegistryWriteText(TRegScope::LocalMachine, "", "InstLang", "24");
    EXPECT_EQ(ReadInstallLanguage(), -1);
    RegistryWriteInteger(TRegScope::LocalMachine, "", "InstLang", 24);
    EXPECT_EQ(ReadInstallLanguage(), 24);
    EXPECT_EQ(RegReadInteger("InstLang", -1), -1) << "read from the machine, not the user";
}

} // namespace
} // namespace qelm
