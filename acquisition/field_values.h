#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qelm {

// The configured local time: offset from UTC in minutes and the EU summer hour.
struct TTimeZone {
    int OffsetMinutes = 0;
    bool SummerTime = false;
};

// The zone the settings configure (UtcOffsetMinutes, UseSummerTime).
TTimeZone ConfiguredTimeZone();

// Field conversions shared by the card and vehicle unit decoders. Each takes the
// field's bytes as stored in the download.
bool StoredTimeToDateTime(std::span<const std::uint8_t, 4> bytes, double& value, bool withSeconds);
bool StoredTimeToLocal(std::span<const std::uint8_t, 4> bytes, double& value, bool withSeconds,
                       const TTimeZone& zone);
// A stored date that does not convert gives 0.
double StoredTimeOrZero(std::span<const std::uint8_t, 4> bytes, bool withSeconds);
double StoredBcdDateOrZero(std::span<const std::uint8_t, 4> bytes);
int StoredOdometer(std::span<const std::uint8_t, 3> bytes);
// A fixed-width text field up to its first zero byte.
std::string StoredText(std::span<const std::uint8_t> bytes);
// The same without leading and trailing blanks and control characters.
std::string StoredTextTrimmed(std::span<const std::uint8_t> bytes);

} // namespace qelm
