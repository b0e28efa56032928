/*
 * Runs a modal dialog in which a picture is loaded or captured, cropped with the mouse and handed
 * back. The shared form holds the full-size source, the crop state and the composed view. Loading
 * sets all three; a mouse move changes the crop, and RenderView then composes the view again and
 * copies its preview into the box for the new picture. The caller's picture stays as it is until
 * the modal loop has ended, when Execute cuts the output from the source or empties the picture.
 * The driver and vehicle forms supply their constants, and the driver form also sets the capture
 * callback.
 */
#include "masterdata/select_picture_form.h"

#include "chrome/photo_image.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "masterdata/capture_picture_form.h"
#include "masterdata/picture_file.h"
#include "platform/shell/open_file_dialog.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "ui/xelt_message.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <filesystem>

namespace qelm {

const char* const PictureFileFilter =
    "Alle (*.gif;*.jpg;*.jpeg;*.bmp)|*.gif;*.jpg;*.jpeg;*.bmp|GIF-Bild (*.gif)|*.gif|JPEG-Grafikdatei "
    "(*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp";

namespace {

constexpr int ClientHeight = 516;
constexpr int ViewTop = 52;
constexpr int ImageHeight = 114;
constexpr int ColumnLeft = 16;
constexpr int ButtonHeight = 25;

// The numbers follow the member order: client width, width of the current picture, width of the
// new picture, left edge of the view.
const TSelectPictureConstants DriverConstants{
    TSelectDrvPictureForm::ClassName, &DriverCropLayout, 672, 85, 85, 120, true};
const TSelectPictureConstants VehicleConstants{
    TSelectVehPictureForm::ClassName, &VehicleCropLayout, 719, 152, 150, 187, false};

TCropPoint PointOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

Qt::CursorShape CursorShape(TCropCursor cursor) {
    switch (cursor) {
    case TCropCursor::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case TCropCursor::SizeNESW:
        return Qt::SizeBDiagCursor;
    case TCropCursor::Move:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// `changed` starts as false and is set only by the last callback, so when that does not run
// because such a dialog is already open, the caller is told that nothing changed.
template <class TDialog> bool RunSelectPicture(QWidget* owner, TPhotoBitmap& picture) {
    bool changed = false;
    RunDialogOnce<TDialog>(
        TDialog::ClassName, owner, [] { return std::make_unique<TDialog>(); },
        [](TDialog& form) { form.CancelButtonClick(); },
        [&](TDialog& form) { changed = form.Execute(owner, picture); });
    return changed;
}

} // namespace

TPictureBox::TPictureBox(QWidget* parent, bool stretch) : QWidget(parent), FStretch(stretch) {}

void TPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // White goes down first because an empty picture draws nothing, and an unstretched one may
    // leave part of the box uncovered.
    painter.fillRect(rect(), Qt::white);
    const QImage image = PhotoImage(Picture);
    if (image.isNull())
        return;
    if (FStretch)
        painter.drawImage(rect(), image);
    else
        painter.drawImage(0, 0, image);
}

TCropPaintBox::TCropPaintBox(TSelectPictureForm* form, QWidget* parent) : QWidget(parent), FForm(form) {
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // follow the frame's edges on a plain hover.
    setMouseTracking(true);
}

void TCropPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage image = PhotoImage(FForm->View().View);
    // Source and target rectangle are the same, so the view is drawn unscaled and only the part
    // that needs repainting is copied.
    painter.drawImage(event->rect(), image, event->rect());
}

void TCropPaintBox::mousePressEvent(QMouseEvent* event) {
    FForm->PaintBox1MouseDown(event->button() == Qt::LeftButton, PointOf(event));
}

void TCropPaintBox::mouseMoveEvent(QMouseEvent* event) {
    FForm->PaintBox1MouseMove(PointOf(event));
    // Asked after the move has been handled, so the shape fits the frame where the drag has just
    // put it.
    setCursor(CursorShape(FForm->Crop().CursorAt(PointOf(event))));
}

void TCropPaintBox::mouseReleaseEvent(QMouseEvent*) {
    FForm->PaintBox1MouseUp();
}

TSelectPictureForm::TSelectPictureForm(const TSelectPictureConstants& constants)
    : FConstants(constants), FCrop(*constants.Layout), FView(*constants.Layout) {
    SetKeyPreview(true);
    SetClientSize(constants.ClientWidth, ClientHeight);
    TitleBar = new TZeqSimpleTitlePanel(this);
    TitleBar->setGeometry(0, 0, constants.ClientWidth, 25);
    TitleBar->OnCloseClicked = [this] { CancelButtonClick(); };

    CurrentImageLabel = NewPlainLabel(this, ColumnLeft, ViewTop - 16);
    CurrentImage = new TPictureBox(this, true);
    CurrentImage->setGeometry(ColumnLeft, ViewTop, constants.CurrentWidth, ImageHeight);
    // The driver dialog makes room for its camera button by moving the controls above it up.
    const int raise = constants.Camera ? 31 : 0;
    NewImage = new TPictureBox(this, false);
    // With a camera this box stands at 268 - 31 = 237 and the load button at 397 - 31 = 366, which
    // frees the row at 397 for the camera button. Without one they stand at 268 and 397.
    NewImage->setGeometry(ColumnLeft, 268 - raise, constants.NewWidth, ImageHeight);
    NewImageLabel = NewPlainLabel(this, ColumnLeft, NewImage->y() - 16);
    // The buttons take the column up to a small gap before the view, for their longer captions.
    const int buttonWidth = constants.ViewLeft - ColumnLeft - 8;
    LoadImageButton = new TZeqButton(this);
    LoadImageButton->setObjectName("LoadImageButton");
    LoadImageButton->setGeometry(ColumnLeft, 397 - raise, buttonWidth, ButtonHeight);
    LoadImageButton->OnClick = [this] { LoadImageButtonClick(); };
    // Without a camera the pointer stays null, so code that uses this button has to test it, as
    // ApplyLanguage does.
    if (constants.Camera) {
        CaptureImageButton = new TZeqButton(this);
        CaptureImageButton->setObjectName("CaptureImageButton");
        CaptureImageButton->setGeometry(ColumnLeft, 397, buttonWidth, ButtonHeight);
        CaptureImageButton->OnClick = [this] { CaptureImageButtonClick(); };
    }
    ClearImageButton = new TZeqButton(this);
    ClearImageButton->setObjectName("ClearImageButton");
    ClearImageButton->setGeometry(ColumnLeft, 428, buttonWidth, ButtonHeight);
    ClearImageButton->OnClick = [this] { ClearImageButtonClick(); };

    LoadedImageLabel = NewPlainLabel(this, constants.ViewLeft, ViewTop - 16);
    auto* border = new QWidget(this);
    // The border is two pixels larger than the view each way and the paint box sits at (1, 1) in
    // it, which leaves a grey line of one pixel on all sides.
    border->setGeometry(constants.ViewLeft, ViewTop, constants.Layout->ViewWidth + 2,
                        constants.Layout->ViewHeight + 2);
    border->setStyleSheet("background: #808080");
    PaintBox1 = new TCropPaintBox(this, border);
    PaintBox1->setGeometry(1, 1, constants.Layout->ViewWidth, constants.Layout->ViewHeight);

    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, ClientHeight - 45, constants.ClientWidth, 45);
    CancelButton = new TZeqButton(ButtonPanel);
    CancelButton->move(constants.ClientWidth - 16 - CancelButton->width(), 11);
    CancelButton->OnClick = [this] { CancelButtonClick(); };
    OKButton = new TZeqButton(ButtonPanel);
    OKButton->setObjectName("OKButton");
    // Placed from the left edge of CancelButton, which therefore has to be positioned first.
    OKButton->move(CancelButton->x() - 8 - OKButton->width(), 11);
    OKButton->OnClick = [this] { OKButtonClick(); };
    // Composes the view without a picture, so that the paint box has something to draw; it needs
    // PaintBox1 to exist.
    RenderView();
}

