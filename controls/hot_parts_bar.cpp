/*
 * Feeds mouse events into THotParts and turns its answers into repaints, the cursor shape and the
 * PartClicked call. Press, release and move call LayOutParts first, so that the hit tests use
 * rectangles that match the bar's present size.
 */
#include "controls/hot_parts_bar.h"
#include "platform/ui/cursor.h"
#include <QMouseEvent>

namespace qelm {

namespace {

TPoint PointOf(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

THotPartsBar::THotPartsBar(QWidget* owner, int parts, bool hoverInsideRows)
    : QWidget(owner), FParts(parts, hoverInsideRows) {
    // Without tracking, Qt sends moves only while a button is down, and hover would not show.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void THotPartsBar::Repaint(const std::vector<int>& parts) {
    if (parts.empty())
        return;
    setCursor(ToQtCursor(FParts.AnyHovered() ? crHandPoint : crArrow));
    for (int part : parts) {
        const TRect& r = FParts.Rect(part);
        // One pixel more each way, because a part's right and bottom edges belong to it.
        update(QRect(r.Left, r.Top, r.Width() + 1, r.Height() + 1));
    }
}

void THotPartsBar::ClearHover() {
    Repaint(FParts.Leave());
}

// Mouse events end here: the bars sit on controls that handle presses of their own.
void THotPartsBar::mousePressEvent(QMouseEvent* event) {
    LayOutParts();
    if (FLeftButtonOnly && event->button() != Qt::LeftButton)
        FParts.CancelPress();
    else
        FParts.Press(PointOf(event), height());
    if (FParts.Pressed() >= 0)
        Repaint({FParts.Pressed()});
}

void THotPartsBar::mouseReleaseEvent(QMouseEvent* event) {
    LayOutParts();
    int clicked = -1;
    if (FLeftButtonOnly && event->button() != Qt::LeftButton)
        FParts.CancelPress();
    else
        clicked = FParts.Release(PointOf(event), height());
    if (clicked >= 0) {
        Repaint({clicked});
        // The press is already forgotten here, so a handler finds Pressed() at -1.
        PartClicked(clicked);
    }
}

void THotPartsBar::mouseMoveEvent(QMouseEvent* event) {
    LayOutParts();
    if (TracksHover())
        Repaint(FParts.Move(PointOf(event), width(), height()));
}

void THotPartsBar::leaveEvent(QEvent* event) {
    if (isEnabled())
        ClearHover();
    QWidget::leaveEvent(event);
}

} // namespace qelm
