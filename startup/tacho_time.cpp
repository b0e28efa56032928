#include "startup/tacho_time.h"

#include "platform/rtl/date_time.h"

#include <chrono>
#include <cmath>

namespace qelm {
namespace {

constexpr int SecondsPerDay = 86400;
// EU summer time begins and ends at 01:00 UTC.
constexpr int ChangeSecondUtc = 3600;

constexpr int DayNumberOf(std::chrono::year_month_day date) {
    return static_cast<int>(std::chrono::sys_days{date}.time_since_epoch().count()) + UnixDateDelta;
}

// TimeReal values convert from 2000-01-01 up to, not including, 2100-01-01.
constexpr int FirstTimeRealDay = DayNumberOf(std::chrono::year{2000} / 1 / 1);
constexpr int EndTimeRealDay = DayNumberOf(std::chrono::year{2100} / 1 / 1);

// A TimeReal as a day number and the second of that day, the second cut to the minute unless
// seconds are wanted. Working on these whole numbers spares the calendar split of a date-time
// value, which the summer-time state of every stored time would otherwise need twice.
struct TTimeRealParts {
    int Day = 0;
    int Second = 0;
};

bool SplitTimeReal(std::uint32_t seconds, bool withSeconds, TTimeRealParts& parts) {
    // The files hold a signed count: values with the top bit set lie before 1970.
    const auto s = static_cast<std::int32_t>(seconds);
    if (s <= 0)
        return false;
    const int rest = s % SecondsPerDay;
    parts = {UnixDateDelta + s / SecondsPerDay, withSeconds ? rest : rest - rest % 60};
    return parts.Day >= FirstTimeRealDay && parts.Day < EndTimeRealDay;
}

// The same bits as the day plus EncodeTime of the second's hours, minutes and seconds: both divide
// exact numbers with the same quotient, rounded once.
double DateTimeOf(const TTimeRealParts& parts) {
    return parts.Day + parts.Second / static_cast<double>(SecondsPerDay);
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

int BcdByte(std::uint8_t value) {
    return (value >> 4) * 10 + (value & 0x0F);
}

// The Sunday on or before a day.
int SundayOnOrBefore(double day) {
    return static_cast<int>(day) - DayOfTheWeek(day) % 7;
}

// SummerTimeState of a day given by its number, year and month.
int SummerTimeStateOf(int year, int month, int dayNumber) {
    if (month < 3 || month > 10)
        return 0;
    if (month > 3 && month < 10)
        return 2;
    int marchDay, octoberDay;
    SummerTimeBounds(year, marchDay, octoberDay);
    if (dayNumber == marchDay)
        return 1;
    if (dayNumber == octoberDay)
        return 3;
    return dayNumber > marchDay && dayNumber < octoberDay ? 2 : 0;
}

// SummerTimeState of a day number within the TimeReal range.
int SummerTimeStateOfDay(int dayNumber) {
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{dayNumber - UnixDateDelta}}};
    return SummerTimeStateOf(static_cast<int>(date.year()),
                             static_cast<int>(static_cast<unsigned>(date.month())), dayNumber);
}

// Whether the summer hour is added at a second of a day in a summer-time state.
bool InSummerHour(int state, double secondOfDay) {
    return state == 2 || (state == 1 && secondOfDay >= ChangeSecondUtc) ||
           (state == 3 && secondOfDay < ChangeSecondUtc);
}

} // namespace

bool TimeRealToDateTime(std::uint32_t seconds, double& value, bool withSeconds) {
    value = 0;
    TTimeRealParts parts;
    if (!SplitTimeReal(seconds, withSeconds, parts))
        return false;
    value = DateTimeOf(parts);
    return true;
}

bool TimeRealToDateTime(std::span<const std::uint8_t> raw, double& value, bool withSeconds) {
    if (raw.size() < 4) {
        value = 0;
        return false;
    }
    return TimeRealToDateTime(BigEndian32(raw), value, withSeconds);
}

