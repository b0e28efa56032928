#pragma once
// The counts the status bar shows from the archive's tables. A table not loaded yet leaves its
// counts on the bar as they are.

namespace qelm {

class TXeltStatusBar;
class TZeqAppSettings;

// The drivers' and vehicles' downloads and the licence checks due by the settings' intervals.
void UpdateStatusBarCounts(TXeltStatusBar& bar, const TZeqAppSettings& settings);
// The due dates and the anniversaries of the coming days.
void UpdateDueDatesCount(TXeltStatusBar& bar);
void UpdateAnniversariesCount(TXeltStatusBar& bar);

} // namespace qelm
