/*
 * Pins down the conversion of TimeReal seconds and BCD dates to date-time values, along with the
 * summer time rule, duration texts and the week, month and history limits built on such values.
 * Most tests walk a table of inputs and expected results, with TStamp as the readable form of a
 * moment and DateTimeOf turning it into the number to compare. TimeReal conversion is also
 * compared over a large sample set with CalendarLocal, a second and slower way to the same value.
 * Output variables often start at 7, so that a result of 0 proves a write and a remaining 7 proves
 * none.
 */
#include "startup/tacho_time.h"

#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace qelm {
namespace {

// The zero defaults let {2015, 3, 1} stand for midnight of that day. A plain {} has month 0 and is
// no date, so it serves just for rows that do not convert.
struct TStamp {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// Whole days come from the date and the fraction of a day from the time, so noon adds 0.5.
double DateTimeOf(const TStamp& t) {
    return EncodeDate(t.Year, t.Month, t.Day) + EncodeTime(t.Hour, t.Minute, t.Second, 0);
}

// Unix seconds of a UTC time, worked out by the standard library rather than by the code under test.
std::uint32_t UnixSeconds(const TStamp& t) {
    using namespace std::chrono;
    // sys_days counts days from 1970-01-01 without a time zone, so the machine's local time has no
    // influence.
    const auto day = sys_days{year{t.Year} / t.Month / t.Day};
    return static_cast<std::uint32_t>(
        (day + hours{t.Hour} + minutes{t.Minute} + seconds{t.Second}).time_since_epoch().count());
}

// The lower limit is exact: 0x386D4380 is 2000-01-01 00:00:00 and converts, one second less does
// not. At the upper end 0x7FFFFFFF still converts, to 2038-01-19 03:14:07, while the rows with the
// top bit set are expected to fail.
TEST(TachoTime, TimeRealConvertsOnlyTheYears2000To2099) {
    const struct {
        std::array<std::uint8_t, 4> Raw;
        bool Converts;
        TStamp Time;
    } cases[] = {
        {{0x38, 0x6D, 0x43, 0x80}, true, {2000, 1, 1, 0, 0, 0}},
        {{0x4F, 0x4E, 0x1B, 0x70}, true, {2012, 2, 29, 12, 34, 56}},
        {{0x55, 0x17, 0x4E, 0x54}, true, {2015, 3, 29, 0, 59, 0}},
        {{0x7F, 0xFF, 0xFF, 0xFF}, true, {2038, 1, 19, 3, 14, 7}},
        {{0x00, 0x00, 0x00, 0x00}, false, {}},
        {{0x38, 0x6D, 0x43, 0x7F}, false, {}}, // 1999-12-31 23:59:59
        {{0x00, 0x00, 0x00, 0x01}, false, {}},
        {{0x80, 0x00, 0x00, 0x00}, false, {}},
        {{0xFF, 0xFF, 0xFF, 0xFF}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.Raw[0]) << " " << int(c.Raw[3]));
        double withSeconds = 7, withoutSeconds = 7;
        EXPECT_EQ(TimeRealToDateTime(c.Raw, withSeconds, true), c.Converts);
        EXPECT_EQ(TimeRealToDateTime(c.Raw, withoutSeconds, false), c.Converts);
        if (!c.Converts) {
            EXPECT_EQ(withSeconds, 0);
            EXPECT_EQ(withoutSeconds, 0);
            // The row's Time is empty here and must not reach DateTimeOf.
            continue;
        }
        EXPECT_EQ(withSeconds, DateTimeOf(c.Time));
        TStamp toMinute = c.Time;
        // Without seconds the time is cut to the minute, not rounded: 12:34:56 becomes 12:34:00.
        toMinute.Second = 0;
        EXPECT_EQ(withoutSeconds, DateTimeOf(toMinute));
        double fromNumber = 0;
        // The overload for a number takes the value itself, the one for bytes reads them with the
        // highest first; both must give the same double.
        EXPECT_TRUE(TimeRealToDateTime(UnixSeconds(c.Time), fromNumber, true));
        EXPECT_EQ(fromNumber, withSeconds);
    }
}

// The two kinds of conversion differ on failure: TimeReal sets the value to 0, a BCD date leaves
// it as it was. BigEndian24 has no failure result and gives 0 for fewer than three bytes.
TEST(TachoTime, ShortBuffersGiveNoTimeAndNoDate) {
    const std::vector<std::uint8_t> threeBytes = {0x38, 0x6D, 0x43};
    double value = 7;
    EXPECT_FALSE(TimeRealToDateTime(threeBytes, value, true));
    EXPECT_EQ(value, 0);
    value = 7;
    EXPECT_FALSE(TimeRealToLocal(std::span<const std::uint8_t>(), value, true, 60, true));
    EXPECT_EQ(value, 0);
    value = 7;
    EXPECT_FALSE(BcdDateToDateTime(threeBytes, value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(BigEndian24(std::span(threeBytes).first(2)), 0u);
    EXPECT_EQ(BigEndian24(threeBytes), 0x386D43u);
}

// The offset is in minutes and the summer hour comes on top. At offset 60 on 2015-03-29, 00:59 UTC
// gives 01:59 and 01:00 UTC gives 03:00. The change hangs on the UTC time and not on the local
// one, so at offset 120 it also comes at 01:00 UTC, giving 04:00.
TEST(TachoTime, LocalTimeAddsTheOffsetAndTheSummerHourFrom0100Utc) {
    const struct {
        TStamp Utc;
        int Offset;
        bool Summer;
        TStamp Local;
    } cases[] = {
        {{2015, 3, 29, 0, 59, 0}, 60, true, {2015, 3, 29, 1, 59, 0}},
        {{2015, 3, 29, 1, 0, 0}, 60, true, {2015, 3, 29, 3, 0, 0}},
        {{2015, 10, 25, 0, 59, 0}, 60, true, {2015, 10, 25, 2, 59, 0}},
        {{2015, 10, 25, 1, 0, 0}, 60, true, {2015, 10, 25, 2, 0, 0}},
        {{2015, 3, 29, 1, 0, 0}, 120, true, {2015, 3, 29, 4, 0, 0}},
        {{2015, 3, 28, 23, 30, 0}, 60, true, {2015, 3, 29, 0, 30, 0}},
        {{2015, 7, 1, 23, 30, 0}, 120, true, {2015, 7, 2, 2, 30, 0}},
        {{2015, 1, 15, 12, 0, 0}, 60, true, {2015, 1, 15, 13, 0, 0}},
        {{2015, 7, 1, 12, 0, 0}, 0, true, {2015, 7, 1, 13, 0, 0}},
        {{2015, 7, 1, 12, 0, 0}, 60, false, {2015, 7, 1, 13, 0, 0}},
        {{2015, 7, 1, 12, 0, 0}, 0, false, {2015, 7, 1, 12, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Utc.Month << "-" << c.Utc.Day << " " << c.Utc.Hour << ":"
                                        << c.Utc.Minute << " offset " << c.Offset << " summer " << c.Summer);
        double value = 0;
        EXPECT_TRUE(TimeRealToLocal(UnixSeconds(c.Utc), value, false, c.Offset, c.Summer));
        // A tenth of a second is allowed, because adding the shift as a fraction of a day can
        // round differently from encoding the local time directly.
        EXPECT_NEAR(value, DateTimeOf(c.Local), 0.1 / 86400);
    }
    double value = 7;
    EXPECT_FALSE(TimeRealToLocal(std::uint32_t{0}, value, true, 60, true));
    EXPECT_EQ(value, 0);
}

// The conversion worked out on the date-time value itself: its date split by the calendar, its
// time encoded from hours, minutes and seconds, and the shift taken by SummerTimeShift.
bool CalendarLocal(std::uint32_t seconds, double& value, bool withSeconds, int offset, bool summer) {
    value = 0;
    // Read as signed, values from 0x80000000 up turn negative and leave with 0, just as zero
    // itself does.
    const auto s = static_cast<std::int32_t>(seconds);
    if (s <= 0)
        return false;
    // s is positive here, so division and remainder split it cleanly: 90125 is day 1 and rest
    // 3725, which is 1:02:05.
    const int rest = s % 86400;
    const double date = UnixDateDelta + s / 86400;
    int year, month, day;
    DecodeDate(date, year, month, day);
    // The year is tested in UTC, before the shift. 2000-01-01 00:00 at offset -300 therefore
    // converts, although its local time lies in 1999.
    if (year < 2000 || year > 2099)
        return false;
    value = date + EncodeTime(rest / 3600, rest / 60 % 60, withSeconds ? rest % 60 : 0, 0);
    SummerTimeShift(value, offset, summer);
    return true;
}

// Every second of a change day, the hours around both change days of each year up to 2038, and a
// stride over the whole range of TimeReal values, in and out of the convertible years.
std::vector<std::uint32_t> ConversionSamples() {
    std::vector<std::uint32_t> samples;
    const std::uint32_t changeDay = UnixSeconds({2015, 3, 29});
    for (std::uint32_t second = 0; second < 86400; ++second)
        samples.push_back(changeDay + second);
    // 2037 is the last year whose change days lie below the signed 32-bit limit, which falls in
    // January 2038.
    for (int year = 2000; year <= 2037; ++year) {
        int march = 0, october = 0;
        SummerTimeBounds(year, march, october);
        for (const int changeDayNumber : {march, october})
            for (int day = changeDayNumber - 1; day <= changeDayNumber + 1; ++day) {
                const auto start = static_cast<std::uint32_t>((day - UnixDateDelta) * 86400);
                // 3599, 3600 and 3601 straddle the change at 01:00 UTC; 0 and 86399 are the ends
                // of the day.
                for (const std::uint32_t second : {0u, 59u, 3599u, 3600u, 3601u, 7199u, 7200u, 86399u})
                    samples.push_back(start + second);
            }
    }
    // The counter has 64 bits because a 32-bit one would wrap before passing 0xFFFFFFFF and the
    // loop would not end. The stride does not divide a day, so the time of day moves from sample
    // to sample.
    for (std::uint64_t value = 1; value <= 0xFFFFFFFF; value += 60013)
        samples.push_back(static_cast<std::uint32_t>(value));
    return samples;
}

TEST(TachoTime, TimeRealConversionsGiveTheValuesOfTheCalendarSplit) {
    const struct {
        int Offset;
        bool Summer;
    } zones[] = {{0, false}, {0, true}, {60, true}, {120, false}, {-300, true}};
    const std::vector<std::uint32_t> samples = ConversionSamples();
    for (const auto& zone : zones)
        for (const bool withSeconds : {false, true})
            for (const std::uint32_t seconds : samples) {
                double expected = 7, local = 7, utc = 7;
                const bool converts = CalendarLocal(seconds, expected, withSeconds, zone.Offset, zone.Summer);
                const bool localConverts =
                    TimeRealToLocal(seconds, local, withSeconds, zone.Offset, zone.Summer);
                // The doubles must be equal to the last bit. The test stops at the first
                // difference, as one mistake could otherwise report many thousands of samples.
                if (localConverts != converts || local != expected) {
                    ADD_FAILURE() << "TimeReal " << seconds << " offset " << zone.Offset << " summer "
                                  << zone.Summer << " seconds " << withSeconds << ": " << local << " against "
                                  << expected;
                    return;
                }
                // With no offset and no summer time the local value is the UTC value, so the same
                // expectation also serves TimeRealToDateTime.
                if (zone.Offset == 0 && !zone.Summer &&
                    (TimeRealToDateTime(seconds, utc, withSeconds) != converts || utc != expected)) {
                    ADD_FAILURE() << "TimeReal " << seconds << " in UTC: " << utc << " against " << expected;
                    return;
                }
            }
}

TEST(TachoTime, SummerTimeChangesOnTheLastSundaysOfMarchAndOctober) {
    const struct {
        int Year;
        TStamp March, October;
    } cases[] = {
        {2015, {2015, 3, 29}, {2015, 10, 25}},
        {2019, {2019, 3, 31}, {2019, 10, 27}}, // March 31 itself a Sunday
        {2021, {2021, 3, 28}, {2021, 10, 31}}, // October 31 itself a Sunday
    };
    for (const auto& c : cases) {
        int march = 0, october = 0;
        SummerTimeBounds(c.Year, march, october);
        EXPECT_EQ(march, DateTimeOf(c.March)) << c.Year;
        EXPECT_EQ(october, DateTimeOf(c.October)) << c.Year;
    }

    // State 0 is outside summer time, 1 the March change day, 2 the days between and 3 the October
    // change day. The state goes by the date alone: 23:00 on March 29 is still 1.
    const struct {
        TStamp Day;
        int State;
    } states[] = {
        {{2015, 2, 28, 23, 0, 0}, 0},
        {{2015, 3, 1}, 0},
        {{2015, 3, 28, 23, 59, 59}, 0},
        {{2015, 3, 29, 23, 0, 0}, 1},
        {{2015, 3, 30}, 2},
        {{2015, 7, 1}, 2},
        {{2015, 10, 24, 23, 0, 0}, 2},
        {{2015, 10, 25, 12, 0, 0}, 3},
        {{2015, 10, 26}, 0},
        {{2015, 10, 31}, 0},
        {{2015, 12, 31}, 0},
    };
    for (const auto& s : states)
        EXPECT_EQ(SummerTimeState(DateTimeOf(s.Day)), s.State) << s.Day.Month << "-" << s.Day.Day;
}

// The digits of each byte are read as decimal, so 0x19 0x75 is the year 1975. The calendar is
// checked too: February 29 passes in 2016 and fails in 2015.
TEST(TachoTime, BcdDatesReadTwoDigitsAByte) {
    const struct {
        std::array<std::uint8_t, 4> Raw;
        bool Converts;
        TStamp Date;
    } cases[] = {
        {{0x19, 0x75, 0x08, 0x15}, true, {1975, 8, 15}}, {{0x20, 0x16, 0x02, 0x29}, true, {2016, 2, 29}},
        {{0x00, 0x00, 0x00, 0x00}, false, {}},           {{0x20, 0x15, 0x02, 0x29}, false, {}},
        {{0x20, 0x15, 0x13, 0x01}, false, {}},           {{0x20, 0x15, 0x1A, 0x01}, false, {}},
        {{0x20, 0x15, 0x01, 0x32}, false, {}},           {{0x20, 0x15, 0x00, 0x10}, false, {}},
    };
    for (const auto& c : cases) {
        double value = 7;
        EXPECT_EQ(BcdDateToDateTime(c.Raw, value), c.Converts) << std::hex << int(c.Raw[2]) << int(c.Raw[3]);
        EXPECT_EQ(value, c.Converts ? DateTimeOf(c.Date) : 7);
    }
}

TEST(TachoTime, ByteOrderHelpers) {
    EXPECT_EQ(SwapWord(0x1234), 0x3412);
    EXPECT_EQ(SwapWord(0x00FF), 0xFF00);
    const std::array<std::uint8_t, 4> bytes = {0xFF, 0x01, 0x02, 0x03};
    // The fourth byte is ignored; three bytes make up the number.
    EXPECT_EQ(BigEndian24(bytes), 0xFF0102u);
}

// In the hour texts the width pads the whole text with spaces and hours run on past 24, so 1500
// minutes are 25:00. In the day texts a given width instead writes the hours with two digits, and
// a day count of zero is left out: 125 minutes at width 5 are 02h05m.
TEST(TachoTime, DurationTexts) {
    const struct {
        std::string (*Convert)(int, int);
        int Amount, Width;
        const char* Text;
    } cases[] = {
        {MinutesToHourText, 125, 6, "  2:05"},
        {MinutesToHourText, 1500, 0, "25:00"},
        {MinutesToHourText, 0, 0, "0:00"},
        {MinutesToHourText, 6000, 0, "100:00"},
        {MinutesToHourText, 59, 4, "0:59"},
        {SecondsToHourText, 3725, 8, " 1:02:05"},
        {SecondsToHourText, 59, 0, "0:00:59"},
        {MinutesToDayHourText, 1565, 0, "1d2h05m"},
        {MinutesToDayHourText, 125, 5, "02h05m"},
        {MinutesToDayHourText, 2880, 0, "2d0h00m"},
        {SecondsToDayHourText, 93907, 8, "1d02h05m07s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Convert(c.Amount, c.Width), c.Text) << c.Amount << " at " << c.Width;
    EXPECT_EQ(MinutesToHHMM(125), "02:05");
    EXPECT_EQ(MinutesToHHMM(6000), "100:00");
    EXPECT_EQ(MinutesToHHMM(0), "00:00");
}

// All four limits are midnights, with the time of day dropped, so EndOfWeek is the start of Sunday
// and not its last moment. A Sunday closes its week: 2015-03-01 belongs to the Monday 2015-02-23.
TEST(TachoTime, WeeksRunMondayToSundayAndMonthsFirstToLast) {
    const struct {
        TStamp Day;
        TStamp Monday, Sunday, First, Last;
    } cases[] = {
        {{2015, 3, 4, 18, 0, 0}, {2015, 3, 2}, {2015, 3, 8}, {2015, 3, 1}, {2015, 3, 31}},
        {{2015, 3, 2}, {2015, 3, 2}, {2015, 3, 8}, {2015, 3, 1}, {2015, 3, 31}},
        {{2015, 3, 1, 23, 59, 0}, {2015, 2, 23}, {2015, 3, 1}, {2015, 3, 1}, {2015, 3, 31}},
        {{2016, 2, 10}, {2016, 2, 8}, {2016, 2, 14}, {2016, 2, 1}, {2016, 2, 29}},
        {{2014, 12, 31}, {2014, 12, 29}, {2015, 1, 4}, {2014, 12, 1}, {2014, 12, 31}},
    };
    for (const auto& c : cases) {
        const double value = DateTimeOf(c.Day);
        SCOPED_TRACE(value);
        EXPECT_EQ(StartOfWeek(value), DateTimeOf(c.Monday));
        EXPECT_EQ(EndOfWeek(value), DateTimeOf(c.Sunday));
        EXPECT_EQ(StartOfMonthDay(value), DateTimeOf(c.First));
        EXPECT_EQ(EndOfMonthDay(value), DateTimeOf(c.Last));
    }
}

// Periods that merely touch, such as 1-2 and 2-3, do not overlap.
TEST(TachoTime, PeriodsOverlapOnlyWhenTheyShareTime) {
    const struct {
        double Start1, End1, Start2, End2;
        bool Overlap;
    } cases[] = {
        {1, 3, 2, 4, true},  {2, 4, 1, 3, true},  {1, 4, 2, 3, true},  {1, 2, 1, 2, true},
        {1, 2, 2, 3, false}, {2, 3, 1, 2, false}, {1, 2, 3, 4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodsOverlap(c.Start1, c.End1, c.Start2, c.End2), c.Overlap)
            << c.Start1 << "-" << c.End1 << " " << c.Start2 << "-" << c.End2;
}

// With TwoYears the start is the same day two years back, and February 29 falls to the 28th.
// Otherwise it is January 1 of last year, or of the year before that while today is in January to
// March: 2015-03-31 gives 2013, 2015-04-01 gives 2014.
TEST(TachoTime, HistoryStartsTwoYearsBackOrAtAJanuaryFirst) {
    const struct {
        TStamp Today;
        bool TwoYears;
        TStamp Start;
    } cases[] = {
        {{2016, 2, 29}, true, {2014, 2, 28}},  {{2015, 1, 15}, true, {2013, 1, 15}},
        {{2015, 3, 31}, false, {2013, 1, 1}},  {{2015, 4, 1}, false, {2014, 1, 1}},
        {{2015, 12, 31}, false, {2014, 1, 1}}, {{2015, 1, 1}, false, {2013, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryStartDate(c.TwoYears, DateTimeOf(c.Today)), DateTimeOf(c.Start))
            << c.Today.Year << "-" << c.Today.Month << "-" << c.Today.Day;

    // Without a date argument the function counts from today, so the expectation is worked out
    // from the current date.
    int year, month, day;
    DecodeDate(Date(), year, month, day);
    EXPECT_EQ(HistoryStartDate(false), EncodeDate(month <= 3 ? year - 2 : year - 1, 1, 1));
}

} // namespace
} // namespace qelm
