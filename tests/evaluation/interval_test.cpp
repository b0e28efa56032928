/*
 * Checks that an interval ending exactly at midnight is pulled back by one minute, so that its end
 * falls on the day before.
 */
#include "evaluation/interval.h"

#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(Interval, MidnightEndIsTheLastMinuteOfTheDayBefore) {
    struct Case {
        double To;
        double Expected;
    };
    const double day = EncodeDate(2015, 3, 10);
    const Case cases[] = {
        {day, day - 1.0 / 1440},
        {day + 0.5, day + 0.5},
        {day + 1.0 / 1440, day + 1.0 / 1440},
    };
    for (const Case& c : cases) {
        // The start is a midnight too and must stay unchanged; only the end is moved.
        const TInterval interval(day - 2, c.To);
        EXPECT_DOUBLE_EQ(interval.FromTime, day - 2);
        EXPECT_DOUBLE_EQ(interval.ToTime, c.Expected);
    }
    // Seconds are decoded but not compared.
    int year = 0, month = 0, dayOfMonth = 0, hour = 0, minute = 0, second = 0, msec = 0;
    const TInterval midnight(0, day);
    DecodeDate(midnight.ToTime, year, month, dayOfMonth);
    DecodeTime(midnight.ToTime, hour, minute, second, msec);
    EXPECT_EQ((std::vector<int>{year, month, dayOfMonth, hour, minute}),
              (std::vector<int>{2015, 3, 9, 23, 59}));
}

// Zero has no time part either, yet it must not become minus one minute.
TEST(Interval, EmptyIntervalStaysZero) {
    const TInterval empty(0, 0);
    EXPECT_EQ(empty.FromTime, 0);
    EXPECT_EQ(empty.ToTime, 0);
}

} // namespace
} // namespace qelm
