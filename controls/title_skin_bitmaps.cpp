/*
 * Draws the title-bar pictures pixel by pixel in memory and turns them into bitmaps. Each ramp
 * grows from two colour columns, its left and right edges, while the icon, the caption buttons and
 * the combo button are put together from simple shapes. TitleSkin builds the whole set at its
 * first call and hands out the same object from then on.
 */
#include "controls/title_skin_bitmaps.h"
#include "controls/pixel_art.h"
#include "controls/skin_colors.h"
#include <memory>

namespace qelm {

namespace {

using TColumn = std::array<TColor, TitleRampHeight>;

constexpr TColumn RampAFirst{0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A, 0x57362C, 0x0E0E0E, 0x583C32, 0x9E7869,
                             0xB78D7D, 0xDAAC9A, 0xDDB2A0, 0xE0B8A8, 0xE3BEAF, 0xE6C3B6, 0xEACABE, 0xEECFC3,
                             0xF1D5CA, 0xF4DBD1, 0xF8E1D9, 0xFBE8DF, 0xF8EBE4, 0xFAF2ED, 0xFDF8F6, 0xFFFFFF};
// Over the grey form the first column fades into the form's colour in place of white.
constexpr TColumn OverBackColor(TColumn column) {
    // Only rows 21 to 23 change; the rows above stay those of ramp A, so both ramps can share one
    // last column.
    for (std::size_t y = 21; y < column.size(); ++y)
        column[y] = SkinBackColor;
    return column;
}
constexpr TColumn RampBFirst = OverBackColor(RampAFirst);
constexpr TColumn RampABLast{0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A,
                             0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A, 0xA6614A,
                             0xA6614A, 0xA6614A, 0xA6614A, 0x5B3D34, 0x0E0E0E, 0x67605E, 0xC0B5B2, 0xE1D8D4};
constexpr TColumn RampCFirst{0x9F7D73, 0x9D7A6F, 0x9A776C, 0x987468, 0x392C28, 0x000000, 0x40322D, 0x84685F,
                             0x9C8076, 0xBF9F94, 0xC4A59B, 0xC8ABA2, 0xCCB1A8, 0xD0B7AF, 0xD4BEB6, 0xD8C3BB,
                             0xDCC9C2, 0xE0CFC9, 0xE4D5CF, 0xE9DCD6, 0xEDE1DD, 0xF0E7E4, 0xF4EDEB, 0xF9F3F1};
constexpr TColumn RampCLast{0x9F7D73, 0x9D7A6F, 0x9A776C, 0x987468, 0x957166, 0x936E62, 0x8E6A5E, 0x8A665B,
                            0x846358, 0x7F5E55, 0x7A5B51, 0x75574F, 0x70544B, 0x6A4F47, 0x654D44, 0x604840,
                            0x5B453D, 0x56403A, 0x513D38, 0x392C28, 0x000000, 0x575352, 0xAFA9A8, 0xD0CCCA};

// The slanted edge: the band of the last column reaches 15 rows lower than the
// first column's; in between the middle column's rows slide down with x.
TPixelArt RampPixels(const TColumn& first, const TColumn& last) {
    // The art starts out in the last column's top colour, but the loops below set each pixel
    // anyway.
    TPixelArt art(TitleRampWidth, TitleRampHeight, last[0]);
    for (int x = 0; x < TitleRampWidth; ++x) {
        // Adding 12, half of 25, rounds to the nearest row: x 0 gives 0, x 12 gives 192 / 25 = 7
        // and x 25 gives 15.
        int shift = (15 * x + 12) / (TitleRampWidth - 1);
        for (int y = 0; y < TitleRampHeight; ++y) {
            int source = y - shift;
            // Rows whose source lies above row 4 of the first column take the last column's
            // colour, which also keeps a negative source from being used as an index. At x 12 the
            // shift is 7, so rows 0 to 10 come from last and row 11 starts the band with first[4].
            TColor c = source < 4 ? last[std::size_t(y)] : first[std::size_t(source)];
            // The outer columns are copied exactly. By the sliding rule alone, row 19 of ramp A's
            // last column would become first[4], 0x57362C, instead of 0x5B3D34.
            if (x == 0)
                c = first[std::size_t(y)];
            else if (x == TitleRampWidth - 1)
                c = last[std::size_t(y)];
            art.Set(x, y, c);
        }
    }
    return art;
}

void BuildRamp(TTitleRamp& ramp, const TColumn& first, const TColumn& last) {
    TPixelArt art = RampPixels(first, last);
    BitmapFromPixels(ramp.Ramp, art.Pixels(), art.Width(), art.Height());
    // The mirror has to exist before Band is copied, because its column 0 is the ramp's last
    // column.
    MirrorBitmap(ramp.Mirrored, ramp.Ramp);
    CopyBitmapColumn(ramp.Band, ramp.Mirrored, 0);
    CopyBitmapColumn(ramp.Middle, ramp.Ramp, 0);
}

void DrawCaptionGlyph(TPixelArt& art, int kind, TColor ink) {
    int w = art.Width();
    switch (kind) {
    case 0: // info: "i"
        art.Fill(w / 2 - 1, 4, w / 2 + 1, 6, ink);
        art.Fill(w / 2 - 1, 7, w / 2 + 1, 14, ink);
        break;
    case 1: // help: "?"
        art.Line(w / 2 - 3, 5, w / 2 - 1, 3, ink);
        art.Line(w / 2 - 1, 3, w / 2 + 2, 4, ink);
        art.Line(w / 2 + 2, 4, w / 2 + 2, 7, ink);
        art.Line(w / 2 + 2, 7, w / 2, 9, ink);
        art.Line(w / 2, 9, w / 2, 10, ink);
        art.Fill(w / 2, 12, w / 2 + 2, 14, ink);
        break;
    case 2: // settings: a wheel
        art.Disc(w / 2, 9, 5, ink);
        // The hub is only a placeholder colour here, as the face colour is not known;
        // BuildCaptionButtons paints the same disc again.
        art.Disc(w / 2, 9, 2, 0);
        break;
    case 3: // minimize
        art.Fill(5, 12, w - 5, 14, ink);
        break;
    case 4: // maximize
        art.Frame(5, 4, w - 5, 14, ink);
        art.Fill(5, 5, w - 5, 6, ink);
        break;
    case 5: // restore
        art.Frame(7, 3, w - 4, 10, ink);
        art.Frame(4, 7, w - 7, 14, ink);
        break;
    default: // close: a cross
        // A second stroke one pixel to the right thickens each diagonal.
        for (int d = 0; d < 2; ++d) {
            art.Line(5 + d, 4, w - 6 + d, 13, ink);
            art.Line(w - 6 + d, 4, 5 + d, 13, ink);
        }
    }
}

void BuildCaptionButtons(TTitleSkin& skin) {
    static constexpr TColor faces[] = {SkinColor, SkinHoverColor, SkinPressedColor};
    static constexpr TColor inks[] = {clWhite, SkinLineColor, SkinLineColor};
    for (int kind = 0; kind < 7; ++kind) {
        // The info and help buttons are one pixel wider than the others; the glyphs follow through
        // w.
        int width = kind <= 1 ? 19 : 18;
        for (int state = 0; state < 3; ++state) {
            TPixelArt art(width, 18, faces[state]);
            // The normal state has no frame, so at rest the button merges with a bar of the same
            // colour.
            if (state > 0)
                art.Frame(0, 0, width, 18, SkinBorderColor);
            DrawCaptionGlyph(art, kind, kind == 2 && state == 0 ? clWhite : inks[state]);
            // Must come after the glyph: it fills the wheel's hole with the face of this state.
            if (kind == 2)
                art.Disc(width / 2, 9, 2, faces[state]);
            auto& bitmap = skin.CaptionButtons[std::size_t(kind)][std::size_t(state)];
            BitmapFromPixels(bitmap, art.Pixels(), width, 18);
        }
    }
}

void BuildTitleIcon(TBitmap& icon) {
    TPixelArt art(21, 14, SkinColor);
    // Later shapes cover earlier ones, so the window goes over the cab and the wheels go last.
    art.Fill(1, 3, 13, 10, clWhite);        // the box of a lorry
    art.Fill(13, 5, 19, 10, SkinLightColor); // its cab
    art.Fill(15, 6, 18, 8, SkinColor);       // the window
    art.Disc(4, 11, 2, SkinLineColor);
    art.Disc(16, 11, 2, SkinLineColor);
    BitmapFromPixels(icon, art.Pixels(), 21, 14);
}

void BuildComboButton(std::array<TBitmap, 3>& pictures) {
    static constexpr TColor faces[] = {SkinBackColor, SkinHoverColor, SkinPressedColor};
    for (std::size_t state = 0; state < 3; ++state) {
        TPixelArt art(15, 17, faces[state]);
        art.Frame(0, 0, 15, 17, SkinBorderColor);
        // Each row is inset by one more pixel on both sides: the bounds run from 4 and 11 at y 7
        // to 7 and 8 at y 10, an arrow pointing down.
        for (int i = 0; i < 4; ++i)
            art.Fill(4 + i, 7 + i, 11 - i, 8 + i, SkinLineColor);
        BitmapFromPixels(pictures[state], art.Pixels(), 15, 17);
    }
}

// The caller owns the result; TitleSkin puts it straight into its unique_ptr.
TTitleSkin* BuildTitleSkin() {
    auto* skin = new TTitleSkin;
    BuildRamp(skin->White, RampAFirst, RampABLast);
    BuildRamp(skin->Active, RampBFirst, RampABLast);
    BuildRamp(skin->Inactive, RampCFirst, RampCLast);
    BuildTitleIcon(skin->TitleIcon);
    BuildCaptionButtons(*skin);
    BuildComboButton(skin->ComboButton);
    return skin;
}

} // namespace

const TTitleSkin& TitleSkin() {
    // A local static is initialised once, even with several threads calling, and is destroyed at
    // program exit, so references must not be used after that.
    static const std::unique_ptr<TTitleSkin> skin(BuildTitleSkin());
    return *skin;
}

} // namespace qelm
