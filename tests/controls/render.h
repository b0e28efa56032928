#pragma once
// Renders a widget offscreen and reads its pixels as the program's colours.
#include "platform/ui/color.h"
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <QApplication>

namespace qelm::test {

inline QImage Render(QWidget& w) { return w.grab().toImage(); }

inline TColor PixelAt(const QImage& image, int x, int y) { return FromQRgb(image.pixel(x, y)); }

// Bounds of the pixels of one colour within an area.
inline QRect BoundsOf(const QImage& image, TColor color, QRect area = {}) {
    if (area.isNull())
        area = image.rect();
    QRect r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(image, x, y) == color)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Bounds of the pixels that differ from a colour within an area.
inline QRect BoundsOfOther(const QImage& image, TColor color, QRect area) {
    QRect r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(image, x, y) != color)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Bounds of the pixels that pass a test within an area; antialiased text has few pure pixels.
template <class Pred> QRect BoundsWhere(const QImage& image, Pred pred, QRect area = {}) {
    if (area.isNull())
        area = image.rect();
    QRect r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pred(PixelAt(image, x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

inline bool Reddish(TColor c) { return GetRValue(c) > 150 && GetGValue(c) < 110 && GetBValue(c) < 110; }
inline bool Darkish(TColor c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 300; }
inline bool Lightish(TColor c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) > 600; }

inline void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    if (type == QEvent::MouseMove)
        button = Qt::NoButton;
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(w, QEvent::MouseButtonPress, p, button);
    SendMouse(w, QEvent::MouseButtonRelease, p, button);
}

} // namespace qelm::test
