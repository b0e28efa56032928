/*
 * Draws the four dialog pictures with pixel shapes on a fuchsia ground and collects them in one
 * image list, where fuchsia is the mask colour. The list is built at the first request and kept
 * for later ones.
 */
#include "controls/dialog_icons.h"
#include "controls/pixel_art.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"
#include <memory>

namespace qelm {

namespace {

void DrawSign(TPixelArt& art, TDialogIcon icon) {
    switch (icon) {
    case diWarning: // "!" on a yellow triangle
        // The triangle grows by one pixel on each side every second row: at y = 2 the span runs
        // from x = 15 to 17, at y = 29 from 2 to 30. That last row takes the darker colour as a
        // base line.
        for (int y = 2; y < 30; ++y)
            art.Fill(16 - (y - 2) / 2 - 1, y, 16 + (y - 2) / 2 + 1, y + 1, y == 29 ? 0x0080A0 : 0x00D8FF);
        art.Fill(15, 9, 18, 21, clBlack);
        art.Fill(15, 23, 18, 26, clBlack);
        break;
    case diError: // a white cross on a red disc
        art.Disc(16, 16, 14, 0x0000C0);
        art.Disc(16, 16, 13, 0x2020E0);
        // Three parallel strokes, shifted by -1, 0 and 1, make each arm thicker.
        for (int d = -1; d <= 1; ++d) {
            art.Line(10 + d, 10, 22 + d, 22, clWhite);
            art.Line(22 + d, 10, 10 + d, 22, clWhite);
        }
        break;
    default: // "i" or "?" on a blue disc
        art.Disc(16, 16, 14, 0x904010);
        art.Disc(16, 16, 13, 0xE08040);
        if (icon == diInformation) {
            art.Fill(15, 8, 18, 11, clWhite);
            art.Fill(15, 13, 18, 24, clWhite);
        } else {
            art.Fill(12, 8, 20, 10, clWhite);
            art.Fill(19, 9, 21, 15, clWhite);
            art.Fill(15, 14, 20, 16, clWhite);
            art.Fill(15, 15, 17, 19, clWhite);
            art.Fill(15, 21, 17, 24, clWhite);
        }
    }
}

std::unique_ptr<TImageList> BuildIcons() {
    auto list = std::make_unique<TImageList>(32, 32);
    // The order must stay that of TDialogIcon, since DialogIcon uses the enum value as the list
    // index.
    for (TDialogIcon icon : {diWarning, diInformation, diError, diConfirmation}) {
        TPixelArt art(32, 32, clFuchsia);
        DrawSign(art, icon);
        TBitmap bitmap;
        BitmapFromPixels(bitmap, art.Pixels(), 32, 32);
        list->AddMasked(bitmap, clFuchsia);
    }
    return list;
}

} // namespace

QImage DialogIcon(TDialogIcon icon) {
    static const std::unique_ptr<TImageList> icons = BuildIcons();
    return icons->Image(int(icon));
}

} // namespace qelm
