#pragma once
// The date fields' text rules: the four display formats, the parser of typed
// dates and the two-week interval text. Dates are whole days as the program counts them.
#include <string>
#include <string_view>

namespace qelm {

// The order of the parts of a date format: day-month-year, month-day-year, year-month-day.
enum TDateOrder : unsigned char { doDayMonthYear = 0, doMonthDayYear = 1, doYearMonthDay = 2 };

struct TDateFormat {
    std::string Format = "dd\".\"mm\".\"yyyy";
    TDateOrder Order = doDayMonthYear;
};

// One of the four formats for the program's date format; anything unknown gives dd.mm.yyyy.
TDateFormat DateFormatOf(std::string_view programFormat);

struct TDateParseInput {
    TDateOrder Order = doDayMonthYear;
    // Supplies the parts the text leaves out.
    double DefaultDate = 0;
    // Two-digit years above it fall back a century.
    int MaxYear = 9999;
};

// Parses a typed date (trimmed first) into a whole day; false when the text is no date.
// The result is not limited to any range.
bool ParseDateText(std::string_view text, const TDateParseInput& input, double& date);

// "01.06.2015 - 14.06.2015  (KW23-KW24)": the two weeks that start on first.
std::string IntervalText(double first, const std::string& format);

} // namespace qelm
