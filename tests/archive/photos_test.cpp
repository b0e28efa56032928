/*
 * Checks how a photo finds its files under a key, how JPEG and bitmap files take precedence over
 * each other, and which broken images are refused. The pictures are made in memory: a two-coloured
 * one, whose halves show after lossy coding where each pixel went, and a hand-built bitmap file.
 * Different widths tell the tests which file was read.
 */
#include "archive/photo_codecs.h"
#include "archive/photos.h"
#include "tests/archive/archive_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qelm {
namespace {

using test::TArchiveFolder;

// Left half red, right half blue.
TPhotoBitmap TwoColours(int width, int height) {
    TPhotoBitmap b;
    b.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Three bytes a pixel, red first and blue last; green stays as SetSize left it. With
            // an odd width the middle column is blue.
            std::uint8_t* p = b.Row(y) + x * 3;
            p[0] = x < width / 2 ? 255 : 0;
            p[2] = x < width / 2 ? 0 : 255;
        }
    return b;
}

// A 24-bit Windows bitmap, bottom-up, of one colour.
std::string Bmp(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    const int size = 54 + stride * height;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Writes a number with its lowest byte first, as the bitmap format stores it.
    const auto put = [&](int at, std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<std::uint32_t>(size), 4);
    // The pixels begin after a file header of 14 bytes and an information header of 40, hence 54.
    // One plane and 24 bits a pixel follow further down.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int at = 54 + y * stride + x * 3;
            // Bitmaps store blue first, the reverse of the order in TPhotoBitmap.
            put(at, blue, 1);
            put(at + 1, green, 1);
            put(at + 2, red, 1);
        }
    return bytes;
}

class Photos : public TArchiveFolder {};

TEST_F(Photos, FileNamesReplaceWhatNoFileNameMayHold) {
    EXPECT_EQ(PhotoFileName("013_B/XY:1"), "013_B_XY_1");
    // A tab is replaced like the other forbidden characters, whereas spaces and UTF-8 letters are
    // kept.
    EXPECT_EQ(PhotoFileName("a*b?c\"d<e>f|g\\h\ti"), "a_b_c_d_e_f_g_h_i");
    EXPECT_EQ(PhotoFileName("013_K\xC3\x96LN 1"), "013_K\xC3\x96LN 1");
}

TEST_F(Photos, ASavedPhotoLoadsBackAndReplacesAnOlderBitmap) {
    // Green and 4 x 3, so it could not be mistaken for the new photo if it were loaded.
    WriteText(ImagesFolder() / "013_B_XY_1.bmp", Bmp(4, 3, 0, 255, 0));
    ASSERT_TRUE(SavePhotoImage("013_B/XY:1", TwoColours(40, 30)));
    EXPECT_TRUE(std::filesystem::exists(ImagesFolder() / "013_B_XY_1.jpg"));
    EXPECT_FALSE(std::filesystem::exists(ImagesFolder() / "013_B_XY_1.bmp"));
    TPhotoBitmap read;
    ASSERT_TRUE(LoadPhotoImage("013_B/XY:1", true, read));
    EXPECT_EQ(read.Width, 40);
    EXPECT_EQ(read.Height, 30);
    // Columns 5 and 35 lie well inside the red and blue halves. JPEG is lossy, so the test asks
    // for a strong colour instead of exactly 255.
    EXPECT_GT(read.Row(15)[5 * 3], 200);
    EXPECT_GT(read.Row(15)[35 * 3 + 2], 200);
}

TEST_F(Photos, TheJpegCountsFirstAndABrokenOneLetsTheBitmapCount) {
    WriteText(ImagesFolder() / "K.bmp", Bmp(5, 2, 0, 255, 0));
    TPhotoBitmap read;
    // With true, the bitmap is not considered; with false, it stands in when there is no usable
    // JPEG.
    EXPECT_FALSE(LoadPhotoBitmap("K", true, read));
    ASSERT_TRUE(LoadPhotoBitmap("K", false, read));
    EXPECT_EQ(read.Width, 5);
    EXPECT_EQ(read.Row(1)[1], 255);

    std::string jpeg;
    ASSERT_TRUE(EncodeJpeg(TwoColours(8, 8), jpeg));
    WriteText(ImagesFolder() / "K.jpg", jpeg);
    ASSERT_TRUE(LoadPhotoBitmap("K", false, read));
    EXPECT_EQ(read.Width, 8);

    // Twenty bytes hold no picture. The file exists but fails to decode, and the width of 5 shows
    // that the bitmap was used.
    WriteText(ImagesFolder() / "K.jpg", jpeg.substr(0, 20));
    ASSERT_TRUE(LoadPhotoBitmap("K", false, read));
    EXPECT_EQ(read.Width, 5);
    EXPECT_FALSE(LoadPhotoBitmap("K", true, read));
    EXPECT_FALSE(LoadPhotoImage("", false, read));
    // A failed load leaves the target empty, although it held the bitmap before.
    EXPECT_TRUE(read.IsEmpty());
}