bool TimeRealToLocal(std::uint32_t seconds, double& value, bool withSeconds, int utcOffsetMinutes,
                     bool useSummerTime) {
    value = 0;
    TTimeRealParts parts;
    if (!SplitTimeReal(seconds, withSeconds, parts))
        return false;
    value = DateTimeOf(parts);
    // The same shift as SummerTimeShift, read from the whole numbers.
    int shift = utcOffsetMinutes;
    if (useSummerTime && InSummerHour(SummerTimeStateOfDay(parts.Day), parts.Second))
        shift += 60;
    value += shift / 1440.0;
    return true;
}

bool TimeRealToLocal(std::span<const std::uint8_t> raw, double& value, bool withSeconds, int utcOffsetMinutes,
                     bool useSummerTime) {
    if (raw.size() < 4) {
        value = 0;
        return false;
    }
    return TimeRealToLocal(BigEndian32(raw), value, withSeconds, utcOffsetMinutes, useSummerTime);
}

bool BcdDateToDateTime(std::span<const std::uint8_t> raw, double& value) {
    if (raw.size() < 4)
        return false;
    return TryEncodeDate(BcdByte(raw[0]) * 100 + BcdByte(raw[1]), BcdByte(raw[2]), BcdByte(raw[3]), value);
}

std::uint16_t SwapWord(std::uint16_t value) {
    return static_cast<std::uint16_t>(value << 8 | value >> 8);
}

std::uint32_t BigEndian24(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 3)
        return 0;
    return static_cast<std::uint32_t>(bytes[0]) << 16 | static_cast<std::uint32_t>(bytes[1]) << 8 | bytes[2];
}

void SummerTimeBounds(int year, int& marchDay, int& octoberDay) {
    marchDay = SundayOnOrBefore(EncodeDate(year, 3, 31));
    octoberDay = SundayOnOrBefore(EncodeDate(year, 10, 31));
}

int SummerTimeState(double dateTime) {
    int year, month, day;
    DecodeDate(dateTime, year, month, day);
    return SummerTimeStateOf(year, month, static_cast<int>(std::trunc(dateTime)));
}

void SummerTimeShift(double& dateTime, int utcOffsetMinutes, bool useSummerTime) {
    if (utcOffsetMinutes == 0 && !useSummerTime)
        return;
    int shift = utcOffsetMinutes;
    if (useSummerTime &&
        InSummerHour(SummerTimeState(dateTime), std::nearbyint(TimeOf(dateTime) * SecondsPerDay)))
        shift += 60;
    dateTime += shift / 1440.0;
}

int StartOfWeek(double dateTime) {
    return static_cast<int>(std::trunc(dateTime)) - (DayOfTheWeek(dateTime) - 1);
}

int EndOfWeek(double dateTime) {
    return static_cast<int>(std::trunc(dateTime)) + (7 - DayOfTheWeek(dateTime));
}

int StartOfMonthDay(double dateTime) {
    int year, month, day;
    DecodeDate(dateTime, year, month, day);
    return static_cast<int>(EncodeDate(year, month, 1));
}

int EndOfMonthDay(double dateTime) {
    int year, month, day;
    DecodeDate(dateTime, year, month, day);
    return static_cast<int>(EncodeDate(year, month, DaysInAMonth(year, month)));
}

bool PeriodsOverlap(double start1, double end1, double start2, double end2) {
    return start1 < end2 && end1 > start2;
}

double HistoryStartDate(bool twoYears, double today) {
    int year, month, day;
    DecodeDate(today, year, month, day);
    if (month == 2 && day == 29)
        day = 28;
    if (twoYears)
        return EncodeDate(year - 2, month, day);
    return EncodeDate(month <= 3 ? year - 2 : year - 1, 1, 1);
}

double HistoryStartDate(bool twoYears) {
    return HistoryStartDate(twoYears, Date());
}

} // namespace qelm
