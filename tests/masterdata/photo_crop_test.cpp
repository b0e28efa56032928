/*
 * Checks the geometry of cutting a photo to a fixed shape, and the bitmaps drawn from it.
 * TPhotoCrop fits a picture into the view, holds the frame that the mouse moves or resizes, and
 * converts that frame into source pixels. TPhotoCropView and CropOutput take the crop as input, so
 * a picture's size must be loaded into the crop before its pixels are drawn or cut. Most
 * expectations are worked out by hand from the view sizes, 532 x 400 for drivers and 512 wide for
 * vehicles.
 */
#include "masterdata/photo_crop.h"
#include "masterdata/photo_crop_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace qelm {
namespace {

struct TFitCase {
    const TCropLayout* Layout;
    int PictureWidth;
    int PictureHeight;
    // Source pixels per view pixel, the larger of the two side ratios, so that the whole picture
    // fits: 4000 / 532 = 7.52 beats 3000 / 400 = 7.5.
    double Scale;
    // The fitted picture is centred in the view. 3000 x 4000 at scale 10 becomes 300 x 400, and
    // the 232 columns left over put its left edge at 116.
    TCropRect Bounds;
    TCropRect Frame;
    // The frame in source pixels, counted from the picture's corner: 85 x 114 at scale 10 gives
    // 850 x 1140. It turns negative where the frame reaches past the picture.
    TCropRect Source;
};

TEST(PhotoCrop, LoadFitsThePictureAndPutsTheFrameAtItsTopLeft) {
    const TFitCase cases[] = {
        {&DriverCropLayout, 4000, 3000, 4000.0 / 532, {0, 0, 532, 399}, {0, 0, 85, 114}, {0, 0, 639, 857}},
        {&DriverCropLayout, 3000, 4000, 10, {116, 0, 416, 400}, {116, 0, 201, 114}, {0, 0, 850, 1140}},
        // Narrower than the frame: the frame reaches past the picture's left edge.
        {&DriverCropLayout, 100, 1000, 2.5, {246, 0, 286, 400}, {201, 0, 286, 114}, {-113, 0, 100, 285}},
        {&DriverCropLayout,
         1000,
         100,
         1000.0 / 532,
         {0, 173, 532, 226},
         {0, 112, 85, 226},
         {0, -114, 160, 100}},
        // 1187.5 and 62.5 round to even.
        {&VehicleCropLayout, 4000, 3000, 7.8125, {0, 8, 512, 392}, {0, 8, 152, 122}, {0, 0, 1188, 891}},
    };
    for (const TFitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.PictureWidth << " x " << c.PictureHeight);
        TPhotoCrop crop(*c.Layout);
        ASSERT_TRUE(crop.LoadPicture(c.PictureWidth, c.PictureHeight));
        EXPECT_DOUBLE_EQ(crop.Scale(), c.Scale);
        EXPECT_EQ(crop.PictureBounds(), c.Bounds);
        EXPECT_EQ(crop.FrameRect(), c.Frame);
        EXPECT_EQ(crop.SourceRect(), c.Source);
    }
    TPhotoCrop vehicle(VehicleCropLayout);
    vehicle.LoadPicture(4000, 3000);
    // The picture starts 8 rows down in the view, and 8 * 7.8125 = 62.5 rounds to the even 62.
    EXPECT_EQ(vehicle.SourceOffsetY(), 62);
}

TEST(PhotoCrop, EmptyPictureSizeIsRefusedAndChangesNothing) {
    TPhotoCrop crop(DriverCropLayout);
    crop.LoadPicture(4000, 3000);
    // The drag takes the frame away from its place after loading; without it, a refused load that
    // reset the frame would go unnoticed.
    crop.MouseDown(true, {40, 50});
    crop.MouseMove({340, 246});
    crop.MouseUp();
    const TCropRect before = crop.FrameRect();
    EXPECT_FALSE(crop.LoadPicture(0, 0));
    EXPECT_FALSE(crop.LoadPicture(100, 0));
    EXPECT_TRUE(crop.PictureLoaded());
    EXPECT_EQ(crop.FrameRect(), before);
}

struct TDragStep {
    TCropPoint Press;
    TCropPoint Release;
};

