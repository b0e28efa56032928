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

} // namespace qelm
