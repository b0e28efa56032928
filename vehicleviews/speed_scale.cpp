/*
 * Holds the arithmetic of the speed diagram, without drawing and without state. The axis top
 * chosen for a threshold is an input of the row height and of both mark sets. A column is first
 * sampled from the day's seconds and then, with its speeds turned into pixel heights, split into
 * coloured parts.
 */
#include "vehicleviews/speed_scale.h"
#include <algorithm>
#include <cmath>
#include <set>

namespace qelm {

namespace {

// first, first + step, ... below limit, not the threshold.
void AddSeries(std::set<int>& into, int first, int step, int limit, int threshold) {
    for (int v = first; v < limit; v += step)
        if (v != threshold)
            into.insert(v);
}

std::vector<int> Sorted(const std::set<int>& values) {
    return {values.begin(), values.end()};
}

} // namespace

// The first step that holds the threshold wins, so the table must stay ascending: 85 gives 120,
// 121 gives 160, and above 150 it is 190.
int SpeedAxisTop(int threshold) {
    struct TStep {
        int UpTo, Top;
    };
    static constexpr TStep Steps[] = {{79, 110},  {90, 120},  {100, 130}, {120, 150},
                                      {130, 160}, {140, 170}, {150, 180}};
    for (const TStep& step : Steps)
        if (threshold <= step.UpTo)
            return step.Top;
    return 190;
}

int SpeedRowHeight(int axisTop, int vertZoom) {
    return int(std::nearbyint(axisTop * (1 + 0.5 * std::clamp(vertZoom, 0, MaxVertZoom))));
}

// Threshold 85, axis top 120 and zoom 0 give lines at 30, 50, 70, 90 and 100, and labels at the
// same speeds without 90.
TSpeedMarks ScreenSpeedMarks(int t, int axisTop, int z) {
    std::set<int> labels, grid, fine;
    // At zoom 0 the last 10 km/h below the top get no line from this series: with a top of 130 it
    // stops at 100 and leaves out 120.
    AddSeries(grid, 100, 20, axisTop - (z == 0 ? 10 : 0), t);
    AddSeries(grid, 30, 20, std::min(axisTop, 91), t);
    if (z >= 1 && t != 10)
        grid.insert(10);
    if (z >= 2) {
        AddSeries(grid, 130, 20, axisTop, t);
        AddSeries(grid, 20, 20, axisTop, t);
    }
    labels = grid;
    if (t == 85 && z < 2)
        labels.erase(90);
    // The labels were copied earlier, so 110 is added to both sets. When the axis ends at 110 it
    // gets a line but no label.
    if (z >= 2 && t != 110) {
        grid.insert(110);
        if (110 < axisTop)
            labels.insert(110);
    }
    if (z >= 7) {
        // No speed in the series equals -1, so the fine lines have no gap at the threshold.
        AddSeries(fine, 5, 10, axisTop, -1);
        labels.insert(fine.begin(), fine.end());
    }
    const bool threshold = t > 0 && t <= axisTop;
    // The fine series may have brought the threshold back, such as 85, which has its own label.
    if (threshold)
        labels.erase(t);
    return {Sorted(labels), Sorted(grid), Sorted(fine), threshold};
}

TSpeedMarks PrintSpeedMarks(int t, int axisTop) {
    std::set<int> grid;
    AddSeries(grid, 10, 10, axisTop, t);
    std::set<int> labels = grid;
    if (t == 85) {
        labels.erase(80);
        labels.erase(90);
    }
    return {Sorted(labels), Sorted(grid), {}, t > 0 && t < axisTop};
}

TSpeedSample SampleSpeeds(const TSpeedSeconds& speeds, long long first, int count) {
    const long long size = (long long)speeds.size();
    if (first < 0 || first >= size)
        return {};
    // At least one second is left after clipping, so the division below is never by zero. From
    // 86390, a count of 60 becomes 10.
    count = int(std::min<long long>(std::max(count, 1), size - first));
    const std::uint8_t* p = speeds.data() + first;
    // One pass over both, without branches: the fitted day reads every second of it per row.
    unsigned maximum = 0, sum = 0;
    for (int i = 0; i < count; ++i) {
        maximum = std::max<unsigned>(maximum, p[i]);
        sum += p[i];
    }
    if (maximum == 0)
        return {};
    // Standing seconds count in the average: 0, 0 and 90 give average 30 and maximum 90.
    return {false, int(sum) / count, int(maximum)};
}

// Heights of average 40, maximum 100 and threshold 85 give three parts ending at 40, 85 and 100.
// With average and maximum equal there is no maximum part, and the average colour itself is split
// at the threshold.
TColumnParts ColumnSegments(int hAvg, int hMax, int hT) {
    TColumnSegment average{SpeedAverageColor, hAvg}, over{SpeedOverColor, hMax};
    if (hAvg < hMax) {
        if (hT < hMax)
            return {{average, {SpeedMaximumColor, hT}, over}, 3};
        return {{average, {SpeedMaximumColor, hMax}}, 2};
    }
    if (hT < hAvg)
        return {{TColumnSegment{SpeedAverageColor, hT}, {SpeedOverColor, hAvg}}, 2};
    return {{average}, 1};
}

} // namespace qelm
