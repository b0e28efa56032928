#include "langlib/letter_escapes.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(ConvertLetterEscapes, ReplacesEachEscapeByItsByte) {
    struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"#S,#s,#T,#t,#a~#A~", "\xAA\xBA\xDE\xFE\xE3\xC3"},
        {"Rom#a~n#a~", "Rom\xE3n\xE3"},
        {"ma#s,in#a~", "ma\xBAin\xE3"},
        // No escape of the table, or another letter case, stays as it is.
        {"#x #a- #s. #S #", "#x #a- #s. #S #"},
        {"plain text", "plain text"},
        {"", ""},
        // A pass works on the result of the one before.
        {"##s,,", "#\xBA,"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertLetterEscapes(c.Text), c.Expected) << c.Text;
    }
}

TEST(ConvertLetterEscapes, TwoEscapesShortenTheTextByTwoCharactersEach) {
    std::string converted = ConvertLetterEscapes("c#a~s#a~");
    EXPECT_EQ(converted, "c\xE3s\xE3");
    EXPECT_EQ(converted.size(), std::string("c#a~s#a~").size() - 4);
}

} // namespace
} // namespace qelm
