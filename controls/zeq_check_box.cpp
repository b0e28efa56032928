#include "controls/zeq_check_box.h"
#include "controls/glyph_sheets.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

TZeqCheckBox::TZeqCheckBox(QWidget* owner) : QWidget(owner) {
    resize(97, 16);
    FClickWidth = width();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void TZeqCheckBox::SetState(TCheckBoxState value) {
    if (value == FState)
        return;
    FState = value;
    update();
    if (OnClick)
        OnClick();
}

void TZeqCheckBox::Toggle() {
    switch (FState) {
    case cbUnchecked:
        SetState(FAllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    }
}

void TZeqCheckBox::SetDown(bool value) {
    if (value != FDown) {
        FDown = value;
        update();
    }
}

void TZeqCheckBox::SetCaption(const std::string& caption) {
    if (caption == FCaption)
        return;
    FCaption = caption;
    UpdateClickWidth();
    update();
}

void TZeqCheckBox::SetFontDisabledColor(TColor value) {
    if (value != FFontDisabledColor) {
        FFontDisabledColor = value;
        update();
    }
}

void TZeqCheckBox::SetColor(TColor value) {
    FColor = value;
    update();
}

void TZeqCheckBox::UpdateClickWidth() {
    // A blank caption leaves the whole control clickable at its own width.
    if (Trim(FCaption).empty()) {
        FClickWidth = width();
        return;
    }
    FClickWidth = TextMetrics().TextWidth(Font, ToQString(FCaption)) + 16;
    if (FClickWidth != width())
        resize(FClickWidth, height());
}

bool TZeqCheckBox::InClickArea(const QPoint& p) const {
    return p.x() >= 0 && p.x() <= FClickWidth && p.y() >= 0 && p.y() <= height();
}

void TZeqCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Font = Font;
    TGlyphColumn column = !isEnabled() ? gcDisabled : FDown ? gcPressed : FHoverLook ? gcHover : gcNormal;
    if (!isEnabled())
        c.Font.Color = FFontDisabledColor;
    QRect cell(int(column) * GlyphSize, int(FState) * GlyphSize, GlyphSize, GlyphSize);
    c.Draw(0, 2, CheckBoxGlyphs().Image().copy(cell));
    if (!Trim(FCaption).empty()) {
        c.Brush.Color = FColor;
        c.TextOut(16, 1, ToQString(FCaption));
    }
}

void TZeqCheckBox::mousePressEvent(QMouseEvent* event) {
    if (!InClickArea(event->position().toPoint()) || FReadOnly || !isEnabled())
        return;
    FPressing = true;
    SetDown(true);
    setFocus(Qt::MouseFocusReason);
}

void TZeqCheckBox::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    if (FPressing)
        SetDown(InClickArea(p));
    if (p.x() <= 0 || p.x() >= FClickWidth || p.y() <= 0 || p.y() >= height()) {
        setCursor(ToQtCursor(crArrow));
        if (FEntered) {
            FHoverLook = false;
            leaveEvent(nullptr);
        }
    } else if (isEnabled()) {
        setCursor(ToQtCursor(crHandPoint));
        FHoverLook = true;
        if (FDown) {
            FEntered = true;
        } else if (!FEntered) {
            update();
            FEntered = true;
        }
    }
}

void TZeqCheckBox::leaveEvent(QEvent*) {
    if (!FPressing)
        SetDown(false);
    if (FEntered && isEnabled()) {
        FHoverLook = false;
        update();
        FEntered = false;
    }
}

void TZeqCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    FPressing = false;
    SetDown(false);
    if (event->button() == Qt::LeftButton && InClickArea(event->position().toPoint()) && isEnabled() &&
        !FReadOnly)
        Toggle();
}

void TZeqCheckBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        SetDown(true);
    else
        QWidget::keyPressEvent(event);
}

void TZeqCheckBox::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    SetDown(false);
    if (!FReadOnly)
        Toggle();
}

} // namespace qelm
