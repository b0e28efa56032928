/*
 * Drives the driver and vehicle picture dialogs as a user would, from loading a file or camera
 * still to the bitmap handed back. Execute blocks until the dialog closes, so the fixture queues
 * the test's actions on a timer that fires inside the dialog's event loop; error boxes are read
 * and closed the same way. Test pictures are written to a temporary folder that belongs to the
 * fixture. The results are then read from the form's crop and view or from the caller's bitmap,
 * which must change only when OK accepts a change.
 */
#include "masterdata/select_picture_form.h"

#include "archive/photo_codecs.h"
#include "chrome/photo_image.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/media/video_capture.h"
#include "platform/shell/open_file_dialog.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Fills three bytes per pixel, red first. The colour is uniform, so a test can sample one point
// wherever the picture was scaled or cut.
TPhotoBitmap Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    TPhotoBitmap bitmap;
    bitmap.SetSize(width, height);
    for (std::size_t i = 0; i < bitmap.Pixels.size(); i += 3) {
        bitmap.Pixels[i] = r;
        bitmap.Pixels[i + 1] = g;
        bitmap.Pixels[i + 2] = b;
    }
    return bitmap;
}

std::array<int, 3> At(const TPhotoBitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.Row(y) + x * 3;
    return {p[0], p[1], p[2]};
}

class SelectPicture : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run side by side out of each other's folder.
        FFolder = fs::temp_directory_path() / ("qelm_select_picture_" + std::to_string(::getpid()));
        fs::create_directories(FFolder);
    }
    void TearDown() override {
        // The hook outlives the test, while the function put into it may refer to the test's local
        // variables, so it has to go before the next test.
        OpenFileDialogHook = nullptr;
        fs::remove_all(FFolder);
    }

    // JPEG is lossy, so colours read back from such a file need a tolerance.
    std::string WriteJpeg(const std::string& name, const TPhotoBitmap& bitmap) {
        std::string bytes;
        EXPECT_TRUE(EncodeJpeg(bitmap, bytes));
        return WriteFile(name, bytes);
    }
    std::string WriteFile(const std::string& name, const std::string& bytes) {
        const fs::path path = FFolder / name;
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // The format argument decides the content, not the name, which lets a test store a bitmap as
    // "true colour.jpg".
    std::string WriteQtImage(const std::string& name, const QImage& image, const char* format = "BMP") {
        const fs::path path = FFolder / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), format));
        return path.string();
    }

    // Runs Execute with `act` once shown; the dialog is cancelled unless `act` closed it.
    template <class TDialog>
    bool Run(TDialog& form, TPhotoBitmap& picture, const std::function<void()>& act) {
        // Queued before Execute because Execute does not return while the dialog is open; the
        // timer fires once its event loop runs. With the form as context, the call is dropped if
        // the form is destroyed first.
        QTimer::singleShot(0, &form, [&form, act] {
            act();
            if (form.isVisible())
                form.CancelButtonClick();
        });
        return form.Execute(nullptr, picture);
    }

    // The error box's lines that `act` raised, the box closed.
    static std::vector<std::string> ErrorLines(const std::function<void()>& act) {
        std::vector<std::string> lines;
        // The box blocks `act` until it is closed, so its text has to be collected from a timer
        // running inside the box's own loop.
        QTimer::singleShot(0, [&lines] {
            // Without an open box the result stays empty, which the callers test for.
            if (!MsgBox.Form)
                return;
            for (TZeqLabel* label : MsgBox.Form->Labels)
                if (label && !label->Caption().empty())
                    lines.push_back(label->Caption());
            // Lets `act` return; otherwise the test would hang on the open box.
            MsgBox.CloseCurrent();
        });
        act();
        return lines;
    }

    fs::path FFolder;
};

