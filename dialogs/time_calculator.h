#pragma once
// The time calculator's arithmetic: signed durations in milliseconds, entered and shown as
// h:mm:ss or as decimal hours, with one memory. The window only forwards keys and draws the two
// display texts.
#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

inline constexpr std::int64_t MsPerHour = 3600000;
// No shown value reaches this many whole hours.
inline constexpr std::int64_t CalcHourLimit = 10000000;

// Key numbers, 0 to 23; a key's control identifier is 9999 less its number.
enum : int {
    CalcKeyClose,
    CalcKeyClear,
    CalcKeyDel,
    CalcKeyDigit0, // the digits follow in order
    CalcKeySeparator = CalcKeyDigit0 + 10,
    CalcKeyAdd, // then subtract, multiply, divide
    CalcKeyEquals = CalcKeyAdd + 4,
    CalcKeyMemoryAdd,
    CalcKeyMemorySubtract,
    CalcKeyMemoryClear,
    CalcKeyMemoryRecall,
    CalcKeyMode,
    CalcKeyCount
};

// A key's highlight fades in this many steps of 50 ms.
inline constexpr int CalcFadeSteps = 5;
inline constexpr int CalcFadeStepMs = 50;

// One colour channel at weight k of CalcFadeSteps between the normal and the highlighted image.
constexpr int CalcBlend(int normal, int highlighted, int k) {
    const int value = normal + k * (highlighted - normal) / CalcFadeSteps;
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

// The fade counter after that many milliseconds of fading; 0 when it is over.
constexpr int CalcFadeCounter(std::int64_t elapsedMs) {
    const std::int64_t counter = CalcFadeSteps - elapsedMs / CalcFadeStepMs;
    return counter < 0 ? 0 : int(counter);
}

enum TCalcOperator : std::uint8_t { coNone, coAdd, coSubtract, coMultiply, coDivide, coAfterEquals };

struct TToken {
    static TToken Number(std::int64_t value) { return {1, value, coNone}; }
    static TToken Operator(TCalcOperator code) { return {0, 0, code}; }
    bool IsNumber() const { return Kind == 1; }

    std::uint8_t Kind = 1;
    std::int64_t Value = 0;
    TCalcOperator Code = coNone;
};

class TTimeCalculator {
public:
    TTimeCalculator();

    // A digit, or a separator ("," "." ":"); anything else is ignored.
    void EnterChar(char c);
    void DeleteLast();
    void ResetAll();
    void PressOperator(TCalcOperator op);
    void PressEquals();
    void MemoryAdd();
    void MemorySubtract();
    void MemoryClear();
    void MemoryRecall();
    void ToggleMode();
    void SetDecimalMode(bool decimal);
    // The command of a key other than Close; returns the key.
    int RunKey(int key);
    // A typed key: digits, separators, + - * /, '\n' equals, '\b' Del and the letters C, D, M, R, S,
    // M being the memory prefix of + - C R. Returns the key to flash, -1 for none.
    int PressKey(char key);

    // The main display's text: the entry in input mode, else the result.
    std::string DisplayText() const;
    std::string MemoryText();
    // In decimal mode or for the memory display as asked; "Error" sets that display's error flag.
    std::string FormatValue(std::int64_t value, bool memory);

    bool DecimalMode() const { return FDecimal; }
    bool InputMode() const { return FInputMode; }
    bool Error() const { return FError; }
    // Cursor column under the main display: 6 hours, 9 minutes, 12 seconds or decimal.
    int CursorColumn() const { return FDecimal ? 12 : 6 + 3 * FEditField; }
    std::int64_t Memory() const { return FMemory; }
    // The entry had no keystroke yet.
    bool EntryEmpty() const { return FTrail.empty(); }

private:
    std::int64_t ParseEntry() const;
    bool Evaluate();
    bool Apply(std::int64_t left, TCalcOperator op, std::int64_t right, std::int64_t& result) const;
    bool ReducePass(bool multiplicative);
    void LoadEntry(std::int64_t value);
    void ResetEntry();
    void ResetTexts();
    void ShowResult();
    void MemoryChange(int sign);
    void EnterDecimal(char c);
    void EnterTimePart(char c);
    void DeleteTimePart();

    TCalcOperator FPending = coNone;
    std::int64_t FCurrent = 0, FResult = 0, FMemory = 0;
    TCalcOperator FRepeatOp = coNone;
    std::int64_t FRepeatOperand = 0;
    std::vector<TToken> FTokens;
    bool FDecimal = false;
    std::string FHours = "0", FMinutes = "00", FSeconds = "00", FDecimalText = "0";
    int FEditField = 0;
    std::string FTrail; // newest keystroke first
    std::string FResultText;
    bool FInputMode = true, FNumberEntered = false, FStartNew = false;
    bool FError = false, FMemoryError = false, FMemoryPrefix = false;
};

} // namespace qelm
