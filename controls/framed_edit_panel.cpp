/*
 * Draws the frame and background around an inner control and hands that control matching colours
 * and font. Setters store their value and call ApplyLook, or just repaint when only the frame is
 * concerned. The enabled state picks the colour set, so a change of it runs ApplyLook again.
 */
#include "controls/framed_edit_panel.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include <QEvent>
#include <QPainter>

namespace qelm {

TFramedEditPanel::TFramedEditPanel(QWidget* owner, int width, int height)
    : QWidget(owner), FBorderColor(SkinBorderColor), FBorderDisabledColor(SkinDisabledBorderColor),
      FDisabledColor(SkinDisabledColor) {
    resize(width, height);
}

// The inner control must not be null here, though the panel works without one until this call.
void TFramedEditPanel::SetInner(QWidget* inner) {
    FInner = inner;
    // The panel never takes the focus itself: focusing it focuses the inner control.
    setFocusProxy(inner);
    // In a panel of 100 × 20 the inner control gets 96 × 16 at (2, 3), so it ends right above the
    // bottom frame line. The same numbers stand in resizeEvent and must change together.
    inner->setGeometry(2, 3, width() - 4, height() - 4);
    ApplyLook();
}

void TFramedEditPanel::SetBorderColor(TColor value) {
    FBorderColor = value;
    update();
}

void TFramedEditPanel::SetBorderDisabledColor(TColor value) {
    FBorderDisabledColor = value;
    update();
}

void TFramedEditPanel::SetColor(TColor value) {
    FColor = value;
    ApplyLook();
}

void TFramedEditPanel::SetDisabledColor(TColor value) {
    FDisabledColor = value;
    ApplyLook();
}

void TFramedEditPanel::SetDisabledFontColor(TColor value) {
    FDisabledFontColor = value;
    ApplyLook();
}

void TFramedEditPanel::SetFont(const TFont& font) {
    FFont = font;
    ApplyLook();
}

void TFramedEditPanel::ApplyLook() {
    // Colours and font set before SetInner just stay in the fields; SetInner applies them.
    if (FInner) {
        QPalette palette = FInner->palette();
        const QColor back = ToQColor(BackColor());
        // The text colour goes through the palette because a QFont carries none.
        const QColor text = ToQColor(isEnabled() ? FFont.Color : FDisabledFontColor);
        // The panel has already chosen the colours for its state, so all three groups get the same
        // ones and Qt's own choice of group makes no difference.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, back);
            palette.setColor(group, QPalette::Window, back);
            palette.setColor(group, QPalette::Text, text);
        }
        FInner->setPalette(palette);
        FInner->setFont(FFont.ToQFont());
    }
    update();
}

void TFramedEditPanel::PaintFrame(TCanvas& canvas) {
    canvas.Pen.Color = FrameColor();
    canvas.Brush.Color = BackColor();
    // The background fills the gap around the inner control too, so both look like one field.
    canvas.Rectangle(0, 0, width(), height());
}

void TFramedEditPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    PaintFrame(canvas);
}

void TFramedEditPanel::resizeEvent(QResizeEvent*) {
    if (FInner)
        FInner->setGeometry(2, 3, width() - 4, height() - 4);
    update();
}

void TFramedEditPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ApplyLook();
}

} // namespace qelm
