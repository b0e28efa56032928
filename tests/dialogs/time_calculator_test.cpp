/*
 * Feeds key sequences to the time calculator and compares the display, the memory, the cursor
 * column and the returned key codes with what is expected. Type splits a string into keys and
 * presses them one after another, so state such as a pending operation or a half-entered memory
 * command carries over between calls on the same calculator. Display uses a new calculator for
 * each sequence.
 */
#include "dialogs/time_calculator.h"

#include <gtest/gtest.h>
#include <sstream>

namespace qelm {
namespace {

// Blank-separated keys as typed: "Enter", "Del", or one character each.
void Type(TTimeCalculator& calc, const std::string& keys) {
    // Only the first character of a longer token is pressed, so the two-key memory commands have
    // to be written apart, as in "M R".
    std::istringstream in(keys);
    for (std::string key; in >> key;)
        calc.PressKey(key == "Enter" ? '\n' : key == "Del" ? '\b' : key[0]);
}

std::string Display(const std::string& keys) {
    TTimeCalculator calc;
    Type(calc, keys);
    return calc.DisplayText();
}

TEST(TimeCalculator, KeySequences) {
    struct TCase {
        std::string Keys, Display;
    };
    // Multiplication binds tighter, so 2 + 3 * 4 is 14 and 3 stays displayed while the product is
    // pending. A second operator replaces the first: 2 + 3 * - 4 gives 1. Repeated Enter repeats
    // the last step: 5, 8, 11. Digits that do not fit are dropped, as the 5 in ": 7 5".
    const TCase cases[] = {
        {"1 : 3 0 + 0 : 4 5 Enter", "2:15:00"},
        {": 7 5", "0:07:00"},
        {": 3 5 7", "0:35:00"},
        {": : 4 :", "0:00:04"},
        {"1 2 3 4 5 6 7 8", "1234567:00:00"},
        {"D 0 , 5", "0.5"},
        {"D 1 2 3 4 5 6 7 8 9 0 1 . 2 3", "12345678901.2"},
        {"2 + 3 * 4 Enter", "14:00:00"},
        {"2 + 3 *", "3:00:00"},
        {"2 + 3 * - 4 Enter", "1:00:00"},
        {"2 + 3 Enter", "5:00:00"},
        {"2 + 3 Enter Enter", "8:00:00"},
        {"2 + 3 Enter Enter Enter", "11:00:00"},
        {"8 * 5 Enter", "40:00:00"},
        {"6 / 2 Enter", "3:00:00"},
        {"2 + 3 Enter 7", "7:00:00"},
        {"2 + 3 Enter 7 Enter", "7:00:00"},
        {"2 + 3 Enter + 1 Enter", "6:00:00"},
        {"1 / 0 Enter", "Error"},
        {"1 / 0 Enter 5 Del + Enter M + M - M R", "Error"},
        {"1 / 0 Enter S", "Error"},
        {"1 / 0 Enter C", "0:00:00"},
        {"9 9 9 9 9 9 9 + 1 Enter", "Error"},
        {"1 : 3 0 D", "1.5"},
        {"1 : 3 0 D + 1 Enter", "2.5"},
        {"1 : 3 0 M - C M R", "-1:30:00"},
        {"1 : 3 0 M - C M R 5", "-15:30:00"},
        {"2 M + 3", "3:00:00"},
        {"1 2 Del", "1:00:00"},
        {": 3 5 Del", "0:03:00"},
        {": 3 5 Del Del Del 4", "4:00:00"},
        {"1 M - C 5 M R Del", "0:00:00"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Display(c.Keys), c.Display) << c.Keys;
}

TEST(TimeCalculator, MemoryDisplay) {
    TTimeCalculator calc;
    EXPECT_EQ(calc.MemoryText(), "0:00:00");
    Type(calc, "1 : 3 0 M -");
    EXPECT_EQ(calc.MemoryText(), "-1:30:00");
    TTimeCalculator other;
    // A digit after M drops the memory command and counts as usual: 5 + 2 = 7.
    Type(other, "M 5 + 2 Enter");
    EXPECT_EQ(other.DisplayText(), "7:00:00");
    EXPECT_EQ(other.MemoryText(), "0:00:00");
    Type(other, "M C");
    EXPECT_EQ(other.DisplayText(), "7:00:00");
}

TEST(TimeCalculator, FormatValue) {
    // 9999999 h 59 min 59.6 s. Rounded to seconds it would need an eighth hour digit, hence the
    // error; as a decimal it is cut to 12 digits. Half seconds round to the even second: 1500 and
    // 2500 both give 2.
    const std::int64_t largest = (9999999LL * 3600 + 59 * 60) * 1000 + 59600;
    struct TCase {
        std::int64_t Ms;
        bool Decimal;
        std::string Text;
    };
    const TCase cases[] = {
        {59500, false, "0:01:00"},        {2500, false, "0:00:02"},
        {1500, false, "0:00:02"},         {largest, false, "Error"},
        {largest, true, "9999999.99988"}, {20 * 60000, true, "0.33333333333"},
        {-5400000, true, "-1.5"},         {(1234LL * 3600 + 30 * 60 + 7) * 1000, false, "1234:30:07"},
    };
    for (const TCase& c : cases) {
        TTimeCalculator calc;
        calc.SetDecimalMode(c.Decimal);
        EXPECT_EQ(calc.FormatValue(c.Ms, false), c.Text) << c.Ms;
    }
}

TEST(TimeCalculator, CursorAndModes) {
    TTimeCalculator calc;
    EXPECT_EQ(calc.CursorColumn(), 6);
    Type(calc, "8 :");
    // Each colon moves the cursor on by 3 columns, one two-digit group and its separator.
    EXPECT_EQ(calc.CursorColumn(), 9);
    Type(calc, "3 :");
    EXPECT_EQ(calc.CursorColumn(), 12);
    Type(calc, "D");
    EXPECT_TRUE(calc.DecimalMode());
    EXPECT_FALSE(calc.InputMode());
    EXPECT_EQ(calc.CursorColumn(), 12);
    EXPECT_EQ(calc.PressKey('S'), CalcKeyMode);
    EXPECT_FALSE(calc.DecimalMode());
    // R means recall only directly after M; M itself returns -1 because the command is not
    // complete yet.
    EXPECT_EQ(calc.PressKey('R'), -1);
    EXPECT_EQ(calc.PressKey('M'), -1);
    EXPECT_EQ(calc.PressKey('R'), CalcKeyMemoryRecall);
}

} // namespace
} // namespace qelm