TEST_F(SelectPicture, LayoutOfBothDialogs) {
    TSelectDrvPictureForm driver;
    TSelectVehPictureForm vehicle;
    struct TCase {
        TSelectPictureForm* Form;
        QSize Client;
        int LoadTop, NewTop, NewWidth, NewLabelTop, ViewLeft;
        bool Camera;
    };
    // The driver dialog has a third button for the camera. It takes the place at 397 where the
    // vehicle dialog has its load button, and pushes loading, the new image and its label up by 31
    // pixels.
    const TCase cases[] = {{&driver, {672, 516}, 366, 237, 85, 221, 121, true},
                           {&vehicle, {719, 516}, 397, 268, 150, 252, 188, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Camera ? "driver" : "vehicle");
        EXPECT_EQ(c.Form->size(), c.Client);
        EXPECT_EQ(c.Form->LoadImageButton->y(), c.LoadTop);
        EXPECT_EQ(c.Form->ClearImageButton->y(), 428);
        EXPECT_EQ(c.Form->NewImage->geometry(), QRect(16, c.NewTop, c.NewWidth, 114));
        EXPECT_EQ(c.Form->NewImageLabel->y(), c.NewLabelTop);
        // Mapped to the form, because the paint box's own position counts from its parent widget.
        EXPECT_EQ(c.Form->PaintBox1->mapTo(c.Form, QPoint(0, 0)), QPoint(c.ViewLeft, 53));
        EXPECT_EQ(c.Form->CaptureImageButton != nullptr, c.Camera);
        TPhotoBitmap picture;
        // Title and captions are compared while the dialog is shown, inside Execute.
        Run(*c.Form, picture, [&] {
            EXPECT_EQ(c.Form->windowTitle(), "Qelm 3");
            EXPECT_EQ(c.Form->LoadImageButton->Caption(), LangText(2492));
        });
    }
    EXPECT_EQ(driver.CaptureImageButton->y(), 397);
}

TEST_F(SelectPicture, ResultsOfEachWayOut) {
    const TPhotoBitmap current = Filled(300, 400, 9, 9, 9);
    const std::string file = WriteJpeg("quadrant.jpg", Filled(640, 480, 0, 255, 0));
    enum TOut { Ok, Cancel, TitleClose, CloseAll };
    struct TCase {
        const char* Name;
        bool Delete;
        bool Load;
        TOut Out;
        bool Result;
        // 0 stands for a deleted photo and 300 for a new cut in the driver's output width.
        int ResultWidth; // -1: untouched
    };
    // Loading after a deletion replaces it, so OK then returns the new picture. OK without a
    // change reports false like the cancelling ways out.
    const TCase cases[] = {
        {"ok without change", false, false, Ok, false, -1},
        {"delete, ok", true, false, Ok, true, 0},
        {"delete, load, ok", true, true, Ok, true, 300},
        {"load, ok", false, true, Ok, true, 300},
        {"load, cancel", false, true, Cancel, false, -1},
        {"load, title close", false, true, TitleClose, false, -1},
        {"load, close all", false, true, CloseAll, false, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPhotoBitmap picture = current;
        bool result = false;
        // ExecuteSelectDrvPicture makes its form itself, so the actions have to find it as the
        // active modal widget.
        QTimer::singleShot(0, [&] {
            auto* form = dynamic_cast<TSelectPictureForm*>(QApplication::activeModalWidget());
            // A failed assertion returns from the lambda alone; the dialog would then stay open.
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->ClearImageButton->isEnabled());
            if (c.Delete) {
                form->ClearImageButtonClick();
                // After the deletion there is nothing left to delete, so the button goes off until
                // a picture is loaded.
                EXPECT_FALSE(form->ClearImageButton->isEnabled());
            }
            if (c.Load) {
                EXPECT_TRUE(form->LoadPicture(file));
            }
            // Four ways to close: the two buttons, the cross in the title bar, and closing from
            // outside through the list of open dialogs.
            if (c.Out == Ok)
                form->OKButtonClick();
            else if (c.Out == Cancel)
                form->CancelButtonClick();
            else if (c.Out == TitleClose)
                form->TitleBar->OnCloseClicked();
            else
                TOpenDialogs::Instance().CloseListed();
        });
        result = ExecuteSelectDrvPicture(nullptr, picture);
        EXPECT_EQ(result, c.Result);
        if (c.ResultWidth < 0) {
            // The pixels are compared as a whole, so an output cleared or rewritten on a cancelled
            // way out would show.
            EXPECT_EQ(picture.Pixels, current.Pixels);
        } else {
            EXPECT_EQ(picture.Width, c.ResultWidth);
            if (c.ResultWidth > 0) {
                EXPECT_EQ(picture.Height, 400);
                // The source is plain green; 4 steps are allowed for the JPEG coding.
                EXPECT_NEAR(At(picture, 150, 200)[1], 255, 4);
            }
        }
        // A dialog left in the list after closing would still count as open.
        EXPECT_FALSE(TOpenDialogs::Instance().IsOpen(TSelectDrvPictureForm::ClassName));
    }
}

TEST_F(SelectPicture, DeleteStartsDisabledWithoutPhotoAndLoadingEnablesIt) {
    TSelectVehPictureForm form;
    TPhotoBitmap picture;
    const std::string file = WriteJpeg("car.jpg", Filled(800, 600, 200, 10, 10));
    EXPECT_TRUE(Run(form, picture, [&] {
        // The caller's picture is empty, so there is nothing to delete at the start.
        EXPECT_FALSE(form.ClearImageButton->isEnabled());
        form.LoadPicture(file);
        EXPECT_TRUE(form.ClearImageButton->isEnabled());
        form.OKButtonClick();
    }));
    // The vehicle output is 400 x 300, whatever the size of the loaded file.
    EXPECT_EQ(picture.Width, 400);
    EXPECT_EQ(picture.Height, 300);
}

