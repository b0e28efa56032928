/*
 * Runs the whole evaluation of one driver. Raw lines become evaluation lines, these are cut into
 * shifts and rests, each shift gets its night minutes and sums, the entries are filed under their
 * days, and then the rule checks run with one infringement list. A shift's first and last line are
 * indexes into the evaluation lines built here, so helpers and checks need that same array. The
 * helpers decide per shift whether availability is work, because a team shift never counts it.
 */
#include "evaluation/driver_evaluation.h"

#include "archive/profiles_data.h"
#include "evaluation/daily_rest_checks.h"
#include "evaluation/driver_day_list.h"
#include "evaluation/driving_time_checks.h"
#include "evaluation/weekly_rest_checks.h"
#include "evaluation/working_time_checks.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

bool AvailabilityIsWork(const TShiftData2& shift, bool availNotWork) {
    return !availNotWork && !shift.Team;
}

// Files every shift under its start day and every entry under each day it touches.
void AttachToDays(const TShiftRestList& list, const TDriverDayList& days) {
    // The days get plain pointers into the list, so the list must outlive their use. An entry from
    // 7300.75 to 7301.25 goes under 7300 and 7301; one ending exactly at 7301.0 also goes under
    // 7301. Days without an object are skipped.
    for (const auto& entry : list) {
        if (!entry->IsRest && entry->StartDay)
            entry->StartDay->Shifts.push_back(static_cast<TShiftData2*>(entry.get()));
        const int last = static_cast<int>(std::floor(entry->EndTime));
        for (int day = static_cast<int>(std::floor(entry->StartTime)); day <= last; ++day)
            if (TDriverDay* driverDay = days.Find(day))
                driverDay->ShiftsAndRests.push_back(entry.get());
    }
}

TShiftData2* LastShift(const TShiftRestList& list) {
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
        if (!(*entry)->IsRest)
            return static_cast<TShiftData2*>(entry->get());
    return nullptr;
}

} // namespace

void ShiftSums(TShiftData2& shift, const TEvalLines& lines, bool availNotWork) {
    const bool availWork = AvailabilityIsWork(shift, availNotWork);
    int driving = 0, work = 0, availCounted = 0, avail = 0, breaks = 0, working = 0;
    for (int i = shift.FirstLine; i <= shift.LastLine; ++i) {
        const TLineSpan span = ShiftLineSpan(shift, lines, i);
        const int m = span.Length;
        if (span.Code == lcAvailability) {
            avail += m;
            if (availWork)
                availCounted += m;
        } else if (span.Code == lcRest) {
            // Rest on the first or last line of the shift is not a break.
            if (i > shift.FirstLine && i < shift.LastLine)
                breaks += m;
        } else {
            (span.Code == lcDriving ? driving : work) += m;
        }
        if (!CountsAsWork(span.Code, availWork))
            continue;
        working += m;
        // Zero means the limit was not passed, so only the first crossing is stored. With 580
        // minutes before a 40-minute line the total becomes 620 and the crossing lies in this
        // line; a total of exactly 600 sets nothing.
        if (working > 600 && shift.Work10hTime == 0)
            shift.Work10hTime = MomentReached(span.StartMoment, m, working, 600);
        if (span.Code != lcDriving)
            continue;
        if (driving > 540 && shift.Drive9hTime == 0)
            shift.Drive9hTime = MomentReached(span.StartMoment, m, driving, 540);
        if (driving > 600 && shift.Drive10hTime == 0)
            shift.Drive10hTime = MomentReached(span.StartMoment, m, driving, 600);
    }
    shift.SetActivitySums(driving, work, availCounted, avail, breaks);
}

// Only lines that count as work add night minutes. With nightTo 240 and nightFrom later than the
// line's end, a line from 200 to 300 adds 40, the part before nightTo.
void ShiftNightMinutes(TShiftData2& shift, const TEvalLines& lines, int nightFrom, int nightTo,
                       bool availNotWork) {
    const bool availWork = AvailabilityIsWork(shift, availNotWork);
    int night = 0;
    for (int i = shift.FirstLine; i <= shift.LastLine; ++i) {
        const TLineSpan span = ShiftLineSpan(shift, lines, i);
        if (!CountsAsWork(span.Code, availWork))
            continue;
        const int s = span.Start;
        const int e = span.Start + span.Length;
        // A line that starts inside the evening window counts from its own start.
        if (e > nightFrom)
            night += std::min(e - std::max(s, nightFrom), nightTo);
        else if (s < nightTo)
            night += e > nightTo ? nightTo - s : span.Length;
    }
    shift.SetNightMinutes(night);
}

