#pragma once
// A panel that gives a standard text control the program's look: a 1-pixel
// frame in the border colour, background colours of its own for the enabled
// and disabled states, and the inner control 2 pixels inside without a frame.
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QWidget>

namespace qelm {

class TCanvas;

class TFramedEditPanel : public QWidget, public TFontControl {
public:
    TFramedEditPanel(QWidget* owner, int width, int height);

    void SetBorderColor(TColor value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderDisabledColor(TColor value);
    TColor BorderDisabledColor() const { return FBorderDisabledColor; }
    void SetColor(TColor value);
    TColor Color() const { return FColor; }
    void SetDisabledColor(TColor value);
    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledFontColor(TColor value);
    TColor DisabledFontColor() const { return FDisabledFontColor; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return FFont; }

    TFont& ControlFont() override { return FFont; }
    void FontChanged() override { ApplyLook(); }

protected:
    // The inner control, created by the derived class and placed by the panel.
    void SetInner(QWidget* inner);
    QWidget* Inner() const { return FInner; }
    TColor FrameColor() const { return isEnabled() ? FBorderColor : FBorderDisabledColor; }
    TColor BackColor() const { return isEnabled() ? FColor : FDisabledColor; }
    // The inner control takes the colours and font of the state.
    void ApplyLook();
    virtual void PaintFrame(TCanvas& canvas);
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    TColor FBorderColor;
    TColor FBorderDisabledColor;
    TColor FColor = clWhite;
    TColor FDisabledColor;
    TColor FDisabledFontColor = clBlack;
    TFont FFont{"Tahoma", 8};
    QWidget* FInner = nullptr;
};

} // namespace qelm
