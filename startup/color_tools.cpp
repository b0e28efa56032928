/*
 * Splits a packed colour into integer channels, changes them and packs the result again. Blending
 * and the darker, dimmer and lighter shades work on red, green and blue directly, while ShadeColor
 * goes through hue, saturation and lightness and back. Every path ends in the same packing step,
 * which clamps, and bits above the low 24 are dropped.
 */
#include "startup/color_tools.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qelm {

namespace {

using TChannels = std::array<int, 3>; // red, green, blue

TChannels ChannelsOf(TColor color) {
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
            static_cast<int>((color >> 16) & 0xFF)};
}

TColor ColorOf(const TChannels& channels) {
    TColor color = 0;
    // Blue is shifted in first, so red ends in the low byte: {255, 128, 0} gives 0x0080FF. The
    // clamp keeps a channel outside 0 to 255 from spilling into its neighbours.
    for (int i = 2; i >= 0; --i)
        color = (color << 8) | static_cast<TColor>(std::clamp(channels[static_cast<std::size_t>(i)], 0, 255));
    return color;
}

template <class TMap> TColor MapChannels(TColor color, TMap map) {
    TChannels channels = ChannelsOf(color);
    for (int& c : channels)
        c = map(c);
    return ColorOf(channels);
}

int RoundChannel(double value) {
    // In the default rounding mode a half goes to the even neighbour: 126.5 gives 126, 127.5 gives
    // 128.
    return static_cast<int>(std::nearbyint(value));
}

struct THsl {
    double H = 0, S = 0, L = 0;
};

THsl ToHsl(const TChannels& channels) {
    const double r = channels[0] / 255.0, g = channels[1] / 255.0, b = channels[2] / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    THsl hsl;
    hsl.L = (max + min) / 2;
    const double delta = max - min;
    // Greys return with hue and saturation 0, which avoids a division by zero below and selects
    // the grey branch of FromHsl.
    if (delta < 0.0001)
        return hsl;
    hsl.S = hsl.L < 0.5 ? delta / (max + min) : delta / (2 - max - min);
    if (max == r)
        hsl.H = (g - b) / delta;
    else if (max == g)
        hsl.H = 2 + (b - r) / delta;
    else
        hsl.H = 4 + (r - g) / delta;
    hsl.H /= 6;
    // Hue is a fraction of the full circle; magenta (255, 0, 255) first gives -1/6 and wraps to
    // 5/6.
    if (hsl.H < 0)
        hsl.H += 1;
    return hsl;
}

double HueToChannel(double p, double q, double t) {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

TChannels FromHsl(const THsl& hsl) {
    if (hsl.S == 0) {
        const int grey = RoundChannel(hsl.L * 255);
        return {grey, grey, grey};
    }
    const double q = hsl.L < 0.5 ? hsl.L * (1 + hsl.S) : hsl.L + hsl.S - hsl.L * hsl.S;
    const double p = 2 * hsl.L - q;
    return {RoundChannel(HueToChannel(p, q, hsl.H + 1.0 / 3) * 255),
            RoundChannel(HueToChannel(p, q, hsl.H) * 255),
            RoundChannel(HueToChannel(p, q, hsl.H - 1.0 / 3) * 255)};
}

double LightnessStep(double lightness) {
    if (lightness < 100.0 / 255)
        return 100.0 / 255;
    if (lightness < 150.0 / 255)
        return 50.0 / 255;
    if (lightness < 200.0 / 255)
        return -50.0 / 255;
    return -100.0 / 255;
}

} // namespace

TColor BlendColors(TColor color1, TColor color2, double factor) {
    const TChannels a = ChannelsOf(color1), b = ChannelsOf(color2);
    TChannels blended{};
    for (std::size_t i = 0; i < blended.size(); ++i)
        blended[i] = RoundChannel(a[i] + (b[i] - a[i]) * factor);
    return ColorOf(blended);
}

TColor ShadeColor(TColor color) {
    THsl hsl = ToHsl(ChannelsOf(color));
    hsl.L = std::clamp(hsl.L + LightnessStep(hsl.L), 0.0, 1.0);
    return ColorOf(FromHsl(hsl));
}

TColor DarkerColor(TColor color) {
    // The division truncates towards zero: 255 gives 255 - 63 - 50 = 142, and 0 gives 0 + 64 - 50
    // = 14.
    return MapChannels(color, [](int c) { return std::max(0, c - (c - 128) / 2 - 50); });
}

TColor DimColor(TColor color) {
    return MapChannels(color, [](int c) { return std::max(0, c - (c - 128) / 4 - 25); });
}

TColor LighterColor(TColor color) {
    return MapChannels(color, [](int c) {
        const int e = c + 50;
        return std::min(255, e + (e - 128) / 2);
    });
}

} // namespace qelm
