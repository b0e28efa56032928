#include "evaluation/entry_pool.h"

#include "evaluation/day_keys.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelm {
namespace {

TDriverEventData Numbered(int n) {
    TDriverEventData entry;
    entry.Value = n;
    // Longer than a string holds inline, so a lost or doubled destruction shows under the sanitizer.
    entry.VehicleKey = "013_VEHICLE_" + std::to_string(n) + "_WITH_A_LONG_KEY";
    return entry;
}

TEST(EntryPool, EntriesKeepTheirAddressAcrossBlocksAndClearFreesThem) {
    TEntryPool pool;
    std::vector<TDriverEventData*> added;
    for (int n = 0; n < 10000; ++n)
        added.push_back(&pool.Add(Numbered(n)));

    EXPECT_EQ(pool.Count(), 10000u);
    for (int n = 0; n < 10000; ++n) {
        ASSERT_EQ(added[n]->Value, n);
        ASSERT_EQ(added[n]->VehicleKey, Numbered(n).VehicleKey);
    }
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_EQ(pool.Add(Numbered(7)).Value, 7);
}

class DayEntries : public testing::Test {
protected:
    TDriverEventData& Add(TDriverDay& day, int minute) {
        auto entry = std::make_unique<TDriverEventData>(Numbered(minute));
        entry->StartMinute = minute;
        return day.AddEntry(SecondKey(day.DayNumber, minute * 60, "0050"), std::move(entry), true);
    }

    const int FDay = static_cast<int>(EncodeDate(2021, 3, 1));
    TDriverDayList FDays;
};

// Views and infringements hold plain pointers to entries while the day sorts and drops them.
TEST_F(DayEntries, EntryStaysWhereItWasWhileTheDaySortsAndDropsIt) {
    TDriverDay& day = *FDays.GetOrCreateDay(FDay);
    TDriverEventData& late = Add(day, 900);
    TDriverEventData& early = Add(day, 300);
    day.SortEvents();

    EXPECT_EQ(day.Events[0].Event.get(), &early);
    EXPECT_EQ(day.Events[1].Event.get(), &late);
    day.RemoveAt(1);
    EXPECT_EQ(late.Value, 900);
    EXPECT_EQ(FDays.Entries().Count(), 2u);
}

// A day made before it joins the list keeps what its constructor filed; what it takes afterwards
// goes to the list's pool.
TEST_F(DayEntries, DayOutsideAListKeepsItsOwnEntries) {
    auto unknown = std::make_unique<TDriverDay>(FDay, true, false);
    ASSERT_EQ(unknown->Events.size(), 1u);
    TDriverEventData* marker = unknown->Events[0].Event.get();

    TDriverDay& day = *FDays.Replace(std::move(unknown));
    Add(day, 600);
    EXPECT_EQ(day.Events[0].Event.get(), marker);
    EXPECT_EQ(marker->Kind, dekUnknown);
    EXPECT_EQ(FDays.Entries().Count(), 1u);

    FDays.Clear();
    EXPECT_EQ(FDays.Entries().Count(), 0u);
}

} // namespace
} // namespace qelm