TSelectPictureForm::~TSelectPictureForm() = default;

// Resets what an earlier run may have left, shows the dialog and applies the result only after the
// modal loop has ended. The buttons merely record the decision in Accepted, PictureCleared and the
// crop state.
bool TSelectPictureForm::Execute(QWidget* owner, TPhotoBitmap& picture) {
    Accepted = false;
    PlaceOver(owner);
    ApplyLanguage();
    NewImage->Picture = TPhotoBitmap();
    PictureCleared = false;
    FCrop.ClearPicture();
    FSourcePicture = TPhotoBitmap();
    CurrentImage->Picture = picture;
    ClearImageButton->setEnabled(!picture.IsEmpty());
    RenderView();
    ShowModal();
    bool changed = false;
    // A loaded picture goes before an earlier clear: after clearing and then loading,
    // PictureCleared is still set, but this branch takes the crop. After loading and then
    // clearing, the source is empty and the branch below applies. OK with neither done returns
    // false.
    if (Accepted && FCrop.PictureLoaded() && !FSourcePicture.IsEmpty()) {
        picture = CropOutput(FSourcePicture, FCrop);
        changed = true;
    } else if (Accepted && PictureCleared) {
        picture = TPhotoBitmap();
        changed = true;
    }
    FSourcePicture = TPhotoBitmap();
    return changed;
}

