#include "vehicleviews/speed_statistics.h"
#include "startup/tacho_time.h"
#include <algorithm>

namespace qelm {

TSpeedStatistics SpeedRangeStatistics(const TSpeedSeconds& speeds, int a, int b, int threshold) {
    TSpeedStatistics result;
    a = std::max(a, 0);
    b = std::min(b, int(speeds.size()) - 1);
    long long sum = 0, overSum = 0;
    int run = 0;
    for (int i = a; i <= b; ++i) {
        const int v = speeds[std::size_t(i)];
        result.mS = std::max(result.mS, v);
        if (v == 0)
            continue;
        ++result.Dt;
        sum += v;
        if (v > threshold) {
            ++result.tOv;
            overSum += v;
            result.lOv = std::max(result.lOv, ++run);
        } else {
            run = 0;
        }
    }
    result.aS = result.Dt > 0 ? int(sum / result.Dt) : 0;
    result.aOv = result.tOv > 0 ? int(overSum / result.tOv) : 0;
    return result;
}

std::array<std::string, 6> SpeedStatisticTexts(const TSpeedStatistics& s) {
    auto kmh = [](int v) { return std::to_string(v) + " km/h"; };
    auto time = [](int seconds) { return SecondsToHourText(seconds, 7); };
    return {time(s.Dt), kmh(s.aS), kmh(s.mS), kmh(s.aOv), time(s.tOv), time(s.lOv)};
}

} // namespace qelm
