/*
 * Turns a given today into day ranges and captions for reports, with both ends of a range
 * included. Month arithmetic goes through the first-day and last-day helpers, which carry month 0
 * back to December, so a caller can pass month - 1 unchecked.
 */
#include "reports/report_periods.h"
#include "platform/rtl/date_time.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include <algorithm>

namespace qelm {

namespace {

int YearOf(int day) {
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(day, year, month, dayOfMonth);
    return year;
}

int MonthOf(int day) {
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(day, year, month, dayOfMonth);
    return month;
}

} // namespace

int FirstDayOfMonth(int year, int month) {
    if (month < 1) {
        month += 12;
        --year;
    }
    return static_cast<int>(EncodeDate(year, month, 1));
}

int LastDayOfMonth(int year, int month) {
    // December needs its own branch because FirstDayOfMonth carries only downwards: month 12 takes
    // 1 January of year + 1 and goes back one day.
    return month >= 12 ? FirstDayOfMonth(year + 1, 1) - 1 : FirstDayOfMonth(year, month + 1) - 1;
}

TDayPeriod WeekBefore(int today, int weeksBack) {
    return {StartOfWeek(today) - 7 * weeksBack, EndOfWeek(today) - 7 * weeksBack};
}

TDayPeriod CurrentMonth(int today) {
    return {StartOfMonthDay(today), EndOfMonthDay(today)};
}

TDayPeriod LastMonth(int today) {
    // In January the month passed on is 0: any day of January 2024 gives 1 to 31 December 2023.
    const int year = YearOf(today), month = MonthOf(today);
    return {FirstDayOfMonth(year, month - 1), LastDayOfMonth(year, month - 1)};
}

TDayPeriod Ordered(int a, int b) {
    return {std::min(a, b), std::max(a, b)};
}

TDayPeriod LastWeekPeriod(int today) {
    return WeekBefore(today, 1);
}

TDayPeriod ShiftMonthPeriod(int today) {
    int year = 0, month = 0, day = 0;
    DecodeDate(today, year, month, day);
    return day < 3 ? LastMonth(today) : CurrentMonth(today);
}

TDayPeriod Recent28DaysPeriod(int today) {
    return {today - 28, today};
}

std::string CurrentMonthCaption(int today) {
    return LangText(1892) + " (" + MonthYearText(MonthOf(today), YearOf(today)) + ")";
}

std::string LastMonthCaption(int today) {
    // Two days before the 1st is always in the month before: 1 May leads to 29 April.
    const int dayInLastMonth = StartOfMonthDay(today) - 2;
    return LangText(1893) + " (" + MonthYearText(MonthOf(dayInLastMonth), YearOf(dayInLastMonth)) + ")";
}

} // namespace qelm
