#pragma once
// The push button of every dialog: flat, in the skin colours, with hover and
// pressed looks, a white focus frame, an optional drop-down triangle, Default
// and Cancel keys, access keys and a modal result for its form.
#include "controls/skin_colors.h"
#include "platform/ui/dialog_key.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QAbstractButton>
#include <functional>
#include <string>

namespace qelm {

class TCanvas;

class TZeqButton : public QAbstractButton, public TDialogKeyTarget, public TFontControl {
public:
    explicit TZeqButton(QWidget* owner);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    bool Active() const { return FActive; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int value) { FModalResult = value; }
    bool DropDown() const { return FDropDown; }
    void SetDropDown(bool value);
    bool Hovered() const { return FHovered; }
    TFont Font{"Tahoma", 8};
    std::function<void()> OnClick;

    // Fill, frame and caption colour of the present look.
    struct TLook {
        TColor Fill, Frame, Text;
    };
    TLook Look() const;

    bool DialogKey(int key, Qt::KeyboardModifiers modifiers) override;
    bool DialogChar(QChar typed) override;
    TFont& ControlFont() override { return Font; }
    void FontChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void PaintCaption(TCanvas& canvas, TColor color);

    const TColor NormalColor = SkinButtonColor;
    const TColor HoverColor = SkinHoverColor;
    const TColor PressedColor = SkinPressedColor;
    const TColor DisabledColor = SkinDisabledColor;
    const TColor NormalBorderColor = SkinBorderColor;
    const TColor HoverBorderColor = SkinBorderColor;
    const TColor PressedBorderColor = SkinBorderColor;
    const TColor DisabledBorderColor = SkinDisabledBorderColor;

private:
    void Clicked();
    bool FDefault = false;
    bool FCancel = false;
    bool FActive = false;
    int FModalResult = 0;
    bool FDropDown = false;
    bool FHovered = false;
};

} // namespace qelm