TEST_F(Photos, BrokenBitmapsAreRefused) {
    // Takes 54 + 3 * 12 = 90 bytes, so cutting at 60 loses most of the pixels.
    const std::string good = Bmp(3, 3, 1, 2, 3);
    std::string wrongDepth = good;
    // Byte 28 holds the bits per pixel.
    wrongDepth[28] = 8;
    std::string huge = good;
    // Byte 22 is the lowest of the height, so this claims 127 rows where the data has three.
    huge[22] = '\x7F';
    for (const std::string& bytes : {good.substr(0, 60), wrongDepth, huge, std::string("BM")}) {
        TPhotoBitmap b;
        EXPECT_FALSE(DecodeBmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, b));
    }
}

TEST_F(Photos, AJpegHeaderOfAHugeSizeIsRefusedBeforeItsPixelsAreMade) {
    std::string jpeg;
    ASSERT_TRUE(EncodeJpeg(TwoColours(8, 8), jpeg));
    // FF C0 marks the baseline frame header. Two bytes of length and one of precision follow, so
    // the height is at 5 and the width at 7 from the marker.
    const std::size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // Height and width of the frame header, 9000 x 9000.
    for (std::size_t at : {frame + 5, frame + 7}) {
        // JPEG stores the high byte first: 9000 is 0x2328, so 0x23 comes before 0x28.
        jpeg[at] = char(9000 >> 8);
        jpeg[at + 1] = char(9000 & 0xFF);
    }
    TPhotoBitmap read;
    EXPECT_FALSE(DecodeJpeg({reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()}, read));
    EXPECT_TRUE(read.IsEmpty());
}

TEST_F(Photos, SavingAnEmptyPictureRemovesBothFiles) {
    WriteText(ImagesFolder() / "K.bmp", Bmp(2, 2, 0, 0, 0));
    WriteText(ImagesFolder() / "K.jpg", "old");
    // Returns false because nothing was saved, although both files are removed.
    EXPECT_FALSE(SavePhotoImage("K", TPhotoBitmap()));
    EXPECT_FALSE(std::filesystem::exists(ImagesFolder() / "K.bmp"));
    EXPECT_FALSE(std::filesystem::exists(ImagesFolder() / "K.jpg"));
    // An empty key is refused even with a good picture.
    EXPECT_FALSE(SavePhotoImage("", TwoColours(2, 2)));
}

TEST_F(Photos, ThumbnailsStretchTheWholePhoto) {
    ASSERT_TRUE(SavePhotoImage("K", TwoColours(300, 400)));
    // Both loaders share one signature and differ in width alone, so one loop runs the same
    // checks.
    for (const auto& [load, width] :
         {std::pair{&LoadDriverThumbnail, 42}, std::pair{&LoadVehicleThumbnail, 76}}) {
        TPhotoBitmap thumbnail;
        ASSERT_TRUE(load("K", thumbnail));
        EXPECT_EQ(thumbnail.Width, width);
        EXPECT_EQ(thumbnail.Height, 57);
        // Checks the outermost columns in the top, middle and bottom rows. A border or a cropped
        // photo would miss a colour there; a 300 x 400 photo is stretched even to 76 x 57.
        for (int y : {0, 28, 56}) {
            EXPECT_GT(thumbnail.Row(y)[0], 200);
            EXPECT_LT(thumbnail.Row(y)[2], 60);
            EXPECT_LT(thumbnail.Row(y)[(width - 1) * 3], 60);
            EXPECT_GT(thumbnail.Row(y)[(width - 1) * 3 + 2], 200);
        }
    }
    // Unlike a failed photo load, a failed thumbnail leaves the target as it was.
    TPhotoBitmap untouched = TwoColours(2, 2);
    EXPECT_FALSE(LoadDriverThumbnail("none", untouched));
    EXPECT_EQ(untouched.Width, 2);
}

} // namespace
} // namespace qelm
