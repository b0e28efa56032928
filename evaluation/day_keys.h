#pragma once

// The texts under which day entries are filed and sorted, "yyyymmddhhnnss" and the like, written
// digit by digit: they are made for every entry on the load path, where a formatted print costs
// more than the rest of the entry.

#include <string>

namespace qelm {

// Appends the value as "%0*d" writes it, for widths up to 16.
void AppendZeroPadded(std::string& text, int value, int width);

// "yyyymmdd" of a date-time, as FormatDateTime writes it.
std::string DateText(double date);
// "yyyymmdd" of a day with the year cut to four digits, the part of its keys that every entry of the
// day shares; it has room for the time and order code that follow.
std::string DayKeyPrefix(int dayNumber);
// "hhnnss" of a second of a day.
std::string TimeKey(int second);
// "yyyymmddhhnnss" of a second of a day.
std::string SecondKey(int dayNumber, int second);
// "yyyymmddhhnnss" of a date-time, seconds truncated after rounding to the millisecond.
std::string MomentKey(double moment);

} // namespace qelm
