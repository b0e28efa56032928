/*
 * Builds a number from keystrokes, queues numbers and operators as tokens, and reduces them with
 * multiplication and division ahead of addition and subtraction. PressKey maps typed keys to key
 * numbers and RunKey maps those to commands. Characters edit the text fields, from which
 * ParseEntry derives FCurrent. Operators and equals copy FCurrent into FTokens, then run
 * ResetEntry, Evaluate and ShowResult in that order. FPending is the operator still waiting for
 * its right operand, FInputMode decides whether the entry or the result is displayed, and FError
 * blocks entry, operators, equals and the memory keys until ResetAll.
 */
#include "dialogs/time_calculator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qelm {
namespace {

bool IsSeparator(char c) {
    return c == ',' || c == '.' || c == ':';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string TwoDigits(std::int64_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

void StripLeadingZeros(std::string& text) {
    // An all-zero text is erased completely, hence the "0" put back below. "007" becomes "7", but
    // "0.5" becomes ".5", which EnterDecimal has to repair.
    text.erase(0, text.find_first_not_of('0'));
    if (text.empty())
        text = "0";
}

bool WithinHours(double ms) {
    return std::fabs(ms) < double(CalcHourLimit) * MsPerHour;
}

// Whole hours, minutes and rounded seconds of a magnitude, with the carries.
struct THms {
    explicit THms(std::int64_t magnitude) {
        H = magnitude / MsPerHour;
        const std::int64_t rest = magnitude - H * MsPerHour;
        M = rest / 60000;
        // Rounding can yield 60, so the carries must follow: 3599500 ms splits into 0 h, 59 min
        // and 59.5 s, which becomes 60 s, then 60 min, and ends as 1:00:00.
        S = std::int64_t(std::nearbyint(double(rest % 60000) / 1000));
        if (S >= 60) {
            S -= 60;
            ++M;
        }
        if (M >= 60) {
            M -= 60;
            ++H;
        }
    }
    std::int64_t H, M, S;
};

std::string DecimalText(std::int64_t magnitude) {
    const std::int64_t hours = magnitude / MsPerHour;
    char buffer[32];
    // Only the part below one hour goes through floating point. At most it is 3599999/3600000,
    // which cannot round up to 1 at 14 places, so the digit before the point can be dropped.
    std::snprintf(buffer, sizeof buffer, "%.14f", double(magnitude % MsPerHour) / MsPerHour);
    std::string fraction = buffer;
    fraction.erase(0, fraction.find('.') + 1);
    // For whole hours the fraction is all zeros, the search returns npos, and npos + 1 wraps to 0,
    // which erases everything. 5400000 ms leaves "5" and gives "1.5".
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return std::to_string(hours) + (fraction.empty() ? "" : "." + fraction);
}

} // namespace

TTimeCalculator::TTimeCalculator() {
    MemoryClear();
    ResetAll();
}

void TTimeCalculator::EnterChar(char c) {
    if (!IsDigit(c) && !IsSeparator(c))
        return;
    if (FError)
        return;
    // Set by MemoryChange: the entry stays visible after a memory key, and the next character
    // replaces it instead of extending it.
    if (FStartNew) {
        ResetTexts();
        FStartNew = false;
    }
    // A number typed after equals starts a new calculation. With coNone pending, the next operator
    // or equals overwrites the tokens instead of appending to the old result.
    if (!FInputMode && FPending == coAfterEquals)
        FPending = coNone;
    FInputMode = true;
    FNumberEntered = true;
    if (FDecimal)
        EnterDecimal(c);
    else
        EnterTimePart(c);
    FCurrent = ParseEntry();
}

void TTimeCalculator::EnterDecimal(char c) {
    if (FDecimalText.size() >= 13)
        return;
    // Any separator is recorded as ':' in the trail, whichever character was typed.
    FTrail.insert(FTrail.begin(), IsDigit(c) ? c : ':');
    if (IsDigit(c))
        FDecimalText += c;
    else if (FDecimalText.find('.') == std::string::npos)
        FDecimalText += '.';
    StripLeadingZeros(FDecimalText);
    if (FDecimalText.front() == '.')
        FDecimalText.insert(0, "0");
}

void TTimeCalculator::EnterTimePart(char c) {
    if (FEditField == 0) {
        if (IsSeparator(c)) {
            FTrail.insert(FTrail.begin(), ':');
            // Hours take at most 7 characters, so the largest entry, 9999999, stays below
            // CalcHourLimit.
            FEditField = 1;
        } else if (FHours.size() < 7) {
            FTrail.insert(FTrail.begin(), c);
            FHours += c;
            StripLeadingZeros(FHours);
        }
        return;
    }
    if (IsSeparator(c)) {
        if (FEditField == 1) {
            FTrail.insert(FTrail.begin(), ':');
            FEditField = 2;
        }
        return;
    }
    // The trail is newest first, so the position of the first ':' is the number of digits typed in
    // this field. A second digit is refused after 6 to 9, since 7 followed by 5 would make 75
    // minutes.
    const std::size_t typed = std::min(FTrail.find(':'), FTrail.size());
    if (typed >= 2 || (typed == 1 && FTrail[0] >= '6'))
        return;
    FTrail.insert(FTrail.begin(), c);
    std::string& text = FEditField == 1 ? FMinutes : FSeconds;
    // Digits shift in from the right: 4 then 5 turns "00" into "04" and then "45".
    text = text.substr(1) + c;
}

void TTimeCalculator::DeleteLast() {
    // Without recorded keystrokes there is nothing to undo. ResetEntry empties the trail, so a
    // calculated result cannot be shortened digit by digit.
    if (FTrail.empty() || FError)
        return;
    FStartNew = false;
    if (FDecimal) {
        FDecimalText.pop_back();
        if (FDecimalText.empty() || FDecimalText == "-")
            FDecimalText = "0";
    } else if (FEditField == 0) {
        FHours = FHours.size() == 1 ? "0" : FHours.substr(0, FHours.size() - 1);
        if (FHours.empty() || FHours == "-")
            FHours = "0";
    } else {
        DeleteTimePart();
    }
    // The newest keystroke goes last, because DeleteTimePart reads it to tell a separator from a
    // digit.
    FTrail.erase(0, 1);
    FCurrent = ParseEntry();
}

void TTimeCalculator::DeleteTimePart() {
    std::string& text = FEditField == 1 ? FMinutes : FSeconds;
    // Removing the separator leaves the field and returns to the one before it. Removing a digit
    // shifts right, so "45" becomes "04".
    if (FTrail[0] == ':') {
        text = "00";
        --FEditField;
    } else {
        text = "0" + text.substr(0, 1);
    }
}

std::int64_t TTimeCalculator::ParseEntry() const {
    if (FDecimal)
        return std::int64_t(std::nearbyint(std::strtod(FDecimalText.c_str(), nullptr) * MsPerHour));
    const std::int64_t hours = std::llabs(std::strtoll(FHours.c_str(), nullptr, 10));
    const std::int64_t ms = (hours * 3600 + std::stoll(FMinutes) * 60 + std::stoll(FSeconds)) * 1000;
    // The sign is taken from the text because the number loses it at zero hours: "-0", "30", "00"
    // must give -1800000.
    return FHours.front() == '-' ? -ms : ms;
}

void TTimeCalculator::ResetTexts() {
    FHours = "0";
    FMinutes = FSeconds = "00";
    FDecimalText = "0";
    FTrail.clear();
}

void TTimeCalculator::ResetEntry() {
    ResetTexts();
    FEditField = 0;
    FNumberEntered = false;
}

// The display mode and the memory's amount survive; the memory's error flag does not.
void TTimeCalculator::ResetAll() {
    ResetEntry();
    FInputMode = true;
    FPending = coNone;
    FCurrent = FResult = FRepeatOperand = 0;
    FRepeatOp = coNone;
    FError = FStartNew = FMemoryError = false;
    FTokens.clear();
}

void TTimeCalculator::PressOperator(TCalcOperator op) {
    if (FError)
        return;
    // With nothing pending the tokens start over from FCurrent. After equals they already hold the
    // result, so the operator continues from it. If no number was entered since the last operator,
    // only FPending changes: + followed by * means *.
    if (FPending == coNone) {
        FTokens.assign(1, TToken::Number(FCurrent));
    } else if (FPending != coAfterEquals && FNumberEntered) {
        FTokens.push_back(TToken::Operator(FPending));
        FTokens.push_back(TToken::Number(FCurrent));
    }
    // Must be set before Evaluate, which reads the new operator to decide whether sums may be
    // reduced yet.
    FPending = op;
    if (FNumberEntered) {
        ResetEntry();
        Evaluate();
        ShowResult();
    }
}

void TTimeCalculator::PressEquals() {
    if (FError)
        return;
    if (FPending == coNone) {
        FTokens.assign(1, TToken::Number(FCurrent));
    } else if (FPending == coAfterEquals) {
        // Repeated equals applies the last operation again: 2 + 3 = gives 5, and another = gives
        // 8.
        if (FRepeatOp != coNone) {
            FTokens.push_back(TToken::Operator(FRepeatOp));
            FTokens.push_back(TToken::Number(FRepeatOperand));
        }
    } else if (FNumberEntered) {
        FTokens.push_back(TToken::Operator(FPending));
        FTokens.push_back(TToken::Number(FCurrent));
    }
    // After "5 + =" no operand was entered, so + stays pending and a following "3 =" still gives
    // 8.
    if (FNumberEntered)
        FPending = coAfterEquals;
    ResetEntry();
    Evaluate();
    ShowResult();
}

bool TTimeCalculator::Apply(std::int64_t left, TCalcOperator op, std::int64_t right,
                            std::int64_t& result) const {
    double value = 0;
    switch (op) {
    case coAdd:
    case coSubtract:
        result = op == coAdd ? left + right : left - right;
        // Compares whole hours, so either sign is accepted up to just below CalcHourLimit. A false
        // return becomes FError in Evaluate.
        return std::llabs(result / MsPerHour) < CalcHourLimit;
    case coMultiply:
        // Both operands are durations, so one is converted to hours: 1:30 times 2:00 is 1.5 *
        // 7200000 = 10800000 ms, or 3:00:00. Working in double avoids the integer overflow a
        // product of two millisecond counts could cause.
        value = double(left) / MsPerHour * double(right);
        break;
    default:
        if (right == 0)
            return false;
        value = double(left) / double(right) * MsPerHour;
        break;
    }
    // The range check precedes the conversion, since converting a double too large for the integer
    // type is undefined.
    if (!WithinHours(value))
        return false;
    result = std::int64_t(std::nearbyint(value));
    return true;
}

// Reduces the operators of one precedence level from left to right, in place. The result replaces
// the left operand and i stays put, because the next operator has moved to that index: 10 - 2 - 3
// becomes 8 - 3, then 5.
bool TTimeCalculator::ReducePass(bool multiplicative) {
    for (std::size_t i = 1; i + 1 < FTokens.size();) {
        const TCalcOperator op = FTokens[i].Code;
        const bool ofPass =
            multiplicative ? (op == coMultiply || op == coDivide) : (op == coAdd || op == coSubtract);
        if (FTokens[i].IsNumber() || !ofPass || !FTokens[i - 1].IsNumber() || !FTokens[i + 1].IsNumber()) {
            ++i;
            continue;
        }
        // Exactly three tokens means this is the last operation, which PressEquals repeats. For 2
        // + 3 * 4 that is + 12.
        if (FTokens.size() == 3) {
            FRepeatOp = op;
            FRepeatOperand = FTokens[i + 1].Value;
        }
        std::int64_t value = 0;
        if (!Apply(FTokens[i - 1].Value, op, FTokens[i + 1].Value, value))
            return false;
        FTokens[i - 1].Value = value;
        FTokens.erase(FTokens.begin() + std::ptrdiff_t(i), FTokens.begin() + std::ptrdiff_t(i + 2));
    }
    return true;
}

bool TTimeCalculator::Evaluate() {
    if (FTokens.empty()) {
        FTokens.push_back(TToken::Number(0));
        return true;
    }
    if (!FTokens.front().IsNumber())
        FTokens.insert(FTokens.begin(), TToken::Number(0));
    // Restores strict alternation of numbers and operators, working from the end: of two adjacent
    // operators the later one wins, and of two adjacent numbers the later one starts the
    // expression.
    for (std::size_t i = FTokens.size() - 1; i > 0; --i) {
        if (FTokens[i].IsNumber() != FTokens[i - 1].IsNumber())
            continue;
        if (!FTokens[i].IsNumber()) {
            FTokens.erase(FTokens.begin() + std::ptrdiff_t(i - 1));
            continue;
        }
        FTokens.erase(FTokens.begin(), FTokens.begin() + std::ptrdiff_t(i));
        break;
    }
    // Sums wait while * or / is pending, as that operator binds the last number first. In 2 + 3 *
    // 4 =, pressing * keeps 2 + 3 and shows 3; equals then reduces to 2 + 12 = 14.
    const bool additive = FPending != coMultiply && FPending != coDivide;
    if (!ReducePass(true) || (additive && !ReducePass(false))) {
        FError = true;
        return false;
    }
    for (auto it = FTokens.rbegin(); it != FTokens.rend(); ++it)
        if (it->IsNumber()) {
            FResult = it->Value;
            break;
        }
    return true;
}

std::string TTimeCalculator::FormatValue(std::int64_t value, bool memory) {
    bool& error = memory ? FMemoryError : FError;
    if (error)
        return "Error";
    const std::int64_t magnitude = std::llabs(value);
    const std::string sign = value < 0 ? "-" : "";
    if (FDecimal) {
        if (magnitude / MsPerHour >= CalcHourLimit) {
            error = true;
            return "Error";
        }
        // Cuts to 13 characters without rounding, so 1:20:00 shows as 1.33333333333. The value
        // itself is untouched.
        return (sign + DecimalText(magnitude)).substr(0, 13);
    }
    const THms t(magnitude);
    // Tested after rounding, since the seconds' carry can reach the limit: 9999999 h 59 min 59.5 s
    // is an error here, yet still fits in decimal mode.
    if (t.H >= CalcHourLimit) {
        error = true;
        return "Error";
    }
    return sign + std::to_string(t.H) + ":" + TwoDigits(t.M) + ":" + TwoDigits(t.S);
}

void TTimeCalculator::LoadEntry(std::int64_t value) {
    // Keeps the exact milliseconds although the texts may be rounded: 1500 ms reads 0:00:02 but
    // still calculates as 1500, until a further keystroke parses the texts again.
    FCurrent = value;
    FNumberEntered = true;
    const std::int64_t magnitude = std::llabs(value);
    const std::string sign = value < 0 ? "-" : "";
    if (FDecimal) {
        FDecimalText = (sign + DecimalText(magnitude)).substr(0, 13);
        return;
    }
    const THms t(magnitude);
    FHours = sign + std::to_string(t.H);
    FMinutes = TwoDigits(t.M);
    FSeconds = TwoDigits(t.S);
}

void TTimeCalculator::ShowResult() {
    // An Evaluate failure surfaces here through FError, so callers ignore its return value. A
    // result too large to format sets FError as well.
    FResultText = FormatValue(FResult, false);
    FInputMode = false;
}

void TTimeCalculator::MemoryChange(int sign) {
    if (FError || FMemoryError)
        return;
    FMemory += sign * (FInputMode ? FCurrent : FResult);
    // Called for its side effect: a sum beyond the limit sets FMemoryError, which blocks further
    // memory changes and recall.
    MemoryText();
    FEditField = 0;
    FStartNew = true;
}

void TTimeCalculator::MemoryAdd() {
    MemoryChange(1);
}

void TTimeCalculator::MemorySubtract() {
    MemoryChange(-1);
}

void TTimeCalculator::MemoryClear() {
    if (FError)
        return;
    FMemoryError = false;
    FMemory = 0;
}

void TTimeCalculator::MemoryRecall() {
    if (FError || FMemoryError)
        return;
    if (FPending == coAfterEquals)
        FPending = coNone;
    // Otherwise a later repeated equals would apply an operation from before the recall.
    FRepeatOp = coNone;
    LoadEntry(FMemory);
    FEditField = 0;
    FInputMode = true;
}

void TTimeCalculator::ToggleMode() {
    SetDecimalMode(!FDecimal);
}

void TTimeCalculator::SetDecimalMode(bool decimal) {
    FDecimal = decimal;
    const bool entered = FNumberEntered;
    // The value moves over in milliseconds and is formatted anew rather than parsed from text, so
    // switching modes loses no precision.
    if (FInputMode)
        FResult = FCurrent;
    ResetEntry();
    ShowResult();
    MemoryText();
    // ResetEntry cleared this flag. Restoring it keeps a number typed before the switch usable as
    // the operand of a pending operator.
    FNumberEntered = entered;
}

std::string TTimeCalculator::DisplayText() const {
    if (!FInputMode)
        return FResultText;
    return FDecimal ? FDecimalText : FHours + ":" + FMinutes + ":" + FSeconds;
}

std::string TTimeCalculator::MemoryText() {
    return FormatValue(FMemory, true);
}

int TTimeCalculator::RunKey(int key) {
    // The order must match the key numbers from CalcKeyAdd on, as the key's offset is the index.
    static constexpr TCalcOperator Operators[] = {coAdd, coSubtract, coMultiply, coDivide};
    if (key == CalcKeyClear)
        ResetAll();
    else if (key == CalcKeyDel)
        DeleteLast();
    else if (key >= CalcKeyDigit0 && key <= CalcKeyDigit0 + 9)
        EnterChar(char('0' + key - CalcKeyDigit0));
    else if (key == CalcKeySeparator)
        EnterChar(':');
    else if (key >= CalcKeyAdd && key <= CalcKeyAdd + 3)
        PressOperator(Operators[key - CalcKeyAdd]);
    else if (key == CalcKeyEquals)
        PressEquals();
    else if (key == CalcKeyMemoryAdd)
        MemoryAdd();
    else if (key == CalcKeyMemorySubtract)
        MemorySubtract();
    else if (key == CalcKeyMemoryClear)
        MemoryClear();
    else if (key == CalcKeyMemoryRecall)
        MemoryRecall();
    else if (key == CalcKeyMode)
        ToggleMode();
    return key;
}

int TTimeCalculator::PressKey(char key) {
    // The prefix lasts for one key: it is read, then overwritten. M followed by 5 just enters the
    // digit, and a later + is an ordinary addition.
    const bool prefix = FMemoryPrefix;
    FMemoryPrefix = key == 'M';
    switch (key) {
    case 'M':
        return -1;
    case 'D':
    case 'S':
        // D and S select a mode outright, so pressing D twice stays decimal, while the mode key
        // toggles. Both still return that key for the flash.
        SetDecimalMode(key == 'D');
        return CalcKeyMode;
    case 'C':
        return RunKey(prefix ? CalcKeyMemoryClear : CalcKeyClear);
    case 'R':
        return prefix ? RunKey(CalcKeyMemoryRecall) : -1;
    case '+':
        return RunKey(prefix ? CalcKeyMemoryAdd : CalcKeyAdd);
    case '-':
        return RunKey(prefix ? CalcKeyMemorySubtract : CalcKeyAdd + 1);
    case '*':
        return RunKey(CalcKeyAdd + 2);
    case '/':
        return RunKey(CalcKeyAdd + 3);
    case '\n':
        return RunKey(CalcKeyEquals);
    case '\b':
        return RunKey(CalcKeyDel);
    default:
        if (IsDigit(key))
            return RunKey(CalcKeyDigit0 + key - '0');
        return IsSeparator(key) ? RunKey(CalcKeySeparator) : -1;
    }
}

} // namespace qelm
