#pragma once
// What the check box and the radio button share: a 13 × 13 glyph from a sheet
// at (0, 2), the caption at (16, 1), a clickable area of glyph and caption,
// hover and pressed looks, mouse and Space handling.
#include "controls/skin_colors.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QWidget>
#include <string>

namespace qelm {

class TBitmap;

class TGlyphControl : public QWidget, public TFontControl {
public:
    TGlyphControl(QWidget* owner, int width);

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

    TFont Font{"Tahoma", 8};
    TFont& ControlFont() override { return Font; }
    void FontChanged() override { CaptionChanged(); }

protected:
    // The sheet, and the cell's column and row for the present state.
    virtual const TBitmap& Sheet() const = 0;
    virtual int Row() const = 0;
    // A press released on the control by the user.
    virtual bool TakesRelease(Qt::MouseButton button) const = 0;
    virtual void UserSelect() = 0;
    virtual void CaptionChanged();

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override;
    void changeEvent(QEvent*) override { update(); }

private:
    bool InClickArea(const QPoint& p) const;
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
