#pragma once

// A driver's evaluated days built in code for the driver views: days filled from activity-change
// words, entries added by kind, the activity-list tree built over them.

#include "archive/driver_data.h"
#include "evaluation/driver_details.h"

#include <initializer_list>
#include <utility>

namespace qelm::test {

int DayOf(int year, int month, int day);

class TDriverFixture {
public:
    TDriverFixture();

    // Activities as (activity 0-3, start minute) pairs, each lasting until the next.
    TDriverDay& AddDay(int dayNumber, std::initializer_list<std::pair<int, int>> changes);
    // A day of no data: no activities, nothing attested.
    TDriverDay& AddBlankDay(int dayNumber);
    // An entry of a kind at a minute of the day, filed after the entries of that second.
    TDriverEventData& AddEntry(TDriverDay& day, std::uint8_t kind, int minute, int durationSeconds = 0);
    // The tree over every day added; years and months open, days closed.
    void Build();
    // Every year, month and day open.
    void ExpandAll();

    TDriverData Driver{"013_DRV000000001"};
    TDriverDetailsData Details{"013_DRV000000001"};

private:
    void Cover(int dayNumber);

    int FFirst = 0;
    int FLast = 0;
    int FOrder = 5000;
};

// One week of March 2014, one day of it rich: an event, a fault, a control, an infringement, a
// comment and an attestation.
void FillSampleWeek(TDriverFixture& fixture);

} // namespace qelm::test
