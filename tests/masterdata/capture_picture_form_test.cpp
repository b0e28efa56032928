/*
 * Tests the camera dialog against a scripted device backend, so no real camera is needed except to
 * decide whether the first test can run. The form connects while it is being constructed, so a
 * test sets up FCamera first and builds the form afterwards. Run then executes it and hands back
 * the file name it answered: ERR when no device opened, empty when the user left without a
 * picture, otherwise the path of the still. The backend logs connects, disconnects and format
 * changes into FLog, which is how their order is checked.
 */
#include "masterdata/capture_picture_form.h"

#include "archive/photo_codecs.h"
#include "chrome/photo_image.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/system/special_folders.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Devices that answer as told; what was asked of them goes into the shared log.
class TTestCamera : public TVideoCaptureBackend {
public:
    // The log belongs to the fixture and is held by reference, so it must outlive the camera.
    explicit TTestCamera(std::vector<std::string>& log) : FLog(log) {}
    int DeviceCount() override { return Devices; }
    bool Connect(int index) override {
        FLog.push_back("connect " + std::to_string(index));
        // Indexes past Devices are logged too and then refused. An Answering of -1 matches no
        // index, so no device opens.
        return index < Devices && index == Answering;
    }
    void Disconnect() override { FLog.push_back("disconnect"); }
    bool LatestFrame(TVideoFrame& frame) override {
        // A width of 0 stands for a camera that has not delivered yet; the caller's frame is left
        // as it was.
        if (Frame.Width == 0)
            return false;
        frame = Frame;
        return true;
    }
    std::vector<TVideoFormat> Formats() override { return Offered; }
    bool UseFormat(int index) override {
        FLog.push_back("format " + std::to_string(index));
        return true;
    }

    std::vector<TVideoFormat> Offered;
    int Devices = 4;
    int Answering = 3;
    TVideoFrame Frame;

private:
    std::vector<std::string>& FLog;
};

