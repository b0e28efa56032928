/*
 * Writes a date-time value as text after a pattern. The formatter decodes the value once, when it
 * is built; Run then takes token after token, each adding to the output and moving the position
 * on. Two things carried along change what later tokens mean: the last letter token, which makes
 * an "m" after an hour stand for minutes, and the 12-hour flag. An hour has to look ahead for that
 * flag, since its marker usually comes later in the pattern.
 */
#include "platform/rtl/date_time.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <strings.h>

namespace qelm {
namespace {

constexpr const char* ShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* LongMonthNames[12] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
// Starts at Sunday to match DayOfWeek, which counts Sunday as 1.
constexpr const char* ShortDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* LongDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
constexpr char DateSeparator = '/';
constexpr char TimeSeparator = ':';

// Walks the pattern once, token by token, as the run-time library does.
class TDateTimeFormatter {
public:
    TDateTimeFormatter(std::string_view format, double dateTime) : FFormat(format), FValue(dateTime) {
        DecodeDate(dateTime, FYear, FMonth, FDay);
        DecodeTime(dateTime, FHour, FMinute, FSecond, FMsec);
    }

    std::string Run() {
        while (FPos < FFormat.size())
            AppendToken();
        return FOut;
    }

private:
    void AppendToken() {
        const char starter = FFormat[FPos++];
        // The cast matters for bytes above 127, such as those of UTF-8 text: a negative char must
        // not be passed to toupper.
        char token = static_cast<char>(std::toupper(static_cast<unsigned char>(starter)));
        if (token >= 'A' && token <= 'Z') {
            // "m" right after an hour means minutes.
            if (token == 'M' && FLastToken == 'H')
                token = 'N';
            // Separators and quoted text leave this alone, so the "m" in "h:m" still follows the
            // hour. Minutes are stored as N, so in "h:m m" the second "m" is the month again.
            FLastToken = token;
        }
        switch (token) {
        case 'Y':
            AppendYear(CountRun(starter));
            break;
        case 'M':
            AppendMonth(CountRun(starter));
            break;
        case 'D':
            AppendDay(CountRun(starter));
            break;
        case 'H':
            AppendHour(CountRun(starter));
            break;
        case 'N':
            // Longer runs are used up whole but write no more than two digits' padding.
            AppendNumber(FMinute, std::min(CountRun(starter), 2));
            break;
        case 'S':
            AppendNumber(FSecond, std::min(CountRun(starter), 2));
            break;
        case 'Z':
            AppendNumber(FMsec, std::min(CountRun(starter), 3));
            break;
        case 'A':
            AppendDayHalf();
            break;
        case '/':
            FOut += DateSeparator;
            break;
        case ':':
            FOut += TimeSeparator;
            break;
        case '\'':
        case '"':
            AppendQuoted(starter);
            break;
        default:
            FOut += starter;
        }
    }

    // The starter and the same characters after it; the run ends at a different letter case too.
    int CountRun(char starter) {
        int count = 1;
        while (FPos < FFormat.size() && FFormat[FPos] == starter) {
            ++FPos;
            ++count;
        }
        return count;
    }

    void AppendNumber(int number, int digits) {
        char text[16];
        // The precision pads with zeros but never cuts: 7 with two digits gives "07", and 45
        // milliseconds with one digit give "45".
        std::snprintf(text, sizeof text, "%.*d", digits, number);
        FOut += text;
    }

    void AppendYear(int count) {
        // One or two letters give two digits, 2005 as "05"; three already give the full year.
        if (count <= 2)
            AppendNumber(FYear % 100, 2);
        else
            AppendNumber(FYear, 4);
    }

    // A value outside the calendar has month 0. The name is then left out, as the index would be
    // -1, while the short forms write zeros.
    void AppendMonth(int count) {
        if (count <= 2)
            AppendNumber(FMonth, count);
        else if (FMonth >= 1)
            FOut += (count == 3 ? ShortMonthNames : LongMonthNames)[FMonth - 1];
    }

