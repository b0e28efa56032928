#pragma once
// The shared date and time format strings, set from the settings' DateFormat and TimeFormat.

namespace qelm {

void ApplyDateTimeFormats();

} // namespace qelm
