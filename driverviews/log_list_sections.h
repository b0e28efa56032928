#pragma once

// Which parts of a day the driver and the vehicle log list show: the menu check marks of the view
// options. Each list reads the flags of its own menu; the others stay as they are.

namespace qelm {

struct TLogListSections {
    bool DriveTime = true;
    bool WorkTime = true;
    bool AvailTime = true;
    bool BreakTime = true;
    bool UnknownTime = true;
    bool Symbols = true;
    bool Faults = true;
    bool Events = true;
    bool CardEvents = true;
    bool FerryTrain = true;
    bool Controls = true;
    bool Diagrams = true;
    bool Distances = true;
    bool Odometers = true;
    bool Infringements = true;
    bool InfringementDetails = true;
    bool Attests = true;
    bool Comments = true;
    bool Overspeedings = true;
    bool Downloads = true;
    bool Locks = true;
    bool CoDrivers = true;

    // The times flag of an activity kind (0 break, 1 availability, 2 work, 3 driving, 4 unknown).
    bool ShowsActivity(int kind) const {
        switch (kind) {
        case 0:
            return BreakTime;
        case 1:
            return AvailTime;
        case 2:
            return WorkTime;
        case 3:
            return DriveTime;
        case 4:
            return UnknownTime;
        default:
            return false;
        }
    }
};

} // namespace qelm
