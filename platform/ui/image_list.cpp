/*
 * Cuts each added bitmap to the list's size, makes its mask-coloured pixels transparent and keeps
 * it under the next index.
 */
#include "platform/ui/image_list.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"

namespace qelm {

int TImageList::AddMasked(const TBitmap& bitmap, TColor maskColor) {
    // ARGB32 lets the loop below read and write each pixel as one QRgb.
    QImage image = bitmap.Image().copy(0, 0, FWidth, FHeight).convertToFormat(QImage::Format_ARGB32);
    QRgb mask = ToQColor(maskColor).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The mask has alpha FF, so the pixel's alpha is forced to FF before comparing: 0x00FF00FF
        // still matches a fuchsia mask.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == mask)
                line[x] = 0;
    }
    FImages.push_back(std::move(image));
    return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    // An index out of range draws nothing.
    if (index >= 0 && index < Count())
        canvas.Draw(x, y, FImages[std::size_t(index)]);
}

QImage TImageList::Image(int index) const {
    return index >= 0 && index < Count() ? FImages[std::size_t(index)] : QImage();
}

} // namespace qelm
