/*
 * Normalises a period's end on construction; the test for day > 0 leaves a zero end untouched.
 */
#include "evaluation/interval.h"

#include <cmath>

namespace qelm {

TInterval::TInterval(double fromTime, double toTime) : FromTime(fromTime), ToTime(toTime) {
    const double day = std::floor(toTime);
    if (day > 0 && toTime == day)
        ToTime = toTime - 1.0 / 1440;
}

} // namespace qelm
