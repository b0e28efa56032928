/*
 * Draws the radio pictures from discs laid over each other and keeps them in one image list, built
 * on the first call.
 */
#include "chrome/tool_bar_images.h"
#include "controls/pixel_art.h"
#include "controls/skin_colors.h"
#include "platform/ui/bitmap.h"
#include <memory>

namespace qelm {

namespace {

TPixelArt Radio(bool checked, bool hot) {
    TPixelArt art(12, 12, clFuchsia);
    art.Disc(5, 5, 5, hot ? SkinLineColor : 0xF1D2C7);
    // Covers all but the rim of the larger disc, leaving a thin ring.
    art.Disc(5, 5, 4, clWhite);
    if (checked)
        art.Disc(5, 5, 2, SkinLineColor);
    return art;
}

std::unique_ptr<TImageList> BuildImages() {
    auto list = std::make_unique<TImageList>(12, 12);
    // The order of these pairs fixes the image indexes that callers use.
    for (auto [checked, hot] : {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
        const TPixelArt art = Radio(checked, hot);
        TBitmap bitmap;
        BitmapFromPixels(bitmap, art.Pixels(), art.Width(), art.Height());
        // Fuchsia, the art's fill colour, becomes transparent around the disc.
        list->AddMasked(bitmap, clFuchsia);
    }
    return list;
}

} // namespace

const TImageList& ToolBarRadioImages() {
    static const std::unique_ptr<TImageList> images = BuildImages();
    return *images;
}

} // namespace qelm
