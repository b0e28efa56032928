#pragma once

// Builds a driver's days and raw activity lines from a compact table, so that a test reads like the
// situation it describes: "2014-03-03 06:00 D 4:30, B 0:45, D 4:30, R 11:00". Codes: D driving,
// W work, A availability, R or B rest, U unknown; a "*" after the code marks crew mode, a "~" a rest
// that belongs to a ferry crossing. A date and time in the text jumps there, the time between
// filled with rest. Built "through the day model", the days are filled from activity-change words
// and the lines come from the day model's own writer; there a place or a vehicle can be added.

#include "archive/profiles_data.h"
#include "evaluation/driver_day_list.h"
#include "evaluation/driver_evaluation.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qelm::test {

class TActivityTable {
public:
    explicit TActivityTable(std::string_view text = {});

    TActivityTable& Add(std::string_view text);
    // The same entries once on each of `days` days, each day starting at the same time of day.
    TActivityTable& Daily(int days, std::string_view text);
    // Rest until the given moment "yyyy-mm-dd hh:nn".
    TActivityTable& RestUntil(std::string_view moment);

    // From here on the table keeps change words; call before adding activities.
    TActivityTable& ThroughDayModel();
    // A place entry with a known odometer at the current moment.
    TActivityTable& Place(int country);
    // A card insertion into a vehicle at the current moment.
    TActivityTable& Vehicle(const std::string& vehicleKey);

    double Now() const { return FNow; }
    TDriverDayList& Days() { return FDays; }
    const TActivityLines& Lines();

private:
    void Append(int code, bool crew, bool ferry, int minutes);
    TDriverDay& DayAt(double moment);

    TDriverDayList FDays;
    TActivityLines FLines;
    double FNow = 0;
    bool FDayModel = false;
    bool FWritten = false;
    std::map<int, std::vector<std::uint16_t>> FChangeWords;
};

// One infringement as a test compares it.
struct TFound {
    int Type = 0;
    int Excess = 0;
    std::string RefDay; // "yyyy-mm-dd"
    int Severity = 0;

    bool operator==(const TFound&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TFound& found);

struct TEvaluation {
    TInfringementList Infringements;
    TShiftRestList ShiftRestList;

    // The infringements of the given types, in list order; all of them when no type is given.
    std::vector<TFound> Found(std::initializer_list<int> types = {}) const;
    std::vector<const TShiftData2*> Shifts() const;
    std::vector<const TRestData*> Rests() const;
    const TInfringementData2* First(int type) const;
};

TEvaluation Evaluate(TActivityTable& table, const TProfilesData& profile = TProfilesData(),
                     const TVehicleTypeLookup& vehicleType = {});

// "yyyy-mm-dd hh:nn" as a date-time.
double Moment(std::string_view text);

} // namespace qelm::test
