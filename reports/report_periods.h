#pragma once
// The periods of report jobs in whole day numbers, worked out from a given today so that every
// rule can be checked on any date.
#include <string>

namespace qelm {

struct TDayPeriod {
    int FromDay = 0;
    int ToDay = 0;
    bool operator==(const TDayPeriod&) const = default;
};

// The earliest day a report period may start on: 2005-01-01.
inline constexpr int FirstReportDay = 38353;

// The day before the first of the following month; month 0 is December of the year before.
int LastDayOfMonth(int year, int month);
int FirstDayOfMonth(int year, int month);
// Monday to Sunday of the week weeksBack weeks before today's week.
TDayPeriod WeekBefore(int today, int weeksBack);
TDayPeriod CurrentMonth(int today);
TDayPeriod LastMonth(int today);
// The earlier and the later of two days.
TDayPeriod Ordered(int a, int b);

// The driver report menu: last week; the month of the shifts summary (the previous one on the 1st
// and 2nd); the 28 days up to today.
TDayPeriod LastWeekPeriod(int today);
TDayPeriod ShiftMonthPeriod(int today);
TDayPeriod Recent28DaysPeriod(int today);

// "Current month (May 2024)", "Last month (April 2024)".
std::string CurrentMonthCaption(int today);
std::string LastMonthCaption(int today);

} // namespace qelm