// Three bytes per pixel in the order r, g, b, without padding: 320 by 240 makes 230400 bytes.
TVideoFrame Uniform(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    TVideoFrame frame{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        frame.Pixels.insert(frame.Pixels.end(), {r, g, b});
    return frame;
}

class CapturePicture : public testing::Test {
protected:
    // The still goes to the user's private folder, which every process of the user shares: each
    // test process gets one of its own, so that tests running side by side see only their stills.
    static void SetUpTestSuite() {
        // Static, so the folder named by TMPDIR lives on until the process ends and not just for
        // this call.
        static const test::TTempDir temp;
        qputenv("TMPDIR", QByteArray::fromStdString(temp.Path().string()));
    }
    void SetUp() override {
        auto camera = std::make_unique<TTestCamera>(FLog);
        // Taken before the move, since the backend is owned elsewhere afterwards. The pointer
        // serves until TearDown installs another backend.
        FCamera = camera.get();
        SetVideoCaptureBackend(std::move(camera));
    }
    // Replaces the test camera while FLog still exists, as the camera refers to it.
    void TearDown() override { SetVideoCaptureBackend(MakeQtVideoCaptureBackend()); }

    // Execute with `act` once shown; cancelled unless `act` closed it.
    std::string Run(TCapturePictureForm& form, const std::function<void()>& act) {
        // If Execute returns without showing the form, this timer is still pending. It therefore
        // holds its own copy of act, and with the form as its context it is dropped when the form
        // is destroyed.
        QTimer::singleShot(0, &form, [&form, act] {
            act();
            if (form.isVisible())
                form.CancelButtonClick();
        });
        // A value the dialog does not answer with, so an empty result means that Execute really
        // wrote an empty name.
        std::string fileName = "unset";
        form.Execute(nullptr, fileName);
        return fileName;
    }

    std::vector<std::string> FLog;
    TTestCamera* FCamera = nullptr;
};

TEST(CapturePictureQt, WithoutCameraExecuteAnswersErrAndShowsNothing) {
    SetVideoCaptureBackend(MakeQtVideoCaptureBackend());
    if (MakeQtVideoCaptureBackend()->DeviceCount() > 0)
        GTEST_SKIP() << "a camera is attached; the road without one cannot be taken here";
    TCapturePictureForm form;
    bool shown = false;
    // Execute is expected to return without an event loop, which leaves this timer pending;
    // processEvents below fires it while form and shown are still alive.
    QTimer::singleShot(0, [&] { shown = form.isVisible(); });
    std::string fileName;
    form.Execute(nullptr, fileName);
    EXPECT_EQ(fileName, "ERR");
    EXPECT_FALSE(form.DeviceOpen);
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST_F(CapturePicture, DevicesAreTriedInOrderThreeTimesEach) {
    struct TCase {
        int Answering;
        bool Open;
        std::size_t Attempts;
        std::string Last;
    };
    // Devices 0 to 2 fail three times each and 3 answers at its first try, which makes 9 + 1 = 10.
    // When none answers, the indexes 0 to 9 are tried three times each, 30 in all, although the
    // camera reports only 4 devices.
    const TCase cases[] = {{3, true, 10, "connect 3"}, {-1, false, 30, "connect 9"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answering);
        FCamera->Answering = c.Answering;
        // Closed before the log is cleared, so that whatever the closing logs is not mixed with
        // the calls of the new form.
        CloseCaptureWindow();
        FLog.clear();
        TCapturePictureForm form;
        std::vector<std::string> attempts;
        for (const std::string& entry : FLog)
            if (entry.starts_with("connect"))
                attempts.push_back(entry);
        EXPECT_EQ(form.DeviceOpen, c.Open);
        ASSERT_EQ(attempts.size(), c.Attempts);
        EXPECT_EQ(attempts.back(), c.Last);
        if (c.Open)
            EXPECT_EQ(attempts, (std::vector<std::string>{"connect 0", "connect 0", "connect 0", "connect 1",
                                                          "connect 1", "connect 1", "connect 2", "connect 2",
                                                          "connect 2", "connect 3"}));
        else
            EXPECT_EQ(Run(form, [] {}), "ERR");
    }
}

TEST_F(CapturePicture, PreviewFollowsTheFramesWithin100Ms) {
    TCapturePictureForm form;
    ASSERT_TRUE(form.DeviceOpen);
    auto pixelAfterFrame = [&](const TVideoFrame& frame) {
        FCamera->Frame = frame;
        QElapsedTimer clock;
        clock.start();
        QColor seen;
        while (clock.elapsed() < 100) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            // The last pixel of a 640 by 480 area. A 320 by 240 frame drawn at its own size in the
            // top left corner would not reach it, so the frame has to be scaled up.
            seen = form.VideoPanel->grab().toImage().pixelColor(639, 479);
            if (seen == QColor(frame.Pixels[0], frame.Pixels[1], frame.Pixels[2]))
                break;
        }
        // Also returned when the time is up, so a failure shows the colour last seen.
        return seen;
    };
    EXPECT_EQ(pixelAfterFrame(Uniform(320, 240, 10, 200, 30)), QColor(10, 200, 30));
    // A second colour proves that the preview goes on following the camera and does not stop at
    // its first frame.
    EXPECT_EQ(pixelAfterFrame(Uniform(320, 240, 250, 20, 90)), QColor(250, 20, 90));
}

TEST_F(CapturePicture, EnterSavesTheFrameAsBitmapInThePrivateFolder) {
    FCamera->Frame = Uniform(320, 240, 10, 200, 30);
    FCamera->Frame.Pixels[0] = 99; // the top-left pixel tells the row order
    TCapturePictureForm form;
    const std::string fileName = Run(form, [&] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
    });
    EXPECT_EQ(fileName, PrivateTempFolder() + "ImgZeq.bmp");
    ASSERT_TRUE(fs::exists(fileName));
    // 320 * 240 * 3 = 230400 bytes of pixels and 54 bytes of headers. A row has 960 bytes, already
    // a multiple of 4, so no padding is added.
    EXPECT_EQ(fs::file_size(fileName), 230454u);
    std::ifstream in(fileName, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    TPhotoBitmap decoded;
    ASSERT_TRUE(DecodeBmp(bytes, decoded));
    EXPECT_EQ(decoded.Width, 320);
    EXPECT_EQ(decoded.Height, 240);
    // Compares the whole frame, including the odd first byte: rows written upside down would move
    // it to the last row and fail here.
    EXPECT_EQ(decoded.Pixels, FCamera->Frame.Pixels);
    fs::remove(fileName);
}

TEST_F(CapturePicture, OtherWaysOutAnswerEmptyAndLeaveNoStill) {
    const std::string still = PrivateTempFolder() + "ImgZeq.bmp";
    struct TCase {
        const char* Name;
        std::function<void(TCapturePictureForm&)> Close;
        bool Captured;
    };
    const TCase cases[] = {
        {"cancel", [](TCapturePictureForm& f) { f.CancelButtonClick(); }, false},
        {"escape",
         [](TCapturePictureForm& f) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&f, &escape);
         },
         false},
        {"title close", [](TCapturePictureForm& f) { f.TitleBar->OnCloseClicked(); }, false},
        {"capture before any frame", [](TCapturePictureForm& f) { f.CaptureButtonClick(); }, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Plants an old still under the same name; the temporary stream closes at the end of the
        // statement, so the file is complete before the form is built.
        std::ofstream(still) << "stale";
        TCapturePictureForm form;
        const std::string fileName = Run(form, [&] { c.Close(form); });
        // Capturing before any frame answers the path although no file exists, and the old still
        // is gone as well. A returned path alone therefore does not prove that there is a picture.
        EXPECT_EQ(fileName, c.Captured ? still : std::string());
        EXPECT_FALSE(fs::exists(still));
    }
}