void LastShiftBreakState(TShiftData2& shift, const TEvalLines& lines, bool availNotWork) {
    const bool availIsRest = availNotWork || shift.Team;
    int driving = 0;
    double drivingStart = 0, lastDriveEnd = 0;
    bool firstPart = false, completed = false;
    for (int i = shift.FirstLine; i < shift.LastLine; ++i) {
        const TLineSpan span = ShiftLineSpan(shift, lines, i);
        if (span.Code == lcRest || (span.Code == lcAvailability && availIsRest)) {
            // A rest before any driving has nothing to interrupt, so it cannot serve as the first
            // part of a split break.
            if (driving == 0)
                continue;
            // The three tests must keep this order. With rests of 20 and then 30 minutes, the
            // first sets firstPart and the second finds it set and completes the break. Were the
            // 15-minute test ahead of the 30-minute one, a single rest of 30 minutes would
            // complete itself. Rests of 30 and then 15 leave the break open.
            if (span.Length >= 45)
                firstPart = completed = true;
            if (span.Length >= 30 && firstPart)
                completed = true;
            if (span.Length >= 15)
                firstPart = true;
            if (firstPart && completed) {
                driving = 0;
                drivingStart = lastDriveEnd = 0;
                firstPart = completed = false;
            }
        } else if (span.Code == lcDriving) {
            if (driving == 0)
                drivingStart = span.StartMoment;
            driving += span.Length;
            lastDriveEnd = span.EndMoment();
        }
    }
    shift.DriveSinceBreak = driving;
    shift.DriveSinceBreakStart = drivingStart;
    shift.LastDriveEnd = lastDriveEnd;
    // True when a part of at least 15 minutes was taken and a further rest of 30 would complete
    // the break.
    shift.SplitBreakBegun = firstPart;
}

void EvaluateDriver(const TProfilesData& profile, const TDriverDayList& days, const TActivityLines& rawLines,
                    TInfringementList& infringements, TShiftRestList& shiftRestList,
                    const TVehicleTypeLookup& vehicleType) {
    EvaluateDriver(profile, days, ReadActivityLines(rawLines), infringements, shiftRestList, vehicleType);
}

void EvaluateDriver(const TProfilesData& profile, const TDriverDayList& days, const TEvalLines& rawLines,
                    TInfringementList& infringements, TShiftRestList& shiftRestList,
                    const TVehicleTypeLookup& vehicleType) {
    TTemporaryDays temporaryDays;
    TEvalLines lines;
    BuildEvalLines(rawLines, lines, temporaryDays);
    // Only the value 1 counts availability as work. For the short breaks it is the other way
    // round: 1 switches counting them as work off.
    const bool availNotWork = profile.AvailabilityIsWork != 1;
    const bool shortBreaksAsWork = profile.ShortBreaksOption != 1;
    CutShiftsAndRests(profile, lines, days, shiftRestList);
    for (const auto& entry : shiftRestList) {
        if (entry->IsRest)
            continue;
        auto& shift = static_cast<TShiftData2&>(*entry);
        ShiftNightMinutes(shift, lines, profile.NightFrom, profile.NightTo, availNotWork);
        ShiftSums(shift, lines, availNotWork);
    }
    AttachToDays(shiftRestList, days);
    if (TShiftData2* last = LastShift(shiftRestList))
        LastShiftBreakState(*last, lines, availNotWork);

    // The shift figures have to be set by now: CheckDailyDriving and CheckReducedDailyRests get
    // the shift list without the lines.
    CheckDailyRests(shiftRestList, lines, infringements);
    CheckWeeklyRests(shiftRestList, days, lines, vehicleType, infringements);
    CheckDailyDriving(shiftRestList, infringements);
    CheckWeeklyDriving(lines, infringements);
    CheckContinuousDriving(lines, infringements);
    CheckReducedDailyRests(shiftRestList, infringements);
    CheckWeeklyWorkingTime(lines, profile.AverageWeeks, infringements);
    if (profile.CheckNightWork != 0)
        CheckNightWork(shiftRestList, lines, availNotWork, infringements);
    CheckWorkingTimeAndBreaks(shiftRestList, lines, profile.MaxDailyWork, shortBreaksAsWork, availNotWork,
                              infringements);
}

} // namespace qelm
