#pragma once

// How much driving and working time a driver has left at a moment, and when rests are due, from
// the driver's evaluated days and shift and rest list.

#include "evaluation/shift_rest.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qelm {

class TDriverDayList;
class TDriverEventData;
class TProfilesData;

// Driving + work + leave and sick credits of the 7 days from a Monday (day number).
int WeekWorkMinutesFrom(const TDriverDayList& days, int monday);
// Driving + work of the days between two day numbers, in either order; days outside the list
// count nothing.
int DriveWorkOfDays(const TDriverDayList& days, int fromDay, int toDay);
// Minutes of driving between two moments; whole days in between count by their driving minutes.
int DrivingBetween(const TDriverDayList& days, double from, double to);

class TRestTimesData {
public:
    explicit TRestTimesData(const TProfilesData* profile);

    // RestState: 0 a shift is in progress, 1 a daily rest is in progress or due, 2 a rest of 24 hours
    // or more is in progress.
    void Compute(const TDriverDayList& days, const TShiftRestList& shiftRestList, std::uint8_t& restState,
                 double now);

    int ExtendedDrivesLeft() const;
    int ReducedRestsLeft() const;
    int ShiftDrivingLeft() const;
    int WeekDrivingLeft() const;
    // 0 outside a shift or past its window.
    double NextDailyRestStart() const;

    const TProfilesData* Profile = nullptr;
    int FirstCountWeek = 0;
    double Now = 0;
    int WeekStart = 0;
    int WeekEnd = 0;
    int DriveSinceBreak = 0;
    int DriveSinceBreakLimit = 0;
    int DayDriving = 0;
    int DayDrivingLimit = 0;
    int WeekDriving = 0;
    int WeekDrivingLimit = 0;
    int DoubleWeekDriving = 0;
    int DoubleWeekDrivingLimit = 0;
    int ShiftElapsed = 0;
    int ShiftWindow = 0;
    int SinceWeeklyRest = 0;
    int WeeklyRestInterval = 0;
    int WorkBlock = 0;
    int WorkBlockLimit = 0;
    int DayWork = 0;
    int DayWorkLimit = 0;
    int WeekWork = 0;
    int WeekWorkLimit = 0;
    int AverageWork = 0;
    int AverageWorkLimit = 0;
    int ExtendedDrivesTaken = 0;
    int ExtendedDrivesMax = 0;
    int ReducedRestsTaken = 0;
    int ReducedRestsMax = 0;
    std::array<int, 16> WeekNumbers{};
    std::array<int, 16> WeekWorkMinutes{};
    std::array<int, 16> WeekAverages{};
    int FirstShownWeek = 0;
    std::array<int, 8> CountWeekNumbers{};
    std::array<int, 8> VerySeriousCounts{};
    std::array<int, 8> SeriousCounts{};
    std::array<int, 8> MinorCounts{};
    std::array<int, 8> UngradedCounts{};
    std::vector<TDriverEventData*> Infringements; // not owned
    int RestSoFar = 0;
    bool Team = false;
    bool TwelveDays = false;
    bool Night = false;

private:
    void Clear(double now);
    // The last weekly rest before the last shift, when that shift ended in the last 24 hours.
    const TRestData* CountReducedRests(const TShiftRestList& list);
    void CountExtendedDrives(const TShiftRestList& list);
    void ComputeWork(const TDriverDayList& days);
    void ComputeDriving(const TDriverDayList& days);
    std::uint8_t ComputeRestState(const TShiftData2* shift, const TRestData* weeklyRest);
    void TakeShiftFigures(const TShiftData2& shift);
    void ComputeWeeks(const TDriverDayList& days);
    void CountInfringements(const TDriverDayList& days);
    int AverageWeeks() const;
};

} // namespace qelm
