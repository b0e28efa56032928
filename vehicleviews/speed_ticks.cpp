/*
 * Works out where the time ruler's ticks and labels go. The text widths give the bounds, the day
 * width picks a layout by them, and the tick table is then filled for the visible stretch. Layout
 * numbers start at 1 while the tables behind them start at 0.
 */
#include "vehicleviews/speed_ticks.h"
#include "startup/text_tools.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

enum TLabelFormat { lfHours, lfMinutes, lfSeconds };

struct TSpeedLayout {
    int TicksPerDay;
    int LabelEvery;
    TLabelFormat Format;
};

// Each tick count must divide 86400, as the label times are computed in whole seconds. {144, 3} is
// a tick every 10 minutes and a label every 30.
constexpr std::array<TSpeedLayout, SpeedLayoutCount> Layouts{{
    {2, 2, lfHours},
    {6, 3, lfHours},
    {12, 2, lfHours},
    {24, 2, lfHours},
    {48, 2, lfHours},
    {48, 2, lfMinutes},
    {144, 3, lfMinutes},
    {288, 2, lfMinutes},
    {1440, 5, lfMinutes},
    {2880, 2, lfMinutes},
    {2880, 2, lfSeconds},
    {8640, 3, lfSeconds},
    {17280, 2, lfSeconds},
    {86400, 5, lfSeconds},
    {86400, 1, lfSeconds},
}};

// The hour without a leading zero; 24:00 comes out as "24", "24:00" or "24:00:00".
std::string TickLabel(int seconds, TLabelFormat format) {
    std::string text = std::to_string(seconds / 3600);
    if (format != lfHours)
        text += ":" + IntToStrPadded(2, '0', seconds / 60 % 60);
    if (format == lfSeconds)
        text += ":" + IntToStrPadded(2, '0', seconds % 60);
    return text;
}

// A bound is measured with the label width of the layout after it: entry 4 separates layouts 5 and
// 6, and layout 6 is the first with "99:99" labels. The product is 64 bits wide because the
// largest factors can take it past an int.
TSpeedLayoutBounds Bounds(const std::array<int, SpeedLayoutCount - 1>& factors, int w2, int w5, int w8) {
    TSpeedLayoutBounds bounds{};
    for (std::size_t i = 0; i < bounds.size(); ++i)
        bounds[i] = std::int64_t(factors[i]) * (i < 4 ? w2 : i < 9 ? w5 : w8);
    return bounds;
}

} // namespace

// From the second factor on, each is twice the next layout's labels per day plus one: layout 3 has
// 12 / 2 = 6 labels, so 13. The print factors count the labels once, so 7.
TSpeedLayoutBounds ScreenLayoutBounds(int w2, int w5, int w8) {
    return Bounds({9, 13, 25, 49, 49, 97, 289, 577, 2881, 2881, 5761, 17281, 34561, 172801}, w2, w5, w8);
}

TSpeedLayoutBounds PrintLayoutBounds(int w2, int w5, int w8) {
    return Bounds({5, 7, 13, 25, 25, 49, 145, 289, 1441, 1441, 2881, 8641, 17281, 86401}, w2, w5, w8);
}

// Takes the first bound above the day width, so a width equal to a bound already gets the next
// layout.
int ChooseSpeedLayout(int dayWidth, const TSpeedLayoutBounds& bounds) {
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (dayWidth < bounds[i])
            return int(i) + 1;
    return SpeedLayoutCount;
}

void TSpeedTickTable::BuildLayout(int layout, int dayWidth, int position, int width,
                                  const TTextWidth& textWidth) {
    // Emptied before the checks, so an invalid layout or width leaves no old ticks behind.
    FCount = 0;
    if (layout < 1 || layout > SpeedLayoutCount || dayWidth < 1)
        return;
    const TSpeedLayout& l = Layouts[std::size_t(layout - 1)];
    // A day 960 wide in layout 4 has a spacing of 40. Seen from position 100, q is 2.5, so the
    // first tick is number 3 at x 20, and number 4 at x 60 carries the label "4".
    const double spacing = double(dayWidth) / l.TicksPerDay;
    const double q = position / spacing;
    // A tick less than a thousandth of a spacing left of the edge still counts.
    long long first = (long long)std::floor(q);
    if (q - std::floor(q) >= 0.001)
        ++first;
    // A negative position starts at midnight rather than before it; the last tick, 24:00, is
    // included.
    for (long long k = std::max(first, 0LL); FCount < MaxSpeedTicks && k <= l.TicksPerDay; ++k) {
        const double x = k * spacing - position;
        if (x > width)
            break;
        TSpeedTick& tick = FTicks[std::size_t(FCount++)];
        tick.X = int(std::nearbyint(x));
        if (k % l.LabelEvery == 0) {
            tick.Height = 4;
            tick.Label = TickLabel(int(k * (86400 / l.TicksPerDay)), l.Format);
            tick.LabelX = tick.X - textWidth(tick.Label) / 2;
        } else {
            tick.Height = 2;
            // The table's entries are reused, so the label of an earlier layout must be removed.
            tick.Label.clear();
            tick.LabelX = 0;
        }
    }
}

} // namespace qelm