TEST_F(SelectPicture, PicturesLoadByTheirContent) {
    QImage palette(30, 20, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
    // Fills with colour index 1, which the table maps to 200, 100, 50, the same colour as in the
    // other files.
    palette.fill(1);
    QImage rgb(30, 20, QImage::Format_RGB888);
    rgb.fill(QColor(200, 100, 50));
    // A PNG typed into the dialog loads too, also under a name that says otherwise.
    std::vector<std::string> files{WriteQtImage("palette.bmp", palette), WriteQtImage("true colour.jpg", rgb),
                                   WriteQtImage("typed.png", rgb, "PNG")};
    const std::string gif = (FFolder / "made.gif").string();
    // The GIF comes from an outside program, as Qt has no writer for that format. If it cannot
    // run, the test is marked as failed but the other formats are still checked.
    if (std::system(("convert -size 30x20 xc:'rgb(200,100,50)' '" + gif + "' 2>/dev/null").c_str()) == 0)
        files.push_back(gif);
    else
        ADD_FAILURE() << "ImageMagick's convert made no GIF";
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        TSelectDrvPictureForm form;
        ASSERT_TRUE(form.LoadPicture(file));
        EXPECT_TRUE(form.Crop().PictureLoaded());
        // A picture smaller than the view is enlarged: 30 x 20 stretched to 532 columns gives
        // 354.67 rows.
        EXPECT_EQ(form.Crop().PictureBounds().Height(), 355); // 532 / 1.5
        // The point lies inside the enlarged picture and clear of the starting frame at the top
        // left, whose red outline would spoil the colour.
        const std::array<int, 3> colour = At(form.View().View, 200, 200);
        EXPECT_NEAR(colour[0], 200, 3);
        EXPECT_NEAR(colour[1], 100, 3);
        EXPECT_NEAR(colour[2], 50, 3);
    }
}

