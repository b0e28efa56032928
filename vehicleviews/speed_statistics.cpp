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
    // Without branches on the speeds, which the fitted day reads whole for every row. A stop
    // neither counts nor ends a run above the threshold.
    for (int i = a; i <= b; ++i) {
        const int v = speeds[std::size_t(i)];
        const int moving = v != 0, over = moving & (v > threshold);
        result.mS = std::max(result.mS, v);
        result.Dt += moving;
        sum += v;
        result.tOv += over;
        overSum += over * v;
        run = over ? run + 1 : run * (1 - moving);
        result.lOv = std::max(result.lOv, run);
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
