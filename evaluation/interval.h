#pragma once

#include <memory>
#include <vector>

namespace qelm {

// A period of two date-times, as reports and attestations take it.
class TInterval {
public:
    // A ToTime exactly at midnight of a day is stored one minute earlier, so the interval ends at
    // 23:59 of the day before. TInterval(0, 0) is the empty interval.
    TInterval(double fromTime, double toTime);

    double FromTime = 0;
    double ToTime = 0;
};

using TIntervalList = std::vector<std::unique_ptr<TInterval>>;

} // namespace qelm
