/*
 * Tallies infringement events into one flat counter array, in which a classified row takes three
 * neighbouring slots and a single-counter row takes one. AddDays turns an event's type into a row
 * and its severity into an offset, and FirstCounter finds the slot for writing and reading alike.
 * Group sums and totals are computed from the array on request, so no stored sum has to be kept in
 * step with it.
 */
#include "export/stat_inf_data.h"

#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_event.h"

#include <cstdint>

namespace qelm {
namespace {

constexpr std::uint8_t InfringementKind = 29;

// Row of each infringement type 0 to 36; 0: not counted.
constexpr std::array<std::uint8_t, 37> TypeRows = {0,  1,  2,  0,  3,  4,  5,  5,  6,  6,  6,  8,  7,
                                                   9,  8,  7,  9,  0,  10, 10, 12, 12, 11, 11, 14, 14,
                                                   13, 15, 16, 17, 18, 19, 20, 21, 0,  0,  13};

// Severities other than 1 and 3, 0 included, fall into SI.
TSeverityClass ClassOf(int severity) {
    return severity == 3 ? TSeverityClass::VSI : severity == 1 ? TSeverityClass::MI : TSeverityClass::SI;
}

} // namespace

// Clear has to run first because it resets Kind to 2.
TStatInfData::TStatInfData(std::uint8_t kind, const std::string& key) {
    Clear();
    Kind = kind;
    if (kind == 0)
        DriverKey = key;
    else if (kind == 1)
        BranchId = key;
}

void TStatInfData::Clear() {
    Kind = 2;
    DriverKey.clear();
    BranchId.clear();
    BranchCount = DriverCount = 0;
    Counts.fill(0);
}

int TStatInfData::RowOfType(int type) {
    return type >= 0 && type < int(TypeRows.size()) ? TypeRows[std::size_t(type)] : 0;
}

bool TStatInfData::IsSingleRow(int row) {
    return row == 13 || row == 14 || row == 18 || row == 19;
}

// Adds up the widths of the rows before this one: row 14 starts at 12 * 3 + 1 = 37 and row 21 at
// 52, so the VSI slot of row 21 is 54, the last of the 55.
int TStatInfData::FirstCounter(int row) {
    int index = 0;
    for (int r = 1; r < row; ++r)
        index += IsSingleRow(r) ? 1 : 3;
    return index;
}

int TStatInfData::Count(int row, TSeverityClass severity) const {
    return Counts[std::size_t(FirstCounter(row) + int(severity))];
}

int TStatInfData::Count(int row) const {
    return Counts[std::size_t(FirstCounter(row))];
}

int TStatInfData::Sum(int firstRow, int lastRow, TSeverityClass c) const {
    int sum = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        sum += Count(row, c);
    return sum;
}

int TStatInfData::Total561() const {
    int total = 0;
    for (TSeverityClass c : {TSeverityClass::MI, TSeverityClass::SI, TSeverityClass::VSI})
        total += GroupB(c) + GroupC(c) + GroupD(c);
    return total;
}

int TStatInfData::TotalAll() const {
    int total = Total561() + DelayNci() + BreakNci();
    for (TSeverityClass c : {TSeverityClass::MI, TSeverityClass::SI, TSeverityClass::VSI})
        total += GroupE(c);
    return total;
}

void TStatInfData::AddDays(const TDriverData*, const TDriverDetailsData& details, int toDay, int fromDay) {
    // Both end days count, and earlier tallies stay, so repeated calls add up in one result.
    for (int d = fromDay; d <= toDay; ++d) {
        const TDriverDay* day = details.Days.Find(d);
        if (!day)
            continue;
        for (const TDayEntry& entry : day->Events) {
            const TDriverEventData& e = *entry.Event;
            const int row = e.Kind == InfringementKind ? RowOfType(e.InfringementType) : 0;
            // Row 0 must stop here: FirstCounter(0) is 0, so the event would be counted in row 1.
            if (row == 0)
                continue;
            const int offset = IsSingleRow(row) ? 0 : int(ClassOf(e.InfringementSeverity));
            ++Counts[std::size_t(FirstCounter(row) + offset)];
        }
    }
}

} // namespace qelm
