/*
 * Turns the choices on the wizard's period pages into day ranges, and day ranges back into the
 * choice that matches them. Days are whole serial numbers, and today is always passed in.
 * TMonthInterval holds a start and an end month: each button method moves one of them within the
 * limits and, where the move could cross the other, pulls that one along. Period then gives the
 * days from both.
 */
#include "reportforms/wizard_dates.h"
#include "platform/rtl/date_time.h"

namespace qelm {

namespace {

constexpr int FirstYear = 2005;

// Makes months comparable across years: December 2023 gives 24288 and January 2024 gives 24289.
int Serial(int month, int year) {
    return year * 12 + month;
}

} // namespace

TDayPeriod TwoWeeksPeriod(TTwoWeeksChoice choice, int today, int intervalMonday) {
    switch (choice) {
    case TTwoWeeksChoice::CurrentAndLast:
        return WeekBefore(today, 1);
    case TTwoWeeksChoice::LastAndBefore:
        return WeekBefore(today, 2);
    case TTwoWeeksChoice::Interval:
        break;
    }
    // Both ends count, so 13 days on makes 14 days: a Monday of 45000 ends on Sunday 45013.
    return {intervalMonday, intervalMonday + 13};
}

// Only a single day can be Today or Yesterday; with today 45000, the range 44999 to 45000 is an
// Interval.
TDayChoice DayChoiceOf(int from, int to, int today) {
    if (from == to && from == today)
        return TDayChoice::Today;
    if (from == to && from == today - 1)
        return TDayChoice::Yesterday;
    return TDayChoice::Interval;
}

TMonthChoice MonthChoiceOf(int from, int to, int today) {
    const TDayPeriod boxes{from, to};
    if (boxes == CurrentMonth(today))
        return TMonthChoice::Current;
    if (boxes == LastMonth(today))
        return TMonthChoice::Last;
    return TMonthChoice::Interval;
}

TDayPeriod MonthChoicePeriod(TMonthChoice choice, int today, int from, int to) {
    switch (choice) {
    case TMonthChoice::Current:
        return CurrentMonth(today);
    case TMonthChoice::Last:
        return LastMonth(today);
    case TMonthChoice::Interval:
        break;
    }
    return Ordered(from, to);
}

TMonthInterval::TMonthInterval(int today) {
    int day = 0;
    DecodeDate(today, FCurrentYear, FCurrentMonth, day);
    FromMonth = ToMonth = FCurrentMonth;
    FromYear = ToYear = FCurrentYear;
}

// In January of FirstYear neither branch applies and the month stays put.
void TMonthInterval::MinusMonth(int& month, int& year) {
    if (month > 1)
        --month;
    else if (year > FirstYear) {
        month = 12;
        --year;
    }
}

// In FirstYear there is no earlier year, so the step goes to January instead.
void TMonthInterval::MinusYear(int& month, int& year) {
    if (year <= FirstYear)
        month = 1;
    else
        --year;
}

void TMonthInterval::PlusMonth(int& month, int& year) const {
    if (month == 12) {
        month = 1;
        ++year;
    } else
        ++month;
    KeepInCurrent(month, year);
}

// A step may land past the current month and is then cut back: with May 2024 as current, August
// 2023 becomes August 2024 and then May 2024.
void TMonthInterval::PlusYear(int& month, int& year) const {
    if (year < FCurrentYear)
        ++year;
    KeepInCurrent(month, year);
}

void TMonthInterval::KeepInCurrent(int& month, int& year) const {
    if (Serial(month, year) > Serial(FCurrentMonth, FCurrentYear)) {
        month = FCurrentMonth;
        year = FCurrentYear;
    }
}

// Called after the start has moved later; an end now before it is set to the same month. Moving
// the start earlier cannot cross the end, so the From minus methods skip this.
void TMonthInterval::SyncToMonth() {
    if (Serial(ToMonth, ToYear) < Serial(FromMonth, FromYear)) {
        ToMonth = FromMonth;
        ToYear = FromYear;
    }
}

void TMonthInterval::SyncFromMonth() {
    if (Serial(FromMonth, FromYear) > Serial(ToMonth, ToYear)) {
        FromMonth = ToMonth;
        FromYear = ToYear;
    }
}

void TMonthInterval::FromMinusMonth() {
    MinusMonth(FromMonth, FromYear);
}

void TMonthInterval::FromMinusYear() {
    MinusYear(FromMonth, FromYear);
}

void TMonthInterval::FromPlusMonth() {
    PlusMonth(FromMonth, FromYear);
    SyncToMonth();
}

void TMonthInterval::FromPlusYear() {
    PlusYear(FromMonth, FromYear);
    SyncToMonth();
}

void TMonthInterval::ToMinusMonth() {
    MinusMonth(ToMonth, ToYear);
    SyncFromMonth();
}

void TMonthInterval::ToMinusYear() {
    MinusYear(ToMonth, ToYear);
    SyncFromMonth();
}

void TMonthInterval::ToPlusMonth() {
    PlusMonth(ToMonth, ToYear);
}

void TMonthInterval::ToPlusYear() {
    PlusYear(ToMonth, ToYear);
}

// With start and end in the same month this is still the whole month, and the last day may lie
// after today.
TDayPeriod TMonthInterval::Period() const {
    return {FirstDayOfMonth(FromYear, FromMonth), LastDayOfMonth(ToYear, ToMonth)};
}

TDayPeriod MonthsPeriod(TMonthChoice choice, int today, const TMonthInterval& interval) {
    switch (choice) {
    case TMonthChoice::Current:
        return CurrentMonth(today);
    case TMonthChoice::Last:
        return LastMonth(today);
    case TMonthChoice::Interval:
        break;
    }
    return interval.Period();
}

} // namespace qelm
