/*
 * Computes a small antialiased magnifier from distances to a circle and a line, then blends it
 * onto a given background. The picture is built once as colours plus opacities, so one table
 * serves any background as well as the disabled look. RenderSearchPicture does the blending pixel
 * by pixel.
 */
#include "controls/search_picture.h"
#include "platform/ui/bitmap.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr TColor RimColor = 0x5A4A3C;
constexpr TColor GlassColor = 0xF5D7B4;
constexpr TColor HandleColor = 0x1E3C64;

// Projects the point onto the line through both ends and clamps t to 0..1, so points past an end
// are measured to that end. The ends must differ, or the division is by zero.
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Opacity of a shape edge: full inside, fading over one pixel.
int Coverage(double distanceOutside) {
    // Half a pixel outside gives 127; inside, the distance is negative and clamps to 255.
    return int(std::clamp(1.0 - distanceOutside, 0.0, 1.0) * 255);
}

TSearchPicture BuildSearchPicture() {
    TSearchPicture picture;
    const double cx = 9.0, cy = 5.0, radius = 4.5;
    for (int y = 0; y < SearchPictureSize; ++y)
        for (int x = 0; x < SearchPictureSize; ++x) {
            int i = y * SearchPictureSize + x;
            double d = std::hypot(x - cx, y - cy);
            // The rim is solid within 0.6 of the circle: at d = 5.6 the distance outside is 0.5
            // and the opacity 127.
            int rim = Coverage(std::abs(d - radius) - 0.6);
            int handle = Coverage(DistanceToSegment(x, y, 1.5, 12.5, 5.5, 8.5) - 1.0);
            // The order decides overlaps: rim over handle over glass. Pixels that match none keep
            // opacity 0 and show the background.
            if (rim > 0) {
                picture.Colors[i] = RimColor;
                picture.Opacities[i] = rim;
            } else if (handle > 0) {
                picture.Colors[i] = HandleColor;
                picture.Opacities[i] = handle;
            } else if (d < radius) {
                picture.Colors[i] = GlassColor;
                picture.Opacities[i] = 110;
            }
        }
    return picture;
}

TColor Grey(TColor c) {
    int v = (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
    return RGB(v, v, v);
}

} // namespace

const TSearchPicture& SearchPicture() {
    static const TSearchPicture picture = BuildSearchPicture();
    return picture;
}

// Colour 200 over background 100 at opacity 110 gives 86.27 + 56.86, cut to 143.
int BlendChannel(int color, int background, int opacity) {
    double v = opacity / 255.0 * color + (255 - opacity) / 255.0 * background;
    return std::clamp(int(v), 0, 255);
}

void RenderSearchPicture(TBitmap& bitmap, TColor background, bool disabled) {
    const TSearchPicture& picture = SearchPicture();
    bitmap.SetSize(SearchPictureSize, SearchPictureSize);
    for (int y = 0; y < SearchPictureSize; ++y)
        for (int x = 0; x < SearchPictureSize; ++x) {
            int i = y * SearchPictureSize + x;
            int a = picture.Opacities[i];
            TColor c = disabled ? Grey(picture.Colors[i]) : picture.Colors[i];
            // Both extremes skip the blend, so solid and empty pixels keep their exact colours
            // despite the dropped fraction.
            TColor pixel = a >= 255 ? c
                           : a <= 0 ? background
                                    : RGB(BlendChannel(GetRValue(c), GetRValue(background), a),
                                          BlendChannel(GetGValue(c), GetGValue(background), a),
                                          BlendChannel(GetBValue(c), GetBValue(background), a));
            bitmap.SetPixel(x, y, pixel);
        }
}

} // namespace qelm
