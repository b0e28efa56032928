#pragma once

// The camera dialog of the driver photo: the live picture of the first camera that answers, and
// one still saved as a bitmap in the private temporary folder.

#include "chrome/dialog_form.h"
#include "platform/media/video_capture.h"

#include <QTimer>
#include <string>

namespace qelm {

class TXPExActionMenu;
class TZeqBottomPanel;
class TZeqButton;
class TZeqSimpleTitlePanel;

// Shows the newest frame stretched over the panel.
class TVideoPanel : public QWidget {
public:
    using QWidget::QWidget;
    TVideoFrame Frame;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TCapturePictureForm : public TDialogForm {
public:
    static constexpr const char* ClassName = "TCapturePictureForm";
    // Opens the device at once.
    TCapturePictureForm();
    ~TCapturePictureForm() override;

    // "ERR" without showing anything when no device opened; the still's full name when one was
    // taken; empty when closed without.
    void Execute(QWidget* owner, std::string& fileName);
    void CaptureButtonClick();
    void CancelButtonClick();
    // The device's formats in a pop-up under the button; the one chosen restarts the camera.
    void SettingsButtonClick();
    // The newest frame into the panel.
    void RefreshPreview();

    bool DeviceOpen = false;
    bool Captured = false;
    std::string CaptureFile;

    TZeqSimpleTitlePanel* TitleBar;
    TVideoPanel* VideoPanel;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton *SettingsButton, *CaptureButton, *CancelButton;
    TXPExActionMenu* FormatMenu;

protected:
    bool FormShortCut(QKeyEvent* event) override;

private:
    void OpenDevice();
    void GrabPicture();
    void ApplyLanguage();

    QTimer FPreviewTimer;
};

// The driver photo dialog's camera: nothing (empty) while a camera dialog is open.
std::string ExecuteCapturePicture(QWidget* owner);

} // namespace qelm
