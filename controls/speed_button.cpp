/*
 * Paints a small flat tool button entirely by hand: the style's own painting is not called, so the
 * hover frame, the disabled grey and the glyph all come from paintEvent. The glyph is fixed at
 * construction, and its lines are placed from the centre of the widget, so it stays centred when
 * the button is resized.
 */
#include "controls/speed_button.h"
#include <QPainter>
#include <QPolygon>

namespace qelm {

TSpeedButton::TSpeedButton(QWidget* owner, TSpeedGlyph glyph) : QToolButton(owner), FGlyph(glyph) {
    setAutoRaise(true);
    // Without focus a click leaves the keyboard where it was.
    setFocusPolicy(Qt::NoFocus);
    resize(23, 22);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (underMouse() && isEnabled()) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        // An outline drawn with a one-pixel pen ends one pixel beyond its width and height, hence
        // the -1: at 23 × 22 it covers x 0 to 22 and y 0 to 21.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QColor ink = isEnabled() ? QColor(Qt::black) : QColor(0xA0, 0xA0, 0xA0);
    const int cx = width() / 2, cy = height() / 2;
    p.setPen(ink);
    p.setBrush(ink);
    // The sheet is white with an ink outline; the ink brush is put back for whatever follows.
    auto page = [&](int w, int h) {
        p.setBrush(Qt::white);
        p.drawRect(cx - w / 2, cy - h / 2, w, h);
        p.setBrush(ink);
    };
    switch (FGlyph) {
    case sgPrevious:
        p.drawPolygon(QPolygon({QPoint(cx + 3, cy - 5), QPoint(cx + 3, cy + 5), QPoint(cx - 2, cy)}));
        break;
    case sgNext:
        p.drawPolygon(QPolygon({QPoint(cx - 2, cy - 5), QPoint(cx - 2, cy + 5), QPoint(cx + 3, cy)}));
        break;
    case sgActualSize:
        page(12, 14);
        p.drawText(rect(), Qt::AlignCenter, "1");
        break;
    case sgPageWidth:
        page(12, 14);
        p.drawLine(cx - 4, cy, cx + 4, cy);
        p.drawLine(cx - 4, cy, cx - 2, cy - 2);
        p.drawLine(cx - 4, cy, cx - 2, cy + 2);
        p.drawLine(cx + 4, cy, cx + 2, cy - 2);
        p.drawLine(cx + 4, cy, cx + 2, cy + 2);
        break;
    case sgPageHeight:
        page(12, 14);
        p.drawLine(cx, cy - 5, cx, cy + 5);
        p.drawLine(cx, cy - 5, cx - 2, cy - 3);
        p.drawLine(cx, cy - 5, cx + 2, cy - 3);
        p.drawLine(cx, cy + 5, cx - 2, cy + 3);
        p.drawLine(cx, cy + 5, cx + 2, cy + 3);
        break;
    case sgWholePage:
        page(10, 14);
        p.drawLine(cx - 3, cy - 4, cx + 3, cy - 4);
        p.drawLine(cx - 3, cy - 1, cx + 3, cy - 1);
        p.drawLine(cx - 3, cy + 2, cx + 3, cy + 2);
        break;
    }
}

} // namespace qelm
