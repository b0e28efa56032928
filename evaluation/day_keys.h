#pragma once

// The texts under which day entries are filed and sorted, "yyyymmddhhnnss" and the like, written
// digit by digit into one string with room for the order code that follows: they are made for
// every entry on the load path, where a formatted print or a second allocation costs more than the
// rest of the entry.

#include <string>
#include <string_view>

namespace qelm {

// Appends the value as "%0*d" writes it, for widths up to 16.
void AppendZeroPadded(std::string& text, int value, int width);

// "yyyymmdd" of a date-time, as FormatDateTime writes it.
std::string DateText(double date);
// "yyyymmddhhnnss" of a second of a day, the year cut to four digits, followed by the code.
std::string SecondKey(int dayNumber, int second, std::string_view code = {});
// "yyyymmddhhnnss" of a date-time, seconds truncated after rounding to the millisecond, followed by
// the code.
std::string MomentKey(double moment, std::string_view code = {});
// The same with the seconds written as "00": the key of entries filed by the minute.
std::string MinuteKey(double moment, std::string_view code);

} // namespace qelm
