#pragma once

// Which parts of a day the 24-hour views and the calendars show: the menu check marks of the view
// options. Each view reads the flags of its own menu; the others stay as they are.

namespace qelm {

struct TUseListSections {
    bool ShowDriveTime = true;
    bool ShowWorkTime = true;
    bool ShowAvailTime = true;
    bool ShowBreakTime = true;
    bool ShowUnknownTime = true;
    bool ShowFaults = true;
    bool ShowEvents = true;
    bool ShowOutOfScope = true;
    bool ShowCardEvents = true;
    bool ShowFerryTrain = true;
    bool ShowCountries = true;
    bool ShowControls = true;
    bool ShowInfringements = true;
    bool ShowAttests = true;
    bool ShowOverspeedings = true;
    bool ShowDownloads = true;
    bool ShowLocks = true;
};

// The flag of an activity kind as the tachograph codes it for cards and units alike: 0 rest,
// 1 availability, 2 work, 3 driving, 4 unknown; other kinds have none.
inline bool ActivityKindShown(const TUseListSections& s, int kind) {
    switch (kind) {
    case 0:
        return s.ShowBreakTime;
    case 1:
        return s.ShowAvailTime;
    case 2:
        return s.ShowWorkTime;
    case 3:
        return s.ShowDriveTime;
    case 4:
        return s.ShowUnknownTime;
    default:
        return false;
    }
}

} // namespace qelm
