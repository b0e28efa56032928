/*
 * Converts between day-number doubles and calendar parts, leaving the calendar arithmetic to
 * std::chrono. Decoding goes through ToTimeStamp, which rounds to whole milliseconds and then
 * splits off the days. Encoding goes through the Try functions, whose range checks come before
 * chrono sees the numbers. The week and month functions decode, calculate and encode again, so a
 * result outside the years 1 to 9999 ends as day 0.
 */
#include "platform/rtl/date_time.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace qelm {
namespace {

constexpr std::int64_t MSecsPerDay = 86400000;
// The run-time library's time stamps count days from 0001-01-01 as day 1.
constexpr std::int64_t DateDelta = 693594;
// 693594 + 25569 = 719163, the time-stamp day of 1970-01-01.
constexpr std::int64_t UnixTimeStampDay = DateDelta + UnixDateDelta;

struct TTimeStamp {
    std::int64_t Date; // days, 0001-01-01 is 1
    std::int64_t Time; // milliseconds of the day
};

// 0001-01-01 and 9999-12-31 as day numbers.
constexpr double FirstDay = 1 - DateDelta;
constexpr double LastDay = 2958465;

// The range test is written in the negative so that NaN, for which both comparisons are false, is
// turned away too.
TTimeStamp ToTimeStamp(double dateTime) {
    // A value from a broken file must not overflow the conversion: outside the calendar it
    // decodes as the empty date.
    if (!(dateTime > FirstDay - 1 && dateTime < LastDay + 1))
        return {0, 0};
    // Halves to even, as the run-time library's Round; the whole days truncate toward zero and the
    // time of day is the distance from the day's start, also for negative values.
    const auto msecs = static_cast<std::int64_t>(std::nearbyint(dateTime * MSecsPerDay));
    // For -1.25 the milliseconds are -108000000: the division gives -1 and the remainder of the
    // absolute value 21600000, so it is 06:00 on 1899-12-29.
    return {DateDelta + msecs / MSecsPerDay, std::llabs(msecs) % MSecsPerDay};
}

std::chrono::year_month_day CivilDate(std::int64_t timeStampDate) {
    return std::chrono::year_month_day{
        std::chrono::sys_days{std::chrono::days{timeStampDate - UnixTimeStampDay}}};
}

double DayNumberOf(const std::chrono::year_month_day& ymd) {
    return static_cast<double>(std::chrono::sys_days{ymd}.time_since_epoch().count() + UnixDateDelta);
}

// Keeps the day of `date` and puts the time of day of `timeSource` on it.
double ReplaceTime(double date, double timeSource) {
    const double day = std::trunc(date);
    const double time = std::fabs(timeSource - std::trunc(timeSource));
    // Below day 0 the time of day counts away from zero: day -2 at 06:00 is -2.25, not -1.75.
    return day >= 0 ? day + time : day - time;
}

} // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DaysInMonth(double dateTime) {
    int year, month, day;
    DecodeDate(dateTime, year, month, day);
    return DaysInAMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, double& date) {
    // DaysInAMonth gives 0 for an impossible month, so the day test rejects that as well. On
    // failure date is left untouched.
    if (year < 1 || year > 9999 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    date = DayNumberOf(std::chrono::year_month_day{std::chrono::year{year},
                                                   std::chrono::month{static_cast<unsigned>(month)},
                                                   std::chrono::day{static_cast<unsigned>(day)}});
    return true;
}

double EncodeDate(int year, int month, int day) {
    double date = 0;
    return TryEncodeDate(year, month, day, date) ? date : 0;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, double& time) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        return false;
    const std::int64_t msecs = ((hour * 60 + minute) * 60 + second) * 1000LL + msec;
    time = static_cast<double>(msecs) / MSecsPerDay;
    return true;
}

double EncodeTime(int hour, int minute, int second, int msec) {
    double time = 0;
    return TryEncodeTime(hour, minute, second, msec, time) ? time : 0;
}

