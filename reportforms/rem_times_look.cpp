/*
 * Builds the small bar and marker bitmaps once in memory and offers a few drawing helpers for text
 * and filled rectangles. RemBitmaps creates the set at its first call and hands out the same
 * read-only object afterwards. The helpers work on the canvas they are given, with text measured
 * in its current font.
 */
#include "reportforms/rem_times_look.h"

#include "platform/ui/canvas.h"

#include <vector>

namespace qelm {
namespace {

// Makes a strip one pixel wide with one colour per row, starting from row 0. The array size in the
// parameter and the height of 14 passed below have to agree.
void Shading(TBitmap& bitmap, const std::array<std::array<int, 3>, 14>& rgb) {
    std::vector<TColor> pixels;
    for (const auto& [r, g, b] : rgb)
        pixels.push_back(RGB(r, g, b));
    BitmapFromPixels(bitmap, pixels, 1, 14);
}

// A black triangle of the width, one pixel narrower each side per row, on white.
void Triangle(TBitmap& bitmap, int width, int height, bool down) {
    std::vector<TColor> pixels(std::size_t(width * height), clWhite);
    // Pointing down, row 0 has the full width; pointing up, the last row has it. A width of 5 and
    // a height of 3 give rows of 5, 3 and 1 black pixels. To end in a single pixel, the width has
    // to be twice the height less one, as in 19 by 10.
    for (int row = 0; row < height; ++row) {
        const int inset = down ? row : height - 1 - row;
        for (int x = inset; x < width - inset; ++x)
            pixels[std::size_t(row * width + x)] = clBlack;
    }
    BitmapFromPixels(bitmap, pixels, width, height);
}

void BuildBitmaps(TRemBitmaps& b) {
    Shading(b.BarShading, {{{195, 232, 190},
                            {186, 231, 180},
                            {178, 230, 171},
                            {169, 228, 161},
                            {161, 227, 152},
                            {152, 226, 142},
                            {144, 225, 132},
                            {135, 224, 123},
                            {126, 223, 113},
                            {118, 222, 104},
                            {109, 220, 94},
                            {101, 219, 85},
                            {92, 218, 75},
                            {92, 218, 75}}});
    Shading(b.BarOverShading, {{{254, 214, 214},
                                {254, 199, 199},
                                {254, 184, 184},
                                {254, 170, 170},
                                {254, 155, 155},
                                {254, 140, 140},
                                {254, 126, 126},
                                {255, 111, 111},
                                {255, 96, 96},
                                {255, 81, 81},
                                {255, 67, 67},
                                {255, 52, 52},
                                {255, 37, 37},
                                {255, 37, 37}}});
    Triangle(b.MarkerTop, 5, 3, true);
    Triangle(b.MarkerBottom, 5, 3, false);
    // The print markers have the same shape at a larger pixel size, so they needn't be scaled up
    // from the small ones.
    Triangle(b.PrintMarkerTop, 19, 10, true);
    Triangle(b.PrintMarkerBottom, 19, 10, false);
}

} // namespace

const TRemBitmaps& RemBitmaps() {
    // The static inside the lambda owns the bitmaps, and this reference runs the lambda a single
    // time. Building waits for the first call instead of happening at program start.
    static const TRemBitmaps& bitmaps = []() -> const TRemBitmaps& {
        static TRemBitmaps built;
        BuildBitmaps(built);
        return built;
    }();
    return bitmaps;
}

// Here x is the right edge: a text 120 wide with x at 200 starts at 80. The caller must set the
// font first, because the width is measured with it.
void RemTextRight(TCanvas& c, int x, int y, const QString& text) {
    c.TextOut(x - c.TextWidth(text), y, text);
}

void RemTextCentred(TCanvas& c, int x, int y, const QString& text) {
    // With x as the middle, the same text 120 wide at 200 starts at 140.
    c.TextOut(x - c.TextWidth(text) / 2, y, text);
}

void RemFill(TCanvas& c, int left, int top, int right, int bottom, TColor color) {
    // The caller's brush is put back after filling, so a clear brush set for text output survives
    // the call.
    const TBrush saved = c.Brush;
    c.Brush = {color, bsSolid};
    c.FillRect({left, top, right, bottom});
    c.Brush = saved;
}

} // namespace qelm
