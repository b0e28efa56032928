#pragma once

// Checks that every built day must pass, whatever the card files held.

#include "evaluation/driver_day.h"

#include <gtest/gtest.h>

namespace qelm::test {

// Activities follow each other without overlap within the day, and the totals are their sums.
inline void ExpectSoundDay(const TDriverDay& day) {
    int sums[5] = {};
    int end = 0;
    for (const TDayEntry& item : day.Events) {
        const TDriverEventData& entry = *item.Event;
        if (!entry.IsActivity)
            continue;
        EXPECT_GE(entry.StartMinute, end) << "overlap on day " << day.DayNumber;
        end = entry.EndMinute();
        EXPECT_LE(end, 1440);
        sums[entry.Kind] += entry.DurationMinutes;
    }
    EXPECT_EQ(day.RestMinutes, sums[0]);
    EXPECT_EQ(day.AvailabilityMinutes, sums[1]);
    EXPECT_EQ(day.WorkMinutes, sums[2]);
    EXPECT_EQ(day.DrivingMinutes, sums[3]);
    EXPECT_EQ(day.UnknownMinutes, sums[4]);
}

} // namespace qelm::test
