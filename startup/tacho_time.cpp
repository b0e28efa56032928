#include "startup/tacho_time.h"

#include "platform/rtl/date_time.h"

#include <cmath>

namespace qelm {
namespace {

constexpr int SecondsPerDay = 86400;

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

} // namespace

bool TimeRealToDateTime(std::uint32_t seconds, double& value, bool withSeconds) {
    value = 0;
    // The files hold a signed count: values with the top bit set lie before 1970.
    const auto s = static_cast<std::int32_t>(seconds);
    if (s <= 0)
        return false;
    const int rest = s % SecondsPerDay;
    const double date = UnixDateDelta + s / SecondsPerDay;
    int year, month, day;
    DecodeDate(date, year, month, day);
    if (year < 2000 || year > 2099)
        return false;
    value = date + EncodeTime(rest / 3600, rest / 60 % 60, withSeconds ? rest % 60 : 0, 0);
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
    if (!TimeRealToDateTime(seconds, value, withSeconds))
        return false;
    SummerTimeShift(value, utcOffsetMinutes, useSummerTime);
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
    if (month < 3 || month > 10)
        return 0;
    if (month > 3 && month < 10)
        return 2;
    int marchDay, octoberDay;
    SummerTimeBounds(year, marchDay, octoberDay);
    const int dayNumber = static_cast<int>(std::trunc(dateTime));
    if (dayNumber == marchDay)
        return 1;
    if (dayNumber == octoberDay)
        return 3;
    return dayNumber > marchDay && dayNumber < octoberDay ? 2 : 0;
}

void SummerTimeShift(double& dateTime, int utcOffsetMinutes, bool useSummerTime) {
    if (utcOffsetMinutes == 0 && !useSummerTime)
        return;
    constexpr double ChangeSecondUtc = 3600;
    int shift = utcOffsetMinutes;
    if (useSummerTime) {
        const int state = SummerTimeState(dateTime);
        const double timeOfDay = std::nearbyint(TimeOf(dateTime) * SecondsPerDay);
        if (state == 2 || (state == 1 && timeOfDay >= ChangeSecondUtc) ||
            (state == 3 && timeOfDay < ChangeSecondUtc))
            shift += 60;
    }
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
