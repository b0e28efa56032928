/*
 * Gives each drawing a fresh table in the list's size; empty drawings are added too, so a
 * picture's index stays equal to its drawing's.
 */
#include "controls/pixel_art_list.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"

namespace qelm {

void FillFromPixelArt(TImageList& list, std::span<const TPixelArtDrawing> drawings, TColor mask) {
    list.Clear();
    for (const TPixelArtDrawing& draw : drawings) {
        TPixelArt art(list.Width(), list.Height(), mask);
        if (draw)
            draw(art);
        TBitmap bitmap;
        BitmapFromPixels(bitmap, art.Pixels(), list.Width(), list.Height());
        list.AddMasked(bitmap, mask);
    }
}

} // namespace qelm
