/*
 * Draws the glyph sheets of the check box and the radio button in code, each at its first use, and
 * returns the same bitmap afterwards. BuildSheet lays out a grid with a column for each state and
 * a row for each value and lets a draw function fill every cell.
 */
#include "controls/glyph_sheets.h"
#include "controls/pixel_art.h"
#include "controls/skin_colors.h"
#include <memory>

namespace qelm {

namespace {

// These three tables are indexed by column, so their order must match TGlyphColumn, and each needs
// four entries for the loop in BuildSheet.
constexpr TColor Faces[] = {clWhite, SkinHoverColor, SkinPressedColor, SkinDisabledColor};
constexpr TColor Frames[] = {SkinBorderColor, SkinBorderColor, SkinLineColor, SkinDisabledBorderColor};
constexpr TColor Marks[] = {SkinLineColor, SkinLineColor, SkinLineColor, SkinDisabledTextColor};

void DrawCheck(TPixelArt& art, int x, int y, int row, int column) {
    art.Fill(x, y, x + GlyphSize, y + GlyphSize, Faces[column]);
    art.Frame(x, y, x + GlyphSize, y + GlyphSize, Frames[column]);
    TColor mark = Marks[column];
    if (row == 1) {
        // Repeats the two strokes of the tick one pixel lower each time, which makes it three
        // pixels thick: first (3, 5) to (5, 7) to (9, 3), counted from the cell's corner.
        for (int i = 0; i < 3; ++i) {
            art.Line(x + 3, y + 5 + i, x + 5, y + 7 + i, mark);
            art.Line(x + 5, y + 7 + i, x + 9, y + 3 + i, mark);
        }
    } else if (row == 2) {
        // A 7 × 7 square with 3 pixels free on each side of the 13.
        art.Fill(x + 3, y + 3, x + 10, y + 10, SkinDisabledBorderColor);
    }
}

void DrawRadio(TPixelArt& art, int x, int y, int row, int column) {
    art.Fill(x, y, x + GlyphSize, y + GlyphSize, clFuchsia);
    // Radius 6 around pixel 6 spans 0 to 12, the whole cell; the smaller disc on top leaves a ring
    // in the frame colour.
    art.Disc(x + 6, y + 6, 6, Frames[column]);
    art.Disc(x + 6, y + 6, 5, Faces[column]);
    if (row == 1)
        art.Disc(x + 6, y + 6, 2, Marks[column]);
}

std::unique_ptr<TBitmap> BuildSheet(int rows, void (*draw)(TPixelArt&, int, int, int, int)) {
    TPixelArt art(4 * GlyphSize, rows * GlyphSize, clWhite);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 4; ++column)
            draw(art, column * GlyphSize, row * GlyphSize, row, column);
    auto sheet = std::make_unique<TBitmap>();
    BitmapFromPixels(*sheet, art.Pixels(), art.Width(), art.Height());
    return sheet;
}

} // namespace

const TBitmap& CheckBoxGlyphs() {
    static const std::unique_ptr<TBitmap> sheet = BuildSheet(3, DrawCheck);
    return *sheet;
}

const TBitmap& RadioButtonGlyphs() {
    static const std::unique_ptr<TBitmap> sheet = BuildSheet(2, DrawRadio);
    return *sheet;
}

} // namespace qelm
