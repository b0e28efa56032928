/*
 * Builds trips from a driver's day entries. WalkTrips feeds the days in ascending order to one
 * TTripWalk, whose state lives on between days, so a trip may run past midnight. Card-in entries
 * open a trip, card-out entries close it, and driving entries in between add their whole minutes.
 * A trip still open after the last day is not among the lines.
 */
#include "reports/trip_walk.h"
#include "evaluation/driver_details.h"
#include <algorithm>
#include <cmath>

namespace qelm {

void TTripWalk::Start(const TDriverEventData& begin) {
    FInTrip = true;
    FTrip = {};
    FTrip.StartOdometer = begin.Value;
    FTrip.StartMoment = begin.Moment;
    FTrip.VehicleKey = begin.VehicleKey;
}

void TTripWalk::End(const TDriverEventData& end) {
    FInTrip = false;
    FTrip.EndMoment = end.Moment;
    FTrip.EndOdometer = end.Value;
    FTrip.Distance = end.Value - FTrip.StartOdometer;
    // Moments count in days, so a difference of 0.0625 is 90 minutes; rounding removes
    // floating-point residue.
    FTrip.DurationMinutes = int(std::nearbyint((end.Moment - FTrip.StartMoment) * 1440));
    // A distance of 120 in 90 driving minutes gives 80; without driving time the speed is 0 and
    // nothing is divided.
    FTrip.AverageSpeed = FTrip.DrivingMinutes > 0 ? FTrip.Distance * 60.0 / FTrip.DrivingMinutes : 0;
    FTrip.VehicleKey = end.VehicleKey;
    if (FTrip.StartOdometer > 0)
        Lines.push_back(FTrip);
}

bool TTripWalk::IsReinsertion(const std::vector<const TDriverEventData*>& entries, std::size_t endIndex) {
    const TDriverEventData& end = *entries[endIndex];
    // The search ends with the entries passed in, which are those of a single day.
    const std::size_t last = std::min(entries.size(), endIndex + 4);
    for (std::size_t i = endIndex + 1; i < last; ++i) {
        const TDriverEventData& e = *entries[i];
        if (e.Kind == dekCardIn && e.VehicleKey == end.VehicleKey && e.Value == end.Value &&
            e.StartMinute == end.StartMinute + 1)
            return true;
    }
    return false;
}

void TTripWalk::WalkDay(const std::vector<const TDriverEventData*>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TDriverEventData& e = *entries[i];
        if (!FInTrip) {
            if (e.Kind == dekCardIn)
                Start(e);
        } else if (e.Kind == dekCardIn) {
            // This begin belongs to a re-insertion, so the running trip goes on unchanged.
            if (FSkipBegin) {
                FSkipBegin = false;
                continue;
            }
            if (FTrip.StartOdometer > 0) {
                // The unfinished trip is listed as a copy before Start resets FTrip.
                TTripLine open = FTrip;
                open.Open = true;
                Lines.push_back(open);
            }
            Start(e);
        } else if (e.Kind == dekCardOut) {
            // For a re-insertion the trip stays open, and the flag makes the next begin pass
            // without starting a new one.
            FSkipBegin = IsReinsertion(entries, i);
            if (!FSkipBegin)
                End(e);
        } else if (e.Kind == dekDriving)
            FTrip.DrivingMinutes += e.DurationSeconds / 60;
    }
}

std::vector<TTripLine> WalkTrips(const TDriverDetailsData& details, int firstDay, int lastDay) {
    TTripWalk walk;
    std::vector<const TDriverEventData*> entries;
    for (int dayNo = firstDay; dayNo <= lastDay; ++dayNo) {
        const TDriverDay* day = details.Days.Find(dayNo);
        if (!day)
            continue;
        entries.clear();
        for (const TDayEntry& item : day->Events)
            entries.push_back(item.Event.get());
        walk.WalkDay(entries);
    }
    // The move is explicit because a member of a local object would otherwise be copied.
    return std::move(walk.Lines);
}

} // namespace qelm
