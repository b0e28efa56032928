/*
 * Checks how a picture with per-pixel opacity is blended onto a background: first the arithmetic
 * of one channel, then whole bitmaps, normal and disabled, against the picture's own colours and
 * opacities.
 */
#include "controls/search_picture.h"
#include "platform/ui/bitmap.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(SearchPicture, BlendDropsTheFraction) {
    struct Case {
        int color, background, opacity, result;
    };
    // In the last case (10 × 1 + 250 × 254) / 255 = 249.06 gives 249; cutting -240 / 255 to 0
    // before adding 250 would give 250.
    const Case cases[] = {{0, 255, 0, 255}, {0, 255, 255, 0}, {200, 100, 128, 150}, {10, 250, 1, 249}};
    for (const Case& c : cases)
        EXPECT_EQ(BlendChannel(c.color, c.background, c.opacity), c.result) << c.color << " " << c.opacity;
}

TEST(SearchPicture, TransparentPixelsShowTheBackgroundAndDisabledIsGrey) {
    const TSearchPicture& picture = SearchPicture();
    TBitmap normal, disabled;
    RenderSearchPicture(normal, 0x123456, false);
    // The background is itself grey, since it shows through transparent pixels and would tint
    // them.
    RenderSearchPicture(disabled, 0x808080, true);
    int opaque = 0;
    for (int i = 0; i < SearchPictureSize * SearchPictureSize; ++i) {
        int x = i % SearchPictureSize, y = i / SearchPictureSize;
        if (picture.Opacities[i] == 0) {
            EXPECT_EQ(normal.Pixel(x, y), 0x123456u);
        }
        if (picture.Opacities[i] == 255) {
            ++opaque;
            EXPECT_EQ(normal.Pixel(x, y), picture.Colors[i]);
        }
        TColor c = disabled.Pixel(x, y);
        EXPECT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c));
    }
    EXPECT_GT(opaque, 10);
}

} // namespace
} // namespace qelm
