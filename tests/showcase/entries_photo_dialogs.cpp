// The photo dialogs of the driver and the vehicle editor, each with a picture loaded and cropped,
// and the camera dialog with a live picture.
#include "archive/photo_codecs.h"
#include "controls/xp_ex_action_menu.h"
#include "masterdata/capture_picture_form.h"
#include "masterdata/select_picture_form.h"
#include "platform/media/video_capture.h"
#include "tests/showcase/showcase.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace qelm::showcase {
namespace {

// A landscape of sky, hills and a sun, so the crop and the preview show where they cut.
TPhotoBitmap Landscape(int width, int height) {
    TPhotoBitmap bitmap;
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = bitmap.Row(y) + x * 3;
            const double dx = x - width * 0.7, dy = y - height * 0.3;
            const bool sun = dx * dx + dy * dy < height * height / 64.0;
            const bool hill = y > height * (0.6 + 0.1 * std::sin(x * 6.0 / width));
            p[0] = sun ? 250 : hill ? 40 + y * 60 / height : 90 + y * 80 / height;
            p[1] = sun ? 210 : hill ? 120 + x * 60 / width : 150 + y * 60 / height;
            p[2] = sun ? 60 : hill ? 40 : 230;
        }
    return bitmap;
}

std::string LandscapeFile(const char* name) {
    std::string bytes;
    EncodeJpeg(Landscape(1200, 900), bytes);
    // One file per process: the showcase runs in several processes at once, each removing its own.
    const std::string path =
        (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

template <class TDialog> QImage RenderPhotoDialog(const char* fileName, std::vector<TCropPoint> drags) {
    const std::string file = LandscapeFile(fileName);
    TDialog form;
    TPhotoBitmap current = Landscape(300, 400);
    QTimer::singleShot(0, &form, [&] {
        form.LoadPicture(file);
        for (std::size_t i = 0; i + 1 < drags.size(); i += 2) {
            form.PaintBox1MouseDown(true, drags[i]);
            form.PaintBox1MouseMove(drags[i + 1]);
            form.PaintBox1MouseUp();
        }
    });
    QImage picture = GrabModal([&] { form.Execute(nullptr, current); });
    std::filesystem::remove(file);
    return picture;
}

QImage RenderDriverPhotoDialog() {
    // Moved onto the sun, then enlarged by the bottom-right handle.
    return RenderPhotoDialog<TSelectDrvPictureForm>("qelm_showcase_driver.jpg",
                                                    {{40, 50}, {300, 60}, {345, 124}, {400, 200}});
}

QImage RenderVehiclePhotoDialog() {
    return RenderPhotoDialog<TSelectVehPictureForm>("qelm_showcase_vehicle.jpg",
                                                    {{149, 120}, {300, 240}, {80, 100}, {150, 160}});
}

// A camera that shows the landscape as its live picture.
class TShowcaseCamera : public TVideoCaptureBackend {
public:
    int DeviceCount() override { return 1; }
    bool Connect(int index) override { return index == 0; }
    void Disconnect() override {}
    bool LatestFrame(TVideoFrame& frame) override {
        const TPhotoBitmap picture = Landscape(640, 480);
        frame = {picture.Width, picture.Height, picture.Pixels};
        return true;
    }
    std::vector<TVideoFormat> Formats() override { return {{640, 480, 30}, {1280, 720, 15}}; }
};

QImage RenderCaptureDialog() {
    SetVideoCaptureBackend(std::make_unique<TShowcaseCamera>());
    QImage picture;
    {
        TCapturePictureForm form;
        std::string fileName;
        picture = GrabModal([&] { form.Execute(nullptr, fileName); });
    }
    SetVideoCaptureBackend(MakeQtVideoCaptureBackend());
    return picture;
}

// The camera dialog with its Settings pop-up of the camera's formats open under the button, on a
// ground tall enough for the pop-up.
QImage RenderCaptureFormats() {
    SetVideoCaptureBackend(std::make_unique<TShowcaseCamera>());
    QImage picture;
    {
        TCapturePictureForm form;
        QTimer::singleShot(300, &form, [&] {
            form.SettingsButtonClick();
            QApplication::processEvents();
            const QImage dialog = GrabShown(form);
            const QImage menu = GrabShown(*form.FormatMenu);
            const QPoint menuAt = form.mapFromGlobal(form.FormatMenu->pos());
            picture = QImage(dialog.width(), std::max(dialog.height(), menuAt.y() + menu.height()),
                             QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.drawImage(0, 0, dialog);
            painter.drawImage(menuAt, menu);
            form.FormatMenu->close();
            form.CancelButtonClick();
        });
        std::string fileName;
        form.Execute(nullptr, fileName);
    }
    SetVideoCaptureBackend(MakeQtVideoCaptureBackend());
    return picture;
}

QELM_SHOWCASE_ENTRY("photo-dialog-driver", RenderDriverPhotoDialog);
QELM_SHOWCASE_ENTRY("photo-dialog-vehicle", RenderVehiclePhotoDialog);
QELM_SHOWCASE_ENTRY("capture-dialog", RenderCaptureDialog);
QELM_SHOWCASE_ENTRY("capture-dialog-formats", RenderCaptureFormats);

} // namespace
} // namespace qelm::showcase
