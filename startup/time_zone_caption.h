#pragma once

// The caption of a configured time zone that printed pages carry.

#include <string>

namespace qelm {

// Texts 2048/2049 for 60 minutes east of UTC, 2046/2047 for 120 and 2050/1436 for 0, the first of
// each pair with summer time; empty for any other offset.
std::string TimeZoneCaption(int utcOffsetMinutes, bool summerTime);

// The offset of the setting TimeZone (1 Central, 2 Eastern Europe, anything else UTC).
int TimeZoneSettingOffset(int timeZone);

} // namespace qelm
