#pragma once
// The plain side of the period list windows: cells of a company lock, the period filter and the
// days the date fields open with.
#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

struct TCFileVehicleUseData;
class TDriverData;
struct TMFileDriverUseData;
class TVehicleData;
struct TVehicleLocksData;

// The first day the period fields offer.
double FirstPeriodDay();

struct TLockCells {
    std::string Time;
    int TimeKey = 0; // whole minutes since 1899-12-30
    std::string Company;
    std::string Card;
    std::string Status;
};

TLockCells LockCells(const TVehicleLocksData& lock);

// Active with unit files (black), active without (blue), inactive (red).
enum TUseStatus { usActive, usNoData, usInactive };

// A use as its row shows it: the name cells, date, times, duration, odometer readings, distance
// and status, each cell with its sort key; the times in local time.
struct TUseCells {
    std::vector<std::string> Texts;
    std::vector<std::int64_t> Keys;
    std::string RecordKey; // the vehicle or driver the row names
    TUseStatus Status = usActive;
    double FirstUse = 0; // local; 0 when missing
    double LastUse = 0;
};

// A vehicle used by a driver: nine cells, the card's UTC times moved to local time.
TUseCells UseCells(const TCFileVehicleUseData& use, const TVehicleData& vehicle);
// A card inserted into a vehicle: surname and first names, then the cells of a vehicle use; a
// missing insertion shows "---" and only 0 marks a missing odometer reading.
TUseCells UseCells(const TMFileDriverUseData& use, const TDriverData& driver);
// Digits in groups of three from the right, one blank between groups.
std::string GroupedDigits(std::int64_t value);

// "dd.mm.yyyy - dd.mm.yyyy" of the band's period line; empty while a field is.
std::string PrintedPeriod(int fromDay, int toDay);

// A use from `first` to `last` shows for the period when it begins on or after `fromDay` and ends
// no later than `toDay`; a missing begin (0) hides it, a missing end passes.
bool ShownInPeriod(double first, double last, int fromDay, int toDay);

// The earliest begin and latest end seen, and the days the fields open with (0: left empty).
class TPeriodBounds {
public:
    void Note(double first, double last);
    // The earliest day, not before the first period day nor after today; 0 without one.
    int FromDay(int today) const;
    // The latest day, not after today; 0 without one.
    int ToDay(int today) const;

private:
    double FEarliest = 1000000.0;
    double FLatest = 0;
};

} // namespace qelm
