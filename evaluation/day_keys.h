#pragma once

// The texts under which day entries are filed and sorted, "yyyymmddhhnnss" and the like, written
// digit by digit: they are made for every entry on the load path, where a formatted print costs
// more than the rest of the entry.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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

// `a < b` as std::string orders them, eight bytes at a time: keys of one day share their first
// eight, and a day's entries are compared on every sort of it.
inline bool KeyLess(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    for (; i + 8 <= common; i += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x == y)
            continue;
        if constexpr (std::endian::native == std::endian::little)
            return __builtin_bswap64(x) < __builtin_bswap64(y);
        return x < y;
    }
    for (; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}

} // namespace qelm
