#pragma once

// The picture dialogs of the driver and the vehicle editor: the user loads a picture file (or, for
// drivers, takes one with the camera), crops it with the red frame and the cropped part at the
// output size replaces the caller's picture on OK. The two differ only in their constants.

#include "archive/photo_bitmap.h"
#include "chrome/dialog_form.h"
#include "masterdata/photo_crop.h"
#include "masterdata/photo_crop_view.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace qelm {

class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqSimpleTitlePanel;

// Shows a picture, stretched over the whole box or at its own size from the top-left.
class TPictureBox : public QWidget {
public:
    TPictureBox(QWidget* parent, bool stretch);
    TPhotoBitmap Picture;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool FStretch;
};

class TSelectPictureForm;

// The working view: paints the composed view and hands the mouse to the dialog.
class TCropPaintBox : public QWidget {
public:
    TCropPaintBox(TSelectPictureForm* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TSelectPictureForm* FForm;
};

// The filter of the file dialog, the same in every language.
extern const char* const PictureFileFilter;

struct TSelectPictureConstants {
    const char* ClassName;
    const TCropLayout* Layout;
    int ClientWidth;
    int CurrentWidth; // also the preview's width
    int NewWidth;
    int ViewLeft; // outer left of the working view's frame
    bool Camera;
};

class TSelectPictureForm : public TDialogForm {
public:
    explicit TSelectPictureForm(const TSelectPictureConstants& constants);
    ~TSelectPictureForm() override;

    // True when OK replaced or cleared `picture`; false otherwise, `picture` untouched.
    bool Execute(QWidget* owner, TPhotoBitmap& picture);
    // False, with the error box, when the file cannot be decoded; nothing changes then.
    bool LoadPicture(const std::string& fileName);

    void OKButtonClick();
    void CancelButtonClick();
    void LoadImageButtonClick();
    void ClearImageButtonClick();
    void CaptureImageButtonClick();
    void PaintBox1MouseDown(bool leftButton, TCropPoint point);
    void PaintBox1MouseMove(TCropPoint point);
    void PaintBox1MouseUp();

    const TPhotoCrop& Crop() const { return FCrop; }
    const TPhotoCropView& View() const { return FView; }
    // The still of the camera dialog: "ERR" when no camera opened, "" when cancelled, else a file.
    std::function<std::string(QWidget* owner)> OnCapture;

    TZeqSimpleTitlePanel* TitleBar;
    TPictureBox *CurrentImage, *NewImage;
    TCropPaintBox* PaintBox1;
    TZeqLabel *CurrentImageLabel, *NewImageLabel, *LoadedImageLabel;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton *OKButton, *CancelButton, *LoadImageButton, *ClearImageButton, *CaptureImageButton = nullptr;
    bool Accepted = false;
    bool PictureCleared = false;

protected:
    bool FormShortCut(QKeyEvent* event) override;

private:
    void ApplyLanguage();
    void RenderView();

    TSelectPictureConstants FConstants;
    TPhotoCrop FCrop;
    TPhotoCropView FView;
    TPhotoBitmap FSourcePicture;
};

class TSelectDrvPictureForm : public TSelectPictureForm {
public:
    static constexpr const char* ClassName = "TSelectDrvPictureForm";
    TSelectDrvPictureForm();
};

class TSelectVehPictureForm : public TSelectPictureForm {
public:
    static constexpr const char* ClassName = "TSelectVehPictureForm";
    TSelectVehPictureForm();
};

// The editors' entries: nothing (false) while a dialog of that kind is open.
bool ExecuteSelectDrvPicture(QWidget* owner, TPhotoBitmap& picture);
bool ExecuteSelectVehPicture(QWidget* owner, TPhotoBitmap& picture);

} // namespace qelm
