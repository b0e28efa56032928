/*
 * Reads a date, or a date with time, out of file names. DateFromArchiveFileName takes eight
 * characters from the fixed place of a naming scheme or, failing that, from behind marks such as
 * "_20", and DownloadDate then judges them. DateTimeFromFileName starts at the last mark instead
 * and lets TFileNameTimeReader go through the digits one by one. Positions count from 1 with 0 for
 * "not found", and a result of 0 means no date.
 */
#include "startup/tacho_time.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace qelm {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The yyyymmdd that a naming scheme puts at a fixed place.
std::string SchemeCandidate(const std::string& name) {
    if (EndsWith(name, ".TGD") && name.starts_with("C_"))
        return Copy(name, 24, 8); // C_<card number>_<nation>_yyyymmdd_hhnn.TGD
    if (EndsWith(name, ".C1B"))
        return "20" + Copy(name, 18, 6); // nation, card number, yymmdd
    return {};
}

bool IsCandidate(std::string_view text) {
    // Only the shape counts here. Month and day are left to DownloadDate, so a scheme date with
    // month 13 ends as 0 and no search follows.
    return text.size() == 8 && AllDigits(text) && text.starts_with("20");
}

// A date after "_20" as yyyymmdd, or as yyyy?mm?dd with any separators.
std::string CandidateAfterUnderscore(const std::string& name) {
    std::string text;
    if (const int at = Pos("_20", name); at > 0)
        text = Copy(name, at + 1, static_cast<int>(name.size()));
    // A second "_20" in the rest wins: X_2012_20190412 first leaves 2012_20190412, then 20190412.
    if (const int at = Pos("_20", text); at > 0)
        text = Copy(text, at + 1, static_cast<int>(text.size()));
    if (text.size() < 8)
        return {};
    if (IsDigit(text[4]))
        return text.substr(0, 8);
    // Skips the fifth and eighth characters: 2019-04-12 gives 20190412. A text cut short gives
    // fewer than eight characters, and SearchedCandidate then tries the blank.
    return Copy(text, 1, 4) + Copy(text, 6, 2) + Copy(text, 9, 2);
}

// A date after a blank, as yyyy?mm?dd.
std::string CandidateAfterBlank(const std::string& name) {
    const int at = Pos(" 20", name);
    if (at == 0)
        return {};
    const std::string text = Copy(name, at + 1, 10);
    // Both separators are required here, so a run-together date after a blank is not taken.
    if (text.size() < 10 || IsDigit(text[4]) || IsDigit(text[7]))
        return {};
    const std::string date = Copy(text, 1, 4) + Copy(text, 6, 2) + Copy(text, 9, 2);
    return AllDigits(date) ? date : std::string();
}

std::string SearchedCandidate(const std::string& name) {
    // Stepping over the mark lands on the year: C_20190412 gives 20190412. A hit on this or the
    // next mark is final; no later pattern is tried.
    if (const int at = Pos("C_20", name); at > 0)
        return Copy(name, at + 2, 8);
    if (const int at = Pos("CR_20", name); at > 0)
        return Copy(name, at + 3, 8);
    const std::string date = CandidateAfterUnderscore(name);
    return date.size() >= 8 ? date : CandidateAfterBlank(name);
}

double DownloadDate(std::string_view text) {
    if (text.size() != 8 || !AllDigits(text))
        return 0;
    const int year = StrToIntDef(text.substr(0, 4), 0);
    const int month = StrToIntDef(text.substr(4, 2), 0);
    const int day = StrToIntDef(text.substr(6, 2), 0);
    double date = 0;
    if (year < 2000 || year > 2200 || !TryEncodeDate(year, month, day, date))
        return 0;
    // Accepts 1 January 2005 up to the present moment; a date in the future counts as none.
    return date <= Now() && date >= EncodeDate(2005, 1, 1) ? date : 0;
}

// Reads "20yy", then month, day, hour and minute, each after an optional separator.
class TFileNameTimeReader {
public:
    explicit TFileNameTimeReader(std::string_view text) : FText(text) {}

    // Traced for 20190412_0830: year 2019, then 04 and 12 run together, the underscore is skipped,
    // hour 08, minute 30. The limits 1, 3, 2 and 5 are the highest first digits of month, day,
    // hour and minute.
    double Read() {
        if (!FText.starts_with("20") || FText.size() < 4 || !IsDigit(FText[2]) || !IsDigit(FText[3]))
            return 0;
        const int year = 2000 + (FText[2] - '0') * 10 + (FText[3] - '0');
        FPos = 4;
        int month, day, hour, minute;
        if (!ReadPart('1', month) || !ReadPart('3', day) || !ReadPart('2', hour) || !ReadMinute(minute))
            return 0;
        double date = 0, time = 0;
        if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, 0, 0, time))
            return 0;
        return date + time;
    }

private:
    // The zero character at the end is neither digit nor separator, so a text that stops early
    // fails like one with a wrong character.
    char Peek() const { return FPos < FText.size() ? FText[FPos] : '\0'; }

    // A part's first digit, after an optional separator; straight after a two-digit part it may
    // be at most `limit`, which keeps run-together digits apart.
    bool ReadFirstDigit(char limit, int& value) {
        const char separator = Peek();
        const bool separated = separator == ' ' || separator == '-' || separator == '_';
        if (separated)
            ++FPos;
        const char c = Peek();
        // In 2019412 the 4 follows the year directly and exceeds the month's limit 1, so the text
        // is refused; 2019-4-12 passes this step because of its separator.
        if (!IsDigit(c) || (!separated && FTwoDigits && c > limit))
            return false;
        value = c - '0';
        ++FPos;
        return true;
    }

    bool ReadPart(char limit, int& value) {
        if (!ReadFirstDigit(limit, value))
            return false;
        // A part may have one digit. The flag tells the next part whether its first digit could
        // belong to a run of digits.
        FTwoDigits = IsDigit(Peek());
        if (FTwoDigits)
            value = value * 10 + (FText[FPos++] - '0');
        return true;
    }

    bool ReadMinute(int& value) {
        if (!ReadFirstDigit('5', value))
            return false;
        // The minute needs two digits, but other characters between them are skipped.
        while (FPos < FText.size() && !IsDigit(FText[FPos]))
            ++FPos;
        if (FPos == FText.size())
            return false;
        value = value * 10 + (FText[FPos] - '0');
        return true;
    }

    std::string_view FText;
    std::size_t FPos = 0;
    bool FTwoDigits = true; // the year's two digits
};

} // namespace

double DateFromArchiveFileName(std::string_view fileName) {
    if (fileName.size() < 10)
        return 0;
    const std::string name = UpperCase(fileName);
    std::string candidate = SchemeCandidate(name);
    // The search runs only when the scheme's place gave no "20" followed by six digits.
    if (!IsCandidate(candidate))
        candidate = SearchedCandidate(name);
    return DownloadDate(candidate);
}

double DateTimeFromFileName(std::string_view fileName) {
    const int at = std::max({LastPos("_20", fileName), LastPos("-20", fileName), LastPos(" 20", fileName)});
    if (at == 0)
        return 0;
    // The position counts from 1, so used as an index it skips the mark's first character:
    // X_20190412_0830 has position 2 and the text starts at 2019.
    const std::string_view text = fileName.substr(static_cast<std::size_t>(at));
    if (text.size() < 12)
        return 0;
    return TFileNameTimeReader(text).Read();
}

int LastPos(std::string_view sought, std::string_view text) {
    // rfind finds an empty text at the very end, which would look like a hit.
    if (sought.empty())
        return 0;
    const std::size_t at = text.rfind(sought);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

} // namespace qelm
