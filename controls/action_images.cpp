/*
 * Draws the toolbar glyphs in code: small helpers paint shared parts such as sheets, badges and
 * figures, glyph functions combine them, and Glyphs puts each function at its image index for
 * FillActionImages to hand on. Later calls paint over earlier ones, so the order inside a glyph
 * matters. Coordinates are written with the right and bottom edges of Fill exclusive: y to y + 1
 * is one row.
 */
#include "controls/action_images.h"
#include "controls/pixel_art_list.h"
#include "controls/skin_colors.h"
#include "platform/ui/image_list.h"
#include <array>

namespace qelm {

namespace {

// No glyph draws in this colour, which keeps it free to serve as the mask.
constexpr TColor Mask = clFuchsia;
constexpr TColor Ink = SkinLineColor;
// The bytes run blue, green, red from the high end, so Red carries its 0xD0 in the lowest byte.
constexpr TColor Blue = 0xD07820;
constexpr TColor Green = 0x30A030;
constexpr TColor Red = 0x2020D0;
constexpr TColor Yellow = 0x30C8F0;
constexpr TColor Orange = 0x1E90E0;
constexpr TColor Paper = clWhite;
constexpr TColor Grey = 0xA0A0A0;

using TArt = TPixelArt;

// The second line is shifted one column to the right, which doubles the width of steep and
// diagonal strokes; a horizontal one would only grow longer.
void Thick(TArt& a, int x0, int y0, int x1, int y1, TColor color) {
    a.Line(x0, y0, x1, y1, color);
    a.Line(x0 + 1, y0, x1 + 1, y1, color);
}

void Sheet(TArt& a, int left, int top, int right, int bottom) {
    a.Fill(left, top, right, bottom, Paper);
    a.Frame(left, top, right, bottom, Ink);
}

// Fills every second row from top: 4 to 12 gives the rows 4, 6, 8 and 10.
void Lines(TArt& a, int left, int top, int right, int bottom, TColor color) {
    for (int y = top; y < bottom; y += 2)
        a.Fill(left, y, right, y + 1, color);
}

// The short stroke falls to (x + 2, y + 4) and the long one rises from that same point.
void Check(TArt& a, int x, int y, TColor color) {
    Thick(a, x, y + 2, x + 2, y + 4, color);
    Thick(a, x + 2, y + 4, x + 6, y, color);
}

// Each bar is two pixels thick and 2 * arm + 1 long: around 7 with arm 4 it runs from 3 up to and
// including 11.
void PlusSign(TArt& a, int cx, int cy, int arm, TColor color) {
    a.Fill(cx - arm, cy - 1, cx + arm + 1, cy + 1, color);
    a.Fill(cx - 1, cy - arm, cx + 1, cy + arm + 1, color);
}

void MinusBadge(TArt& a, int cx, int cy) {
    a.Disc(cx, cy, 3, Red);
    a.Fill(cx - 2, cy, cx + 3, cy + 1, Paper);
}

void CheckBadge(TArt& a, int cx, int cy) {
    a.Disc(cx, cy, 3, Green);
    a.Line(cx - 2, cy, cx - 1, cy + 1, Paper);
    a.Line(cx - 1, cy + 1, cx + 2, cy - 2, Paper);
}

// The point is the figure's top left corner, not its centre. The row at y + 6 is a pixel shorter
// at both ends, which rounds the shoulders.
void Person(TArt& a, int x, int y, TColor color) {
    a.Disc(x + 4, y + 2, 2, color);
    a.Fill(x + 1, y + 7, x + 8, y + 12, color);
    a.Fill(x + 2, y + 6, x + 7, y + 7, color);
}

void Truck(TArt& a, int x, int y) {
    a.Fill(x, y, x + 9, y + 7, Blue);
    a.Fill(x + 9, y + 2, x + 13, y + 7, Ink);
    a.Fill(x + 10, y + 3, x + 12, y + 4, Paper);
    a.Disc(x + 2, y + 8, 1, Ink);
    a.Disc(x + 10, y + 8, 1, Ink);
}

void Chevrons(TArt& a, bool down) {
    for (int top : {2, 8})
        for (int k = 0; k < 5; ++k) {
            // Each step draws a block on the left and its mirror on the right; both meet at column
            // 7 when k is 4. For top 2 that meeting point lies at y = 6 when down and at y = 2
            // when up.
            const int y = down ? top + k : top + 4 - k;
            a.Fill(3 + k, y, 5 + k, y + 2, Ink);
            a.Fill(11 - k, y, 13 - k, y + 2, Ink);
        }
}

void Magnifier(TArt& a, bool plus) {
    // The smaller paper disc leaves a rim of ink. The horizontal bar serves both variants, and
    // plus only adds the upright one.
    a.Disc(6, 6, 5, Ink);
    a.Disc(6, 6, 4, Paper);
    Thick(a, 10, 10, 13, 13, Ink);
    a.Fill(13, 13, 15, 15, Ink);
    a.Fill(3, 5, 10, 7, Blue);
    if (plus)
        a.Fill(5, 3, 7, 10, Blue);
}

void Envelope(TArt& a) {
    Sheet(a, 0, 5, 12, 14);
    a.Line(1, 6, 6, 10, Ink);
    a.Line(10, 6, 6, 10, Ink);
}

void Eye(TArt& a, TColor iris) {
    // Half the width of each row from y = 4. The ink goes first and one pixel wider on both sides,
    // so the paper leaves an outline: row 0 has ink from 5 to 11 and paper from 6 to 10.
    const int halves[] = {2, 4, 6, 7, 7, 6, 4, 2};
    for (int k = 0; k < 8; ++k) {
        a.Fill(8 - halves[k] - 1, 4 + k, 8 + halves[k] + 1, 5 + k, Ink);
        a.Fill(8 - halves[k], 4 + k, 8 + halves[k], 5 + k, Paper);
    }
    a.Fill(6, 3, 11, 4, Ink);
    a.Fill(6, 12, 11, 13, Ink);
    a.Disc(8, 8, 3, iris);
    a.Disc(8, 8, 1, Ink);
}

void Export(TArt& a) {
    Sheet(a, 1, 1, 10, 15);
    Lines(a, 3, 4, 8, 12, Grey);
    a.Fill(6, 7, 13, 9, Green);
    for (int k = 0; k < 4; ++k)
        a.Fill(12 + k - 3, 4 + k, 13, 12 - k, Green);
}

void Print(TArt& a) {
    Sheet(a, 4, 1, 12, 7);
    // The body covers the foot of the upper sheet and the lower sheet covers the body, so the
    // paper seems to run through.
    a.Fill(1, 6, 15, 12, Ink);
    a.Fill(12, 8, 14, 9, Green);
    Sheet(a, 4, 10, 12, 15);
    Lines(a, 5, 12, 11, 15, Grey);
}

void Signature(TArt& a) {
    Sheet(a, 1, 1, 11, 15);
    Lines(a, 3, 4, 9, 9, Grey);
    a.Disc(11, 11, 4, Orange);
    Check(a, 8, 9, Paper);
}

void FitToPage(TArt& a) {
    Sheet(a, 3, 3, 13, 13);
    // Each entry is a corner and its direction inwards: {15, 0, -1, 1} draws arms to (12, 0) and
    // (15, 3) and a diagonal to (13, 2).
    for (auto [x, y, dx, dy] : {std::array{0, 0, 1, 1}, std::array{15, 0, -1, 1}, std::array{0, 15, 1, -1},
                                std::array{15, 15, -1, -1}}) {
        a.Line(x, y, x + 3 * dx, y, Blue);
        a.Line(x, y, x, y + 3 * dy, Blue);
        a.Line(x, y, x + 2 * dx, y + 2 * dy, Blue);
    }
}

void Height(TArt& a) {
    a.Fill(1, 0, 15, 2, Ink);
    a.Fill(1, 14, 15, 16, Ink);
    a.Fill(7, 3, 9, 13, Blue);
    // The rows of both arrowheads shrink from 6 to 4 to 2 pixels, upwards from y = 5 and downwards
    // from y = 10.
    for (int k = 0; k < 3; ++k) {
        a.Fill(5 + k, 5 - k, 11 - k, 6 - k, Blue);
        a.Fill(5 + k, 10 + k, 11 - k, 11 + k, Blue);
    }
}

void SpeedLimit(TArt& a) {
    a.Disc(7, 7, 7, Red);
    a.Disc(7, 7, 5, Paper);
    a.Fill(4, 4, 6, 11, Ink);
    a.Frame(7, 4, 11, 11, Ink);
}

void Add(TArt& a) {
    a.Disc(7, 7, 7, Green);
    PlusSign(a, 7, 7, 4, Paper);
}

void Edit(TArt& a) {
    Sheet(a, 1, 3, 11, 15);
    Lines(a, 3, 6, 8, 13, Grey);
    // The pencil climbs in 2 × 2 blocks from its ink tip at (6, 9) to (13, 2).
    for (int k = 0; k < 8; ++k)
        a.Fill(6 + k, 9 - k, 8 + k, 11 - k, k == 0 ? Ink : Yellow);
    a.Fill(14, 1, 15, 3, Red);
}

void Delete(TArt& a) {
    // At k = 0 the two lines of a pair coincide on the diagonal; k = 1 and 2 add one on either
    // side, so each stroke is five lines wide.
    for (int k = 0; k < 3; ++k) {
        a.Line(2 + k, 2, 13, 13 - k, Red);
        a.Line(2, 2 + k, 13 - k, 13, Red);
        a.Line(13 - k, 2, 2, 13 - k, Red);
        a.Line(13, 2 + k, 2 + k, 13, Red);
    }
}

void Reports(TArt& a) {
    Sheet(a, 2, 1, 14, 15);
    a.Fill(4, 10, 6, 13, Blue);
    a.Fill(7, 6, 9, 13, Green);
    a.Fill(10, 8, 12, 13, Orange);
    a.Fill(4, 3, 12, 4, Grey);
}

void Token(TArt& a) {
    a.Fill(0, 3, 16, 13, Blue);
    a.Frame(0, 3, 16, 13, Ink);
    a.Fill(2, 6, 6, 10, Yellow);
    a.Frame(2, 6, 6, 10, Ink);
    Lines(a, 8, 6, 14, 11, Paper);
}

void Archived(TArt& a) {
    a.Fill(1, 2, 15, 5, Ink);
    a.Fill(2, 5, 14, 15, Orange);
    a.Frame(2, 5, 14, 15, Ink);
    a.Fill(6, 7, 10, 8, Ink);
    Check(a, 5, 9, Green);
}

void NewMessage(TArt& a) {
    Envelope(a);
    a.Disc(12, 4, 3, Green);
    PlusSign(a, 12, 4, 2, Paper);
}

void EditMessage(TArt& a) {
    Envelope(a);
    for (int k = 0; k < 6; ++k)
        a.Fill(9 + k, 6 - k, 11 + k, 8 - k, k == 0 ? Ink : Yellow);
}

void Driver(TArt& a) {
    Person(a, 3, 2, Blue);
}

void DriverBadge(TArt& a, bool activate) {
    Person(a, 1, 1, Blue);
    // The badge comes last to lie over the figure; centred at 11 with radius 3, it still fits the
    // 16 pixels.
    activate ? CheckBadge(a, 11, 11) : MinusBadge(a, 11, 11);
}

void VehicleBadge(TArt& a, bool activate) {
    Truck(a, 0, 1);
    activate ? CheckBadge(a, 12, 12) : MinusBadge(a, 12, 12);
}

void Vehicle(TArt& a) {
    Truck(a, 1, 4);
}

using TDraw = TPixelArtDrawing;

std::array<TDraw, ActionImageCount> Glyphs() {
    // The braces leave unassigned indexes empty. Each index must stay below ActionImageCount, and
    // the lambdas fix the flag of functions that draw two variants.
    std::array<TDraw, ActionImageCount> g{};
    g[1] = Export;
    g[3] = [](TArt& a) { Chevrons(a, false); };
    g[4] = [](TArt& a) { Chevrons(a, true); };
    g[6] = Print;
    g[7] = Signature;
    g[8] = [](TArt& a) { Magnifier(a, true); };
    g[9] = [](TArt& a) { Magnifier(a, false); };
    g[10] = FitToPage;
    g[11] = Height;
    g[12] = SpeedLimit;
    g[13] = Add;
    g[14] = Edit;
    g[15] = Delete;
    g[18] = [](TArt& a) { DriverBadge(a, true); };
    g[19] = [](TArt& a) { DriverBadge(a, false); };
    g[20] = [](TArt& a) { VehicleBadge(a, true); };
    g[21] = [](TArt& a) { VehicleBadge(a, false); };
    g[25] = Driver;
    g[26] = Vehicle;
    g[27] = NewMessage;
    g[28] = EditMessage;
    g[30] = [](TArt& a) { Eye(a, Blue); };
    g[31] = Reports;
    g[32] = Token;
    g[40] = [](TArt& a) { Eye(a, Orange); };
    g[41] = Archived;
    return g;
}

} // namespace

void FillActionImages(TImageList& list) {
    FillFromPixelArt(list, Glyphs(), Mask);
}

} // namespace qelm
