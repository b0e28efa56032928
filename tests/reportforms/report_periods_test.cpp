/*
 * Checks the date arithmetic behind the wizard's period choices and the rounding of the page
 * estimate. The functions under test get "today" as an argument, so the expected days are fixed
 * and do not depend on the clock. Periods are pairs of whole day numbers with both ends included.
 * TMonthInterval keeps state between calls, so its tests are sequences in which each step starts
 * from the months the step before left behind.
 */
#include "platform/rtl/date_time.h"
#include "reportforms/round_page_count.h"
#include "reportforms/wizard_dates.h"
#include "startup/languages.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// EncodeDate counts in days with the time as a fraction; a bare date has none, so the cast loses
// nothing and the results can be compared exactly.
int Day(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

const int Wednesday = Day(2024, 5, 15);

TEST(WizardPeriods, FollowTheInjectedToday) {
    // Got is computed while the table is built, so the loop only compares. The rows from "last
    // month in January" on cover the turns of the year and the leap day: month 0 of 2024 is taken
    // as December 2023, and the end of December must not slip into the next year.
    struct TCase {
        const char* Name;
        TDayPeriod Got;
        TDayPeriod Expected;
    } cases[] = {
        {"current and last week",
         TwoWeeksPeriod(TTwoWeeksChoice::CurrentAndLast, Wednesday, 0),
         {Day(2024, 5, 6), Day(2024, 5, 12)}},
        {"last week and the one before",
         TwoWeeksPeriod(TTwoWeeksChoice::LastAndBefore, Wednesday, 0),
         {Day(2024, 4, 29), Day(2024, 5, 5)}},
        {"two weeks from a Monday",
         TwoWeeksPeriod(TTwoWeeksChoice::Interval, Wednesday, Day(2024, 4, 1)),
         {Day(2024, 4, 1), Day(2024, 4, 14)}},
        {"current month",
         MonthChoicePeriod(TMonthChoice::Current, Wednesday, 0, 0),
         {Day(2024, 5, 1), Day(2024, 5, 31)}},
        {"last month",
         MonthChoicePeriod(TMonthChoice::Last, Wednesday, 0, 0),
         {Day(2024, 4, 1), Day(2024, 4, 30)}},
        {"free period typed in reverse",
         MonthChoicePeriod(TMonthChoice::Interval, Wednesday, Day(2024, 5, 3), Day(2024, 5, 1)),
         {Day(2024, 5, 1), Day(2024, 5, 3)}},
        {"last month in January",
         MonthsPeriod(TMonthChoice::Last, Day(2024, 1, 20), TMonthInterval(Day(2024, 1, 20))),
         {Day(2023, 12, 1), Day(2023, 12, 31)}},
        {"leap February",
         {FirstDayOfMonth(2024, 2), LastDayOfMonth(2024, 2)},
         {Day(2024, 2, 1), Day(2024, 2, 29)}},
        {"month 0 is December before",
         {FirstDayOfMonth(2024, 0), LastDayOfMonth(2024, 0)},
         {Day(2023, 12, 1), Day(2023, 12, 31)}},
        {"December",
         {FirstDayOfMonth(2023, 12), LastDayOfMonth(2023, 12)},
         {Day(2023, 12, 1), Day(2023, 12, 31)}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Got.FromDay, c.Expected.FromDay) << c.Name;
        EXPECT_EQ(c.Got.ToDay, c.Expected.ToDay) << c.Name;
    }
}

TEST(WizardPeriods, RadiosFollowTheBoxes) {
    EXPECT_EQ(DayChoiceOf(Wednesday, Wednesday, Wednesday), TDayChoice::Today);
    EXPECT_EQ(DayChoiceOf(Wednesday - 1, Wednesday - 1, Wednesday), TDayChoice::Yesterday);
    EXPECT_EQ(DayChoiceOf(Wednesday - 1, Wednesday, Wednesday), TDayChoice::Interval);
    EXPECT_EQ(MonthChoiceOf(Day(2024, 5, 1), Day(2024, 5, 31), Wednesday), TMonthChoice::Current);
    EXPECT_EQ(MonthChoiceOf(Day(2024, 4, 1), Day(2024, 4, 30), Wednesday), TMonthChoice::Last);
    // A named month needs both its first and its last day; ending on 29 April, one day short,
    // already makes it a free interval.
    EXPECT_EQ(MonthChoiceOf(Day(2024, 4, 1), Day(2024, 4, 29), Wednesday), TMonthChoice::Interval);
}

TEST(WizardPeriods, MonthCaptionsNameTheMonths) {
    EXPECT_EQ(CurrentMonthCaption(Wednesday), LangText(1892) + " (" + LangText(1222) + " 2024)");
    // In January the last month lies in the year before, so the caption carries 2023 for a day in
    // 2024. The words come from the language table, which keeps the check independent of their
    // wording.
    EXPECT_EQ(LastMonthCaption(Day(2024, 1, 3)), LangText(1893) + " (" + LangText(1229) + " 2023)");
}

TEST(MonthInterval, StaysBetweenJanuary2005AndTheCurrentMonth) {
    TMonthInterval months(Day(2005, 3, 10));
    // A year back from March 2005 would be March 2004, below the limit, so the start lands on
    // January 2005 and the next step back leaves it there.
    months.FromMinusYear();
    EXPECT_EQ(months.FromMonth, 1);
    EXPECT_EQ(months.FromYear, 2005);
    months.FromMinusMonth();
    EXPECT_EQ(months.FromMonth, 1);
    EXPECT_EQ(months.FromYear, 2005);
    // The end already stands on the current month, so neither step moves it. The period still runs
    // to 31 March, the end of that month, although today is the 10th.
    months.ToPlusMonth();
    months.ToPlusYear();
    EXPECT_EQ(months.ToMonth, 3);
    EXPECT_EQ(months.ToYear, 2005);
    EXPECT_EQ(months.Period().FromDay, Day(2005, 1, 1));
    EXPECT_EQ(months.Period().ToDay, Day(2005, 3, 31));
}

TEST(MonthInterval, NeverPutsTheStartAfterTheEnd) {
    TMonthInterval months(Wednesday);
    months.ToMinusYear();
    EXPECT_EQ(months.ToYear, 2023);
    EXPECT_EQ(months.FromYear, 2023) << "the start follows the end down";
    EXPECT_EQ(months.FromMonth, 5);
    // Two months back lead from May to March 2023. A year forward then gives March 2024, which is
    // after the end in May 2023, so the end is pulled up to the same month.
    months.FromMinusMonth();
    months.FromMinusMonth();
    months.FromPlusYear();
    EXPECT_EQ(months.FromMonth, 3);
    EXPECT_EQ(months.FromYear, 2024);
    EXPECT_EQ(months.ToMonth, 3) << "the end follows the start up";
    EXPECT_EQ(months.ToYear, 2024);
    // March 2025 would be later than the current month, May 2024.
    months.FromPlusYear();
    EXPECT_EQ(months.FromMonth, 3) << "a year forward never passes the current year";
    EXPECT_EQ(months.FromYear, 2024);
    months.ToMinusMonth();
    months.ToMinusMonth();
    EXPECT_LE(months.Period().FromDay, months.Period().ToDay);
    EXPECT_EQ(months.FromMonth, 1) << "the start follows the end down";
    // From November one step forward reaches December 2024; the second would be January 2025, past
    // the current month, and changes nothing.
    TMonthInterval december(Day(2024, 12, 5));
    december.FromMinusMonth();
    december.FromPlusMonth();
    december.FromPlusMonth();
    EXPECT_EQ(december.FromMonth, 12) << "December goes on to January only up to the current month";
}

// Smaller counts round to tens, large ones to hundreds, and a half goes to the even neighbour: 115
// and 125 both give 120, 4050 gives 4000 and 4150 gives 4200. The warning is judged on the rounded
// number, so 105 becomes 100 and stays silent while 106 becomes 110 and warns.
TEST(RoundPageCount, RoundsTheEstimate) {
    struct TCase {
        int Pages;
        int Rounded;
        bool Warns;
    } cases[] = {{100, 100, false},  {101, 100, false},  {105, 100, false},  {106, 110, true},
                 {115, 120, true},   {125, 120, true},   {1234, 1230, true}, {4000, 4000, true},
                 {4001, 4000, true}, {4150, 4200, true}, {4050, 4000, true}, {0, 0, false}};
    for (const TCase& c : cases) {
        EXPECT_EQ(RoundPageCount(c.Pages), c.Rounded) << c.Pages;
        EXPECT_EQ(PageCountWarning(RoundPageCount(c.Pages)).empty(), !c.Warns) << c.Pages;
    }
    EXPECT_EQ(PageCountWarning(110), "Caution: The amout of data is large (about 110 pages).");
}

} // namespace
} // namespace qelm
