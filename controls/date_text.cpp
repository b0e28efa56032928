/*
 * Reads typed dates and writes dates as text. Parsing first tries a bare run of six or eight
 * digits, then feeds tokens one by one to a state machine whose year, month and day start from a
 * default date, so parts left out keep the default's values. The configured order decides a lone
 * number and parts split by slashes; a dot means day first, a hyphen year first. TryEncodeDate has
 * the last word on a date the machine accepts.
 */
#include "controls/date_text.h"
#include "platform/rtl/date_time.h"
#include <cctype>
#include <cstdio>

namespace qelm {

namespace {

struct TFormatChoice {
    const char* Plain;
    const char* Quoted;
    TDateOrder Order;
};

// In Delphi-style format strings quoted text is copied as it stands, so the separators don't
// depend on the locale.
constexpr TFormatChoice FormatChoices[] = {
    {"dd/mm/yyyy", "dd\"/\"mm\"/\"yyyy", doDayMonthYear},
    {"yyyy-mm-dd", "yyyy\"-\"mm\"-\"dd", doYearMonthDay},
    {"mm/dd/yyyy", "mm\"/\"dd\"/\"yyyy", doMonthDayYear},
};

std::string_view Trimmed(std::string_view text) {
    std::size_t first = 0, last = text.size();
    // Drops control characters as well as spaces; the cast keeps bytes above 127 from comparing as
    // negative.
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return text.substr(first, last - first);
}

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Callers pass at most four digits, so the value cannot overflow.
int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// DDMMYYYY or DDMMYY, day first whatever the order.
bool ParseShortForm(std::string_view text, double& date) {
    if ((text.size() != 8 && text.size() != 6) || !AllDigits(text))
        return false;
    int year = Number(text.substr(4));
    // A fixed pivot, independent of MaxYear: 120550 is 12 May 2050, 120551 is 12 May 1951.
    if (text.size() == 6)
        year += year <= 50 ? 2000 : 1900;
    return TryEncodeDate(year, Number(text.substr(2, 2)), Number(text.substr(0, 2)), date);
}

bool DayExists(int day, int month, int year) {
    return day >= 1 && day <= DaysInAMonth(year, month);
}

enum TTokenKind { tkError = 0, tkNumber = 1, tkSeparator = 2, tkEnd = 3 };

struct TToken {
    std::string_view Text;
    int Pos = 1;
    TTokenKind Kind = tkEnd;
};

// Reads tokens on demand, so that text after the last part read is never examined.
class TTokenReader {
public:
    explicit TTokenReader(std::string_view text) : FText(text) {}
    TToken Next() {
        TToken token{{}, int(FAt) + 1, tkEnd};
        if (FAt >= FText.size())
            return token;
        std::size_t start = FAt;
        char c = FText[FAt];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            while (FAt < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FAt])))
                ++FAt;
            // A fifth digit makes the whole run an error, so 1.2.20245 is refused and not cut to
            // 2024.
            token.Kind = FAt - start <= 4 ? tkNumber : tkError;
        } else {
            ++FAt;
            token.Kind = c == '.' || c == '/' || c == '-' ? tkSeparator : tkError;
        }
        token.Text = FText.substr(start, FAt - start);
        return token;
    }

private:
    std::string_view FText;
    std::size_t FAt = 0;
};

class TDateMachine {
public:
    TDateMachine(const TDateParseInput& input, double defaultDate) : FInput(input) {
        DecodeDate(defaultDate, FYear, FMonth, FDay);
    }

    bool Run(std::string_view text, double& date) {
        TTokenReader reader(text);
        for (;;) {
            TToken token = reader.Next();
            if (token.Kind == tkError)
                return false;
            TStep step = token.Kind == tkNumber      ? OnNumber(Number(token.Text))
                         : token.Kind == tkSeparator ? OnSeparator(token.Text[0])
                                                     : OnEnd();
            if (step == stReject)
                return false;
            // Accepting ends the reading at once: in "2024-02-03 10:00" the time is never looked
            // at.
            if (step == stAccept)
                return TryEncodeDate(FYear, FMonth, FDay, date);
        }
    }

private:
    enum TStep { stReject, stGoOn, stAccept };

    bool TakeYear(int value) {
        if (value <= 99) {
            // With MaxYear 2030, 30 becomes 2030 but 31 becomes 1931. The range test below applies
            // to years typed with a value above 99.
            FYear = 2000 + value > FInput.MaxYear ? 1900 + value : 2000 + value;
            return true;
        }
        FYear = value;
        return value >= 1900 && value <= 2100;
    }

