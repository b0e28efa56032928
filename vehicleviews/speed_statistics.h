#pragma once
// The six statistics of a range of seconds of a speed day, and their texts.
#include <array>
#include <cstdint>
#include <string>

namespace qelm {

using TSpeedSeconds = std::array<std::uint8_t, 86400>;

struct TSpeedStatistics {
    int Dt = 0;  // seconds moving
    int aS = 0;  // average speed while moving
    int mS = 0;  // highest speed
    int tOv = 0; // seconds over the threshold
    int aOv = 0; // average speed while over the threshold
    int lOv = 0; // longest run over the threshold; standing seconds neither end nor lengthen it
};

// Seconds a..b, both included, clamped to the day; all zero when b < a.
TSpeedStatistics SpeedRangeStatistics(const TSpeedSeconds& speeds, int a, int b, int threshold);

// The values in the order of texts 1550 to 1555: Dt, aS, mS, aOv, tOv, lOv.
std::array<std::string, 6> SpeedStatisticTexts(const TSpeedStatistics& statistics);

} // namespace qelm
