/*
 * Draws what TPhotoCrop has calculated. SetSource scales the picture once per load, and Compose
 * rebuilds the view from the checkerboard, that scaled copy and the outlines for each repaint, so
 * dragging needs no new scaling of the source. CropOutput goes back to the full source for the
 * final picture. The crop must have loaded the picture before SetSource, which takes the size from
 * its bounds.
 */
#include "masterdata/photo_crop_view.h"

#include <algorithm>

namespace qelm {

namespace {

void SetPixel(TPhotoBitmap& bitmap, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Clipping is needed here because handles reach 3 pixels beyond the frame and so may leave the
    // view.
    if (x < 0 || y < 0 || x >= bitmap.Width || y >= bitmap.Height)
        return;
    std::uint8_t* p = bitmap.Row(y) + x * 3;
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

// A one-pixel outline inside the rectangle's right and bottom edges.
void OutlineRed(TPhotoBitmap& bitmap, const TCropRect& rect) {
    for (int x = rect.Left; x < rect.Right; ++x) {
        SetPixel(bitmap, x, rect.Top, 255, 0, 0);
        SetPixel(bitmap, x, rect.Bottom - 1, 255, 0, 0);
    }
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        SetPixel(bitmap, rect.Left, y, 255, 0, 0);
        SetPixel(bitmap, rect.Right - 1, y, 255, 0, 0);
    }
}

// Copies `from` into `to` with its top-left at (left, top), clipped to `to`.
void Blit(const TPhotoBitmap& from, TPhotoBitmap& to, int left, int top) {
    // With a negative left the hidden columns are skipped: at -5 column 5 of `from` lands in
    // column 0 of `to`. The loop also stops when no column is visible, since std::copy must not
    // get a start behind its end.
    const int firstX = std::max(0, -left);
    const int lastX = std::min(from.Width, to.Width - left);
    for (int y = std::max(0, -top); y < from.Height && top + y < to.Height && lastX > firstX; ++y)
        std::copy(from.Row(y) + firstX * 3, from.Row(y) + lastX * 3, to.Row(top + y) + (left + firstX) * 3);
}

} // namespace

TPhotoBitmap CheckerBitmap(int width, int height) {
    TPhotoBitmap checker;
    // Rounded up to whole squares: 532 × 400 becomes 544 × 400, and Blit cuts off the surplus.
    checker.SetSize((width + 15) / 16 * 16, (height + 15) / 16 * 16);
    for (int y = 0; y < checker.Height; ++y)
        for (int x = 0; x < checker.Width; ++x) {
            const std::uint8_t level = (x / 16 + y / 16) % 2 == 0 ? 192 : 255;
            SetPixel(checker, x, y, level, level, level);
        }
    return checker;
}

TPhotoCropView::TPhotoCropView(const TCropLayout& layout)
    : Checker(CheckerBitmap(layout.ViewWidth, layout.ViewHeight)) {
    // A placeholder; Compose does not read it until the crop has a picture.
    Scaled.SetSize(10, 10);
    View.SetSize(layout.ViewWidth, layout.ViewHeight);
    Preview.SetSize(layout.PreviewWidth, layout.PreviewHeight);
}

void TPhotoCropView::SetSource(const TPhotoBitmap& source, const TPhotoCrop& crop) {
    Scaled = StretchBicubic(source, crop.PictureBounds().Width(), crop.PictureBounds().Height());
}

void TPhotoCropView::Compose(const TPhotoCrop& crop) {
    // Covers the whole view and so wipes the frame of the previous call.
    Blit(Checker, View, 0, 0);
    if (!crop.PictureLoaded())
        return;
    Blit(Scaled, View, crop.PictureBounds().Left, crop.PictureBounds().Top);
    const TCropRect& f = crop.FrameRect();
    // Must come before the outlines, or the red lines would show in the preview. The target size
    // is the one set in the constructor, passed on from call to call.
    Preview = StretchBicubic(View, f.Left, f.Top, f.Width(), f.Height(), Preview.Width, Preview.Height);
    OutlineRed(View, f);
    for (const TCropRect& handle : crop.HandleRects())
        OutlineRed(View, handle);
}

TPhotoBitmap CropOutput(const TPhotoBitmap& source, const TPhotoCrop& crop) {
    // Cut from the source and not from View, so the output keeps the full resolution and has no
    // outlines.
    const TCropRect r = crop.SourceRect();
    return StretchBicubic(source, r.Left, r.Top, r.Width(), r.Height(), crop.Layout().OutputWidth,
                          crop.Layout().OutputHeight);
}

} // namespace qelm
