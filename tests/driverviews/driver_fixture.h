#pragma once

// A driver's evaluated days built in code for the driver views: days filled from activity-change
// words, entries added by kind, the activity-list tree built over them.

#include "archive/driver_data.h"
#include "evaluation/driver_details.h"
#include "evaluation/shift_rest.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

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
    // A shift or a rest lying on a day of the built tree, minutes of that day; the fixture keeps
    // the evaluation's record behind it.
    TActListShift& AddShift(int dayNumber, int from, int to, bool team, int driving = 0);
    TActListRest& AddRest(int dayNumber, int from, int counted, int to, int kind);

    TDriverData Driver{"013_DRV000000001"};
    TDriverDetailsData Details{"013_DRV000000001"};

private:
    void Cover(int dayNumber);

    std::vector<std::unique_ptr<TShiftData2>> FShifts;
    std::vector<std::unique_ptr<TRestData>> FRests;
    int FFirst = 0;
    int FLast = 0;
    int FOrder = 5000;
};

// One week of March 2014, one day of it rich: an event, a fault, a control, an infringement, a
// comment and an attestation.
void FillSampleWeek(TDriverFixture& fixture);

} // namespace qelm::test
