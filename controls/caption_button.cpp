/*
 * Draws a title bar button from skin pictures and turns mouse events into a click. Moves maintain
 * the hover state, press and release the pressed state, and painting picks the picture from both.
 * A click needs press and release inside the button.
 */
#include "controls/caption_button.h"
#include "controls/title_skin_bitmaps.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm::ExTitleButtons {

TZeqMenuButton::TZeqMenuButton(QWidget* owner, int kind) : QWidget(owner) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    resize(18, 18);
    SetKind(kind);
}

void TZeqMenuButton::SetKind(int kind) {
    FKind = kind;
    resize(kind == 0 || kind == 1 ? 19 : 18, 18);
    update();
}

bool TZeqMenuButton::Inside(const QPoint& p) const {
    // Both far edges count as inside: in an 18-pixel button x = 18 still hits.
    return p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
}

void TZeqMenuButton::Leave() {
    if (isEnabled() && FHovered) {
        FHovered = false;
        setCursor(ToQtCursor(crArrow));
        update();
    }
}

void TZeqMenuButton::mouseMoveEvent(QMouseEvent* event) {
    // Qt keeps sending moves to the widget while a mouse button is held, even from outside it, so
    // hover is tested by position.
    if (!Inside(event->position().toPoint())) {
        Leave();
    } else if (!FHovered) {
        FHovered = true;
        setCursor(ToQtCursor(crHandPoint));
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TZeqMenuButton::leaveEvent(QEvent*) { Leave(); }

void TZeqMenuButton::mousePressEvent(QMouseEvent* event) {
    FPressed = Inside(event->position().toPoint());
    if (FPressed)
        update();
    QWidget::mousePressEvent(event);
}

void TZeqMenuButton::mouseReleaseEvent(QMouseEvent* event) {
    bool click = Inside(event->position().toPoint()) && FPressed;
    FPressed = false;
    if (click) {
        update();
        if (OnClicked)
            OnClicked(); // may close the window and free this button's owner later, never now
    }
    QWidget::mouseReleaseEvent(event);
}

void TZeqMenuButton::paintEvent(QPaintEvent*) {
    if (FKind < 0 || FKind > 6)
        return;
    const auto& pictures = TitleSkin().CaptionButtons[std::size_t(FKind)];
    // Pressed shows only together with hover: dragging off a held button brings back the normal
    // picture, dragging back on the pressed one.
    TCaptionPicture which = !FHovered || !isEnabled() ? cpNormal : FPressed ? cpPressed : cpHover;
    QPainter painter(this);
    TCanvas c(painter);
    c.Draw(0, 0, pictures[which]);
}

} // namespace qelm::ExTitleButtons
