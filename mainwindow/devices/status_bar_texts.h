#pragma once
// The status bar's time-zone and device texts as the settings and the mounted devices give them.
#include <string>

namespace qelm {

// By the setting TimeZone (1 Central, 2 Eastern Europe, anything else Western/UTC).
std::string StatusBarTimeZoneText(int timeZone, bool summerTime);
// The found text (one %s) with the drive, or the none text without a drive. A drive is a mount
// point and is shown whole; a drive letter keeps its letter and a colon.
std::string DeviceStateText(const std::string& drive, int foundText, int noneText);

} // namespace qelm
