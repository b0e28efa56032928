/*
 * Connects property changes and mouse events to the derived label. A new caption or font runs
 * Rebuild before the repaint, while a new colour only repaints. Moves go to FHits, and
 * HoverChanged runs only when a mark has changed, which spares a layout on every move. A click
 * needs press and release on the same area and is reported with the link's number and text.
 */
#include "controls/markup_label_base.h"
#include "platform/ui/cursor.h"
#include <QMouseEvent>

namespace qelm {

TMarkupLabelBase::TMarkupLabelBase(QWidget* owner, const TFont& linkNormal, const TFont& linkHover,
                                   TColor color)
    : QWidget(owner), FLinkFontNormal(linkNormal), FLinkFontHover(linkHover), FColor(color) {
    setMouseTracking(true);
}

bool TMarkupLabelBase::StoreCaption(const QString& caption) {
    if (caption == FCaption)
        return false;
    FCaption = caption;
    Rebuild();
    update();
    return true;
}

void TMarkupLabelBase::FontChanged() {
    Rebuild();
    update();
}

void TMarkupLabelBase::SetFont(const TFont& font) {
    FFont = font;
    FontChanged();
}

void TMarkupLabelBase::SetLinkFontNormal(const TFont& font) {
    FLinkFontNormal = font;
    FontChanged();
}

void TMarkupLabelBase::SetLinkFontHover(const TFont& font) {
    FLinkFontHover = font;
    FontChanged();
}

void TMarkupLabelBase::SetColor(TColor value) {
    if (value != FColor) {
        FColor = value;
        update();
    }
}

void TMarkupLabelBase::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // While a button is held, Qt keeps sending moves from outside the widget; they count as
    // leaving.
    if (p.x() < 0 || p.x() > width() || p.y() < 0 || p.y() > height()) {
        MouseLeft();
    } else {
        bool anyHit = false;
        if (FHits.Hover(p, anyHit))
            HoverChanged();
        setCursor(ToQtCursor(anyHit ? crHandPoint : crArrow));
    }
    QWidget::mouseMoveEvent(event);
}

void TMarkupLabelBase::MouseLeft() {
    // When no mark was set, nothing happens, so the move and leave handlers may both call this.
    if (FHits.Leave()) {
        setCursor(ToQtCursor(crArrow));
        HoverChanged();
    }
}

void TMarkupLabelBase::leaveEvent(QEvent*) {
    MouseLeft();
}

void TMarkupLabelBase::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    FHits.CancelPress();
    if (event->button() == Qt::LeftButton && p.y() >= 0 && p.y() <= height())
        FHits.Press(p);
    QWidget::mousePressEvent(event);
}

void TMarkupLabelBase::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool inside = event->button() == Qt::LeftButton && p.y() >= 0 && p.y() <= height();
    // A release outside or of another button is still passed on, with a point off the label, so
    // that the pending press ends.
    const int link = FHits.Release(inside ? p : QPoint(-1, -1));
    if (link > 0 && OnLinkClicked)
        OnLinkClicked(this, link, LinkText(link));
    QWidget::mouseReleaseEvent(event);
}

} // namespace qelm
