/*
 * Turns mouse and Space input into pressed and hover looks and calls UserSelect when a press is
 * completed. FPressing tells that a mouse press is under way, FDown that the glyph looks pressed,
 * and FEntered that the pointer has been seen inside. Derived classes supply the sheet, the row
 * and the reaction; paintEvent picks the column from the state.
 */
#include "controls/glyph_control.h"
#include "controls/glyph_sheets.h"
#include "platform/rtl/strings.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

TGlyphControl::TGlyphControl(QWidget* owner, int width) : QWidget(owner), FClickWidth(width) {
    resize(width, 16);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would come only while a button is held and the hover look
    // would not appear.
    setMouseTracking(true);
}

void TGlyphControl::SetDown(bool value) {
    if (value != FDown) {
        FDown = value;
        update();
    }
}

void TGlyphControl::SetCaption(const std::string& caption) {
    if (caption == FCaption)
        return;
    FCaption = caption;
    CaptionChanged();
    update();
}

void TGlyphControl::SetFontDisabledColor(TColor value) {
    if (value != FFontDisabledColor) {
        FFontDisabledColor = value;
        update();
    }
}

void TGlyphControl::SetColor(TColor value) {
    FColor = value;
    update();
}

void TGlyphControl::CaptionChanged() {
    // A blank caption leaves the whole control clickable at its own width.
    if (Trim(FCaption).empty()) {
        FClickWidth = width();
        return;
    }
    // The caption starts at x = 16, so a text 40 pixels wide gives a click width of 56, and the
    // control is resized to it.
    FClickWidth = TextMetrics().TextWidth(Font, ToQString(FCaption)) + 16;
    if (FClickWidth != width())
        resize(FClickWidth, height());
}

bool TGlyphControl::InClickArea(const QPoint& p) const {
    return p.x() >= 0 && p.x() <= FClickWidth && p.y() >= 0 && p.y() <= height();
}

void TGlyphControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Font = Font;
    // Disabled wins over pressed, and pressed over hover.
    TGlyphColumn column = !isEnabled() ? gcDisabled : FDown ? gcPressed : FHoverLook ? gcHover : gcNormal;
    if (!isEnabled())
        c.Font.Color = FFontDisabledColor;
    // Columns are states and rows are values: column 2 in row 1 is cut out at (26, 13).
    QRect cell(int(column) * GlyphSize, Row() * GlyphSize, GlyphSize, GlyphSize);
    c.Draw(0, 2, Sheet().Image().copy(cell));
    if (!Trim(FCaption).empty()) {
        c.Brush.Color = FColor;
        c.TextOut(16, 1, ToQString(FCaption));
    }
}

void TGlyphControl::mousePressEvent(QMouseEvent* event) {
    if (!InClickArea(event->position().toPoint()) || FReadOnly || !isEnabled())
        return;
    FPressing = true;
    SetDown(true);
    setFocus(Qt::MouseFocusReason);
}

void TGlyphControl::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    // Dragging out of the area lifts the glyph and dragging back presses it again, as FPressing
    // stays set meanwhile.
    if (FPressing)
        SetDown(InClickArea(p));
    if (p.x() <= 0 || p.x() >= FClickWidth || p.y() <= 0 || p.y() >= height()) {
        setCursor(ToQtCursor(crArrow));
        if (FEntered) {
            FHoverLook = false;
            // Called directly to end the hover look when the pointer is still over the widget but
            // outside the click area; the handler does not use its argument.
            leaveEvent(nullptr);
        }
    } else if (isEnabled()) {
        setCursor(ToQtCursor(crHandPoint));
        FHoverLook = true;
        // Repaints on entry only, not on each further move.
        if (!FDown && !FEntered)
            update();
        FEntered = true;
    }
}

void TGlyphControl::leaveEvent(QEvent*) {
    // During a mouse press mouseMoveEvent decides about the pressed look.
    if (!FPressing)
        SetDown(false);
    if (FEntered && isEnabled()) {
        FHoverLook = false;
        update();
        FEntered = false;
    }
}

void TGlyphControl::mouseReleaseEvent(QMouseEvent* event) {
    FPressing = false;
    SetDown(false);
    // Letting go outside the click area cancels the choice.
    if (TakesRelease(event->button()) && InClickArea(event->position().toPoint()) && isEnabled() && !FReadOnly)
        UserSelect();
}

void TGlyphControl::focusOutEvent(QFocusEvent*) {
    // Cleared on loss of focus, otherwise a later move could press the glyph again.
    FPressing = false;
    SetDown(false);
    update();
}

void TGlyphControl::keyPressEvent(QKeyEvent* event) {
    // Space only presses the glyph here; the choice is made when the key is released.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        SetDown(true);
    else
        QWidget::keyPressEvent(event);
}

void TGlyphControl::keyReleaseEvent(QKeyEvent* event) {
    // Repeats of a held key are passed on, so one long press leads to one UserSelect.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    SetDown(false);
    if (!FReadOnly)
        UserSelect();
}

} // namespace qelm
