/*
 * Runs a modal camera dialog whose constructor already opens the device and starts the timer that
 * pulls frames into the preview panel. Execute shows the window and reports the outcome through a
 * file name. The capture button grabs a frame of its own instead of taking the previewed one,
 * writes it as a bitmap to CaptureFile and ends the modal loop. Captured, reset before the dialog
 * shows and read after it, decides whether that name is handed back. The capture window is closed
 * in the destructor, not when the dialog is left.
 */
#include "masterdata/capture_picture_form.h"

#include "archive/photo_bitmap.h"
#include "archive/photo_codecs.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/open_dialogs.h"
#include "startup/file_tools.h"
#include "startup/languages.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <memory>

namespace qelm {

namespace {

constexpr int ClientWidth = 672;
constexpr int ClientHeight = 584;
// At 40 ms the preview is refreshed at most 25 times a second.
constexpr int PreviewIntervalMs = 40;

} // namespace

void TVideoPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (Frame.Width <= 0 || Frame.Height <= 0)
        return;
    // QImage refers to the pixel buffer without copying it, so Frame must not change before the
    // drawing is done. The stride is given because the rows are packed: 641 pixels take 1923
    // bytes, where QImage would otherwise expect rows padded to 1924.
    const QImage image(Frame.Pixels.data(), Frame.Width, Frame.Height, Frame.Width * 3,
                       QImage::Format_RGB888);
    painter.drawImage(rect(), image);
}

TCapturePictureForm::TCapturePictureForm() {
    SetKeyPreview(true);
    SetClientSize(ClientWidth, ClientHeight);
    TitleBar = new TZeqSimpleTitlePanel(this);
    TitleBar->setGeometry(0, 0, ClientWidth, 25);
    TitleBar->OnCloseClicked = [this] { CancelButtonClick(); };
    auto* border = new QWidget(this);
    // One pixel larger on each side than the 640 x 480 panel inside, which leaves a thin grey rim.
    border->setGeometry(16, 41, 642, 482);
    border->setStyleSheet("background: #808080");
    VideoPanel = new TVideoPanel(border);
    VideoPanel->setGeometry(1, 1, 640, 480);
    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, ClientHeight - 45, ClientWidth, 45);
    SettingsButton = new TZeqButton(ButtonPanel);
    SettingsButton->move(16, 11);
    SettingsButton->OnClick = [this] { SettingsButtonClick(); };
    CancelButton = new TZeqButton(ButtonPanel);
    CancelButton->move(ClientWidth - 16 - CancelButton->width(), 11);
    CancelButton->OnClick = [this] { CancelButtonClick(); };
    CaptureButton = new TZeqButton(ButtonPanel);
    // The buttons are laid out from the right edge inwards, so the cancel button needs its place
    // before this one can be set 8 pixels to its left.
    CaptureButton->move(CancelButton->x() - 8 - CaptureButton->width(), 11);
    CaptureButton->OnClick = [this] { CaptureButtonClick(); };
    FormatMenu = new TXPExActionMenu(this);
    FPreviewTimer.setInterval(PreviewIntervalMs);
    QObject::connect(&FPreviewTimer, &QTimer::timeout, this, [this] { RefreshPreview(); });
    OpenDevice();
}

TCapturePictureForm::~TCapturePictureForm() {
    CloseCaptureWindow();
}

void TCapturePictureForm::OpenDevice() {
    DeviceOpen = OpenCaptureWindow();
    if (DeviceOpen)
        FPreviewTimer.start();
}

void TCapturePictureForm::RefreshPreview() {
    if (GrabFrame(VideoPanel->Frame))
        VideoPanel->update();
}

void TCapturePictureForm::Execute(QWidget* owner, std::string& fileName) {
    Captured = false;
    if (!DeviceOpen) {
        fileName = "ERR";
        return;
    }
    fileName.clear();
    CaptureFile = TempBitmapFileName();
    std::error_code error;
    // A still left from an earlier run is removed so that it cannot pass for a new one. The
    // overload with an error code keeps a failed removal from throwing.
    std::filesystem::remove(CaptureFile, error);
    PlaceOver(owner);
    ApplyLanguage();
    ShowModal();
    if (Captured)
        fileName = CaptureFile;
}

void TCapturePictureForm::ApplyLanguage() {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitleBar->SetCaption("Qelm 3");
    CaptureButton->SetCaption(LangText(3296));
    SettingsButton->SetCaption(LangText(1011));
    CancelButton->SetCaption(LangText(1003));
}

void TCapturePictureForm::GrabPicture() {
    TVideoFrame frame;
    if (!GrabFrame(frame))
        return;
    TPhotoBitmap still;
    still.Width = frame.Width;
    still.Height = frame.Height;
    still.Pixels = std::move(frame.Pixels);
    // Written under a working name first, so no half file carries the still's name.
    const std::string working = CaptureFile + ".part";
    {
        // The inner block ends the stream's life, so the file is closed before the rename gives it
        // its final name.
        std::ofstream out(working, std::ios::binary | std::ios::trunc);
        out << EncodeBmp(still);
        if (!out)
            return;
    }
    std::error_code error;
    std::filesystem::rename(working, CaptureFile, error);
}

void TCapturePictureForm::CaptureButtonClick() {
    GrabPicture();
    Captured = true;
    SetModalResult(mrOk);
}

void TCapturePictureForm::CancelButtonClick() {
    SetModalResult(mrCancel);
}

void TCapturePictureForm::SettingsButtonClick() {
    const std::vector<TVideoFormat> formats = CaptureFormats();
    if (formats.empty())
        return;
    FormatMenu->clear();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        QAction* item = FormatMenu->addAction(QString::fromStdString(VideoFormatText(formats[i])));
        // The action fires after the loop has moved on, so it keeps its own copy of the position
        // in the format list.
        QObject::connect(item, &QAction::triggered, this, [index = int(i)] { SetCaptureFormat(index); });
    }
    FormatMenu->popup(SettingsButton->mapToGlobal(QPoint(0, SettingsButton->height())));
}

bool TCapturePictureForm::FormShortCut(QKeyEvent* event) {
    // Both keys count as handled even while their button is disabled.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (CaptureButton->isEnabled())
            CaptureButtonClick();
        return true;
    case Qt::Key_Escape:
        if (CancelButton->isEnabled())
            CancelButtonClick();
        return true;
    default:
        return false;
    }
}

std::string ExecuteCapturePicture(QWidget* owner) {
    // Stays empty unless Execute runs and writes to it.
    std::string fileName;
    RunDialogOnce<TCapturePictureForm>(
        TCapturePictureForm::ClassName, owner, [] { return std::make_unique<TCapturePictureForm>(); },
        [](TCapturePictureForm& form) { form.CancelButtonClick(); },
        [&](TCapturePictureForm& form) { form.Execute(owner, fileName); });
    return fileName;
}

} // namespace qelm
