/*
 * Paints the six button pictures on first use and afterwards returns references to the same set.
 * Building and lookup share the index expanded * 3 + state, so the order of Faces must match
 * TStatusButtonState.
 */
#include "chrome/status_bar_pictures.h"
#include "controls/pixel_art.h"
#include "controls/skin_colors.h"
#include <array>
#include <memory>

namespace qelm {

namespace {

constexpr int Size = 11;
constexpr TColor Faces[3] = {0xEED6CD, SkinHoverColor, 0x69B7FF};

TPixelArt Button(bool expanded, TColor face) {
    TPixelArt art(Size, Size, face);
    art.Frame(0, 0, Size, Size, SkinLineColor);
    // Sets the four corner pixels back to the bar's background, which rounds the box.
    for (int x : {0, Size - 1})
        for (int y : {0, Size - 1})
            art.Set(x, y, SkinBackColor);
    for (int k = 0; k < 4; ++k) {
        // The rows are 7, 5, 3 and 1 px wide; expanded they run down from row 4 to 7, collapsed up
        // from 6 to 3.
        const int y = expanded ? 4 + k : 6 - k;
        art.Fill(2 + k, y, Size - 2 - k, y + 1, SkinLineColor);
    }
    return art;
}

using TButtons = std::array<TBitmap, 6>;

std::unique_ptr<TButtons> BuildButtons() {
    auto buttons = std::make_unique<TButtons>();
    for (int expanded = 0; expanded < 2; ++expanded)
        for (int state = 0; state < 3; ++state) {
            const TPixelArt art = Button(expanded != 0, Faces[state]);
            BitmapFromPixels((*buttons)[std::size_t(expanded * 3 + state)], art.Pixels(), Size, Size);
        }
    return buttons;
}

} // namespace

const TBitmap& StatusBarButton(bool expanded, TStatusButtonState state) {
    static const std::unique_ptr<TButtons> buttons = BuildButtons();
    return (*buttons)[std::size_t((expanded ? 3 : 0) + state)];
}

} // namespace qelm
