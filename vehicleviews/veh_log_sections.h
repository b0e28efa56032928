#pragma once

// Which parts of a vehicle's log the log list shows: the check marks of the vehicle-view menu.

namespace qelm {

struct TVehLogSections {
    bool DriveTime = true;
    bool BreakTime = true;
    bool WorkTime = true;
    bool AvailTime = true;
    bool UnknownTime = true;
    bool Faults = true;
    bool Events = true;
    bool CardEvents = true;
    bool Overspeedings = true;
    bool FerryTrain = true;
    bool Controls = true;
    bool Downloads = true;
    bool Locks = true;
    bool Diagrams = true;
    bool Odometers = true;
    bool Distances = true;
    bool CoDrivers = true;
    bool Symbols = true;
    bool Comments = true;

    // The times flag of an activity kind (0 break, 1 availability, 2 work, 3 driving, 4 unknown).
    bool ShowsActivity(int kind) const {
        const bool flags[] = {BreakTime, AvailTime, WorkTime, DriveTime, UnknownTime};
        return kind >= 0 && kind < 5 && flags[kind];
    }
};

} // namespace qelm
