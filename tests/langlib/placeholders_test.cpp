// Translated texts keep the placeholders of the English text, in order.
#include "startup/english_texts.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

#include <cctype>

namespace qelm {
namespace {

// "%%", or "%" with the run-time library's "-", width and precision up to its letter.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        // Moves past the minus, digits and points to the character that decides: for "%-5s" that
        // is the "s".
        std::size_t end = text.find_first_not_of("-0123456789.", at + 1);
        bool percent = end == at + 1 && text[end] == '%';
        // The text ends before a letter, or something else follows, as in "100% ok" where a space
        // does. The search then goes on behind this percent sign.
        if (end == std::string::npos || (!percent && !std::isalpha(static_cast<unsigned char>(text[end])))) {
            continue;
        }
        found.push_back(text.substr(at, end - at + 1));
        // Continues after the last character taken, so the second sign of "%%" does not open
        // another placeholder: "%%%d" gives "%%" and "%d".
        at = end;
    }
    return found;
}

TEST(Placeholders, AreFoundInOrder) {
    EXPECT_EQ(Placeholders("Printing page %d of %d (%%%d done)"),
              (std::vector<std::string>{"%d", "%d", "%%", "%d"}));
    EXPECT_EQ(Placeholders("%.2d:%-5s 100% ok"), (std::vector<std::string>{"%.2d", "%-5s"}));
}

class TranslatedTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslatedTexts, KeepTheEnglishPlaceholders) {
    TLibLanguage library(std::string(QELM_BIN_DIR) + "/" + GetParam());
    ASSERT_TRUE(library.Valid);
    for (int number = 1000; number <= 3766; ++number) {
        std::string translated = library.GetString(number);
        // A number without a translation has nothing to compare.
        if (translated.empty()) {
            continue;
        }
        std::string english;
        BuiltInText(number, english);
        // Compares the lists in order, so the same placeholders in another sequence fail too.
        EXPECT_EQ(Placeholders(translated), Placeholders(english)) << number << ": " << translated;
    }
}

// English is the measure here, so the two translations alone are run.
INSTANTIATE_TEST_SUITE_P(Libraries, TranslatedTexts, ::testing::Values("Pirl_ger.so", "Pirl_rou.so"),
                         [](const auto& info) { return std::string(info.param).substr(5, 3); });

} // namespace
} // namespace qelm
