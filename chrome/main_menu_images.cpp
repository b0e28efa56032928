/*
 * Draws the main menu's glyphs from rectangles, frames and discs and loads them into an image
 * list. Each helper paints one motif on the pixel art it is given, and a few take a flag to draw
 * two variants of it. FillMainMenuImages puts the helpers into a table whose positions are the
 * image indexes and passes the table on to FillFromPixelArt. Fill leaves out its right and bottom
 * coordinates, so Fill(7, 1, 9, 8) covers columns 7 to 8 and rows 1 to 7.
 */
#include "chrome/main_menu_images.h"
#include "controls/pixel_art_list.h"
#include "controls/skin_colors.h"
#include "platform/ui/image_list.h"

namespace qelm {

namespace {

constexpr TColor Ink = SkinLineColor;
constexpr TColor Accent = 0x1E90E0;

void Arrow(TPixelArt& a, bool down) {
    a.Fill(7, down ? 1 : 5, 9, down ? 8 : 12, Accent);
    // The head narrows by two pixels a row: 8, 6, 4 and 2 wide. Pointing down it takes rows 8 to
    // 11, pointing up rows 4 back to 1, so in both cases its widest row adjoins the shaft.
    for (int k = 0; k < 4; ++k) {
        const int y = down ? 8 + k : 4 - k;
        a.Fill(4 + k, y, 12 - k, y + 1, Accent);
    }
    // Drawn last so that the tray's top edge in row 11 lies over the arrow's lowest row.
    a.Frame(1, 11, 15, 15, Ink);
}

void Page(TPixelArt& a) {
    a.Frame(3, 1, 13, 15, Ink);
    a.Fill(4, 2, 12, 14, clWhite);
    for (int y = 4; y < 13; y += 3)
        a.Fill(5, y, 11, y + 1, Accent);
}

void Gear(TPixelArt& a) {
    a.Disc(7, 7, 6, Ink);
    a.Disc(7, 7, 2, clFuchsia);
    for (int k : {0, 6, 12})
        a.Fill(k == 0 ? 0 : k == 12 ? 14 : 6, 6, k == 0 ? 2 : k == 12 ? 16 : 10, 10, Ink);
}

void Badge(TPixelArt& a, bool question) {
    a.Disc(7, 7, 7, Accent);
    // Row 9 stays blue to part the question mark from its dot; in the "i" below, row 5 does the
    // same.
    if (question) {
        a.Fill(5, 3, 10, 4, clWhite);
        a.Fill(9, 4, 10, 7, clWhite);
        a.Fill(7, 7, 9, 9, clWhite);
        a.Fill(7, 10, 9, 12, clWhite);
    } else {
        a.Fill(7, 3, 9, 5, clWhite);
        a.Fill(7, 6, 9, 12, clWhite);
    }
}

void Calculator(TPixelArt& a) {
    a.Fill(2, 1, 14, 15, Ink);
    a.Fill(4, 3, 12, 6, 0xC0F0C0);
    // Two rows of three keys: y takes 8 and 11, x takes 4, 7 and 10.
    for (int y = 8; y < 14; y += 3)
        for (int x = 4; x < 12; x += 3)
            a.Fill(x, y, x + 2, y + 2, clWhite);
}

void Group(TPixelArt& a, bool open) {
    a.Frame(3, 3, 13, 13, Ink);
    a.Fill(5, 7, 11, 9, Ink);
    // A closed group gets the upright bar as well, which makes a plus; an open one keeps the
    // minus.
    if (!open)
        a.Fill(7, 5, 9, 11, Ink);
}

void Update(TPixelArt& a) {
    a.Disc(7, 7, 6, Accent);
    a.Disc(7, 7, 4, clFuchsia);
    // Cuts a gap into the ring's upper right. It has to come before the accent bar, which stands
    // inside that gap and would otherwise be wiped out.
    a.Fill(9, 0, 15, 6, clFuchsia);
    a.Fill(11, 1, 14, 7, Accent);
}

void Sync(TPixelArt& a) {
    a.Fill(2, 4, 12, 6, Accent);
    a.Fill(10, 2, 12, 8, Accent);
    a.Fill(4, 10, 14, 12, Ink);
    a.Fill(4, 8, 6, 14, Ink);
}

void Statistics(TPixelArt& a) {
    a.Fill(2, 9, 5, 15, Accent);
    a.Fill(6, 5, 9, 15, Ink);
    a.Fill(10, 2, 13, 15, Accent);
    a.Fill(1, 15, 15, 16, Ink);
}

} // namespace

void FillMainMenuImages(TImageList& list) {
    // The empty entries keep the later glyphs at their indexes, so a new glyph replaces a {} and
    // is not inserted. Too few entries would still compile and leave the last indexes empty.
    const TPixelArtDrawing glyphs[19] = {[](TPixelArt& a) { Arrow(a, true); },
                                                        [](TPixelArt& a) { Arrow(a, false); },
                                                        Page,
                                                        {},
                                                        Gear,
                                                        {},
                                                        {},
                                                        [](TPixelArt& a) { Badge(a, true); },
                                                        [](TPixelArt& a) { Badge(a, false); },
                                                        Calculator,
                                                        {},
                                                        {},
                                                        {},
                                                        [](TPixelArt& a) { Group(a, false); },
                                                        [](TPixelArt& a) { Group(a, true); },
                                                        Update,
                                                        {},
                                                        Sync,
                                                        Statistics};
    FillFromPixelArt(list, glyphs, clFuchsia);
}

} // namespace qelm
