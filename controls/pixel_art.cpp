/*
 * Draws simple shapes into a row-by-row colour table. The shapes all end in Set, which ignores
 * points outside the table, so a shape may overhang the edge without harm.
 */
#include "controls/pixel_art.h"
#include <cstdlib>

namespace qelm {

TPixelArt::TPixelArt(int width, int height, TColor background)
    : FWidth(width), FHeight(height), FPixels(std::size_t(width * height), background) {}

TColor TPixelArt::Get(int x, int y) const {
    // A point outside reads as black, which can't be told from a black pixel.
    return x >= 0 && y >= 0 && x < FWidth && y < FHeight ? FPixels[std::size_t(y * FWidth + x)] : clBlack;
}

void TPixelArt::Set(int x, int y, TColor color) {
    if (x >= 0 && y >= 0 && x < FWidth && y < FHeight)
        FPixels[std::size_t(y * FWidth + x)] = color;
}

void TPixelArt::Fill(int left, int top, int right, int bottom, TColor color) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            Set(x, y, color);
}

void TPixelArt::Frame(int left, int top, int right, int bottom, TColor color) {
    Fill(left, top, right, top + 1, color);
    Fill(left, bottom - 1, right, bottom, color);
    Fill(left, top, left + 1, bottom, color);
    Fill(right - 1, top, right, bottom, color);
}

// The extra radius / 2 rounds the outline: radius 5 gives a limit of 27, so the point 5 across and
// 1 down (26) is painted, though it lies beyond 25.
void TPixelArt::Disc(int cx, int cy, int radius, TColor color) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius + radius / 2)
                Set(x, y, color);
}

// Integer error stepping. From (0,0) to (2,1), dx is 2, dy is -1 and err starts at 1, painting
// (0,0), (1,1) and (2,1). Both tests use the e2 taken before either step, which allows a diagonal
// move.
void TPixelArt::Line(int x0, int y0, int x1, int y1, TColor color) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, color);
        if (x0 == x1 && y0 == y1)
            return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

} // namespace qelm
