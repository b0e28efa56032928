/*
 * Checks the text helpers: trimming, letter case, comparison, number conversion, substrings,
 * placeholder formatting and the change between UTF-8 and UTF-16. Text is held as UTF-8 bytes, so
 * the tests keep apart functions that treat ASCII letters alone and those that know accented ones.
 * Bad input is expected to give a default, an empty text, the original characters or a replacement
 * character.
 */
#include "platform/rtl/strings.h"
#include "platform/rtl/utf.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(Strings, TrimRemovesControlCharactersAndBlanksOnly) {
    EXPECT_EQ(Trim(" \t\r\n a b \x01\x1F "), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a \n"), "  a");
    // Where char is signed these bytes are negative, so a plain comparison with the blank would
    // cut them off.
    EXPECT_EQ(Trim("\xC3\xA4 "), "\xC3\xA4"); // bytes of UTF-8 letters stay
    EXPECT_EQ(Trim("   "), "");
}

TEST(Strings, UpperAndLowerCaseChangeAsciiLettersOnly) {
    EXPECT_EQ(UpperCase("abz\xC3\xA4-09"), "ABZ\xC3\xA4-09");
    EXPECT_EQ(LowerCase("ABZ\xC3\x84"), "abz\xC3\x84");
}

TEST(Strings, AnsiCaseMapsAccentedAndCyrillicLettersAndKeepsBrokenBytes) {
    EXPECT_EQ(AnsiLowerCase("M\xC3\x9CLLER \xD0\x96"), "m\xC3\xBCller \xD0\xB6"); // MÜLLER Ж
    EXPECT_EQ(AnsiUpperCase("t\xC3\xBCv \xC5\xA1"), "T\xC3\x9CV \xC5\xA0");       // tüv š
    // Neither 0xFF nor a lone 0xC3 is valid UTF-8. Both stay, and the letter before them is still
    // mapped.
    EXPECT_EQ(AnsiUpperCase("a\xFF\xC3"), "A\xFF\xC3");
}

TEST(Strings, CompareTextFoldsAsciiCaseLikeTheRunTimeLibrary) {
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "abd"), 0);
    EXPECT_GT(CompareText("abcd", "ABC"), 0);
    // Folding to upper case puts "_" after the letters.
    EXPECT_GT(CompareText("_", "a"), 0);
    EXPECT_TRUE(SameText("Zeq.DDD", "zeq.ddd"));
    EXPECT_FALSE(SameText("\xC3\xA4", "\xC3\x84")); // accented letters are not folded
    // Compares byte values without folding: "B" is 66 and "a" is 97.
    EXPECT_LT(CompareStr("B", "a"), 0);
}

TEST(Strings, StrToIntDefReadsWhatTheRunTimeLibraryReads) {
    // The default -9 is not the value of a valid row, so it proves a refusal. Leading blanks are
    // skipped, but a tab or a trailing blank is refused. Hex numbers may fill 32 bits, so
    // $FFFFFFFF is -1, while $1FFFFFFFF needs 33 bits and is refused.
    const struct {
        const char* Text;
        int Expected;
    } cases[] = {
        {"42", 42},
        {"  -17", -17},
        {"+5", 5},
        {"$1A", 26},
        {"0x1f", 31},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -9},
        {"12 ", -9},
        {"", -9},
        {" ", -9},
        {"1a", -9},
        {"--1", -9},
        {"$", -9},
        {"\t1", -9},
        {"-+1", -9},
        {"$1FFFFFFFF", -9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToIntDef(c.Text, -9), c.Expected) << "\"" << c.Text << "\"";
}

TEST(Strings, StrToInt64DefCoversTheWholeRange) {
    EXPECT_EQ(StrToInt64Def("9223372036854775807", 0), INT64_MAX);
    // The amount is one larger than INT64_MAX, so reading it as a positive number and negating it
    // afterwards would overflow.
    EXPECT_EQ(StrToInt64Def("-9223372036854775808", 0), INT64_MIN);
    EXPECT_EQ(StrToInt64Def("9223372036854775808", 7), 7);
    EXPECT_EQ(StrToInt64Def("4294967296", 0), 4294967296LL);
}

TEST(Strings, IntToStrAndIntToHex) {
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToHex(0xAB, 4), "00AB");
    // The digit count is a minimum, so longer numbers are not cut.
    EXPECT_EQ(IntToHex(0x12345, 2), "12345");
}

TEST(Strings, PosAndCopyStayInsideTheText) {
    // Positions count from 1, which leaves 0 free for "not found".
    EXPECT_EQ(Pos("lo", "hello"), 4);
    EXPECT_EQ(Pos("x", "hello"), 0);
    EXPECT_EQ(Pos("", "hello"), 0);
    EXPECT_EQ(Copy("hello", 2, 3), "ell");
    // A start before the text counts as 1 and the length stays 2.
    EXPECT_EQ(Copy("hello", 0, 2), "he");
    EXPECT_EQ(Copy("hello", 4, 100), "lo");
    EXPECT_EQ(Copy("hello", 9, 1), "");
    EXPECT_EQ(Copy("hello", 1, -1), "");
}

TEST(Strings, FormatFillsThePlaceholdersInOrder) {
    const std::string name = "Heide";
    EXPECT_EQ(Format("%s has %d days", name, 3), "Heide has 3 days");
    EXPECT_EQ(Format("%.2d.%.2d.%.4d", 5, 12, 2015), "05.12.2015");
    // The precision counts digits without the sign.
    EXPECT_EQ(Format("%.3d", -7), "-007");
    EXPECT_EQ(Format("[%5d][%-5d]", 42, 42), "[   42][42   ]");
    EXPECT_EQ(Format("[%-6s][%6s][%.2s]", "ab", "ab", "abc"), "[ab    ][    ab][ab]");
    // Negative numbers appear as their 32-bit pattern, here and with %u.
    EXPECT_EQ(Format("%x %.4X %x", 255, 10, -1), "FF 000A FFFFFFFF");
    EXPECT_EQ(Format("%u", -1), "4294967295");
    EXPECT_EQ(Format("100%% %S", "sure"), "100% sure");
    // Widths count characters, not the bytes of UTF-8.
    EXPECT_EQ(Format("[%4s][%.1s]", "\xC3\xA4", "\xC3\xA4\xC3\xB6"), "[   \xC3\xA4][\xC3\xA4]");
}

TEST(Strings, FormatWithBadTemplatesNeverFails) {
    // Templates come from translators: a missing argument or an unknown letter stays as written.
    EXPECT_EQ(Format("%s and %s", "one"), "one and %s");
    EXPECT_EQ(Format("50%", 1), "50%");
    // An unknown letter uses up no argument, so the 4 is left for %d.
    EXPECT_EQ(Format("%q %d", 4), "%q 4");
    EXPECT_EQ(Format("%d", "text"), "text");
    EXPECT_EQ(Format("%s", 12), "12");
    // The width is too large to be used, so the placeholder stays as text.
    EXPECT_EQ(Format("%99999999999d", 1), "%99999999999d");
    EXPECT_EQ(Format("no placeholders", 1, "x"), "no placeholders");
}

TEST(Utf, RoundTripsAndReplacesBrokenSequences) {
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"; // a ä € 😀
    EXPECT_EQ(Utf8ToUtf16(text), u"a\u00E4\u20AC\U0001F600");
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
    EXPECT_EQ(Utf8ToUtf16("a\xC3"), u"a\uFFFD");                   // cut sequence
    // There is one replacement character for each byte of the broken sequence, here two and below
    // three.
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");           // overlong "/"
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // encoded surrogate
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

} // namespace
} // namespace qelm
