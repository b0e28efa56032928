/*
 * Checks the date calculations behind the date controls without creating a widget: typed text to a
 * date, a date to text, the two-week interval text, the six-week month grid and the place of a
 * drop-down. Most tests run a table of inputs and expected results through one function. Dates are
 * day numbers as EncodeDate makes them, so equal days compare equal as doubles.
 */
#include "controls/calendar_layout.h"
#include "controls/date_text.h"
#include "controls/zeq_calendar_month.h"
#include "platform/rtl/date_time.h"
#include <gtest/gtest.h>
#include <random>

namespace qelm {
namespace {

// Default supplies the parts that the text leaves out, and MaxYear takes part in choosing the
// century of a two-digit year.
struct TParseCase {
    const char* Text;
    TDateOrder Order;
    double Default;
    int MaxYear;
    double Expected; // 0: rejected
};

TEST(DateText, ParsesTypedDatesByTheStateMachine) {
    // With the default of 10 March 2015, "24" becomes 24 March 2015 and "2014-12" becomes 10
    // December 2014. "29.02" is rejected because 2015 is no leap year, and "31" because April has
    // 30 days.
    const double def = EncodeDate(2015, 3, 10), april = EncodeDate(2015, 4, 10);
    // Two-digit years turn over at 50: "50" is 2050 and "51" is 1951. A result past MaxYear drops
    // a century, so with 2015 as the limit "16" is 1916. A leading four-digit year is read as
    // year, month, day whatever the order asked for, while two different separators in one text
    // are rejected.
    const TParseCase cases[] = {
        {"24.12.2014", doDayMonthYear, def, 9999, EncodeDate(2014, 12, 24)},
        {"24.12.14", doDayMonthYear, def, 9999, EncodeDate(2014, 12, 24)},
        {"24122014", doDayMonthYear, def, 9999, EncodeDate(2014, 12, 24)},
        {"241214", doDayMonthYear, def, 9999, EncodeDate(2014, 12, 24)},
        {" 24.12. ", doDayMonthYear, def, 9999, EncodeDate(2015, 12, 24)},
        {"24.", doDayMonthYear, def, 9999, EncodeDate(2015, 3, 24)},
        {"24", doDayMonthYear, def, 9999, EncodeDate(2015, 3, 24)},
        {"31", doDayMonthYear, april, 9999, 0},
        {"010151", doDayMonthYear, def, 9999, EncodeDate(1951, 1, 1)},
        {"010150", doDayMonthYear, def, 9999, EncodeDate(2050, 1, 1)},
        {"2014-12-24", doDayMonthYear, def, 9999, EncodeDate(2014, 12, 24)},
        {"2014-12-24", doMonthDayYear, def, 9999, EncodeDate(2014, 12, 24)},
        {"2014-12-24", doYearMonthDay, def, 9999, EncodeDate(2014, 12, 24)},
        {"2014-12", doDayMonthYear, def, 9999, EncodeDate(2014, 12, 10)},
        {"12/24/2014", doMonthDayYear, def, 9999, EncodeDate(2014, 12, 24)},
        {"12/24/2014", doDayMonthYear, def, 9999, 0},
        {"24/12/2014", doYearMonthDay, def, 9999, 0},
        {"24.12/2014", doDayMonthYear, def, 9999, 0},
        {"24.12.20145", doDayMonthYear, def, 9999, 0},
        {"1.2.150", doDayMonthYear, def, 9999, 0},
        {"1.2.2101", doDayMonthYear, def, 9999, 0},
        {"29.02.2016", doDayMonthYear, def, 9999, EncodeDate(2016, 2, 29)},
        {"29.02", doDayMonthYear, def, 9999, 0},
        {"29.02.2015", doDayMonthYear, def, 9999, 0},
        {"1.1.15", doDayMonthYear, def, 2015, EncodeDate(2015, 1, 1)},
        {"1.1.16", doDayMonthYear, def, 2015, EncodeDate(1916, 1, 1)},
        {"32.1.2015", doDayMonthYear, def, 9999, 0},
        {"1 .1.2015", doDayMonthYear, def, 9999, 0},
        {"+1.1.2015", doDayMonthYear, def, 9999, 0},
        {"-1", doDayMonthYear, def, 9999, 0},
        {"31021999", doDayMonthYear, def, 9999, 0},
        // Text after the year is never looked at.
        {"1.1.2015x", doDayMonthYear, def, 9999, EncodeDate(2015, 1, 1)},
    };
    for (const TParseCase& c : cases) {
        double date = -1;
        bool parsed = ParseDateText(c.Text, {c.Order, c.Default, c.MaxYear}, date);
        EXPECT_EQ(parsed, c.Expected != 0) << c.Text;
        // Tests the date only where one was expected, so a wrongly accepted text fails once, not
        // twice.
        if (parsed && c.Expected != 0) {
            EXPECT_EQ(date, c.Expected) << c.Text;
        }
    }
}

TEST(DateText, RandomTextsNeverGiveADateThatDoesNotExist) {
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(20150310);
    const char alphabet[] = "0123456789./-+ a";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        int length = int(random() % 12);
        // sizeof counts the terminating zero, so 1 is taken off to draw from the 16 real
        // characters.
        for (int k = 0; k < length; ++k)
            text += alphabet[random() % (sizeof alphabet - 1)];
        double date = 0;
        TDateOrder order = TDateOrder(random() % 3);
        if (!ParseDateText(text, {order, EncodeDate(2015, 3, 10), 9999}, date))
            continue;
        int y = 0, m = 0, d = 0;
        DecodeDate(date, y, m, d);
        double again = 0;
        // The decoded parts must be a real calendar day and encode to the same number, which would
        // also expose a stray time fraction.
        ASSERT_TRUE(TryEncodeDate(y, m, d, again)) << text;
        ASSERT_EQ(again, date) << text;
    }
}

TEST(DateText, KnowsFourFormats) {
    const double date = EncodeDate(2014, 12, 24);
    // Quoted separators work like plain ones. A format outside the known ones, such as "d.m.yy",
    // falls back to day, month and four-digit year with dots.
    struct {
        const char* Given;
        const char* Shown;
        TDateOrder Order;
    } cases[] = {
        {"dd/mm/yyyy", "24/12/2014", doDayMonthYear}, {"yyyy-mm-dd", "2014-12-24", doYearMonthDay},
        {"mm/dd/yyyy", "12/24/2014", doMonthDayYear}, {"dd\"/\"mm\"/\"yyyy", "24/12/2014", doDayMonthYear},
        {"d.m.yy", "24.12.2014", doDayMonthYear},     {"", "24.12.2014", doDayMonthYear}};
    for (const auto& c : cases) {
        TDateFormat format = DateFormatOf(c.Given);
        EXPECT_EQ(FormatDateTime(format.Format, date), c.Shown) << c.Given;
        EXPECT_EQ(format.Order, c.Order) << c.Given;
    }
}

TEST(DateText, IntervalTextNamesBothWeeks) {
    // The interval counts both ends, so 14 days from 1 June end on 14 June. Each week number comes
    // from its own end: 28 December 2020 is in week 53, 10 January 2021 in week 1.
    EXPECT_EQ(IntervalText(EncodeDate(2015, 6, 1), "dd\".\"mm\".\"yyyy"),
              "01.06.2015 - 14.06.2015  (KW23-KW24)");
    EXPECT_EQ(IntervalText(EncodeDate(2020, 12, 28), "dd\".\"mm\".\"yyyy"),
              "28.12.2020 - 10.01.2021  (KW53-KW01)");
    EXPECT_EQ(IntervalText(EncodeDate(2015, 6, 1), "yyyy\"-\"mm\"-\"dd"),
              "2015-06-01 - 2015-06-14  (KW23-KW24)");
}

TEST(MonthGrid, LaysOutSixIsoWeeks) {
    // The grid starts on the Monday on or before the first of the month. 1 January 2021 is a
    // Friday, so row 0 starts on 28 December 2020 and carries week 53. In December 2014 the row of
    // the 29th is already week 1.
    struct {
        int Month, Year;
        std::array<int, 6> Weeks;
        double FirstMonday;
    } cases[] = {{2, 2021, {5, 6, 7, 8, 9, 10}, EncodeDate(2021, 2, 1)},
                 {1, 2021, {53, 1, 2, 3, 4, 5}, EncodeDate(2020, 12, 28)},
                 {12, 2014, {49, 50, 51, 52, 1, 2}, EncodeDate(2014, 12, 1)},
                 {1, 2016, {53, 1, 2, 3, 4, 5}, EncodeDate(2015, 12, 28)}};
    for (const auto& c : cases) {
        TZeq_Month month;
        EXPECT_TRUE(month.SetMonth(c.Month, c.Year));
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(month.Weeks[std::size_t(r)].WeekNumber, c.Weeks[std::size_t(r)])
                << c.Month << "/" << c.Year;
        EXPECT_EQ(month.Weeks[0].Days[0].Date, c.FirstMonday);
        // SetMonth returns whether the month changed, so a second call with the same one gives
        // false.
        EXPECT_FALSE(month.SetMonth(c.Month, c.Year));
    }
}

TEST(MonthGrid, FebruaryTwentyTwentyOneEndsInTwoTrailingRows) {
    // This February starts on a Monday and has 28 days, which fill rows 0 to 3 exactly. The last
    // cell is 41 days after the 1st, 14 March.
    TZeq_Month month;
    month.SetMonth(2, 2021);
    const TZeq_Day& last = month.Weeks[5].Days[6];
    EXPECT_EQ(last.Date, EncodeDate(2021, 3, 14));
    EXPECT_EQ(last.Day, 14);
    EXPECT_TRUE(last.IsWeekend);
    // Cells are 24 × 15 and counted from the grid's own corner: column 6 starts at 144, row 5 at
    // 75.
    EXPECT_EQ(last.Bounds, (TRect{144, 75, 168, 90}));
    for (int r = 0; r < 6; ++r)
        for (const TZeq_Day& day : month.Weeks[std::size_t(r)].Days)
            EXPECT_EQ(day.InMonth, r < 4);
    month.SelectDate(EncodeDate(2021, 2, 10));
    EXPECT_TRUE(month.Weeks[1].Days[2].Selected);
    EXPECT_TRUE(month.Weeks[1].Days[2].Dirty);
    month.SelectDate(EncodeDate(2021, 5, 10)); // another month: nothing changes
    EXPECT_TRUE(month.Weeks[1].Days[2].Selected);
}

TEST(DropDownPlace, KeepsTheListInsideTheDesktop) {
    // X is the list's right edge: 700 - 196 = 504, held between 0 and the desktop's right edge, so
    // 900 gives 800 - 196 = 604. Y is one pixel above the given one if the list fits. From 580 a
    // list of 149 would pass 600, so it opens upwards at 580 - 149 - 21 = 410.
    struct {
        int X, Y, W, H, Limit, Up;
        TDropDownPlace Expected;
    } cases[] = {{700, 300, 196, 149, 600, 21, {504, 299}},
                 {100, 580, 196, 149, 600, 21, {0, 410}},
                 {300, 590, 145, 77, 600, 20, {155, 493}},
                 {900, 100, 196, 149, 800, 21, {604, 99}}};
    for (const auto& c : cases) {
        TDropDownPlace place = DropDownPlace(c.X, c.Y, c.W, c.H, 800, c.Limit, c.Up);
        EXPECT_EQ(place.X, c.Expected.X);
        EXPECT_EQ(place.Y, c.Expected.Y);
    }
}

} // namespace
} // namespace qelm
