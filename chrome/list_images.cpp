/*
 * Draws the list's small images pixel by pixel into one shared set, built on the first call of
 * ListImages. Header parts and option boxes get their shading from Mix, which blends two colours,
 * and Gradient, which picks the two stops to blend. The sort arrows are fixed colour tables that
 * SortArrow chooses from.
 */
#include "chrome/list_images.h"
#include <cmath>
#include <span>
#include <utility>

namespace qelm {

namespace {

constexpr TColor T = clFuchsia;

constexpr std::array<TColor, 28> ArrowUp{
    T,        T,        T,        0x6E6753, T,        T,        T, //
    T,        T,        0x655B49, 0x827965, 0x918A76, T,        T, //
    T,        0x5C5143, 0x948A79, 0xD2C8B6, 0xC3BCA9, 0xB1A98F, T, //
    0x574B3F, 0xB5AA9C, 0xE6DBCD, 0xE0D6C5, 0xE2DAC9, 0xDCD6C3, 0xC3BCA9,
};

constexpr std::array<TColor, 28> ArrowDown{
    0x655B49, 0x5C5143, 0x574B3F, 0x5C5143, 0x6E6753, 0x827965, 0x918A76, //
    T,        0x6E6753, 0x78735F, 0x928D79, 0xBEB9A5, 0xCEC9BF, T,        //
    T,        T,        0x8E8975, 0xC1BCA8, 0xE5E0CC, T,        T,        //
    T,        T,        T,        0xC5C0AC, T,        T,        T,
};

TColor Mix(TColor a, TColor b, double t) {
    // Each colour part is blended by itself and rounded to the nearest whole number: t 0 gives a,
    // t 1 gives b, and halfway from 0 to 255 gives 128. A t outside 0 to 1 would leave the range
    // between the two colours.
    auto part = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return RGB(part(GetRValue(a), GetRValue(b)), part(GetGValue(a), GetGValue(b)),
               part(GetBValue(a), GetBValue(b)));
}

// The colour at a row of stops spread evenly over `rows`.
TColor Gradient(std::span<const TColor> stops, int row, int rows) {
    // Needs at least two stops and two rows. With 4 stops and 22 rows, row 7 gives 7 * 3 / 21 = 1,
    // exactly the second stop.
    const double at = double(row) * double(stops.size() - 1) / double(rows - 1);
    // The last row gives 3, and stops[i + 1] would then lie past the end; held at 2, it blends
    // fully to the last stop.
    const std::size_t i = std::min(std::size_t(at), stops.size() - 2);
    return Mix(stops[i], stops[i + 1], at - double(i));
}

constexpr TColor HeaderStops[] = {0xFFFFF2, 0xFFFFFF, 0xF9F7F6, 0xF2F3F1};
constexpr TColor HeaderBottom = 0xD5D6D4;
constexpr TColor CapBottom = 0xD7D5D5;

void HeaderColumn(TBitmap& b, int x, std::span<const TColor> stops, TColor bottom) {
    for (int y = 0; y < 22; ++y)
        b.SetPixel(x, y, Gradient(stops, y, 22));
    // Row 22 is a plain line below the 22 shaded rows, so the bitmap must already be 23 high.
    b.SetPixel(x, 22, bottom);
}

void BuildHeader(TListImages& images) {
    images.HeaderMiddle.SetSize(1, 23);
    HeaderColumn(images.HeaderMiddle, 0, HeaderStops, HeaderBottom);
    const TColor leftDark[] = {0xFBF6E7, 0xE1DFDF};
    const TColor rightDark[] = {0xF9F7E5, 0xE1DFDF};
    images.HeaderLeftCap.SetSize(2, 23);
    // The dark column is the outer one, x 0 here and x 1 in the right cap. The inner column equals
    // HeaderMiddle, so the caps join it without a seam.
    HeaderColumn(images.HeaderLeftCap, 0, leftDark, CapBottom);
    HeaderColumn(images.HeaderLeftCap, 1, HeaderStops, HeaderBottom);
    images.HeaderRightCap.SetSize(2, 23);
    HeaderColumn(images.HeaderRightCap, 0, HeaderStops, HeaderBottom);
    HeaderColumn(images.HeaderRightCap, 1, rightDark, CapBottom);
}

// A framed box with three column lines above a small drop-down arrow.
void BuildColumnChooser(TBitmap& b) {
    b.SetSize(13, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 13; ++x) {
            const bool frame = x == 0 || y == 0 || x == 12 || y == 14;
            b.SetPixel(x, y, frame ? 0xA6614A : 0xF2E0DA);
        }
    for (int line = 0; line < 3; ++line)
        for (int x = 3; x <= 9; ++x)
            b.SetPixel(x, 3 + 2 * line, 0x6C3826);
    // Each row loses a pixel at both ends: x 4 to 8, then 5 to 7, then 6 alone.
    for (int row = 0; row < 3; ++row)
        for (int x = 4 + row; x <= 8 - row; ++x)
            b.SetPixel(x, 10 + row, 0x6C3826);
}

// Two 9 by 9 boxes in one bitmap: a minus in the upper half, and in the lower half a plus, made by
// adding the upright bar.
void BuildGroupGlyphs(TBitmap& b) {
    b.SetSize(9, 18);
    for (int half = 0; half < 2; ++half) {
        const int top = half * 9;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool frame = x == 0 || y == 0 || x == 8 || y == 8;
                const bool minus = y == 4 && x >= 2 && x <= 6;
                const bool bar = half == 1 && x == 4 && y >= 2 && y <= 6;
                b.SetPixel(x, top + y, frame || minus || bar ? clGray : clWhite);
            }
    }
}

void BuildGroupGradient(TBitmap& b) {
    b.SetSize(32, 1);
    // The last step is 224 + 31 = 255, the most a colour part can hold, so 32 is the widest this
    // ramp can be.
    for (int j = 0; j < 32; ++j)
        b.SetPixel(j, 0, RGB(224 + j, 224 + j, 224 + j));
}

// Shade and Light are the two ends of the diagonal fill; Mark colours the tick or the radio dot.
struct TBoxLook {
    TColor Frame, Shade, Light, Mark;
};
// Normal, hot and disabled.
constexpr TBoxLook BoxLooks[] = {{0x8F8F8E, 0xB9B3AE, 0xEAE9E9, 0x925A44},
                                 {0xB79A75, 0xB7D8F0, 0xE6F4FF, 0x925A44},
                                 {0xC0C0C0, 0xE0E0E0, 0xF4F4F4, 0xA1A1A1}};

// The tick of a box, as the left x of each two-pixel column step.
void DrawTick(TBitmap& b, int left, int top, TColor color) {
    constexpr std::pair<int, int> tick[] = {{0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}};
    for (auto [x, y] : tick) {
        b.SetPixel(left + x, top + y, color);
        b.SetPixel(left + x, top + y + 1, color);
    }
}

// A frame, a light ring and a square shaded from its top left to its bottom right.
void DrawBox(TBitmap& b, int size, const TBoxLook& look, bool checked) {
    b.SetSize(size, size);
    const int inner = size - 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The distance to the nearest side picks the part: 0 the frame, 1 the light ring, 2
            // and more the shaded square.
            const int edge = std::min({x, y, size - 1 - x, size - 1 - y});
            // Runs from 0 at (2, 2) to 1 at the square's far corner: for size 14 that is (9 + 9) /
            // 18 at (11, 11). Frame and ring pixels do not use it.
            const double t = double(x - 2 + y - 2) / double(2 * (inner - 1));
            b.SetPixel(x, y, edge == 0 ? look.Frame : edge == 1 ? 0xF4F4F4 : Mix(look.Shade, look.Light, t));
        }
    // The tick is 7 pixels wide, so it starts at 3 for size 13 and, rounded down, for size 14 too.
    if (checked)
        DrawTick(b, (size - 7) / 2, (size - 7) / 2, look.Mark);
}

