// The real program on a screen of its own: a driver's photo chosen in the editor through the
// picture dialog and the file dialog, the camera refused on a machine without one, and the
// enlarged photo shown while the pointer rests on the caption bar's photo.
#include "archive/photo_bitmap.h"
#include "archive/photo_codecs.h"
#include "platform/rtl/date_time.h"
#include "tests/mainwindow/road/window_road_session.h"

#include <algorithm>
#include <cstdlib>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// 640 x 480, the top-left quadrant green and the rest blue.
TPhotoBitmap QuadrantPicture() {
    TPhotoBitmap picture;
    picture.Width = 640;
    picture.Height = 480;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool green = x < 320 && y < 240;
            picture.Pixels.insert(picture.Pixels.end(),
                                  {0, std::uint8_t(green ? 255 : 0), std::uint8_t(green ? 0 : 255)});
        }
    return picture;
}

// The driver of the card file.
constexpr const char* CardDriverKey = "013_DF000001234560";

class PhotoRoad : public test::TWindowRoadSession {
protected:
    // The archive's only photo file, waiting up to the seconds for it.
    std::optional<fs::path> PhotoFile(int seconds) const {
        for (int wait = 0; wait < seconds * 10; ++wait) {
            for (const auto& entry : fs::recursive_directory_iterator(Archive()))
                if (entry.path().extension() == ".jpg")
                    return entry.path();
            QThread::msleep(100);
        }
        return std::nullopt;
    }
    // Double-clicks the first driver and waits for the editor.
    bool OpenEditor() const {
        const auto list = test::TracedControl(TracePath(), test::MainWindow, "FActiveDriverListView");
        if (!list)
            return false;
        const std::size_t mark = Mark();
        FScreen->DoubleClick(list->X + 40, list->Y + 23 + 8);
        return test::TracedWindow(TracePath(), "TEditDriverForm", mark).has_value() &&
               Active("TEditDriverForm", mark);
    }
    // The pointer on the caption bar's photo: whether the enlarged photo shows after `after`.
    bool EnlargedPhotoShows(std::size_t after) const {
        return test::TracedControl(TracePath(), test::MainWindow, "PicturePanel", after).has_value();
    }
    // Whether it hid after `after`, waiting up to the seconds.
    bool EnlargedPhotoHides(std::size_t after, int seconds) const {
        return test::TracedHide(TracePath(), test::MainWindow, "PicturePanel", after, seconds);
    }
};

