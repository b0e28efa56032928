/*
 * Checks which pixels image lists and regions leave uncovered. Image lists are drawn over a red
 * ground, so a transparent pixel shows up as red; regions are asked point by point.
 */
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"
#include "platform/ui/region.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace qelm {
namespace {

TEST(ImageList, MaskColourPixelsStayTransparent) {
    const std::vector<TColor> pixels{clFuchsia, clBlue, clWhite, clFuchsia};
    TBitmap picture;
    BitmapFromPixels(picture, pixels, 2, 2);
    // The same picture goes into both lists, so only the mask colour decides which pixels are left
    // out.
    TImageList fuchsia(2, 2), white(2, 2);
    EXPECT_EQ(fuchsia.AddMasked(picture, clFuchsia), 0);
    EXPECT_EQ(white.AddMasked(picture, clWhite), 0);

    TBitmap target(4, 2);
    target.Canvas().Brush.Color = clRed;
    target.Canvas().FillRect({0, 0, 4, 2});
    fuchsia.Draw(target.Canvas(), 0, 0, 0);
    white.Draw(target.Canvas(), 2, 0, 0);
    fuchsia.Draw(target.Canvas(), 0, 0, 5); // no such image: nothing drawn
    // The left half comes from the list masked with fuchsia, so its (0, 0) stays red. In the right
    // half, which starts at x = 2, fuchsia is painted and the white pixel at (2, 1) stays red.
    EXPECT_EQ(target.Pixel(0, 0), clRed);
    EXPECT_EQ(target.Pixel(1, 0), clBlue);
    EXPECT_EQ(target.Pixel(0, 1), clWhite);
    EXPECT_EQ(target.Pixel(2, 0), clFuchsia);
    EXPECT_EQ(target.Pixel(2, 1), clRed);
}

TEST(Region, CutCornersLetTheParentShowThrough) {
    QRegion r = CreateRectRgn(0, 0, 10, 5);
    for (auto [x, y] : {std::pair{0, 0}, {9, 0}, {0, 4}, {9, 4}})
        r = XorPixel(r, x, y);
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
    EXPECT_FALSE(r.contains(QPoint(9, 4)));
    EXPECT_TRUE(r.contains(QPoint(1, 0)));
    EXPECT_TRUE(r.contains(QPoint(5, 2)));
    QWidget w;
    w.resize(10, 5);
    SetWindowRgn(&w, r);
    EXPECT_EQ(w.mask(), r);
}

TEST(Region, PolygonHoldsItsInsideOnly) {
    std::vector<TPoint> octagon{{3, 0}, {17, 0}, {20, 3}, {20, 16}, {16, 20}, {3, 20}, {0, 16}, {0, 3}};
    QRegion r = CreatePolygonRgn(octagon);
    EXPECT_TRUE(r.contains(QPoint(10, 10)));
    EXPECT_TRUE(r.contains(QPoint(3, 0)));
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
    // The cut corner runs from (20, 16) to (16, 20), where x + y = 36, so (19, 19) with 38 is
    // outside. The right edge x = 20 is excluded, while the top edge y = 0 belongs to the region.
    EXPECT_FALSE(r.contains(QPoint(19, 19)));
    EXPECT_FALSE(r.contains(QPoint(20, 10)));
}

} // namespace
} // namespace qelm