void DrawRadio(TBitmap& b, const TBoxLook& look, bool checked) {
    b.SetSize(13, 13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            // Distance from the centre pixel (6, 6): (6, 0) at 6 falls on the frame, (6, 1) at 5
            // in the fill, and the corners at about 8.5 stay white.
            const double d = std::hypot(x - 6.0, y - 6.0);
            TColor c = clWhite;
            if (d <= 6.3 && d > 5.2)
                c = look.Frame;
            else if (d <= 5.2)
                c = Mix(look.Shade, look.Light, (x + y) / 24.0);
            // Tested last, so that the dot replaces the fill below it.
            if (checked && d <= 2.6)
                c = look.Mark;
            b.SetPixel(x, y, c);
        }
}

void BuildImages(TListImages& images) {
    BuildHeader(images);
    BuildColumnChooser(images.ColumnChooser);
    BuildGroupGlyphs(images.GroupGlyphs);
    BuildGroupGradient(images.GroupGradient);
    for (int i = 0; i < 6; ++i) {
        // Indexes 0 to 2 are the checked boxes and 3 to 5 the unchecked ones, each as normal, hot,
        // disabled: 4 is hot and unchecked.
        DrawBox(images.OptionCheckBoxes[std::size_t(i)], 14, BoxLooks[i % 3], i < 3);
        DrawRadio(images.OptionRadios[std::size_t(i)], BoxLooks[i % 3], i < 3);
    }
    DrawBox(images.ColorCheckBoxes[0], 13, BoxLooks[0], false);
    DrawBox(images.ColorCheckBoxes[1], 13, BoxLooks[0], true);
}

} // namespace

const TListImages& ListImages() {
    static TListImages images;
    // A static is initialised once, so the comma expression draws the images on the first call
    // only, and later calls return the same set.
    static const bool built = (BuildImages(images), true);
    (void)built;
    return images;
}

const std::array<TColor, SortArrowWidth * SortArrowHeight>& SortArrow(TSortOrder order) {
    // Every order other than soDown gets the upward arrow, soNone included.
    return order == soDown ? ArrowDown : ArrowUp;
}

} // namespace qelm