void TSelectPictureForm::ApplyLanguage() {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitleBar->SetCaption("Qelm 3");
    OKButton->SetCaption(LangText(1000));
    CancelButton->SetCaption(LangText(1003));
    CurrentImageLabel->SetCaption(LangText(2488));
    NewImageLabel->SetCaption(LangText(2489));
    LoadedImageLabel->SetCaption(LangText(2490));
    ClearImageButton->SetCaption(LangText(2491));
    LoadImageButton->SetCaption(LangText(2492));
    if (CaptureImageButton)
        CaptureImageButton->SetCaption(LangText(3293));
}

bool TSelectPictureForm::LoadPicture(const std::string& fileName) {
    TPhotoBitmap picture;
    // Decoding goes into a local picture, so a failure leaves the source, the crop and the view as
    // they were.
    if (!LoadPictureFile(fileName, picture)) {
        MsgBox.ShowError(LangText(3138) + "|" + LabelLiteral(fileName), this);
        return false;
    }
    FSourcePicture = std::move(picture);
    // The size is read from FSourcePicture because `picture` has been moved from. The crop has to
    // know the new size before the view takes over source and crop together.
    FCrop.LoadPicture(FSourcePicture.Width, FSourcePicture.Height);
    FView.SetSource(FSourcePicture, FCrop);
    RenderView();
    ClearImageButton->setEnabled(true);
    return true;
}

void TSelectPictureForm::RenderView() {
    FView.Compose(FCrop);
    // Without a loaded picture the new-picture box is left alone, which is why
    // ClearImageButtonClick and Execute empty it themselves.
    if (FCrop.PictureLoaded()) {
        NewImage->Picture = FView.Preview;
        NewImage->update();
    }
    PaintBox1->update();
}

void TSelectPictureForm::OKButtonClick() {
    Accepted = true;
    SetModalResult(mrOk);
}

void TSelectPictureForm::CancelButtonClick() {
    Accepted = false;
    SetModalResult(mrCancel);
}

void TSelectPictureForm::LoadImageButtonClick() {
    TOpenFileRequest request;
    request.Filter = PictureFileFilter;
    request.FilterIndex = 1;
    std::string chosen;
    if (ExecuteOpenFileDialog(this, request, chosen))
        LoadPicture(chosen);
}

// Empties both boxes, the source and the crop, then composes the view again. The caller's picture
// is emptied only if OK follows, which PictureCleared records; the button stays disabled until a
// picture is loaded.
void TSelectPictureForm::ClearImageButtonClick() {
    FCrop.ClearPicture();
    CurrentImage->Picture = TPhotoBitmap();
    NewImage->Picture = TPhotoBitmap();
    FSourcePicture = TPhotoBitmap();
    CurrentImage->update();
    NewImage->update();
    RenderView();
    PictureCleared = true;
    ClearImageButton->setEnabled(false);
}

void TSelectPictureForm::CaptureImageButtonClick() {
    if (!OnCapture)
        return;
    const std::string still = OnCapture(this);
    if (still == "ERR") {
        MsgBox.ShowError("<b>" + LangText(3294) + "||" + LangText(3295), this);
        return;
    }
    // The overloads with an error code report failure through it, where the others would throw out
    // of the click handler.
    std::error_code error;
    if (still.empty() || !std::filesystem::is_regular_file(still, error))
        return;
    LoadPicture(still);
    // The still is a temporary file that belongs to this dialog once captured, so it is deleted
    // whether or not LoadPicture could decode it.
    std::filesystem::remove(still, error);
}

void TSelectPictureForm::PaintBox1MouseDown(bool leftButton, TCropPoint point) {
    FCrop.MouseDown(leftButton, point);
}

void TSelectPictureForm::PaintBox1MouseMove(TCropPoint point) {
    // The view is composed again only when the crop reports a change, so hovering without a drag
    // does not redraw it.
    if (FCrop.MouseMove(point))
        RenderView();
}

void TSelectPictureForm::PaintBox1MouseUp() {
    FCrop.MouseUp();
}

bool TSelectPictureForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OKButton->isEnabled())
            OKButtonClick();
        // The key counts as handled even when the button is disabled.
        return true;
    case Qt::Key_Escape:
        if (CancelButton->isEnabled())
            CancelButtonClick();
        return true;
    default:
        return false;
    }
}

TSelectDrvPictureForm::TSelectDrvPictureForm() : TSelectPictureForm(DriverConstants) {
    // Only this form sets the callback; where it is unset, CaptureImageButtonClick returns at
    // once.
    OnCapture = ExecuteCapturePicture;
}

TSelectVehPictureForm::TSelectVehPictureForm() : TSelectPictureForm(VehicleConstants) {}

bool ExecuteSelectDrvPicture(QWidget* owner, TPhotoBitmap& picture) {
    return RunSelectPicture<TSelectDrvPictureForm>(owner, picture);
}

bool ExecuteSelectVehPicture(QWidget* owner, TPhotoBitmap& picture) {
    return RunSelectPicture<TSelectVehPictureForm>(owner, picture);
}

} // namespace qelm
