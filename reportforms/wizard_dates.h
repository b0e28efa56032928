#pragma once
// The date rules of the wizard's period pages, for a given today.
#include "reports/report_periods.h"

namespace qelm {

// Page 3: the two-week presets and the free two weeks from a Monday.
enum class TTwoWeeksChoice { CurrentAndLast, LastAndBefore, Interval };
TDayPeriod TwoWeeksPeriod(TTwoWeeksChoice choice, int today, int intervalMonday);

// Pages 6 and 8: which radio the dates of the two boxes tick.
enum class TDayChoice { Today, Yesterday, Interval };
TDayChoice DayChoiceOf(int from, int to, int today);
enum class TMonthChoice { Current, Last, Interval };
TMonthChoice MonthChoiceOf(int from, int to, int today);
TDayPeriod MonthChoicePeriod(TMonthChoice choice, int today, int from, int to);

// Page 12: the free month interval; its buttons never leave January 2005 .. the current month
// and never put the start after the end.
class TMonthInterval {
public:
    explicit TMonthInterval(int today);

    void FromMinusMonth();
    void FromMinusYear();
    void FromPlusMonth();
    void FromPlusYear();
    void ToMinusMonth();
    void ToMinusYear();
    void ToPlusMonth();
    void ToPlusYear();
    TDayPeriod Period() const;

    int FromMonth, FromYear, ToMonth, ToYear;

private:
    static void MinusMonth(int& month, int& year);
    static void MinusYear(int& month, int& year);
    void PlusMonth(int& month, int& year) const;
    void PlusYear(int& month, int& year) const;
    void KeepInCurrent(int& month, int& year) const;
    void SyncToMonth();
    void SyncFromMonth();

    int FCurrentMonth, FCurrentYear;
};

// Page 12's choice: the current month, the last month or the free interval.
TDayPeriod MonthsPeriod(TMonthChoice choice, int today, const TMonthInterval& interval);

} // namespace qelm
