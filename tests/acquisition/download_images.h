#pragma once

// Small unsigned download images for decoder tests, built field by field; their
// own namespace keeps them apart from the signed fixtures.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace qelm::rawimage {

using TBytes = std::vector<std::uint8_t>;

inline void Put(TBytes& out, std::uint64_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A text field of `width` bytes, padded with `pad`.
inline void PutText(TBytes& out, const std::string& text, std::size_t width, std::uint8_t pad = ' ') {
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : pad);
}

inline void Append(TBytes& out, const TBytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// Seconds since 1970 of a UTC date and time.
inline std::uint32_t TimeReal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = std::int64_t{era} * 146097 + doe - 719468;
    return static_cast<std::uint32_t>(days * 86400 + hour * 3600 + minute * 60 + second);
}

// The date-time value (days since 1899-12-30) of the same moment.
inline double DateTimeOf(std::uint32_t timeReal) {
    return 25569.0 + timeReal / 86400.0;
}

// One record of a card image: FID, kind, length and data.
inline TBytes CardRecord(std::uint16_t fid, const TBytes& data, std::uint8_t kind = 0) {
    TBytes out;
    Put(out, fid, 2);
    out.push_back(kind);
    Put(out, data.size(), 2);
    Append(out, data);
    return out;
}

inline TBytes Concat(std::initializer_list<TBytes> parts) {
    TBytes out;
    for (const TBytes& part : parts)
        Append(out, part);
    return out;
}

} // namespace qelm::rawimage
