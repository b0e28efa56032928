/*
 * Draws each symbol once in grey, at both sizes, and keeps the red channel of its pixels as a tint
 * mask. State() holds the shared pictures, masks and image lists and creates them on the first
 * call. BuildActivityIcons multiplies the masks by the activity colours and refills the lists, and
 * the two getters trigger that only when their list is empty. After a colour change
 * BuildActivityIcons must therefore be called again, or the getters keep returning the old tints.
 */
#include "ui/activity_symbols.h"
#include "controls/pixel_art.h"
#include "startup/look_values.h"
#include <memory>
#include <vector>

namespace qelm {

namespace {

// Its channels are equal, so the red one alone can serve as the mask: 0x30 is 48, and a colour
// channel of 200 becomes 200 × 48 / 255 = 37.
constexpr TColor Figure = 0x303030;

// The grey picture of a symbol: white where the colour goes, dark for the figure.
TPixelArt GreyArt(TActivitySymbol symbol, int size) {
    TPixelArt art(size, size, clWhite);
    // Coordinates are on a 15 × 15 grid and truncate when scaled: at size 40, 2 becomes 5 and 13
    // becomes 34.
    auto s = [size](int v15) { return v15 * size / 15; };
    switch (symbol) {
    case asSickness: // a cross
        art.Fill(s(6), s(2), s(9), s(13), Figure);
        art.Fill(s(2), s(6), s(13), s(9), Figure);
        break;
    case asHoliday: // a sun
        art.Disc(s(7), s(7), s(3), Figure);
        art.Line(s(7), s(1), s(7), s(2), Figure);
        art.Line(s(1), s(7), s(2), s(7), Figure);
        art.Line(s(12), s(7), s(13), s(7), Figure);
        art.Line(s(7), s(12), s(7), s(13), Figure);
        break;
    case asDriving: // a steering wheel
        art.Disc(s(7), s(7), s(6), Figure);
        art.Disc(s(7), s(7), s(5), clWhite);
        art.Fill(s(2), s(6), s(13), s(8), Figure);
        art.Fill(s(6), s(7), s(8), s(13), Figure);
        break;
    case asWork: // crossed hammers
        art.Line(s(2), s(12), s(12), s(2), Figure);
        art.Line(s(3), s(12), s(12), s(3), Figure);
        art.Fill(s(9), s(1), s(14), s(4), Figure);
        break;
    case asBreak: // a bed
        art.Fill(s(1), s(8), s(14), s(10), Figure);
        art.Fill(s(1), s(4), s(3), s(13), Figure);
        art.Fill(s(4), s(6), s(7), s(8), Figure);
        break;
    case asAvailability: // a square with a diagonal
        art.Frame(s(2), s(2), s(13), s(13), Figure);
        art.Line(s(2), s(12), s(12), s(2), Figure);
        break;
    }
    return art;
}

struct TActivityState {
    std::array<TBitmap, 12> Symbols;
    std::array<std::vector<std::uint8_t>, 12> Masks;
    TImageList Small{15, 15};
    TImageList Large{40, 40};
};

TActivityState& State() {
    static const std::unique_ptr<TActivityState> state = [] {
        auto s = std::make_unique<TActivityState>();
        for (int i = 0; i < 12; ++i) {
            // Index i counts the six small pictures first: 8 is symbol 2, driving, at 40 pixels.
            TPixelArt art = GreyArt(TActivitySymbol(i % 6), i < 6 ? 15 : 40);
            BitmapFromPixels(s->Symbols[std::size_t(i)], art.Pixels(), art.Width(), art.Height());
            for (TColor c : art.Pixels())
                s->Masks[std::size_t(i)].push_back(std::uint8_t(GetRValue(c)));
        }
        return s;
    }();
    return *state;
}

} // namespace

const std::array<TBitmap, 12>& ActivitySymbols() {
    return State().Symbols;
}

// Walks the bitmap row by row in the order of the mask; pixels beyond the end of a short mask keep
// their value.
void TintMask(TBitmap& bitmap, std::span<const std::uint8_t> mask, TColor color) {
    std::size_t i = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width() && i < mask.size(); ++x, ++i) {
            int m = mask[i];
            bitmap.SetPixel(
                x, y,
                RGB(GetRValue(color) * m / 255, GetGValue(color) * m / 255, GetBValue(color) * m / 255));
        }
}

void BuildActivityIcons() {
    TActivityState& state = State();
    const TColor colors[] = {SickColor, HolidayColor, DriveColor, WorkColor, BreakColor, AvailColor};
    // Emptied first since icons are appended: a symbol's index in either list is its
    // TActivitySymbol value.
    state.Small.Clear();
    state.Large.Clear();
    for (int i = 0; i < 12; ++i) {
        const TBitmap& grey = state.Symbols[std::size_t(i)];
        TBitmap tinted(grey.Width(), grey.Height());
        TintMask(tinted, state.Masks[std::size_t(i)], colors[i % 6]);
        (i < 6 ? state.Small : state.Large).AddMasked(tinted, clFuchsia);
    }
}

const TImageList& ActivityImages() {
    if (State().Small.Count() == 0)
        BuildActivityIcons();
    return State().Small;
}

const TImageList& ActivityImagesLarge() {
    if (State().Large.Count() == 0)
        BuildActivityIcons();
    return State().Large;
}

} // namespace qelm
