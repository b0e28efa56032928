#pragma once
// The dialogs' three-state check box: a 13 × 13 glyph and the caption beside
// it; glyph and caption together are the clickable area.
#include "controls/skin_colors.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TZeqCheckBox : public QWidget, public TFontControl {
public:
    explicit TZeqCheckBox(QWidget* owner);

    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState value);
    bool GetChecked() const { return FState == cbChecked; }
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool Down() const { return FDown; }
    void SetDown(bool value);
    bool HoverLook() const { return FHoverLook; }
    void SetCaption(const std::string& caption);
    std::string Caption() const { return FCaption; }
    void SetFontDisabledColor(TColor value);
    void SetColor(TColor value);
    int ClickWidth() const { return FClickWidth; }
    virtual void Toggle();

    TFont Font{"Tahoma", 8};
    std::function<void()> OnClick;

    TFont& ControlFont() override { return Font; }
    void FontChanged() override { UpdateClickWidth(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }
    void changeEvent(QEvent*) override { update(); }

private:
    bool InClickArea(const QPoint& p) const;
    void UpdateClickWidth();
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
    bool FReadOnly = false;
    bool FDown = false;
    bool FEntered = false;
    bool FHoverLook = false;
    bool FPressing = false;
    int FClickWidth;
    std::string FCaption;
    TColor FFontDisabledColor = SkinDisabledTextColor;
    TColor FColor = clBtnFace;
};

} // namespace qelm
