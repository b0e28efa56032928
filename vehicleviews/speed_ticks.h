#pragma once
// The tick table of the speed diagram's time ruler, on screen and on paper: one of 15 layouts, from
// a tick every 12 hours to one every second, filled from a ruler's left edge to its right edge.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qelm {

inline constexpr int SpeedLayoutCount = 15;
inline constexpr int MaxSpeedTicks = 1001;

struct TSpeedTick {
    std::string Label;       // empty for an unlabelled tick
    std::uint8_t Height = 0; // 2 short, 4 labelled
    int X = 0;
    int LabelX = 0;
};

// The day widths below which layouts 1 to 14 are taken, in layout order; wider days take layout 15.
using TSpeedLayoutBounds = std::array<std::int64_t, SpeedLayoutCount - 1>;

// Bounds of the screen ruler and of the print ruler from the widths of "99", "99:99" and "99:99:99".
TSpeedLayoutBounds ScreenLayoutBounds(int w2, int w5, int w8);
TSpeedLayoutBounds PrintLayoutBounds(int w2, int w5, int w8);
// Layout 1 to 15 of a day width.
int ChooseSpeedLayout(int dayWidth, const TSpeedLayoutBounds& bounds);

class TSpeedTickTable {
public:
    using TTextWidth = std::function<int(const std::string& text)>;

    // Fills the ticks of a layout for a day dayWidth wide, seen from position over width pixels. Stops
    // at the right edge, at 24:00 or when the table is full.
    void BuildLayout(int layout, int dayWidth, int position, int width, const TTextWidth& textWidth);
    void Clear() { FCount = 0; }

    int Count() const { return FCount; }
    const TSpeedTick& operator[](int index) const { return FTicks[std::size_t(index)]; }

private:
    std::array<TSpeedTick, MaxSpeedTicks> FTicks;
    int FCount = 0;
};

} // namespace qelm
