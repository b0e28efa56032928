/*
 * Checks dates kept as a double: whole days since 1899-12-30, with the time of day as the
 * fraction. The tests encode calendar dates, decode them again and compare weekdays, ISO weeks,
 * month steps and formatted text with tables of known results. Refused input has its own tests,
 * because encoders and decoders report it differently: a false result with the target untouched, a
 * 0, or fields set to 0. The last test depends on the process-wide time zone, which a guard object
 * sets and restores.
 */
#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace qelm {
namespace {

// Not checked in itself, so the tables can also hold impossible dates such as 2015-02-29.
struct TCivilDate {
    int Year, Month, Day;
};

// The value 61 for 1900-03-01 shows that 1900 has no leap day: January 1 is day 2, February 1 is
// day 33, and 28 days later comes March 1.
TEST(DateTime, EncodeDateCountsDaysFrom18991230) {
    const struct {
        TCivilDate Date;
        double Days;
    } cases[] = {
        {{1899, 12, 30}, 0},    {{1899, 12, 29}, -1},   {{1900, 3, 1}, 61},
        {{1970, 1, 1}, 25569},  {{2000, 2, 29}, 36585}, {{2005, 1, 1}, 38353},
        {{2038, 1, 19}, 50424}, {{1, 1, 1}, -693593},   {{9999, 12, 31}, 2958465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Days);
        EXPECT_EQ(EncodeDate(c.Date.Year, c.Date.Month, c.Date.Day), c.Days);
        // Before day 0 the time of day counts away from zero: -1.75 is 1899-12-29 18:00.
        int year, month, day;
        // For day -1 this passes -1.75, which must still decode as December 29. Adding 0.75
        // instead would give -0.25, a time on December 30.
        DecodeDate(c.Days + (c.Days < 0 ? -0.75 : 0.75), year, month, day);
        EXPECT_EQ(year, c.Date.Year);
        EXPECT_EQ(month, c.Date.Month);
        EXPECT_EQ(day, c.Date.Day);
    }
}

TEST(DateTime, ImpossibleDatesAreRefusedAndLeaveTheValue) {
    const TCivilDate cases[] = {{2015, 2, 29}, {2016, 2, 30}, {1900, 2, 29}, {2015, 4, 31}, {2015, 13, 1},
                                {2015, 0, 1},  {2015, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {2015, -1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << "-" << c.Month << "-" << c.Day);
        // The 7 is a marker: it shows that a refused date does not touch the target.
        double value = 7;
        EXPECT_FALSE(TryEncodeDate(c.Year, c.Month, c.Day, value));
        EXPECT_EQ(value, 7);
        // A 0 is also the proper value of 1899-12-30, so the result of EncodeDate alone cannot
        // tell a refusal from that day. TryEncodeDate can.
        EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), 0);
    }
    double value = 0;
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, value));
    // Each call puts one field one step past its largest value: 24 hours, 60 minutes, 60 seconds,
    // 1000 milliseconds.
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, value));
    EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, value));
    EXPECT_FALSE(TryEncodeTime(0, 0, 60, 0, value));
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, value));
    EXPECT_EQ(EncodeTime(-1, 0, 0, 0), 0);
}

TEST(DateTime, DecodeRoundsToTheMillisecondAcrossMidnight) {
    int year, month, day, hour, minute, second, msec;
    // This is about 8.6 microseconds before midnight, less than half a millisecond. Both decoders
    // must round the same way, giving 2005-01-02 at 00:00. If only the time were rounded, the
    // result would be midnight of the wrong day.
    const double justBeforeMidnight = 38353 + 0.9999999999;
    DecodeDate(justBeforeMidnight, year, month, day);
    DecodeTime(justBeforeMidnight, hour, minute, second, msec);
    EXPECT_EQ(day, 2);
    EXPECT_EQ(hour * 3600000 + minute * 60000 + second * 1000 + msec, 0);

    // The last full millisecond of a day must stay in that day and not be carried over.
    const double value = EncodeDate(2015, 3, 4) + EncodeTime(23, 59, 59, 999);
    DecodeTime(value, hour, minute, second, msec);
    EXPECT_EQ(hour, 23);
    EXPECT_EQ(minute, 59);
    EXPECT_EQ(second, 59);
    EXPECT_EQ(msec, 999);

    // Before 1899-12-30 the fraction still counts forward from the day's start.
    DecodeDate(-1.25, year, month, day);
    DecodeTime(-1.25, hour, minute, second, msec);
    EXPECT_EQ(day, 29);
    EXPECT_EQ(hour, 6);
}

