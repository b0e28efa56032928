/*
 * Checks how a stored interval choice becomes a first day, a last day, a caption and a flag for
 * all data. Today is passed in as a fixed date, so the results do not depend on the clock.
 */
#include "dialogs/interval_choice.h"
#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

int Day(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

// Sets the kind alone: 0 is all data, 1 the last months, 2 a from-to period, 3 the current month,
// 4 a year and 5 a single month. The other fields keep their defaults until a test fills them.
TIntervalChoice Choice(std::uint8_t kind) {
    TIntervalChoice choice;
    choice.Kind = kind;
    return choice;
}

struct TPeriodCase {
    const char* Name;
    TIntervalChoice Choice;
    int From;
    int To;
    bool CoversAll;
};

TEST(IntervalChoice, PeriodsCountFromTheGivenToday) {
    const double today = EncodeDate(2026, 12, 15);
    // The current month counts as one: from December, 3 months begin on 1 October, and 99 go 98
    // back to October 2018. 0 gives the same as 1, and 300 would reach 2002 but is cut to 1
    // January 2005.
    auto months = [](int n) {
        TIntervalChoice c = Choice(1);
        c.Months = n;
        return c;
    };
    // Without an end date the period runs to the last day of today's month. A start before 2005 is
    // kept as given here, unlike with a count of months.
    auto from = [](double fromDate, double toDate, bool hasTo) {
        TIntervalChoice c = Choice(2);
        c.FromDate = fromDate;
        c.ToDate = toDate;
        c.HasToDate = hasTo;
        return c;
    };
    TIntervalChoice year = Choice(4);
    year.Year = 2026;
    TIntervalChoice leapMonth = Choice(5);
    leapMonth.MonthDate = EncodeDate(2024, 2, 1);
    // No such kind exists; it must fall back to all data.
    TIntervalChoice unknownKind = Choice(9);
    const TPeriodCase cases[] = {
        {"all data", Choice(0), Day(2005, 1, 1), Day(2026, 12, 31), true},
        {"last 3 months", months(3), Day(2026, 10, 1), Day(2026, 12, 31), false},
        {"last month", months(1), Day(2026, 12, 1), Day(2026, 12, 31), false},
        {"no months", months(0), Day(2026, 12, 1), Day(2026, 12, 31), false},
        {"last 99 months", months(99), Day(2018, 10, 1), Day(2026, 12, 31), false},
        {"months before 2005", months(300), Day(2005, 1, 1), Day(2026, 12, 31), true},
        {"from a month", from(EncodeDate(2026, 3, 1), 0, false), Day(2026, 3, 1), Day(2026, 12, 31), false},
        {"from and to", from(EncodeDate(2026, 3, 1), EncodeDate(2026, 6, 30), true), Day(2026, 3, 1),
         Day(2026, 6, 30), false},
        {"from the first day", from(EncodeDate(2005, 1, 1), 0, false), Day(2005, 1, 1), Day(2026, 12, 31),
         true},
        {"from before 2005 stays", from(EncodeDate(2004, 6, 1), 0, false), Day(2004, 6, 1), Day(2026, 12, 31),
         true},
        {"current month", Choice(3), Day(2026, 12, 1), Day(2026, 12, 31), false},
        {"one year", year, Day(2026, 1, 1), Day(2026, 12, 31), false},
        {"leap February", leapMonth, Day(2024, 2, 1), Day(2024, 2, 29), false},
        {"unknown kind is all data", unknownKind, Day(2005, 1, 1), Day(2026, 12, 31), true},
    };
    for (const TPeriodCase& c : cases) {
        int fromDay = 0, toDay = 0;
        std::string caption;
        bool coversAll = false;
        IntervalChoiceCaption(c.Choice, today, fromDay, toDay, caption, coversAll);
        EXPECT_EQ(fromDay, c.From) << c.Name;
        EXPECT_EQ(toDay, c.To) << c.Name;
        EXPECT_EQ(coversAll, c.CoversAll) << c.Name;
    }
}

TEST(IntervalChoice, CaptionNamesAllDataOrBothDays) {
    const double today = EncodeDate(2026, 12, 15);
    int fromDay = 0, toDay = 0;
    std::string caption;
    bool coversAll = false;
    IntervalChoiceCaption(Choice(0), today, fromDay, toDay, caption, coversAll);
    EXPECT_EQ(caption, "All available data");
    TIntervalChoice period = Choice(2);
    period.FromDate = EncodeDate(2026, 3, 1);
    period.ToDate = EncodeDate(2026, 6, 30);
    period.HasToDate = true;
    // Reuses the variables of the first call, so the caption has to be replaced and not appended
    // to.
    IntervalChoiceCaption(period, today, fromDay, toDay, caption, coversAll);
    EXPECT_EQ(caption, "01.03.2026 - 30.06.2026");
}

} // namespace
} // namespace qelm