TEST_F(CapturePicture, ASecondDialogClosesTheFirstSessionBeforeConnecting) {
    auto first = std::make_unique<TCapturePictureForm>();
    ASSERT_TRUE(first->DeviceOpen);
    FLog.clear();
    // Built while the first form is still alive with its device open, so the log must begin with
    // the disconnect and only then show a connect.
    TCapturePictureForm second;
    ASSERT_GE(FLog.size(), 2u);
    EXPECT_EQ(FLog.front(), "disconnect");
    EXPECT_EQ(FLog[1], "connect 0");
}

TEST_F(CapturePicture, SettingsOffersTheDevicesFormatsAndRestartsWithTheChoice) {
    // The rate is rounded to whole frames: 29.97 becomes 30.
    EXPECT_EQ(VideoFormatText({640, 480, 29.97}), "640 \u00D7 480 (30 fps)");
    TCapturePictureForm form;
    ASSERT_TRUE(form.DeviceOpen);
    form.SettingsButtonClick();
    EXPECT_FALSE(form.FormatMenu->isVisible()) << "nothing to offer without formats";

    FCamera->Offered = {{640, 480, 30}, {1280, 720, 15}};
    FLog.clear();
    // Shown without Execute, so the test keeps control and can look at the open menu.
    form.show();
    form.SettingsButtonClick();
    QApplication::processEvents();
    ASSERT_TRUE(form.FormatMenu->isVisible());
    const QList<QAction*> items = form.FormatMenu->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text().toStdString(), "640 \u00D7 480 (30 fps)");
    EXPECT_EQ(items[1]->text().toStdString(), "1280 \u00D7 720 (15 fps)");
    items[1]->trigger();
    form.FormatMenu->close();
    // The place in the menu is the index given to the backend: the second entry asks for format 1.
    // Nothing else is logged, so the change goes without a disconnect or a new connect.
    EXPECT_EQ(FLog, std::vector<std::string>{"format 1"});

    // A second click offers the formats once again, not twice.
    form.SettingsButtonClick();
    EXPECT_EQ(form.FormatMenu->actions().size(), 2);
    form.FormatMenu->close();
}

} // namespace
} // namespace qelm