TEST_F(PhotoRoad, APictureChosenInTheEditorBecomesTheDriversPhotoAndShowsEnlarged) {
    WriteArchiveFile("C_Files/CARD_0001.DDD", test::CardFileFrom(int(Date()) - 1));
    const fs::path picture = FRoot / "quadrants.bmp";
    std::ofstream(picture, std::ios::binary) << EncodeBmp(QuadrantPicture());
    WriteQuietSettings();
    QProcess& program = StartProgram();

    ASSERT_TRUE(OpenEditor()) << "the editor did not show:\n" << TraceWithoutControls();
    ASSERT_TRUE(Opens("TSelectDrvPictureForm", "ChangePhotoButton", "TEditDriverForm"))
        << "no picture dialog:\n"
        << TraceWithoutControls();
    std::size_t mark = Mark();
    ASSERT_TRUE(Opens("QFileDialog", "LoadImageButton", "TSelectDrvPictureForm")) << "no file dialog:\n"
                                                                                  << TraceWithoutControls();
    ASSERT_TRUE(Focused("QFileDialog", "fileNameEdit")) << "the file name never got the focus";
    FScreen->Type(picture.string());
    ASSERT_TRUE(KeyCloses("Return", "QFileDialog")) << "the file dialog did not close";
    // Loaded once the picture can be cleared. Until then the file dialog's pop-up may still hold
    // the pointer and take a click.
    ASSERT_TRUE(test::TracedEnabledControl(TracePath(), "TSelectDrvPictureForm", "ClearImageButton", mark))
        << "the picture was not loaded:\n"
        << TraceWithoutControls();

    // No camera here: the box says so, and the loaded picture stays.
    mark = Mark();
    ASSERT_TRUE(ClickLeftEnd("TSelectDrvPictureForm", "CaptureImageButton", 0)) << TraceWithoutControls();
    const auto box = test::TracedControlText(TracePath(), "qelm::TForm", "Label1", mark);
    ASSERT_TRUE(box) << "no box without a camera:\n" << TraceWithoutControls();
    EXPECT_EQ(*box, "<b>Cannot initialize the webcam.");
    ASSERT_TRUE(Active("qelm::TForm", mark)) << "the box never got the keys";
    ASSERT_TRUE(KeyCloses("Return", "qelm::TForm")) << "the box did not close";
    mark = Mark();
    ASSERT_TRUE(ClickLeftEnd("TSelectDrvPictureForm", "OKButton", 0)) << TraceWithoutControls();
    ASSERT_TRUE(Closed("TSelectDrvPictureForm", mark)) << "the picture dialog did not close";
    const std::size_t closing = Mark();
    ASSERT_TRUE(ClickLeftEnd("TEditDriverForm", "OKKnopf", 0)) << TraceWithoutControls();

    const auto file = PhotoFile(20);
    ASSERT_TRUE(file) << "no photo was stored";
    const std::string bytes = test::FileText(*file);
    TPhotoBitmap stored;
    ASSERT_TRUE(DecodeJpeg({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, stored));
    EXPECT_EQ(stored.Width, 300);
    EXPECT_EQ(stored.Height, 400);
    const std::size_t centre = std::size_t(200 * 300 + 150) * 3;
    ASSERT_GT(stored.Pixels.size(), centre + 2);
    EXPECT_NEAR(stored.Pixels[centre], 0, 8);
    EXPECT_NEAR(stored.Pixels[centre + 1], 255, 8);
    EXPECT_NEAR(stored.Pixels[centre + 2], 0, 8);

    // Resting on the caption bar's photo shows the enlarged one over it. The bar loses the
    // pointer to it as it appears, which must not hide it: a second later it is still shown.
    // Moved away it hides, so resting again shows it anew.
    // The driver's page shows anew with the photo once the editor closed. The window takes no
    // pointer while the page loads, so the pointer comes once the list is enabled again.
    ASSERT_TRUE(Closed("TEditDriverForm", closing)) << "the editor did not close";
    const std::string page = std::string("driver page ") + CardDriverKey;
    ASSERT_TRUE(test::TracedLine(TracePath(), page, closing)) << TraceWithoutControls();
    const std::vector<std::string> lines = Trace();
    const std::size_t shown = std::size_t(std::find(lines.begin() + long(closing), lines.end(), page) - lines.begin());
    ASSERT_TRUE(test::TracedEnabledControl(TracePath(), test::MainWindow, "FActiveDriverListView", shown))
        << "the page never ended its load:\n"
        << TraceWithoutControls();
    const auto photo = test::TracedControl(TracePath(), test::MainWindow, "FDriverCaptionBar.Photo", shown);
    ASSERT_TRUE(photo) << "no photo in the caption bar:\n" << TraceWithoutControls();
    mark = Mark();
    FScreen->MoveTo(photo->X + photo->Width / 2, photo->Y + photo->Height / 2);
    ASSERT_TRUE(EnlargedPhotoShows(mark)) << TraceWithoutControls();
    const auto panel = test::TracedControl(TracePath(), test::MainWindow, "PicturePanel", mark);
    EXPECT_EQ(panel->Width, 302);
    EXPECT_EQ(panel->Height, 402);
    EXPECT_FALSE(EnlargedPhotoHides(mark, 1)) << "the enlarged photo hid under the resting pointer";
    FScreen->MoveTo(panel->X + 150, panel->Y + 200);
    EXPECT_FALSE(EnlargedPhotoHides(mark, 1)) << "the enlarged photo hid with the pointer on it";
    FScreen->MoveTo(photo->X + photo->Width + 400, photo->Y + photo->Height + 300);
    ASSERT_TRUE(EnlargedPhotoHides(mark, 5)) << "the enlarged photo did not hide";
    mark = Mark();
    FScreen->MoveTo(photo->X + photo->Width / 2, photo->Y + photo->Height / 2);
    EXPECT_TRUE(EnlargedPhotoShows(mark)) << "resting again did not show the enlarged photo";
    StopProgram(program);
}

} // namespace
} // namespace qelm