    TStep Go(int state) {
        FState = state;
        return stGoOn;
    }

    TStep OnNumber(int n) {
        switch (FState) {
        case 0:
            FFirst = n;
            return Go(1);
        case 2:
            // The year here is still the default's. 29 February passes for now, because a leap
            // year may follow, as in 29.2.2024 typed with a 2023 default; if none does, the final
            // encoding decides.
            if (n < 1 || n > 12 || !(DayExists(FDay, n, FYear) || (FDay == 29 && n == 2)))
                return stReject;
            FMonth = n;
            return Go(5);
        case 3:
            if (!(DayExists(n, FMonth, FYear) || (n == 29 && FMonth == 2)))
                return stReject;
            FDay = n;
            return Go(6);
        case 4:
            if (n < 1 || n > 12)
                return stReject;
            FMonth = n;
            return Go(7);
        case 8:
        case 9:
            return TakeYear(n) ? stAccept : stReject;
        case 10:
            // Not checked here, since year and month are complete and TryEncodeDate tests the
            // whole date.
            FDay = n;
            return stAccept;
        default:
            return stReject;
        }
    }

    TStep OnSeparator(char s) {
        switch (FState) {
        case 1:
            FSeparator = s;
            return AfterFirst(s);
        case 5:
        case 6:
        case 7:
            // States 5, 6 and 7 move on to 8, 9 and 10. The separator must repeat the first one,
            // so 1.2/2024 is refused.
            return s == FSeparator ? Go(FState + 3) : stReject;
        default:
            return stReject;
        }
    }

    TStep AfterFirst(char s) {
        // Holds for any configured order: 24-3-5 is 5 March 2024.
        if (s == '-')
            return TakeYear(FFirst) ? Go(4) : stReject;
        if (s == '/' && FInput.Order == doYearMonthDay)
            return stReject;
        if (s == '/' && FInput.Order == doMonthDayYear) {
            if (FFirst < 1 || FFirst > 12)
                return stReject;
            FMonth = FFirst;
            return Go(3);
        }
        // Reached by a dot in any order, and by a slash when the order is day first.
        if (FFirst < 1 || FFirst > 31)
            return stReject;
        FDay = FFirst;
        return Go(2);
    }

    TStep OnEnd() {
        // Text may stop after any part: "12." takes month and year from the default, and empty
        // text yields the default date itself.
        if (FState != 1)
            return stAccept;
        switch (FInput.Order) {
        case doDayMonthYear:
            // No exception for 29 February here, as no year can follow any more.
            if (!DayExists(FFirst, FMonth, FYear))
                return stReject;
            FDay = FFirst;
            return stAccept;
        case doMonthDayYear:
            if (FFirst < 1 || FFirst > 12)
                return stReject;
            FMonth = FFirst;
            return stAccept;
        default:
            return TakeYear(FFirst) ? stAccept : stReject;
        }
    }

    // Held by reference, so the input must outlive the machine; ParseDateText keeps both within
    // one call.
    const TDateParseInput& FInput;
    int FYear = 0, FMonth = 0, FDay = 0;
    // 0 is the start, 1 follows the first number. 2, 3 and 4 await the second part: a month after
    // a day, a day after a month, a month after a year. 5, 6 and 7 await the second separator, 8
    // and 9 a closing year, 10 a closing day.
    int FState = 0;
    int FFirst = 0;
    char FSeparator = 0;
};

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

} // namespace

TDateFormat DateFormatOf(std::string_view programFormat) {
    for (const TFormatChoice& choice : FormatChoices)
        if (programFormat == choice.Plain || programFormat == choice.Quoted)
            return {choice.Quoted, choice.Order};
    // An unknown format falls back to the defaults of TDateFormat.
    return {};
}

bool ParseDateText(std::string_view text, const TDateParseInput& input, double& date) {
    text = Trimmed(text);
    // If these digits form no date, the machine refuses them too, since its numbers end at four
    // digits.
    if (ParseShortForm(text, date))
        return true;
    // A default date of 0 stands for today.
    TDateMachine machine(input, input.DefaultDate == 0 ? Date() : input.DefaultDate);
    return machine.Run(text, date);
}

std::string IntervalText(double first, const std::string& format) {
    // Fourteen days counting both ends: from Monday 1 January 2024 to Sunday the 14th, shown as
    // KW01-KW02.
    double last = first + 13;
    return FormatDateTime(format, first) + " - " + FormatDateTime(format, last) + "  (KW" +
           TwoDigits(WeekOfTheYear(first)) + "-KW" + TwoDigits(WeekOfTheYear(last)) + ")";
}

} // namespace qelm