std::string PngBytes() {
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(QColor(1, 2, 3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage writes through the device, so the buffer must be open before saving.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST_F(SelectPicture, UndecodableFilesAreReportedAndChangeNothing) {
    std::string jpeg;
    ASSERT_TRUE(EncodeJpeg(Filled(64, 64, 1, 2, 3), jpeg));
    // A bitmap header that claims 0 x 0 pixels.
    std::string emptyBitmap("BM", 2);
    // 54 bytes are the file header of 14 and the info header of 40. The bytes set below give the
    // data offset, header size, planes and bit depth; width and height stay zero.
    emptyBitmap.resize(54, '\0');
    emptyBitmap[10] = 54;
    emptyBitmap[14] = 40;
    emptyBitmap[26] = 1;
    emptyBitmap[28] = 24;
    // Covers text under a picture's name, pictures cut short, a header without pixels, a file that
    // does not exist and a folder in place of a file.
    const std::string files[] = {
        WriteFile("words.jpg", "not a picture at all"),
        WriteFile("cut.jpg", jpeg.substr(0, jpeg.size() / 3)),
        WriteFile("cut.png", PngBytes().substr(0, PngBytes().size() / 2)),
        WriteFile("empty.bmp", emptyBitmap),
        (FFolder / "missing.gif").string(),
        FFolder.string(),
    };
    TSelectDrvPictureForm form;
    ASSERT_TRUE(form.LoadPicture(WriteJpeg("good.jpg", Filled(4000, 3000, 5, 5, 5))));
    // Moves the frame away from its starting place, so that a failed load which reset it would be
    // noticed.
    form.PaintBox1MouseDown(true, {40, 50});
    form.PaintBox1MouseMove({340, 246});
    form.PaintBox1MouseUp();
    const TCropRect frame = form.Crop().FrameRect();
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // Starts as true, so the check below passes only if LoadPicture really returned false.
        bool loaded = true;
        const std::vector<std::string> lines = ErrorLines([&] { loaded = form.LoadPicture(file); });
        EXPECT_FALSE(loaded);
        // Stops here on a wrong count, because the next lines index into the vector.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], LangText(3138));
        EXPECT_EQ(lines[1], file);
        EXPECT_EQ(form.Crop().FrameRect(), frame);
        // The good picture fills the 532 columns; a 64 x 64 one loaded in its place would be 400
        // wide.
        EXPECT_EQ(form.Crop().PictureBounds().Width(), 532);
    }
}

TEST_F(SelectPicture, FileDialogGetsTheFilterAndItsChoiceIsLoaded) {
    const std::string file = WriteJpeg("chosen.jpg", Filled(3000, 4000, 50, 60, 70));
    TOpenFileRequest asked;
    // Takes the place of the system's file dialog: it keeps the request for the checks below and
    // answers as if the user had chosen the file.
    OpenFileDialogHook = [&](const TOpenFileRequest& request, std::string& chosen) {
        asked = request;
        chosen = file;
        return true;
    };
    TSelectDrvPictureForm form;
    form.LoadImageButtonClick();
    // Descriptions and patterns alternate, separated by bars, and the first pair joins the four
    // patterns.
    EXPECT_EQ(asked.Filter,
              "Alle (*.gif;*.jpg;*.jpeg;*.bmp)|*.gif;*.jpg;*.jpeg;*.bmp|GIF-Bild (*.gif)|*.gif|"
              "JPEG-Grafikdatei (*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(asked.FilterIndex, 1);
    // A 3000 x 4000 picture fits as 300 x 400 in the middle of the view, which shows that the
    // chosen file was loaded.
    EXPECT_EQ(form.Crop().PictureBounds(), (TCropRect{116, 0, 416, 400}));
}

TEST_F(SelectPicture, EnterAndEscapeActOnlyWhileTheirButtonIsEnabled) {
    struct TCase {
        int Key;
        bool Enabled;
        bool Closes;
    };
    const TCase cases[] = {{Qt::Key_Return, true, true},
                           {Qt::Key_Return, false, false},
                           {Qt::Key_Escape, true, true},
                           {Qt::Key_Escape, false, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Key << (c.Enabled ? " enabled" : " disabled"));
        TSelectDrvPictureForm form;
        TPhotoBitmap picture = Filled(10, 10, 1, 1, 1);
        bool closedByKey = false;
        Run(form, picture, [&] {
            TZeqButton* button = c.Key == Qt::Key_Return ? form.OKButton : form.CancelButton;
            button->setEnabled(c.Enabled);
            // The deletion is a pending change: accepting empties the caller's picture and
            // cancelling keeps it, so the two ways of closing can be told apart afterwards.
            form.ClearImageButtonClick();
            QKeyEvent press(QEvent::KeyPress, c.Key, Qt::NoModifier);
            // sendEvent delivers at once, so the form's visibility already shows the outcome on
            // the next line.
            QApplication::sendEvent(&form, &press);
            closedByKey = !form.isVisible();
            // Restored before Run cancels a dialog that is still open.
            button->setEnabled(true);
        });
        EXPECT_EQ(closedByKey, c.Closes);
        // Only Enter accepts the deletion.
        EXPECT_EQ(picture.IsEmpty(), c.Key == Qt::Key_Return && c.Enabled);
    }
}

TEST_F(SelectPicture, CameraWithoutDeviceShowsTheBoxAndKeepsThePicture) {
    TSelectDrvPictureForm form;
    ASSERT_TRUE(form.LoadPicture(WriteJpeg("kept.jpg", Filled(4000, 3000, 5, 5, 5))));
    // Asks the real capture backend, since the outcome depends on the machine running the test.
    if (MakeQtVideoCaptureBackend()->DeviceCount() > 0)
        GTEST_SKIP() << "a camera is attached; the road without one cannot be taken here";
    const std::vector<std::string> lines = ErrorLines([&] { form.CaptureImageButtonClick(); });
    ASSERT_FALSE(lines.empty());
    // Searched for as a part, as the line may hold more than this text.
    EXPECT_NE(lines[0].find(LangText(3294)), std::string::npos);
    EXPECT_TRUE(form.Crop().PictureLoaded());
}

TEST_F(SelectPicture, CameraStillIsLoadedAndDeleted) {
    TSelectDrvPictureForm form;
    const std::string still = WriteQtImage("ImgZeq.bmp", QImage(320, 240, QImage::Format_RGB888));
    // Replaces the capture window: the returned path names the still to load, and an empty one
    // means the user cancelled.
    form.OnCapture = [&](QWidget*) { return still; };
    form.CaptureImageButtonClick();
    EXPECT_TRUE(form.Crop().PictureLoaded());
    // The still is a passing file, and the form removes it once the picture is loaded.
    EXPECT_FALSE(fs::exists(still));
    // A cancelled capture and one naming no file change nothing.
    for (const std::string& answer : {std::string(), (FFolder / "gone.bmp").string()}) {
        // A fresh form for each answer, so that no picture loaded earlier can hide a wrong load.
        TSelectDrvPictureForm other;
        other.OnCapture = [&](QWidget*) { return answer; };
        other.CaptureImageButtonClick();
        EXPECT_FALSE(other.Crop().PictureLoaded());
    }
}

} // namespace
} // namespace qelm
