/*
 * Draws the skin's placeholder pictures, glyphs and icon lists in code and keeps them in one
 * shared set. The drawing functions return pixel tables, which Build turns into bitmaps.
 * SkinImages creates the whole set on its first call and hands out the same object afterwards, and
 * VehiclePlaceholder picks from it by vehicle kind.
 */
#include "controls/skin_images.h"
#include "controls/pixel_art.h"
#include "controls/skin_colors.h"
#include <memory>

namespace qelm {

namespace {

void Build(TBitmap& bitmap, const TPixelArt& art) {
    BitmapFromPixels(bitmap, art.Pixels(), art.Width(), art.Height());
}

TPixelArt SelectionGradientArt() {
    TPixelArt art(1, 17, SkinPressedColor);
    // Runs from the lighter colour at the top to SkinPressedColor in the last row. At y = 8 green
    // is 186 + 42 * 8 / 16 = 207 and blue 105 + 87 * 8 / 16 = 148. Multiplying before dividing
    // keeps the integer steps from collapsing to 0.
    for (int y = 0; y < 17; ++y)
        art.Set(0, y, RGB(0xFF, 0xBA + (0xE4 - 0xBA) * (16 - y) / 16, 0x69 + (0xC0 - 0x69) * (16 - y) / 16));
    return art;
}

TPixelArt DriverArt() {
    TPixelArt art(44, 59, SkinBackColor);
    art.Frame(0, 0, 44, 59, SkinBorderColor);
    art.Disc(22, 20, 10, SkinMidColor);
    art.Fill(8, 38, 36, 58, SkinMidColor);
    art.Disc(22, 40, 13, SkinMidColor);
    // Stops one pixel short of each side and of the bottom, leaving the frame intact.
    art.Fill(1, 54, 43, 58, SkinMidColor);
    return art;
}

// Kinds by picture: lorry, van, car, articulated lorry, bus, tractor unit, trailer.
TPixelArt VehicleArt(int picture) {
    TPixelArt art(79, 59, SkinBackColor);
    art.Frame(0, 0, 79, 59, SkinBorderColor);
    static constexpr int bodyLeft[] = {6, 14, 18, 4, 6, 30, 6};
    static constexpr int bodyTop[] = {14, 22, 28, 12, 14, 22, 14};
    static constexpr int cabWidth[] = {16, 14, 0, 14, 0, 18, 0};
    // The body ends where the cab begins: a cab width of 16 gives 56, and the cab starts at 57,
    // leaving a one-pixel gap. Without a cab the body reaches 72. The picture number must be 0 to
    // 6, as it indexes the tables unchecked.
    int right = 72 - cabWidth[picture];
    art.Fill(bodyLeft[picture], bodyTop[picture], right, 44, SkinMidColor);
    if (cabWidth[picture] > 0) {
        art.Fill(right + 1, 24, 72, 44, SkinColor);
        art.Fill(right + 4, 27, 70, 33, SkinLightColor);
    }
    // Six windows, the last from 60 to 66.
    if (picture == 4)
        for (int x = 10; x < 66; x += 10)
            art.Fill(x, 18, x + 6, 26, SkinLightColor);
    art.Disc(bodyLeft[picture] + 10, 46, 5, SkinLineColor);
    art.Disc(66, 46, 5, SkinLineColor);
    return art;
}

TPixelArt ExpanderArt() {
    TPixelArt art(9, 18, clWhite);
    // Two 9 by 9 boxes stacked in one picture: a plus in the upper half, a minus in the lower.
    for (int half = 0; half < 2; ++half) {
        int top = half * 9;
        art.Frame(0, top, 9, top + 9, SkinBorderColor);
        art.Fill(2, top + 4, 7, top + 5, SkinLineColor);
        if (half == 0)
            art.Fill(4, top + 2, 5, top + 7, SkinLineColor);
    }
    return art;
}

TPixelArt CalendarDayArt() {
    TPixelArt art(15, 15, clWhite);
    art.Frame(0, 0, 15, 15, SkinBorderColor);
    art.Fill(1, 1, 14, 4, SkinColor);
    return art;
}

// A small coloured token on the mask colour; each index its own colour and shape.
TPixelArt IconArt(int size, int index, TColor mask) {
    static constexpr TColor colors[] = {0x1616B2, 0x11C8EF, 0xDE6916, 0x169E16, SkinColor, SkinPressedColor,
                                        0xA278F0, 0xF5C48B, SkinLineColor, 0x088AF8, 0x106810};
    // Colours repeat after 11 indexes and shapes after 3, so a pair of both recurs only after 33.
    TColor color = colors[index % 11];
    TPixelArt art(size, size, mask);
    int m = size / 7;
    if (index % 3 == 0)
        art.Disc(size / 2, size / 2, size / 2 - m, color);
    else if (index % 3 == 1)
        art.Fill(m, m, size - m, size - m, color);
    else
        for (int y = m; y < size - m; ++y)
            art.Fill(size / 2 - (y - m) / 2, y, size / 2 + (y - m) / 2 + 1, y + 1, color);
    // The centre dot must differ from the mask, or it would be masked out.
    art.Set(size / 2, size / 2, mask == clWhite ? SkinLineColor : clWhite);
    return art;
}

// Icons take the list's width as their size, so that has to be set beforehand. The mask used for
// drawing and for adding must be the same colour.
void BuildList(TImageList& list, int count, TColor (*maskOf)(int)) {
    for (int i = 0; i < count; ++i) {
        TBitmap source;
        Build(source, IconArt(list.Width(), i, maskOf(i)));
        list.AddMasked(source, maskOf(i));
    }
}

TSkinImages* BuildSkinImages() {
    auto* images = new TSkinImages;
    Build(images->SelectionGradient, SelectionGradientArt());
    Build(images->DriverPlaceholder, DriverArt());
    for (int i = 0; i < 7; ++i)
        Build(images->VehiclePlaceholders[std::size_t(i)], VehicleArt(i));
    Build(images->ExpanderGlyphs, ExpanderArt());
    Build(images->CalendarDayGlyph, CalendarDayArt());
    BuildList(images->SmallSkinImages, 22, [](int i) { return i == 9 || i == 20 || i == 21 ? clWhite : clFuchsia; });
    BuildList(images->LargeSkinImages, 19, [](int) { return clFuchsia; });
    BuildList(images->TinySkinImages, 6, [](int) { return clWhite; });
    BuildList(images->MediumSkinImages, 6, [](int) { return clWhite; });
    return images;
}

} // namespace

const TSkinImages& SkinImages() {
    // The static pointer owns the set until the program ends.
    static const std::unique_ptr<TSkinImages> images(BuildSkinImages());
    return *images;
}

// Kinds don't follow the picture order: kind 4 is the bus, picture 4, while kind 5 is the
// articulated lorry, picture 3. Kind 1 and unknown kinds get the lorry.
const TBitmap& VehiclePlaceholder(int kind) {
    int picture = 0;
    switch (kind) {
    case 2: picture = 1; break;
    case 3: picture = 2; break;
    case 4: picture = 4; break;
    case 5: picture = 3; break;
    case 6: picture = 5; break;
    case 7: picture = 6; break;
    default: picture = 0;
    }
    return SkinImages().VehiclePlaceholders[std::size_t(picture)];
}

} // namespace qelm
