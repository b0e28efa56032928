#pragma once

#include "evaluation/driver_day.h"

#include <memory>
#include <vector>

namespace qelm {

// A driver's days from 2005-01-01, indexed by day number - FirstDayNumber; slots may be empty.
class TDriverDayList {
public:
    TDriverDayList() = default;
    TDriverDayList(const TDriverDayList&) = delete;
    TDriverDayList& operator=(const TDriverDayList&) = delete;

    int Count() const { return static_cast<int>(FDays.size()); }
    // The day at a list index or of a day number; none for an empty slot or outside the list.
    TDriverDay* At(int index) const;
    TDriverDay* Find(int dayNumber) const { return At(dayNumber - FirstDayNumber); }
    // Creates a plain day in an empty slot; none before 2005-01-01.
    TDriverDay* GetOrCreateDay(int dayNumber);
    // Puts a day in its slot, freeing the day that was there; none for a day before 2005-01-01.
    TDriverDay* Replace(std::unique_ptr<TDriverDay> day);
    void Clear();
    // Where the days of the list keep their entries.
    TEntryPool& Entries() { return FEntries; }

private:
    // Declared first, freed last: the days' entries outlive the days.
    TEntryPool FEntries;
    std::vector<std::unique_ptr<TDriverDay>> FDays;
};

} // namespace qelm