struct TDragCase {
    const TCropLayout* Layout;
    int PictureWidth;
    int PictureHeight;
    // Played in order on one crop, so a case can first move the frame and then pull a handle of
    // the moved frame.
    std::vector<TDragStep> Steps;
    TCropRect Frame;
};

TEST(PhotoCrop, DraggingMovesAndResizesWithinThePicture) {
    // A move stops at the picture's edge: 532 - 85 = 447 and 399 - 114 = 285. A resize keeps the
    // opposite corner, so pulling the top left up to row 0 leaves 385, 310 in place and the height
    // of 310 sets the width. In a picture 40 wide the frame shrinks to 40 x 53, below the usual
    // minimum, because the picture's bounds come first.
    const TDragCase cases[] = {
        {&DriverCropLayout, 4000, 3000, {{{84, 112}, {1084, 1112}}}, {0, 0, 299, 399}},
        // Never below the minimum frame.
        {&DriverCropLayout, 4000, 3000, {{{84, 112}, {34, 62}}}, {0, 0, 85, 114}},
        {&DriverCropLayout, 4000, 3000, {{{40, 50}, {2000, 2000}}}, {447, 285, 532, 399}},
        {&DriverCropLayout, 4000, 3000, {{{40, 50}, {340, 246}}}, {300, 196, 385, 310}},
        // 232.5 rounds to even.
        {&DriverCropLayout,
         4000,
         3000,
         {{{40, 50}, {340, 246}}, {{300, 196}, {-100, -204}}},
         {153, 0, 385, 310}},
        {&DriverCropLayout, 100, 1000, {{{201, 112}, {201, 122}}}, {246, 0, 286, 53}},
        {&VehicleCropLayout, 4000, 3000, {{{150, 120}, {1150, 1120}}}, {0, 8, 512, 392}},
        // The top-right handle's rounding overshoots the picture's top; the top is pulled back.
        {&DriverCropLayout,
         4000,
         3000,
         {{{40, 50}, {330, 250}}, {{374, 201}, {374, -500}}},
         {290, 0, 526, 314}},
    };
    for (const TDragCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.PictureWidth << " x " << c.PictureHeight << ", steps " << c.Steps.size()
                     << ", press " << c.Steps.back().Press.X << "," << c.Steps.back().Press.Y);
        TPhotoCrop crop(*c.Layout);
        crop.LoadPicture(c.PictureWidth, c.PictureHeight);
        for (const TDragStep& step : c.Steps) {
            crop.MouseDown(true, step.Press);
            // A press that misses the frame and its handles would leave the mode at 0, and the
            // case would test no drag.
            EXPECT_NE(crop.DragMode(), 0);
            EXPECT_TRUE(crop.MouseMove(step.Release));
            crop.MouseUp();
        }
        EXPECT_EQ(crop.FrameRect(), c.Frame);
        const TCropRect& f = crop.FrameRect();
        // Whole pixels cannot keep the ratio exactly: 236 wide asks for 314.67 rows and gets 314,
        // so one pixel of difference is allowed.
        EXPECT_NEAR(f.Height(), f.Width() * c.Layout->Ratio, 1.0);
    }
}

TEST(PhotoCrop, VehicleFrameOverTheWholePictureCutsTheWholeSource) {
    TPhotoCrop crop(VehicleCropLayout);
    crop.LoadPicture(4000, 3000);
    crop.MouseDown(true, {150, 120});
    crop.MouseMove({1150, 1120});
    // The frame grew to 512 x 384, which at 7.8125 is exactly 4000 x 3000. The button is still
    // down, so the source follows during the drag.
    EXPECT_EQ(crop.SourceRect(), (TCropRect{0, 0, 4000, 3000}));
}

