#pragma once

// The pixels of the photo dialogs' working view: the checkerboard, the scaled picture on it, the
// preview cut from what is shown and the red frame drawn after it, and the output cut from the
// full-resolution source.

#include "archive/photo_bitmap.h"
#include "masterdata/photo_crop.h"

namespace qelm {

// 16 × 16 squares, grey first, the size rounded up to a multiple of 16.
TPhotoBitmap CheckerBitmap(int width, int height);

struct TPhotoCropView {
    explicit TPhotoCropView(const TCropLayout& layout);

    // Scales the source to the crop's picture bounds.
    void SetSource(const TPhotoBitmap& source, const TPhotoCrop& crop);
    // Checkerboard, picture, preview, then the red outlines.
    void Compose(const TPhotoCrop& crop);

    TPhotoBitmap Checker;
    TPhotoBitmap Scaled;
    TPhotoBitmap View;
    TPhotoBitmap Preview;
};

// The part of the source under the frame at the layout's output size.
TPhotoBitmap CropOutput(const TPhotoBitmap& source, const TPhotoCrop& crop);

} // namespace qelm
