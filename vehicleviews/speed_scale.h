#pragma once
// The speed axis of the speed diagram: the axis top a threshold asks for, the row height of a
// vertical zoom step, which speeds get a label or a grid line, and how one column of seconds is
// sampled and split into its coloured parts.
#include "platform/ui/color.h"
#include "vehicleviews/speed_statistics.h"
#include <array>
#include <cmath>
#include <vector>

namespace qelm {

inline constexpr int MaxVertZoom = 8;

// Rounding of the class library: halves to even.
inline int RoundHalfEven(double value) {
    return int(std::nearbyint(value));
}
inline constexpr TColor SpeedAverageColor = 0xE48684; // (132, 134, 228)
inline constexpr TColor SpeedMaximumColor = 0xC83232; // (50, 50, 200)
inline constexpr TColor SpeedOverColor = 0x0000FF;    // (255, 0, 0)

// Km/h at a row's top edge: 110 to 190 by the threshold.
int SpeedAxisTop(int threshold);
// The row height of a step 0..8 (factor 1 to 5 in halves).
int SpeedRowHeight(int axisTop, int vertZoom);

struct TSpeedMarks {
    std::vector<int> Labels;    // black labels, without the threshold
    std::vector<int> GridLines; // silver
    std::vector<int> FineLines; // the 5 km/h grid
    bool Threshold = false;     // the threshold's own red label and line
};

TSpeedMarks ScreenSpeedMarks(int threshold, int axisTop, int vertZoom);
TSpeedMarks PrintSpeedMarks(int threshold, int axisTop);

struct TSpeedSample {
    bool Empty = true; // no seconds, or none moving
    int Average = 0;
    int Maximum = 0;
};

// count seconds from first, at least one, clipped at the day's end.
TSpeedSample SampleSpeeds(const TSpeedSeconds& speeds, long long first, int count);

struct TColumnSegment {
    TColor Color;
    int To; // height the segment runs to from where the last one ended
};

// At most three parts, drawn in order.
struct TColumnParts {
    std::array<TColumnSegment, 3> Parts;
    std::size_t Count = 0;
    const TColumnSegment* begin() const { return Parts.data(); }
    const TColumnSegment* end() const { return Parts.data() + Count; }
    std::size_t size() const { return Count; }
    const TColumnSegment& operator[](std::size_t i) const { return Parts[i]; }
};

// The parts of a column drawn upwards in order, heights in pixels of average, maximum and threshold.
TColumnParts ColumnSegments(int hAvg, int hMax, int hThreshold);

} // namespace qelm
