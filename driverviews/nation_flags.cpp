/*
 * Paints small square country flags in code and collects them in two image lists, one for each
 * size. A table holds each flag as a layout, its colours and an optional emblem; Render paints one
 * entry by calling the layout's function and then Mark. BuildList adds the results in a fixed
 * order, because a picture's position in the list is the index by which it is drawn. Fuchsia
 * stands for transparent throughout, so no flag may use it as a colour. Sizes are computed in
 * whole pixels, with minimum widths that keep thin bars visible in the small picture.
 */
#include "driverviews/nation_flags.h"

#include "controls/pixel_art.h"
#include "platform/ui/bitmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qelm {
namespace {

// Red sits in the lowest byte and blue in the third, so Rgb(0, 56, 147) is 0x933800.
constexpr TColor Rgb(int r, int g, int b) {
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

constexpr TColor Red = Rgb(206, 17, 38), White = Rgb(255, 255, 255), Black = Rgb(0, 0, 0);
constexpr TColor Blue = Rgb(0, 56, 147), LightBlue = Rgb(92, 170, 230), Green = Rgb(0, 140, 69);
constexpr TColor Yellow = Rgb(255, 206, 0), Gold = Rgb(255, 204, 0), Orange = Rgb(242, 168, 0);
constexpr TColor Maroon = Rgb(158, 48, 57), Brown = Rgb(176, 120, 40);

// The layout decides how the colours are read. Horizontal and Vertical take any number of equal
// bands; Nordic, Cross, Swiss and Ring need a ground and a second colour; Union needs three.
// Canton uses its first colour for the corner square as well as for a stripe.
enum class TLayout { Horizontal, Vertical, Nordic, Cross, Swiss, Union, Canton, Ring };
enum class TMark { None, Disc, HoistDisc, Triangle };

// One flag, drawn at any size: its layout, the colours the layout reads, and an emblem.
struct TFlagDesign {
    TLayout Layout;
    // Bands run from the top or from the left. Repeating a colour widens its band: Red, Red, Green
    // gives two thirds red and one third green.
    std::vector<TColor> Colors;
    TMark Mark = TMark::None;
    TColor MarkColor = White;
};

// Nation codes 1 to 50, then the European Union and the rest of the world.
const std::vector<TFlagDesign>& Designs() {
    using L = TLayout;
    using M = TMark;
    // Position matters: nation code n is entry n - 1, and the two entries after the nations are
    // addressed from LastFlagNation. Inserting or removing a line shifts every later flag to a
    // wrong code.
    static const std::vector<TFlagDesign> designs = {
        {L::Horizontal, {Red, White, Red}},                                 // 1 Austria
        {L::Horizontal, {Red}, M::Disc, Black},                             // 2 Albania
        {L::Vertical, {Blue, Yellow, Red}, M::Disc, Brown},                 // 3 Andorra
        {L::Horizontal, {Red, Blue, Orange}},                               // 4 Armenia
        {L::Horizontal, {LightBlue, Red, Green}, M::Disc, White},           // 5 Azerbaijan
        {L::Vertical, {Black, Yellow, Red}},                                // 6 Belgium
        {L::Horizontal, {White, Green, Red}},                               // 7 Bulgaria
        {L::Horizontal, {Blue}, M::Triangle, Yellow},                       // 8 Bosnia and Herzegovina
        {L::Horizontal, {Red, Red, Green}},                                 // 9 Belarus
        {L::Swiss, {Red, White}},                                           // 10 Switzerland
        {L::Horizontal, {White}, M::Disc, Orange},                          // 11 Cyprus
        {L::Horizontal, {White, Red}, M::Triangle, Blue},                   // 12 Czech Republic
        {L::Horizontal, {Black, Red, Gold}},                                // 13 Germany
        {L::Nordic, {Red, White}},                                          // 14 Denmark
        {L::Horizontal, {Red, Yellow, Yellow, Red}},                        // 15 Spain
        {L::Horizontal, {LightBlue, Black, White}},                         // 16 Estonia
        {L::Vertical, {Blue, White, Red}},                                  // 17 France
        {L::Nordic, {White, Blue}},                                         // 18 Finland
        {L::Horizontal, {Blue, Red}, M::HoistDisc, Gold},                   // 19 Liechtenstein
        {L::Nordic, {White, Blue, Red}},                                    // 20 Faroe Islands
        {L::Union, {Blue, White, Red}},                                     // 21 United Kingdom
        {L::Cross, {White, Red}},                                           // 22 Georgia
        {L::Canton, {Blue, White, Blue, White, Blue}},                      // 23 Greece
        {L::Horizontal, {Red, White, Green}},                               // 24 Hungary
        {L::Horizontal, {Red, White, Blue}, M::Disc, Red},                  // 25 Croatia
        {L::Vertical, {Green, White, Red}},                                 // 26 Italy
        {L::Vertical, {Green, White, Orange}},                              // 27 Ireland
        {L::Nordic, {Blue, White, Red}},                                    // 28 Iceland
        {L::Horizontal, {LightBlue}, M::Disc, Yellow},                      // 29 Kazakhstan
        {L::Horizontal, {Red, White, LightBlue}},                           // 30 Luxembourg
        {L::Horizontal, {Yellow, Green, Red}},                              // 31 Lithuania
        {L::Horizontal, {Maroon, Maroon, White, Maroon, Maroon}},           // 32 Latvia
        {L::Vertical, {White, Red}},                                        // 33 Malta
        {L::Horizontal, {Red, White}},                                      // 34 Monaco
        {L::Vertical, {Blue, Yellow, Red}, M::Disc, Brown},                 // 35 Moldova
        {L::Horizontal, {Red}, M::Disc, Yellow},                            // 36 North Macedonia
        {L::Nordic, {Red, White, Blue}},                                    // 37 Norway
        {L::Horizontal, {Red, White, Blue}},                                // 38 Netherlands
        {L::Vertical, {Green, Green, Red, Red, Red}, M::HoistDisc, Yellow}, // 39 Portugal
        {L::Horizontal, {White, Red}},                                      // 40 Poland
        {L::Vertical, {Blue, Yellow, Red}},                                 // 41 Romania
        {L::Horizontal, {White, LightBlue}, M::Disc, Gold},                 // 42 San Marino
        {L::Horizontal, {White, Blue, Red}},                                // 43 Russia
        {L::Nordic, {Blue, Yellow}},                                        // 44 Sweden
        {L::Horizontal, {White, Blue, Red}, M::HoistDisc, Red},             // 45 Slovakia
        {L::Horizontal, {White, Blue, Red}, M::HoistDisc, Blue},            // 46 Slovenia
        {L::Vertical, {Green, Red, Green, Green, Green, Green}},            // 47 Turkmenistan
        {L::Horizontal, {Red}, M::HoistDisc, White},                        // 48 Turkey
        {L::Horizontal, {Blue, Yellow}},                                    // 49 Ukraine
        {L::Vertical, {Yellow, White}, M::Disc, Gold},                      // 50 Vatican City
        {L::Ring, {Blue, Yellow}},                                          // European Union
        {L::Horizontal, {LightBlue}, M::Disc, White},                       // rest of the world
    };
    return designs;
}

void Stripes(TPixelArt& art, int w, int h, const std::vector<TColor>& colors, bool vertical) {
    // A band ends where the next one starts because both edges come from the same division, so
    // rounding leaves no gap. Four bands over 15 pixels have their edges at 0, 3, 7, 11 and 15.
    const int n = int(colors.size());
    for (int i = 0; i < n; ++i) {
        if (vertical)
            art.Fill(i * w / n, 0, (i + 1) * w / n, h, colors[std::size_t(i)]);
        else
            art.Fill(0, i * h / n, w, (i + 1) * h / n, colors[std::size_t(i)]);
    }
}

// A cross of bars `thick` wide whose vertical bar starts at x.
void Bars(TPixelArt& art, int w, int h, int x, int thick, TColor color) {
    art.Fill(x, 0, x + thick, h, color);
    art.Fill(0, (h - thick) / 2, w, (h - thick) / 2 + thick, color);
}

void Nordic(TPixelArt& art, int w, int h, const std::vector<TColor>& colors) {
    art.Fill(0, 0, w, h, colors[0]);
    const int thick = std::max(3, w / 5);
    // The upright bar stands left of the middle: at 15 pixels it starts at 4 and is 3 wide, at 39
    // it starts at 12 and is 7 wide.
    const int x = w * 5 / 16;
    Bars(art, w, h, x, thick, colors[1]);
    if (colors.size() > 2) {
        const int inner = std::max(1, thick / 2);
        // The third colour goes on top of the second and is centred in it. At 39 pixels the inner
        // bar is 3 wide and starts at 14, two pixels inside the outer bar that starts at 12.
        Bars(art, w, h, x + (thick - inner) / 2, inner, colors[2]);
    }
}

void Swiss(TPixelArt& art, int w, int h, const std::vector<TColor>& colors) {
    art.Fill(0, 0, w, h, colors[0]);
    const int thick = std::max(3, w / 5) | 1;
    // The arms span three fifths of the width and so stay clear of the edges: at 15 pixels they
    // run from 3 to 12.
    const int arm = w * 3 / 5;
    art.Fill((w - thick) / 2, (h - arm) / 2, (w + thick) / 2 + 1, (h + arm) / 2, colors[1]);
    art.Fill((w - arm) / 2, (h - thick) / 2, (w + arm) / 2, (h + thick) / 2 + 1, colors[1]);
}

void Diagonals(TPixelArt& art, int w, int h, int thick, TColor color) {
    // Thickness comes from parallel lines shifted up and down. A thick of 2 gives the shifts -1, 0
    // and 1, thus three lines, and 0 still gives one. Shifted lines can start or end outside the
    // picture, at y = -1 for instance.
    for (int d = -thick / 2; d <= thick / 2; ++d) {
        art.Line(0, d, w - 1, h - 1 + d, color);
        art.Line(0, h - 1 + d, w - 1, d, color);
    }
}

void Union(TPixelArt& art, int w, int h, const std::vector<TColor>& colors) {
    art.Fill(0, 0, w, h, colors[0]);
    // The order makes the pattern: wide diagonals, narrow ones on top, then the wide upright cross
    // that hides where they meet, and the narrow cross last.
    Diagonals(art, w, h, std::max(2, w / 6), colors[1]);
    Diagonals(art, w, h, std::max(0, w / 16), colors[2]);
    const int white = std::max(3, w / 4) | 1;
    Bars(art, w, h, (w - white) / 2, white, colors[1]);
    // Setting the lowest bit makes the width odd, so the bar can lie exactly in the middle of an
    // odd picture. At 39 pixels 39 / 8 is 4 and becomes 5, which leaves 17 pixels on either side.
    const int red = std::max(1, w / 8) | 1;
    Bars(art, w, h, (w - red) / 2, red, colors[2]);
}

void Canton(TPixelArt& art, int w, int h, const std::vector<TColor>& colors) {
    Stripes(art, w, h, colors, false);
    // With five stripes the square ends exactly where the third stripe ends, since both use the
    // same rounding: 9 of 15 pixels, or 23 of 39.
    const int side = h * 3 / 5;
    art.Fill(0, 0, side, side, colors[0]);
    const int thick = std::max(1, side / 5);
    art.Fill((side - thick) / 2, 0, (side - thick) / 2 + thick, side, White);
    art.Fill(0, (side - thick) / 2, side, (side - thick) / 2 + thick, White);
}

void Ring(TPixelArt& art, int w, int h, const std::vector<TColor>& colors) {
    art.Fill(0, 0, w, h, colors[0]);
    const double radius = w * 0.3;
    // The disc radius is 0 in the 15-pixel flag and 1 in the 39-pixel one.
    const int star = w / 20;
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 3.14159265358979 / 6;
        // Half a pixel is taken off because pixel positions count from 0: the middle of 15 pixels
        // is 7, not 7.5. Twelve steps of 30 degrees close the circle.
        const int x = int(std::lround(w / 2.0 - 0.5 + radius * std::cos(angle)));
        const int y = int(std::lround(h / 2.0 - 0.5 + radius * std::sin(angle)));
        art.Disc(x, y, star, colors[1]);
    }
}

// Lays the emblem over the finished layout, so it must run last. The disc radius is a sixth of the
// width, 2 pixels at 15 and 6 at 39.
void Mark(TPixelArt& art, int w, int h, const TFlagDesign& design) {
    const int radius = std::max(1, w / 6);
    switch (design.Mark) {
    case TMark::Disc:
        art.Disc(w / 2, h / 2, radius, design.MarkColor);
        break;
    case TMark::HoistDisc:
        art.Disc(w / 3, h / 2, radius, design.MarkColor);
        break;
    case TMark::Triangle:
        for (int y = 0; y < h; ++y) {
            // The reach grows to the middle row and shrinks again. At 15 pixels row 0 gives 0 and
            // row 7 gives 7; with the added pixel they are 1 and 8 wide, so the outer rows still
            // show the triangle.
            const int reach = (h / 2 - std::abs(y - h / 2)) * w / h;
            art.Fill(0, y, reach + 1, y + 1, design.MarkColor);
        }
        break;
    case TMark::None:
        break;
    }
}

// The flag fills the square; the small one leaves its last row and column to the mask.
TPixelArt Render(const TFlagDesign& design, int size) {
    // A size of 16 is painted as 15 × 15 and 39 stays 39. Both are odd and have a true middle
    // pixel, on which the centred bars and discs rely.
    const int w = size < 20 ? size - 1 : size;
    const int h = w;
    TPixelArt art(w, h, clFuchsia);
    switch (design.Layout) {
    case TLayout::Horizontal:
    case TLayout::Vertical:
        Stripes(art, w, h, design.Colors, design.Layout == TLayout::Vertical);
        break;
    case TLayout::Nordic:
        Nordic(art, w, h, design.Colors);
        break;
    case TLayout::Cross:
        art.Fill(0, 0, w, h, design.Colors[0]);
        Bars(art, w, h, (w - std::max(3, w / 5)) / 2, std::max(3, w / 5), design.Colors[1]);
        break;
    case TLayout::Swiss:
        Swiss(art, w, h, design.Colors);
        break;
    case TLayout::Union:
        Union(art, w, h, design.Colors);
        break;
    case TLayout::Canton:
        Canton(art, w, h, design.Colors);
        break;
    case TLayout::Ring:
        Ring(art, w, h, design.Colors);
        break;
    }
    Mark(art, w, h, design);
    // The painted part is copied to the top left of a full-size square. At 16 pixels the last row
    // and column keep the fuchsia and become transparent.
    TPixelArt square(size, size, clFuchsia);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            square.Set(x, y, art.Get(x, y));
    return square;
}

TImageList BuildList(int size) {
    TImageList list(size, size);
    TBitmap bitmap;
    // One bitmap serves all pictures: it is filled anew for each, then added with fuchsia as the
    // mask colour.
    const auto add = [&](const TPixelArt& art) {
        BitmapFromPixels(bitmap, art.Pixels(), size, size);
        list.AddMasked(bitmap, clFuchsia);
    };
    const TPixelArt empty(size, size, clFuchsia);
    const std::vector<TFlagDesign>& designs = Designs();
    // The leading empty picture lets a nation code serve directly as the index. The calls add up
    // to 1 + 50 + 2 + 2 + 1 = 56 pictures, and none may be dropped without moving those behind it.
    add(empty);
    for (int nation = FirstFlagNation; nation <= LastFlagNation; ++nation)
        add(Render(designs[std::size_t(nation - 1)], size));
    add(empty);
    add(empty);
    // Index LastFlagNation is the first entry after the nations, because the table counts from 0
    // and the codes from 1.
    const TPixelArt europe = Render(designs[LastFlagNation], size);
    add(europe);
    add(europe);
    add(Render(designs[LastFlagNation + 1], size));
    return list;
}

} // namespace

// The list is built on the first call and kept until the program ends, so callers may hold the
// reference.
const TImageList& NationFlagImages() {
    static const TImageList list = BuildList(16);
    return list;
}

const TImageList& NationFlagImagesLarge() {
    static const TImageList list = BuildList(39);
    return list;
}

} // namespace qelm
