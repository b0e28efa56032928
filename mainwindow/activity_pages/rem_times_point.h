#pragma once
// The moment the remaining times are computed for.

namespace qelm {

// The end of the last recorded data or now; now also when the driver has no data (0).
inline double RemTimesCalculationPoint(bool atLastActivity, double lastDataTime, double now) {
    const double point = atLastActivity ? lastDataTime : now;
    return point == 0 ? now : point;
}

} // namespace qelm
