#pragma once
// Pixel tables of the skin pictures, drawn in code: width × height colours,
// row by row from the top, as BitmapFromPixels takes them.
#include "platform/ui/color.h"
#include <vector>

namespace qelm {

class TPixelArt {
public:
    TPixelArt(int width, int height, TColor background);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    const std::vector<TColor>& Pixels() const { return FPixels; }
    TColor Get(int x, int y) const;
    void Set(int x, int y, TColor color);
    // Right and bottom exclusive.
    void Fill(int left, int top, int right, int bottom, TColor color);
    void Frame(int left, int top, int right, int bottom, TColor color);
    void Disc(int cx, int cy, int radius, TColor color);
    // Both end points included.
    void Line(int x0, int y0, int x1, int y1, TColor color);

private:
    int FWidth;
    int FHeight;
    std::vector<TColor> FPixels;
};

} // namespace qelm