TEST(DateTime, ValuesOutsideTheCalendarDecodeAsNoDate) {
    // The calendar ends with day 2958465 (9999-12-31) and starts with day -693593 (0001-01-01), so
    // the two middle values lie just outside. NaN needs care in a range check, since each ordered
    // comparison with it is false.
    for (double value : {1e300, -1e300, 2958466.5, -693595.0, std::nan("")}) {
        // Starting from 1 shows that the decoders really set the fields to 0 and do not just leave
        // them.
        int year = 1, month = 1, day = 1, hour = 1, minute = 1, second = 1, msec = 1;
        DecodeDate(value, year, month, day);
        DecodeTime(value, hour, minute, second, msec);
        EXPECT_EQ(year + month + day + hour + minute + second + msec, 0) << value;
        // Without a date the numbers become zeros, the weekday reads Sun and the month name is
        // empty.
        EXPECT_EQ(FormatDateTime("dd.mm.yyyy ddd mmm", value), "00.00.0000 Sun ") << value;
        EXPECT_EQ(WeekOfTheYear(value), 0) << value;
    }
    int year, month, day;
    // A time on the last day is still valid, so the upper limit must apply to the day and not to
    // the whole value.
    DecodeDate(2958465.99, year, month, day);
    EXPECT_EQ(year, 9999);
}

TEST(DateTime, DateOfAndTimeOfSplitTheValue) {
    EXPECT_EQ(DateOf(38353.75), 38353);
    EXPECT_DOUBLE_EQ(TimeOf(38353.75), 0.75);
    EXPECT_EQ(DaysInMonth(EncodeDate(2016, 2, 10)), 29);
    EXPECT_EQ(DaysInAMonth(2015, 2), 28);
    // A month that does not exist has 0 days.
    EXPECT_EQ(DaysInAMonth(2015, 13), 0);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
}

TEST(DateTime, DaysOfTheWeekCountFromMondayAndFromSunday) {
    const struct {
        TCivilDate Date;
        // Iso runs from Monday = 1 to Sunday = 7, FromSunday from Sunday = 1 to Saturday = 7.
        // Sunday 2015-03-29 is therefore 7 and 1.
        int Iso, FromSunday;
    } cases[] = {
        {{2015, 3, 29}, 7, 1},  {{2015, 3, 30}, 1, 2}, {{2015, 4, 4}, 6, 7},
        {{1899, 12, 30}, 6, 7}, {{2005, 1, 1}, 6, 7},
    };
    for (const auto& c : cases) {
        // Late in the day, the value must not be rounded up to the next weekday.
        const double value = EncodeDate(c.Date.Year, c.Date.Month, c.Date.Day) + 0.99;
        EXPECT_EQ(DayOfTheWeek(value), c.Iso) << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
        EXPECT_EQ(DayOfWeek(value), c.FromSunday);
    }
}

// 2021-01-01 is a Friday and the Thursday of its week is 2020-12-31, so it lies in week 53 of
// 2020. In the same way Monday 2014-12-29 belongs to week 1 of 2015.
TEST(DateTime, IsoWeeksBelongToTheYearOfTheirThursday) {
    const struct {
        TCivilDate Date;
        int Week, WeekYear;
    } cases[] = {
        {{2021, 1, 1}, 53, 2020},  {{2014, 12, 29}, 1, 2015}, {{2015, 12, 31}, 53, 2015},
        {{2016, 1, 3}, 53, 2015},  {{2016, 1, 4}, 1, 2016},   {{2015, 6, 1}, 23, 2015},
        {{2008, 12, 29}, 1, 2009},
    };
    for (const auto& c : cases) {
        int year = 0;
        EXPECT_EQ(WeekOfTheYear(EncodeDate(c.Date.Year, c.Date.Month, c.Date.Day), year), c.Week)
            << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
        EXPECT_EQ(year, c.WeekYear);
    }
    // A year has 53 weeks when it starts on a Thursday, as 2015 does, or is a leap year starting
    // on a Wednesday, as 2020 is.
    EXPECT_EQ(WeeksInAYear(2015), 53);
    EXPECT_EQ(WeeksInAYear(2016), 52);
    EXPECT_EQ(WeeksInAYear(2020), 53);
    // Without a weekday the result is the Monday of the week. Day 7 below is its Sunday.
    EXPECT_EQ(EncodeDateWeek(2015, 1), EncodeDate(2014, 12, 29));
    EXPECT_EQ(EncodeDateWeek(2020, 53, 7), EncodeDate(2021, 1, 3));
    // 2016 has 52 weeks, so week 53 is refused with 0 and does not run on into 2017.
    EXPECT_EQ(EncodeDateWeek(2016, 53), 0);
    EXPECT_EQ(EncodeDateWeek(2016, 0), 0);
}

