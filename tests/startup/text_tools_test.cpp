/*
 * Pins down the text helpers by comparing literal inputs with exact results, from replacing and
 * padding to file names, name capitals, splitting and e-mail checks. The tests share no state, so
 * their order does not matter. Groups with many cases keep them in a local table that a loop runs
 * through, so a new case is one more row. Non-ASCII characters are written as UTF-8 byte escapes,
 * which keeps the expectations independent of the source file's encoding.
 */
#include "startup/text_tools.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(TextTools, ReplaceAndAmpersands) {
    EXPECT_EQ(ReplaceAllText("ab", "x", "abcabab"), "xcxx");
    EXPECT_EQ(ReplaceAllText("a", "aa", "aba"), "aabaa"); // replacements are not searched again
    // An empty search text matches nothing, so the text comes back unchanged.
    EXPECT_EQ(ReplaceAllText("", "x", "abc"), "abc");
    EXPECT_EQ(ReplaceAllText("A", "x", "a"), "a");
    // The doubled ampersand goes too, and the blanks on both sides of it stay, hence two blanks in
    // the result.
    EXPECT_EQ(RemoveAmpersands("&File && &Edit"), "File  Edit");
    EXPECT_EQ(StripAccelerators("&Open"), "Open");
    EXPECT_EQ(DoubleAmpersands("Smith & Sons"), "Smith && Sons");
}

TEST(TextTools, StripLeadingZeros) {
    EXPECT_EQ(StripLeadingZeros("000120"), "120");
    EXPECT_EQ(StripLeadingZeros("0000"), "0");
    // At least one digit is left: empty text gives "0", just as a row of zeros does.
    EXPECT_EQ(StripLeadingZeros(""), "0");
    // Stripping stops at the first character that is not a zero, so the zero after the "A" stays.
    EXPECT_EQ(StripLeadingZeros("A01"), "A01");
}

TEST(TextTools, PaddingCountsCharactersAndNeverCuts) {
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(PadRight("abcdef", 4), "abcdef");
    // The two bytes C3 A4 are one character, so width 2 needs one blank. Counting bytes would add
    // none.
    EXPECT_EQ(PadRight("\xC3\xA4", 2), "\xC3\xA4 ");
    EXPECT_EQ(PadRight("ab", -3), "ab");
    EXPECT_EQ(IntToStrPadded(5, '0', 42), "00042");
    EXPECT_EQ(IntToStrPadded(2, '0', 12345), "12345");
    // The sign counts toward the width: "-5" takes two places, so two blanks fill it up to 4.
    EXPECT_EQ(IntToStrPadded(4, ' ', -5), "  -5");
}

