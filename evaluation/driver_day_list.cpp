/*
 * Keeps a driver's days in a vector slotted by day number, which grows only when a day is put into
 * it, so a lookup never adds slots.
 */
#include "evaluation/driver_day_list.h"

namespace qelm {

TDriverDay* TDriverDayList::At(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return FDays[static_cast<std::size_t>(index)].get();
}

void TDriverDayList::Clear() {
    // The days go first, because their entries point into the pool.
    FDays.clear();
    FEntries.Clear();
}

TDriverDay* TDriverDayList::GetOrCreateDay(int dayNumber) {
    if (dayNumber < FirstDayNumber)
        return nullptr;
    if (TDriverDay* day = Find(dayNumber))
        return day;
    return Replace(std::make_unique<TDriverDay>(dayNumber, false, false));
}

TDriverDay* TDriverDayList::Replace(std::unique_ptr<TDriverDay> day) {
    if (day->DayNumber < FirstDayNumber)
        return nullptr;
    // 38353 gives slot 0, 38363 slot 10.
    const auto index = static_cast<std::size_t>(day->DayNumber - FirstDayNumber);
    if (index >= FDays.size())
        FDays.resize(index + 1);
    day->Owner = this;
    FDays[index] = std::move(day);
    return FDays[index].get();
}

} // namespace qelm