TEST(DateTime, IncMonthClampsToTheLastDayAndKeepsTheTime) {
    const struct {
        TCivilDate From;
        int Months;
        TCivilDate To;
    } cases[] = {
        {{2015, 1, 31}, 1, {2015, 2, 28}},    {{2016, 1, 31}, 1, {2016, 2, 29}},
        {{2015, 3, 31}, -1, {2015, 2, 28}},   {{2015, 12, 15}, 1, {2016, 1, 15}},
        {{2015, 1, 15}, -13, {2013, 12, 15}}, {{2015, 5, 31}, 0, {2015, 5, 31}},
        {{2015, 1, 15}, -1, {2014, 12, 15}},  {{2015, 1, 15}, 24, {2017, 1, 15}},
    };
    // 13:30 is 0.5625 of a day, which a double holds exactly, so the sums can be compared without
    // a tolerance.
    const double time = EncodeTime(13, 30, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Months);
        EXPECT_EQ(IncMonth(EncodeDate(c.From.Year, c.From.Month, c.From.Day) + time, c.Months),
                  EncodeDate(c.To.Year, c.To.Month, c.To.Day) + time);
    }
    // The step defaults to one year, and February 29 is clamped to the 28th when the target year
    // has no leap day.
    EXPECT_EQ(IncYear(EncodeDate(2016, 2, 29)), EncodeDate(2017, 2, 28));
    EXPECT_EQ(IncYear(EncodeDate(2016, 2, 29), -4), EncodeDate(2012, 2, 29));
}

TEST(DateTime, FormatDateTimeFollowsTheRunTimePatterns) {
    const double morning = EncodeDate(2015, 3, 4) + EncodeTime(9, 5, 7, 45);
    const double midnight = EncodeDate(2015, 3, 4) + EncodeTime(0, 30, 0, 0);
    const double noon = EncodeDate(2015, 3, 4) + EncodeTime(12, 0, 0, 0);
    const double evening = EncodeDate(2015, 12, 24) + EncodeTime(23, 15, 0, 0);
    // The letters mm mean minutes right after an hour and the month elsewhere, so "hh:mm" gives
    // 09:05 but "hh dd mm" ends in 03. An AM/PM mark switches the hours to twelve wherever it
    // stands: "A/P hh" turns 23:15 into "P 11". Quoted letters are plain text, an unclosed quote
    // runs to the end, and unknown characters are copied.
    const struct {
        const char* Format;
        double Value;
        const char* Text;
    } cases[] = {
        {R"(dd"."mm"."yyyy)", morning, "04.03.2015"},
        {R"(yyyy"-"mm"-"dd - hh:nn:ss)", morning, "2015-03-04 - 09:05:07"},
        {"dd.mm.yyyy", morning, "04.03.2015"},
        {"d/m/yy", morning, "4/3/15"},
        {"y", evening, "15"},
        {"h:n:s", morning, "9:5:7"},
        {"hh:nn:ss.zzz", morning, "09:05:07.045"},
        {"z", morning, "45"},
        {"hh:mm", morning, "09:05"},
        {"mm hh", morning, "03 09"},
        {"hh dd mm", morning, "09 04 03"},
        {"ddd, d mmm yyyy", morning, "Wed, 4 Mar 2015"},
        {"dddd d mmmm", evening, "Thursday 24 December"},
        {"hh:nn A/P", midnight, "12:30 A"},
        {"hh:nn A/P", noon, "12:00 P"},
        {"hh:nn a/p", evening, "11:15 p"},
        {"h:nn AM/PM", evening, "11:15 PM"},
        {"h:nn am/pm", morning, "9:05 am"},
        {"h AMPM", evening, "11 PM"},
        {"hh", evening, "23"},
        {"hh 'a' A/P", evening, "11 a P"},
        {"A/P hh", evening, "P 11"},
        {"'at' hh", morning, "at 09"},
        {R"("h"h)", morning, "h9"},
        {"'unclosed", morning, "unclosed"},
        {"x#", morning, "x#"},
        {"", morning, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(c.Format, c.Value), c.Text) << c.Format;
}

// Sets the time zone for one test and puts the old one back.
class TZoneGuard {
public:
    explicit TZoneGuard(const char* zone) {
        // The text is copied before setenv runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("TZ"))
            FOld = old;
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed variable.
        tzset();
    }
    ~TZoneGuard() {
        if (FOld)
            setenv("TZ", FOld->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, so that the destructor removes the variable again and does
    // not leave it set to an empty text.
    std::optional<std::string> FOld;
};

TEST(DateTime, LocalTimeFollowsTheMachinesZone) {
    using namespace std::chrono;
    TZoneGuard zone("Europe/Berlin");
    // At 01:00 UTC on this day Berlin clocks jump from 02:00 to 03:00. The instant 01:00:00.250
    // UTC is thus 03:00:00.250 local time, and one second earlier it is 01:59:59.250.
    const auto summerChange = sys_days{year{2015} / 3 / 29} + hours{1} + milliseconds{250};
    EXPECT_DOUBLE_EQ(LocalDateTimeOf(summerChange), EncodeDate(2015, 3, 29) + EncodeTime(3, 0, 0, 250));
    EXPECT_DOUBLE_EQ(LocalDateTimeOf(summerChange - seconds{1}),
                     EncodeDate(2015, 3, 29) + EncodeTime(1, 59, 59, 250));

    const double now = Now();
    const double expected = LocalDateTimeOf(system_clock::now());
    // The clock is read twice, so the two values may lie up to five seconds apart.
    EXPECT_NEAR(now, expected, 5.0 / 86400);
    EXPECT_EQ(Date(), std::trunc(Now()));
}

} // namespace
} // namespace qelm