    // Needs no such guard as AppendMonth has: DayOfWeek gives 1 for a value outside the calendar,
    // so the index stays in the table.
    void AppendDay(int count) {
        if (count <= 2)
            AppendNumber(FDay, count);
        else
            FOut += (count == 3 ? ShortDayNames : LongDayNames)[DayOfWeek(FValue) - 1];
    }

    void AppendHour(int count) {
        // The flag is never cleared, so hours later in the pattern follow the same clock. On it 0
        // becomes 12, 12 stays and 13 becomes 1.
        if (ClockMarkerFollows())
            FUse12HourClock = true;
        int hour = FHour;
        if (FUse12HourClock)
            hour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
        AppendNumber(hour, std::min(count, 2));
    }

    // Looks ahead, outside quotes, up to the next hour or the first "a": a 12-hour marker there
    // turns the hour into a 12-hour clock.
    bool ClockMarkerFollows() const {
        bool betweenQuotes = false;
        for (std::size_t p = FPos; p < FFormat.size(); ++p) {
            const char c = FFormat[p];
            // The first unquoted "a" decides, marker or not; the one in 'at' is passed over.
            if ((c == 'A' || c == 'a') && !betweenQuotes)
                return StartsWithNoCase(p, "AM/PM") || StartsWithNoCase(p, "A/P") ||
                       StartsWithNoCase(p, "AMPM");
            if (c == 'H' || c == 'h')
                return false;
            if (c == '\'' || c == '"')
                betweenQuotes = !betweenQuotes;
        }
        return false;
    }

    bool StartsWithNoCase(std::size_t pos, std::string_view text) const {
        // The length is compared first because the view need not end in a null character, and
        // strncasecmp could read past its end.
        return FFormat.size() - pos >= text.size() &&
               strncasecmp(FFormat.data() + pos, text.data(), text.size()) == 0;
    }

    // The markers keep the letter case of the pattern: "a/p" gives "a" or "p".
    void AppendDayHalf() {
        // AppendToken has already stepped past the "a", so the marker starts one character back.
        const std::size_t start = FPos - 1;
        const bool afternoon = FHour >= 12;
        if (StartsWithNoCase(start, "AM/PM")) {
            // In "am/pm" the afternoon half begins three characters in; all five are then skipped.
            FOut.append(FFormat.substr(afternoon ? start + 3 : start, 2));
            FPos = start + 5;
        } else if (StartsWithNoCase(start, "A/P")) {
            FOut += FFormat[afternoon ? start + 2 : start];
            FPos = start + 3;
        } else if (StartsWithNoCase(start, "AMPM")) {
            // Written in capitals whatever the case of the pattern: "ampm" gives "AM" or "PM".
            FOut += afternoon ? "PM" : "AM";
            FPos = start + 4;
        } else {
            // A lone "a" stands for itself and leaves the clock as it is.
            FOut += FFormat[start];
            return;
        }
        FUse12HourClock = true;
    }

    // Up to the matching quote; an unclosed quote runs to the end of the pattern.
    void AppendQuoted(char quote) {
        // Only the same kind of quote closes, so the other kind can stand inside. Two quotes in a
        // row add nothing.
        const std::size_t end = FFormat.find(quote, FPos);
        const std::size_t stop = end == std::string_view::npos ? FFormat.size() : end;
        FOut.append(FFormat.substr(FPos, stop - FPos));
        FPos = end == std::string_view::npos ? stop : stop + 1;
    }

    // A view, not a copy, so the pattern must live as long as the formatter; FormatDateTime uses
    // it up within one call.
    std::string_view FFormat;
    double FValue;
    std::size_t FPos = 0;
    std::string FOut;
    // Not a letter, so an "m" at the start of the pattern is a month.
    char FLastToken = ' ';
    bool FUse12HourClock = false;
    int FYear, FMonth, FDay, FHour, FMinute, FSecond, FMsec;
};

} // namespace

std::string FormatDateTime(std::string_view format, double dateTime) {
    return TDateTimeFormatter(format, dateTime).Run();
}

} // namespace qelm