TEST(TextTools, IntToStrGroupedPutsTheSeparatorBetweenGroupsOfThree) {
    // The row -123 guards against a separator directly after the sign. INT64_MIN has no positive
    // counterpart in 64 bits, so an implementation that simply negates the value would overflow
    // there.
    const struct {
        std::int64_t Value;
        const char* Expected;
    } cases[] = {
        {0, "0"},          {999, "999"},   {1000, "1.000"},       {1234567, "1.234.567"},
        {-1234, "-1.234"}, {-123, "-123"}, {-123456, "-123.456"}, {INT64_MIN, "-9.223.372.036.854.775.808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntToStrGrouped(c.Value, "."), c.Expected) << c.Value;
    EXPECT_FALSE(ThousandSeparator().empty());
    // The expected text is built from ThousandSeparator(), so the check holds whichever separator
    // that returns.
    EXPECT_EQ(IntToStrGrouped(1234), "1" + ThousandSeparator() + "234");
}

TEST(TextTools, SafeFileNameReplacesReservedCharactersInOrder) {
    EXPECT_EQ(SafeFileName("a<b>:c"), "a$b#+c");
    // Each reserved character has its own substitute except "*" and "?", which both become "_".
    // Different names can therefore end up as the same file name.
    EXPECT_EQ(SafeFileName("\\/:*?\"<>|"), "-%+__=$#!");
    EXPECT_EQ(SafeFileName("001_AB 12\xC3\xA4"), "001_AB 12\xC3\xA4"); // archive keys stay as they are
}

TEST(TextTools, SafeFileNameCannotLeaveItsFolder) {
    // Only a whole name of "." or ".." turns into underscores; "../../etc/passwd" keeps its dots
    // because without slashes it is a single name. Control characters are dropped before that
    // check counts: ".\x01." shrinks to ".." and must still give "__". The row with a NUL passes
    // its length of 4, since a plain literal would end at the NUL.
    const struct {
        std::string_view Text;
        const char* Expected;
    } cases[] = {
        {"..", "__"},
        {".", "_"},
        {"../../etc/passwd", "..%..%etc%passwd"},
        {"..\\x", "..-x"},
        {"a\nb\tc\x7F"
         "d",
         "abcd"},
        {std::string_view("a\0/b", 4), "a%b"},
        {".\x01.", "__"},
        {"...", "..."},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string name = SafeFileName(c.Text);
        EXPECT_EQ(name, c.Expected);
        EXPECT_EQ(name.find('/'), std::string::npos);
    }
}

TEST(TextTools, CapitalizeNameWordByWord) {
    // Particles such as "von" and "of" are small only between other words, outer blanks are
    // dropped, and the single letter "j" stays as typed. The bytes C3 9C and C3 BC are the capital
    // and small u umlaut, so lowering has to work on characters beyond ASCII.
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"hans von der heide", "Hans von der Heide"},
        {"  HANS VON DER HEIDE ", "Hans von der Heide"},
        {"o'brien", "O'Brien"},
        {"mcdonald", "McDonald"},
        {"macarthur", "MacArthur"},
        {"j smith", "j Smith"},
        {"anna von", "Anna Von"}, // a particle at the end keeps its capital
        {"hans-peter m\xC3\x9CLLER", "Hans-Peter M\xC3\xBCller"},
        {"john of york", "John of York"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapitalizeName(c.Text), c.Expected) << c.Text;
}

TEST(TextTools, CapitalizeAuthorityName) {
    EXPECT_EQ(CapitalizeAuthorityName("DVLA"), "DVLA");
    EXPECT_EQ(CapitalizeAuthorityName("dvla swansea"), "Dvla Swansea");
    // The first word keeps its capitals while the second keeps only its initial. The literals are
    // split before the last letter because D is a hex digit and would otherwise become part of the
    // escape.
    EXPECT_EQ(CapitalizeAuthorityName("T\xC3\x9CV S\xC3\x9C"
                                      "D"),
              "T\xC3\x9CV S\xC3\xBC"
              "d");
    EXPECT_EQ(CapitalizeAuthorityName("kba"), "Kba");
}

TEST(TextTools, TextBeforeParenthesis) {
    EXPECT_EQ(TextBeforeParenthesis("Germany (DE)"), "Germany");
    // Without a parenthesis the text is returned untrimmed; with one, the blank before it goes as
    // well.
    EXPECT_EQ(TextBeforeParenthesis(" plain "), " plain ");
    EXPECT_EQ(TextBeforeParenthesis("(x)"), "");
}

TEST(TextTools, SplitAtKeepsEmptyPieces) {
    // A text with n separators gives n + 1 pieces, so "a||b|" with three gives four. Empty text is
    // the exception and gives no piece at all, not one empty piece.
    const struct {
        const char* Text;
        std::vector<std::string> Parts;
    } cases[] = {{"", {}}, {"a", {"a"}}, {"a|b", {"a", "b"}}, {"|", {"", ""}}, {"a||b|", {"a", "", "b", ""}}};
    for (const auto& k : cases)
        EXPECT_EQ(SplitAt('|', k.Text), k.Parts) << k.Text;
}

TEST(TextTools, SplitDelimitedAndParseIntList) {
    TStringList<> list;
    list.Add("old");
    // A blank separates as well as the given delimiter unless it is inside quotes, so "d e"
    // becomes two entries. The count of 4 also shows that "old" was replaced and not added to.
    SplitDelimited(';', "a;\"b c\";d e", list);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[1], "b c");
    EXPECT_EQ(list[3], "e");

    std::vector<int> numbers{99};
    // Blanks around a number are accepted. Dropped without an error are text, zero, negatives,
    // empty items, 2147483648 (one above the largest 32-bit int) and "12a", which is only partly a
    // number.
    ParseIntList(numbers, "3, 1,x,0,-2,,7 ,2147483648,12a");
    EXPECT_EQ(numbers, (std::vector<int>{3, 1, 7}));
    ParseIntList(numbers, "");
    EXPECT_TRUE(numbers.empty());
}

TEST(TextTools, IsValidEmail) {
    // A quoted piece may hold blanks and escaped quotes but no bare carriage return, and it has to
    // fill its whole dot-separated part: a."b" passes, "anna"x does not. Bytes above ASCII are
    // accepted before the "@". The domain needs at least two labels, none empty and none with a
    // hyphen at either end.
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {
        {"anna@example.de", true},
        {"anna.maria+x@mail.example-host.de", true},
        {"\"anna maria\"@example.de", true},
        {"\"a\\\"b\"@example.de", true},
        {"a.\"b\"@example.de", true},
        {"anna@a-b--c.de", true},
        {"an\xC3\xA4@example.de", true},
        {"anna@example", false},     // one label
        {"anna@-example.de", false}, // label begins with "-"
        {"anna.@example.de", false}, // local part ends in "."
        {"anna@example-.de", false},
        {"anna@example.de.", false},
        {"anna@example..de", false},
        {".anna@example.de", false},
        {"an na@example.de", false},
        {"\"anna\r\"@example.de", false},
        {"\"anna\"x@example.de", false},
        {"anna@exa_mple.de", false},
        {"anna", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidEmail(c.Text), c.Valid) << c.Text;
}

TEST(TextTools, AsciiLower) {
    EXPECT_EQ(AsciiLower('A'), 'a');
    EXPECT_EQ(AsciiLower('Z'), 'z');
    EXPECT_EQ(AsciiLower('a'), 'a');
    // Values beyond ASCII stay unchanged, so single bytes of a UTF-8 character are not altered.
    EXPECT_EQ(AsciiLower(0xC4), 0xC4);
    // "@" comes directly before "A" in ASCII and so checks the lower edge of the range.
    EXPECT_EQ(AsciiLower('@'), '@');
}

} // namespace
} // namespace qelm
