/*
 * Computes three pictograms from geometry instead of loading them. Each shape is a function that
 * tells whether the pixel at x, y is black; Paint asks it for each of the 48 x 48 pixels and
 * BitmapOf turns the result into a bitmap. The accessors build their bitmap on the first call and
 * then hand out the same one.
 */
#include "reports/attest_pictograms.h"
#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace qelm {

namespace {

using TPixels = std::array<TColor, PictogramSize * PictogramSize>;
using TShape = std::function<bool(int x, int y)>;

// Row by row from the top, so pixel (3, 2) lands at index 2 * 48 + 3 = 99.
TPixels Paint(const TShape& black) {
    TPixels pixels;
    for (int y = 0; y < PictogramSize; ++y)
        for (int x = 0; x < PictogramSize; ++x)
            pixels[std::size_t(y * PictogramSize + x)] = black(x, y) ? clBlack : clWhite;
    return pixels;
}

// Built at first use: a bitmap needs the GUI application to exist.
std::unique_ptr<TBitmap> BitmapOf(const TShape& black) {
    auto bitmap = std::make_unique<TBitmap>();
    const TPixels pixels = Paint(black);
    BitmapFromPixels(*bitmap, pixels, PictogramSize, PictogramSize);
    return bitmap;
}

bool SteeringWheel(int x, int y) {
    // 23.5 is the middle of the pixels 0 to 47, which keeps the wheel symmetrical.
    const double dx = x - 23.5, dy = y - 23.5;
    const double r = std::hypot(dx, dy);
    const bool rim = r >= 17 && r <= 21.5;
    const bool hub = r <= 5;
    // The bars run to radius 18 while the rim starts at 17, so no white gap opens between them.
    const bool crossBar = std::abs(dy) <= 2 && r < 18;
    const bool column = dx >= -2 && dx <= 2 && dy > 0 && r < 18;
    return rim || hub || crossBar || column;
}

bool Bed(int x, int y) {
    const bool head = x >= 4 && x <= 7 && y >= 10 && y <= 40;
    const bool foot = x >= 40 && x <= 43 && y >= 22 && y <= 40;
    const bool mattress = x >= 4 && x <= 43 && y >= 28 && y <= 32;
    const double px = x - 14, py = y - 22;
    // An ellipse around (14, 22), 5 pixels to each side and 4 up and down.
    const bool pillow = px * px / 25.0 + py * py / 16.0 <= 1;
    const bool blanket = x >= 20 && x <= 43 && y >= 22 && y <= 27;
    return head || foot || mattress || pillow || blanket;
}

bool CrossedSquare(int x, int y) {
    const bool inside = x >= 6 && x <= 41 && y >= 6 && y <= 41;
    const bool frame = inside && (x <= 8 || x >= 39 || y <= 8 || y >= 39);
    // On the diagonal x + y is 47; the tolerance of 1 makes it three pixels wide in each row.
    const bool diagonal = inside && std::abs((47 - y) - x) <= 1;
    return frame || diagonal;
}

} // namespace

// The reference stays valid until the program ends, so callers must not delete the bitmap.
const TBitmap& DrivingPictogram() {
    static const std::unique_ptr<TBitmap> bitmap = BitmapOf(SteeringWheel);
    return *bitmap;
}

const TBitmap& RestPictogram() {
    static const std::unique_ptr<TBitmap> bitmap = BitmapOf(Bed);
    return *bitmap;
}

const TBitmap& AvailabilityPictogram() {
    static const std::unique_ptr<TBitmap> bitmap = BitmapOf(CrossedSquare);
    return *bitmap;
}

} // namespace qelm
