/*
 * Converts fixed-width fields of a download into dates, odometer readings and text. The span types
 * fix the width of the numeric fields, and the shared time and string helpers do the decoding. The
 * bool forms report a failed conversion, while the OrZero forms turn it into 0.
 */
#include "acquisition/field_values.h"

#include "platform/rtl/strings.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"

#include <algorithm>

namespace qelm {

TTimeZone ConfiguredTimeZone() {
    return {UtcOffsetMinutes, UseSummerTime};
}

bool StoredTimeToDateTime(std::span<const std::uint8_t, 4> bytes, double& value, bool withSeconds) {
    return TimeRealToDateTime(std::span<const std::uint8_t>(bytes), value, withSeconds);
}

bool StoredTimeToLocal(std::span<const std::uint8_t, 4> bytes, double& value, bool withSeconds,
                       const TTimeZone& zone) {
    return TimeRealToLocal(std::span<const std::uint8_t>(bytes), value, withSeconds, zone.OffsetMinutes,
                           zone.SummerTime);
}

double StoredTimeOrZero(std::span<const std::uint8_t, 4> bytes, bool withSeconds) {
    double value = 0;
    return StoredTimeToDateTime(bytes, value, withSeconds) ? value : 0;
}

double StoredBcdDateOrZero(std::span<const std::uint8_t, 4> bytes) {
    double value = 0;
    return BcdDateToDateTime(std::span<const std::uint8_t>(bytes), value) ? value : 0;
}

int StoredOdometer(std::span<const std::uint8_t, 3> bytes) {
    // Three bytes reach at most 16,777,215, which fits an int; 01 E2 40 gives 123456.
    return static_cast<int>(BigEndian24(bytes));
}

namespace {

// The view borrows the caller's bytes, so both callers build a string from it; without a zero byte
// it spans the whole field.
std::string_view StoredChars(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(end - bytes.begin())};
}

} // namespace

std::string StoredText(std::span<const std::uint8_t> bytes) {
    return std::string(StoredChars(bytes));
}

std::string StoredTextTrimmed(std::span<const std::uint8_t> bytes) {
    return Trim(StoredChars(bytes));
}

} // namespace qelm
