/*
 * Groups driver days into weeks and gives each week the average weekly work since its reference
 * period began. BuildWeeks collects and totals the weeks, then calls AverageWeeklyWorkTime, which
 * takes the Monday to average from out of ReferencePeriodStart.
 */
#include "export/average_weeks.h"

#include "evaluation/driver_day.h"
#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"

#include <algorithm>
#include <cmath>

namespace qelm {

TWeekInfo::TWeekInfo(int firstDay) : FirstDay(firstDay), WeekNumber(WeekOfTheYear(firstDay)) {}

namespace {

// The first Monday strictly after the 1st of the month.
int FirstMondayAfterFirst(int year, int month) {
    const int first = int(EncodeDate(year, month, 1));
    // With Monday as 1, a 1st on a Monday gives the 8th and a 1st on a Sunday gives the 2nd.
    return first + 8 - DayOfTheWeek(first);
}

} // namespace

int ReferencePeriodStart(int day) {
    int year, month, dayOfMonth;
    DecodeDate(day, year, month, dayOfMonth);
    // Newest first, so the first candidate not after day wins; early in the year that is the
    // December of the year before.
    const int candidates[] = {FirstMondayAfterFirst(year, 12), FirstMondayAfterFirst(year, 8),
                              FirstMondayAfterFirst(year, 4), FirstMondayAfterFirst(year - 1, 12)};
    for (int candidate : candidates)
        if (candidate <= day)
            return candidate;
    return 0;
}

int AverageWeeklyWorkTime(std::vector<TWeekInfo>& weeks, int index, int weekCount) {
    if (weekCount <= 0)
        return 0;
    const int start = ReferencePeriodStart(weeks[index].FirstDay);
    if (start <= 0)
        return 0;
    weeks[index].ReferenceStart = start;
    // Stays 0 when the search finds no week starting on that Monday, so the average then runs from
    // the oldest week.
    int first = 0;
    for (int k = index; k >= std::max(0, index - weekCount - 2); --k)
        if (weeks[k].FirstDay == start) {
            first = k;
            break;
        }
    double sum = 0;
    for (int k = first; k <= index; ++k)
        sum += weeks[k].TotalMinutes;
    // Divides by the entries present: weeks of 2400 and 3000 minutes give 60 * 5400 / 2 = 162000
    // seconds.
    return int(std::nearbyint(60 * sum / (index - first + 1)));
}

std::vector<TWeekInfo> BuildWeeks(const TDriverDayList& days, int fromDay, int toDay) {
    std::vector<TWeekInfo> weeks;
    for (int d = fromDay - AverageWeekCount * 7; d <= toDay; ++d) {
        const TDriverDay* day = days.Find(d);
        if (!day)
            continue;
        if (day->DayOfWeek == 1 || weeks.empty())
            weeks.emplace_back(d);
        TWeekInfo& week = weeks.back();
        week.DrivingMinutes += day->DrivingMinutes;
        week.WorkMinutes += day->WorkMinutes;
        week.HolidayMinutes += day->LeaveCredit;
        week.SicknessMinutes += day->SickCredit;
        week.Days.push_back(day);
    }
    for (int k = 0; k < int(weeks.size()); ++k) {
        TWeekInfo& week = weeks[k];
        // The average of week k reads the totals up to k, so each total is set before the call.
        week.TotalMinutes =
            week.DrivingMinutes + week.WorkMinutes + week.HolidayMinutes + week.SicknessMinutes;
        // From the first week on, not only from the 17th: a short or gappy history keeps its rows.
        week.AverageSeconds = AverageWeeklyWorkTime(weeks, k, AverageWeekCount);
    }
    return weeks;
}

} // namespace qelm