void DecodeDate(double dateTime, int& year, int& month, int& day) {
    const TTimeStamp stamp = ToTimeStamp(dateTime);
    // Reached for values outside the calendar. The value 0 is not among them: it decodes as
    // 1899-12-30, so a caller who means "not set" by 0 has to test for it first.
    if (stamp.Date <= 0) {
        year = month = day = 0;
        return;
    }
    const auto ymd = CivilDate(stamp.Date);
    year = static_cast<int>(ymd.year());
    month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    day = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

void DecodeTime(double dateTime, int& hour, int& minute, int& second, int& msec) {
    // A value outside the calendar gives midnight here. Otherwise 0.75 gives 64800000
    // milliseconds, which is 18:00.
    const std::int64_t time = ToTimeStamp(dateTime).Time;
    hour = static_cast<int>(time / 3600000);
    minute = static_cast<int>(time / 60000 % 60);
    second = static_cast<int>(time / 1000 % 60);
    msec = static_cast<int>(time % 1000);
}

// Cuts without rounding, unlike DecodeDate: a value at 23:59:59.9996 keeps its day here but
// decodes as the next one.
double DateOf(double dateTime) {
    return std::trunc(dateTime);
}

double TimeOf(double dateTime) {
    return dateTime - std::trunc(dateTime);
}

int DayOfTheWeek(double dateTime) {
    // Time-stamp day 1 was a Monday. 2005-01-01 is day 731947, and 731946 % 7 + 1 gives 6,
    // Saturday. A value outside the calendar gives 0.
    return static_cast<int>((ToTimeStamp(dateTime).Date - 1) % 7 + 1);
}

int DayOfWeek(double dateTime) {
    return static_cast<int>(ToTimeStamp(dateTime).Date % 7 + 1);
}

int WeekOfTheYear(double dateTime, int& year) {
    int month, day;
    DecodeDate(dateTime, year, month, day);
    if (year == 0)
        return 0;
    // The Thursday of an ISO week decides the year the week belongs to.
    const double thursday = std::trunc(dateTime) - DayOfTheWeek(dateTime) + 4;
    DecodeDate(thursday, year, month, day);
    // 2021-01-01 is day 44197, a Friday, so its Thursday is 44196 in 2020. That lies 365 days
    // after 43831, and 365 / 7 + 1 gives week 53.
    return static_cast<int>(thursday - EncodeDate(year, 1, 1)) / 7 + 1;
}

int WeekOfTheYear(double dateTime) {
    int year;
    return WeekOfTheYear(dateTime, year);
}

int WeeksInAYear(int year) {
    // 28 December always lies in the last ISO week of its year, as 4 January lies in the first.
    return WeekOfTheYear(EncodeDate(year, 12, 28));
}

double EncodeDateWeek(int year, int week, int dayOfWeek) {
    if (year < 1 || year > 9999 || week < 1 || week > WeeksInAYear(year) || dayOfWeek < 1 || dayOfWeek > 7)
        return 0;
    const double january4 = EncodeDate(year, 1, 4);
    // Week 1 may begin in the year before: 2020-01-04 is a Saturday, so five days back its Monday
    // is 2019-12-30.
    const double firstMonday = january4 - (DayOfTheWeek(january4) - 1);
    return firstMonday + (week - 1) * 7 + (dayOfWeek - 1);
}

double IncMonth(double dateTime, int months) {
    int year, month, day;
    DecodeDate(dateTime, year, month, day);
    const int total = year * 12 + (month - 1) + months;
    // Rounds down for negative totals, where plain division would round toward zero: -1 gives year
    // -1 and month 12, which EncodeDate then turns into 0. For 2005-01-31 plus one month, 24061
    // gives 2005 and month 2, and the day drops to 28.
    year = total >= 0 ? total / 12 : (total - 11) / 12;
    month = total - year * 12 + 1;
    const int lastDay = DaysInAMonth(year, month);
    return ReplaceTime(EncodeDate(year, month, day > lastDay ? lastDay : day), dateTime);
}

double IncYear(double dateTime, int years) {
    return IncMonth(dateTime, years * 12);
}

double LocalDateTimeOf(std::chrono::system_clock::time_point moment) {
    // Floor keeps the milliseconds between 0 and 999 for moments before 1970 too; EncodeTime would
    // turn a negative count into 0.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(moment);
    const auto msec = std::chrono::duration_cast<std::chrono::milliseconds>(moment - seconds).count();
    const std::time_t unixTime = std::chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&unixTime, &local);
    // A leap second, 60, is taken as 59, because EncodeTime would reject it and lose the whole
    // time of day.
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                      static_cast<int>(msec));
}

double Now() {
    return LocalDateTimeOf(std::chrono::system_clock::now());
}

double Date() {
    return std::trunc(Now());
}

} // namespace qelm
