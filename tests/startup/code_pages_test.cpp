/*
 * Tests the conversion of single-byte texts to UTF-8 and UTF-16 and back. A code page is chosen by
 * a charset number, by the ISO 8859 part given with a tachograph text, or directly by its Windows
 * number. Most cases use bytes that mean different characters in neighbouring tables, so a wrong
 * table shows in the result.
 */
#include "startup/code_pages.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(CodePages, CharsetToCodePageKeepsItsWindowsTable) {
    // Several charsets share one code page, and those without an own entry, such as 15 and 255,
    // fall back to 1252.
    const std::pair<int, int> cases[] = {{2, 1250},  {3, 1254}, {9, 1254}, {4, 1257},  {10, 1257},
                                         {13, 1257}, {5, 1251}, {6, 1256}, {7, 1253},  {8, 1255},
                                         {11, 874},  {1, 1252}, {0, 1252}, {15, 1252}, {255, 1252}};
    for (const auto& [charset, codePage] : cases)
        EXPECT_EQ(CharsetToCodePage(charset), codePage) << charset;
}

TEST(CodePages, TachoTextsDecodeByTheirIsoPart) {
    const struct {
        int Part;
        std::string Bytes;
        std::string Utf8;
    } cases[] = {
        {2, "\xA9koda \xB1", "\xC5\xA0koda \xC4\x85"},               // Škoda ą, not "©koda ±" of 1250
        {5, "\xB8\xD2\xD0\xDD", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"}, // Иван, not 1251's bytes
        {7, "\xC1\xE8\xDE\xED\xE1", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"}, // Αθήνα
        {1, "M\xFCller", "M\xC3\xBCller"},
        {15, "\xA4", "\xE2\x82\xAC"}, // € of Latin-9
        {16, "\xAA", "\xC8\x98"},     // Ș of Latin-10
    };
    for (const auto& c : cases)
        EXPECT_EQ(TachoTextToUtf8(c.Bytes, c.Part), c.Utf8) << c.Part;
}

TEST(CodePages, TachoTextEndsAtZeroAndUnknownPartsReadAs1252) {
    // The explicit length of 5 keeps the bytes behind the zero in the input, so it is the function
    // that has to stop there.
    EXPECT_EQ(TachoTextToUtf8(std::string("AB\0CD", 5), 1), "AB");
    // Byte 0x80 is a control code in the ISO parts and the euro sign in 1252, so this result
    // proves the fallback.
    EXPECT_EQ(TachoTextToUtf8("\x80", 0), "\xE2\x82\xAC");  // 1252's €
    EXPECT_EQ(TachoTextToUtf8("\x80", 12), "\xE2\x82\xAC"); // there is no part 12
    EXPECT_EQ(TachoTextToUtf8("\x80", 255), "\xE2\x82\xAC");
    EXPECT_EQ(TachoTextToUtf8("", 2), "");
    // Part 3 leaves 0xA5 undefined.
    EXPECT_EQ(TachoTextToUtf8("a\xA5"
                              "b",
                              3),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(CodePages, AnsiToUtf8ByWindowsCodePage) {
    EXPECT_EQ(AnsiToUtf8CP("\x8A", 1250), "\xC5\xA0");    // Š
    EXPECT_EQ(AnsiToUtf8CP("\xC6", 1251), "\xD0\x96");    // Ж
    EXPECT_EQ(AnsiToUtf8CP("\xA1", 874), "\xE0\xB8\x81"); // ก
    EXPECT_EQ(AnsiToUtf8CP("\xE4", 28592), "\xC3\xA4");   // ä of ISO 8859-2
    // Code page 65001 is UTF-8 itself, so the bytes come out as they went in.
    EXPECT_EQ(AnsiToUtf8CP("\xC3\xA4", 65001), "\xC3\xA4");
    EXPECT_EQ(AnsiToUtf8CP("a\x81z", 1252), "a\xEF\xBF\xBDz"); // undefined in 1252
    EXPECT_EQ(AnsiToUtf8CP("", 1250), "");
}

TEST(CodePages, UnknownCodePagesGiveAnEmptyText) {
    // An unknown code page loses the text without an error; the caller gets the same empty result
    // as for an empty text.
    for (int codePage : {0, -1, 1, 99999})
        EXPECT_EQ(AnsiToUtf8CP("abc", codePage), "") << codePage;
    EXPECT_EQ(Utf8ToAnsiCP("abc", 99999), "");
    EXPECT_EQ(AnsiToWideCP("abc", 99999), u"");
}

TEST(CodePages, Utf8ToAnsiAndBackKeepsWhatTheCodePageHolds) {
    // The literals are split because a hex escape takes in each hex digit after it: unsplit,
    // "\x85" and the letter c would be read as one number.
    const std::string polish = "Zaj\xC4\x85"
                               "c \xC5\x81\xC3\xB3"
                               "d\xC5\xBA"; // Zając Łódź
    const std::string bytes = Utf8ToAnsiCP(polish, 1250);
    EXPECT_EQ(bytes, "Zaj\xB9"
                     "c \xA3\xF3"
                     "d\x9F");
    EXPECT_EQ(AnsiToUtf8CP(bytes, 1250), polish);
    // A character the code page lacks, and a broken UTF-8 byte, become "?".
    EXPECT_EQ(Utf8ToAnsiCP("a\xE4\xB8\xAD"
                           "b\xFF"
                           "c",
                           1252),
              "a?b?c");
}

TEST(CodePages, WideTextsAreUtf16) {
    EXPECT_EQ(AnsiToWideCP("\x8A\x9A", 1250), u"\u0160\u0161");
    EXPECT_EQ(WideToAnsiCP(u"\u0160\u0161", 1250), "\x8A\x9A");
    EXPECT_EQ(AnsiToWideCP("", 1250), u"");
}

} // namespace
} // namespace qelm
