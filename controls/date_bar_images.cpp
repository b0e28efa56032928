/*
 * Builds the calendars' bar strips, arrows and button picture in memory from colour columns and
 * drawn pixels. Both accessors build on the first call and hand out the same object afterwards, so
 * the references stay valid until the program's statics are destroyed. The arrows carry an opaque
 * background of their own: plain caption gradient when normal, a framed face when hovered or
 * pressed.
 */
#include "controls/date_bar_images.h"
#include "controls/pixel_art.h"
#include <memory>

namespace qelm {

namespace {

// Colours are written blue, green, red from the high byte down, so 0xFFEDE0 is a light blue.
constexpr std::array<TColor, 18> CaptionColumn{0xFFEDE0, 0xFFECDE, 0xFFEADB, 0xFFE9D8, 0xFFE8D5, 0xFFE6D3,
                                               0xFFE4D0, 0xFFE3CD, 0xFFE1CA, 0xFFE0C8, 0xFFDEC5, 0xFFDDC3,
                                               0xFFDBBF, 0xFFD9BD, 0xFFD8BA, 0xFFD7B8, 0xFFD5B5, 0xFFD4B2};
constexpr std::array<TColor, 18> FooterColumn{0xF5FDFF, 0xF3FCFF, 0xF0FCFF, 0xEEFBFF, 0xECFAFF, 0xE9F9FF,
                                              0xE7F9FF, 0xE5F8FF, 0xE2F7FF, 0xE0F7FF, 0xDDF6FF, 0xDBF5FF,
                                              0xD9F5FF, 0xD6F4FF, 0xD4F3FF, 0xD2F2FF, 0xCFF2FF, 0xCDF1FF};

constexpr int ArrowWidth = 10;
constexpr int ArrowHeight = 16;
constexpr TColor ArrowInk = 0x8B4215;
constexpr TColor ButtonOutline = 0xB3A394;

TColor Blend(TColor from, TColor to, int step, int steps) {
    // Integer mix per channel; step 0 gives from, step == steps gives to, and steps must not be 0.
    // For the blue of the hover face, 0xEA to 0x88 at step 5 of 15 is 234 - 32 = 202, the division
    // truncating towards zero.
    auto mix = [&](int a, int b) { return a + (b - a) * step / steps; };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

void Column(TBitmap& bitmap, const std::array<TColor, 18>& colors) {
    BitmapFromPixels(bitmap, colors, 1, int(colors.size()));
}

// A face from top to bottom colour with a 1-pixel outline whose corner pixels are softened.
void Face(TPixelArt& art, TColor top, TColor bottom) {
    for (int y = 0; y < ArrowHeight; ++y)
        art.Fill(0, y, ArrowWidth, y + 1, Blend(top, bottom, y, ArrowHeight - 1));
    // Drawn over the gradient, so the outline replaces its first and last rows; the corners must
    // follow, or the frame would cover them.
    art.Frame(0, 0, ArrowWidth, ArrowHeight, ButtonOutline);
    const TColor corner = Blend(ButtonOutline, CaptionColumn[1], 1, 2);
    for (int x : {0, ArrowWidth - 1})
        for (int y : {0, ArrowHeight - 1})
            art.Set(x, y, corner);
}

// A triangle pointing left, its tip at column 3.
void Triangle(TPixelArt& art) {
    // Fill leaves out its right and bottom edges: i = 0 paints rows 7 and 8 of column 3, i = 3
    // rows 4 to 11 of column 6, centred in the 16 rows.
    for (int i = 0; i < 4; ++i)
        art.Fill(3 + i, 7 - i, 4 + i, 9 + i, ArrowInk);
}

void BuildArrows(TDateBarImages& images) {
    TPixelArt normal(ArrowWidth, ArrowHeight, clWhite);
    // Takes rows 1 to 16 of the 18-row caption, so the arrow merges with the strip when drawn one
    // pixel below its top.
    for (int y = 0; y < ArrowHeight; ++y)
        normal.Fill(0, y, ArrowWidth, y + 1, CaptionColumn[std::size_t(y + 1)]);
    TPixelArt hover(ArrowWidth, ArrowHeight, clWhite);
    Face(hover, 0xEAFAFD, 0x88E3FB);
    TPixelArt pressed(ArrowWidth, ArrowHeight, clWhite);
    Face(pressed, 0x73CAFE, 0xAAD6FC);
    const TPixelArt* arts[] = {&normal, &hover, &pressed};
    for (std::size_t i = 0; i < 3; ++i) {
        TPixelArt art = *arts[i];
        Triangle(art);
        BitmapFromPixels(images.LeftArrow[i], art.Pixels(), ArrowWidth, ArrowHeight);
        // Needs the finished left arrow; the gradient runs vertically, so mirroring leaves the
        // background unchanged.
        MirrorBitmap(images.RightArrow[i], images.LeftArrow[i]);
    }
}

// A calendar sheet: grey binding with two rings along the top, a red 1 on white.
TPixelArt CalendarButtonPixels() {
    TPixelArt art(17, 17, clWhite);
    art.Fill(1, 2, 16, 16, clWhite);
    art.Frame(1, 2, 16, 16, 0x808080);
    art.Fill(2, 3, 15, 6, 0xA0A0A0);
    for (int x : {4, 12}) {
        art.Fill(x, 0, x + 1, 4, 0x505050);
        art.Set(x + 1, 1, 0xD0D0D0);
    }
    art.Fill(8, 7, 10, 14, 0x0000D0);
    art.Set(7, 8, 0x0000D0);
    art.Set(6, 9, 0x0000D0);
    art.Fill(6, 13, 12, 14, 0x0000D0);
    // The frame ends at row and column 15; these two fills use the last row and column for a
    // shadow.
    art.Fill(1, 16, 17, 17, 0xC0C0C0);
    art.Fill(16, 3, 17, 17, 0xC0C0C0);
    return art;
}

} // namespace

const TDateBarImages& DateBarImages() {
    // C++ runs a function-local static's initialiser once, even if several threads arrive
    // together.
    static const std::unique_ptr<TDateBarImages> images = [] {
        auto built = std::make_unique<TDateBarImages>();
        Column(built->CaptionStrip, CaptionColumn);
        Column(built->FooterStrip, FooterColumn);
        BuildArrows(*built);
        return built;
    }();
    return *images;
}

const TBitmap& CalendarButtonPicture() {
    static const std::unique_ptr<TBitmap> picture = [] {
        auto built = std::make_unique<TBitmap>();
        TPixelArt art = CalendarButtonPixels();
        BitmapFromPixels(*built, art.Pixels(), art.Width(), art.Height());
        return built;
    }();
    return *picture;
}

} // namespace qelm
