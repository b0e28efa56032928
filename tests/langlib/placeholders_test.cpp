// Translated texts keep the placeholders of the English text, in order.
#include "startup/english_texts.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

#include <regex>

namespace qelm {
namespace {

std::vector<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder("%(%|[-+ 0#]*[0-9]*(\\.[0-9]+)?[a-zA-Z])");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        found.push_back(it->str());
    }
    return found;
}

TEST(Placeholders, AreFoundInOrder) {
    EXPECT_EQ(Placeholders("Printing page %d of %d (%%%d done)"),
              (std::vector<std::string>{"%d", "%d", "%%", "%d"}));
    EXPECT_EQ(Placeholders("%.2d:%s 100%"), (std::vector<std::string>{"%.2d", "%s"}));
}

class TranslatedTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslatedTexts, KeepTheEnglishPlaceholders) {
    TLibLanguage library(std::string(QELM_BIN_DIR) + "/" + GetParam());
    ASSERT_TRUE(library.Valid);
    for (int number = 1000; number <= 3766; ++number) {
        std::string translated = library.GetString(number);
        if (translated.empty()) {
            continue;
        }
        std::string english;
        BuiltInText(number, english);
        EXPECT_EQ(Placeholders(translated), Placeholders(english)) << number << ": " << translated;
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, TranslatedTexts, ::testing::Values("Pirl_ger.so", "Pirl_rou.so"),
                         [](const auto& info) { return std::string(info.param).substr(5, 3); });

} // namespace
} // namespace qelm
