#pragma once
// Weeks of the average-working-hours sheet and the average weekly working time over the fixed
// 4-month reference periods.
#include <cstdint>
#include <vector>

namespace qelm {

class TDriverDay;
class TDriverDayList;

struct TWeekInfo {
    explicit TWeekInfo(int firstDay);
    std::int32_t FirstDay;
    std::int32_t WeekNumber;
    std::int32_t DrivingMinutes = 0;
    std::int32_t WorkMinutes = 0;
    std::int32_t HolidayMinutes = 0;
    std::int32_t SicknessMinutes = 0;
    std::int32_t TotalMinutes = 0;
    std::int32_t AverageSeconds = 0;
    std::vector<const TDriverDay*> Days;
    std::int32_t ReferenceStart = 0;
};

// The averages are taken over this many weeks.
inline constexpr int AverageWeekCount = 17;

// The first Monday strictly after 1 April, 1 August or 1 December that starts the reference period
// holding day; 0 when none.
int ReferencePeriodStart(int day);

// Seconds; also stores the reference start in weeks[index].
int AverageWeeklyWorkTime(std::vector<TWeekInfo>& weeks, int index, int weekCount);

// The weeks of the days fromDay - 119 to toDay that have a record, with their totals and averages.
std::vector<TWeekInfo> BuildWeeks(const TDriverDayList& days, int fromDay, int toDay);

} // namespace qelm