TEST(PhotoCrop, RightButtonAndMovesWithoutPictureChangeNothing) {
    TPhotoCrop empty(DriverCropLayout);
    const TCropRect start = empty.FrameRect();
    empty.MouseDown(true, {12, 12});
    EXPECT_EQ(empty.DragMode(), 0);
    EXPECT_FALSE(empty.MouseMove({200, 200}));
    EXPECT_EQ(empty.FrameRect(), start);
    EXPECT_EQ(empty.CursorAt({12, 12}), TCropCursor::Arrow);

    TPhotoCrop crop(DriverCropLayout);
    crop.LoadPicture(4000, 3000);
    // The first argument tells whether the left button was pressed; with false no drag starts.
    crop.MouseDown(false, {40, 50});
    EXPECT_EQ(crop.DragMode(), 0);
    EXPECT_FALSE(crop.MouseMove({300, 300}));
    EXPECT_EQ(crop.FrameRect(), (TCropRect{0, 0, 85, 114}));
    // A release ends the drag.
    crop.MouseDown(true, {40, 50});
    crop.MouseUp();
    EXPECT_FALSE(crop.MouseMove({300, 300}));
}

TEST(PhotoCrop, HitTestPicksHandlesBeforeTheFrameAndGivesTheCursor) {
    TPhotoCrop crop(DriverCropLayout);
    crop.LoadPicture(4000, 3000);
    // Moves the frame off the corner so that points just outside it, such as 7, 7, still have
    // positive coordinates.
    crop.PlaceFrame(10, 10);
    ASSERT_EQ(crop.FrameRect(), (TCropRect{10, 10, 95, 124}));
    struct TCase {
        TCropPoint Point;
        // 1 moves the frame; 2 is the bottom right handle, 3 the bottom left, 4 the top right and
        // 5 the top left; 0 is a miss.
        int DragMode;
        TCropCursor Cursor;
    };
    // The handles reach a few pixels to both sides of a corner and win over the frame's inside:
    // 12, 12 resizes while 15, 15 moves.
    const TCase cases[] = {
        {{7, 7}, 5, TCropCursor::SizeNWSE},    {{12, 12}, 5, TCropCursor::SizeNWSE},
        {{15, 15}, 1, TCropCursor::Move},      {{92, 12}, 4, TCropCursor::SizeNESW},
        {{98, 7}, 4, TCropCursor::SizeNESW},   {{12, 125}, 3, TCropCursor::SizeNESW},
        {{97, 126}, 2, TCropCursor::SizeNWSE}, {{95, 60}, 1, TCropCursor::Move},
        {{60, 124}, 0, TCropCursor::Arrow},    {{99, 60}, 0, TCropCursor::Arrow},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Point.X << "," << c.Point.Y);
        EXPECT_EQ(crop.CursorAt(c.Point), c.Cursor);
        crop.MouseDown(true, c.Point);
        EXPECT_EQ(crop.DragMode(), c.DragMode);
        crop.MouseUp();
    }
}

// Writes red, green and blue in steps of three bytes, so the size of Pixels must be a multiple of
// three.
TPhotoBitmap Uniform(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    TPhotoBitmap bitmap;
    bitmap.SetSize(width, height);
    for (std::size_t i = 0; i < bitmap.Pixels.size(); i += 3) {
        bitmap.Pixels[i] = r;
        bitmap.Pixels[i + 1] = g;
        bitmap.Pixels[i + 2] = b;
    }
    return bitmap;
}

// Widens the bytes to int, so that a failed comparison prints numbers instead of characters. The
// caller keeps x and y inside the bitmap.
std::array<int, 3> At(const TPhotoBitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.Row(y) + x * 3;
    return {p[0], p[1], p[2]};
}

TEST(PhotoCropView, EmptyViewShowsOnlyTheCheckerboard) {
    TPhotoCrop crop(DriverCropLayout);
    TPhotoCropView view(DriverCropLayout);
    // The squares are 16 pixels wide and the board holds whole ones: 532 is rounded up to 34 * 16
    // = 544, while 512 is already 32 * 16.
    EXPECT_EQ(view.Checker.Width, 544);
    EXPECT_EQ(view.Checker.Height, 400);
    EXPECT_EQ(TPhotoCropView(VehicleCropLayout).Checker.Width, 512);
    view.Compose(crop);
    const std::array<int, 3> grey{192, 192, 192};
    const std::array<int, 3> white{255, 255, 255};
    EXPECT_EQ(At(view.View, 0, 0), grey);
    EXPECT_EQ(At(view.View, 16, 16), grey);
    EXPECT_EQ(At(view.View, 16, 0), white);
    // Square 33 across and 24 down; the sum is odd, so it is white like square 1, 0.
    EXPECT_EQ(At(view.View, 531, 399), white);
}

TEST(PhotoCropView, RedOutlinesGoOnTheViewAfterThePreview) {
    const TPhotoBitmap picture = Uniform(4000, 3000, 20, 90, 160);
    TPhotoCrop crop(DriverCropLayout);
    crop.LoadPicture(picture.Width, picture.Height);
    TPhotoCropView view(DriverCropLayout);
    view.SetSource(picture, crop);
    view.Compose(crop);
    const std::array<int, 3> red{255, 0, 0};
    const std::array<int, 3> colour{20, 90, 160};
    // The frame covers columns 0 to 84 and rows 0 to 113, so its outline lies on the last of each.
    // 87, 112 is past the frame, on the bottom right handle.
    for (TCropPoint p : {TCropPoint{84, 60}, TCropPoint{60, 113}, TCropPoint{87, 112}})
        EXPECT_EQ(At(view.View, p.X, p.Y), red) << p.X << "," << p.Y;
    for (TCropPoint p : {TCropPoint{86, 112}, TCropPoint{85, 60}})
        EXPECT_EQ(At(view.View, p.X, p.Y), colour) << p.X << "," << p.Y;
    // The fitted picture is 399 rows high, which leaves the checkerboard visible in the last row.
    EXPECT_EQ(At(view.View, 100, 399), (std::array<int, 3>{192, 192, 192}));
    ASSERT_EQ(view.Preview.Width, 85);
    ASSERT_EQ(view.Preview.Height, 114);
    for (int y = 0; y < view.Preview.Height; ++y)
        for (int x = 0; x < view.Preview.Width; ++x)
            ASSERT_EQ(At(view.Preview, x, y), colour) << x << "," << y;
}

// Green in the top left quarter and blue elsewhere, so the colour of a cut tells where it was
// taken.
TPhotoBitmap Quadrants() {
    TPhotoBitmap bitmap = Uniform(640, 480, 0, 0, 255);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            std::uint8_t* p = bitmap.Row(y) + x * 3;
            p[0] = 0;
            p[1] = 255;
            p[2] = 0;
        }
    return bitmap;
}

// Allows a difference of 2 for rescaling. A failed assertion leaves just this helper, and the
// calling test runs on.
void ExpectAll(const TPhotoBitmap& bitmap, std::array<int, 3> colour) {
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(At(bitmap, x, y)[c], colour[c], 2) << x << "," << y;
}

TEST(PhotoCropView, OutputIsCutFromTheFullSource) {
    const TPhotoBitmap picture = Quadrants();
    TPhotoCrop crop(DriverCropLayout);
    crop.LoadPicture(picture.Width, picture.Height);
    TPhotoBitmap output = CropOutput(picture, crop);
    ASSERT_EQ(output.Width, 300);
    ASSERT_EQ(output.Height, 400);
    // At 640 / 532 the starting frame covers about 102 x 137 source pixels, well inside the green
    // 320 x 240.
    ExpectAll(output, {0, 255, 0});

    crop.MouseDown(true, {40, 50});
    crop.MouseMove({2000, 2000});
    EXPECT_EQ(crop.SourceRect(), (TCropRect{538, 343, 640, 480}));
    ExpectAll(CropOutput(picture, crop), {0, 0, 255});
}

TEST(PhotoCropView, OutputPastTheSourceEdgeIsBlack) {
    const TPhotoBitmap picture = Uniform(1000, 100, 255, 255, 255);
    TPhotoCrop crop(DriverCropLayout);
    crop.LoadPicture(picture.Width, picture.Height);
    const TPhotoBitmap output = CropOutput(picture, crop);
    // The source rectangle runs from -114 to 100, so 114 of its 214 rows lie above the picture.
    // Scaled to 400 rows that makes about 213 black ones, with row 100 among them and row 300 in
    // the picture.
    EXPECT_EQ(At(output, 150, 100), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(At(output, 150, 300), (std::array<int, 3>{255, 255, 255}));
}

} // namespace
} // namespace qelm
