/*
 * Builds regions from the program's coordinates and applies them as widget masks.
 */
#include "platform/ui/region.h"
#include <QPolygon>
#include <QWidget>

namespace qelm {

QRegion CreateRectRgn(int left, int top, int right, int bottom) {
    // Right and bottom are exclusive: 0 to 10 covers the pixels 0 to 9.
    return QRegion(left, top, right - left, bottom - top);
}

QRegion CreatePolygonRgn(std::span<const TPoint> points) {
    QPolygon polygon;
    for (const TPoint& p : points)
        polygon << QPoint(p.X, p.Y);
    return QRegion(polygon, Qt::OddEvenFill);
}

// Toggles the pixel: one inside the region is cut out, one outside is added.
QRegion XorPixel(const QRegion& region, int x, int y) { return region.xored(QRegion(x, y, 1, 1)); }

void SetWindowRgn(QWidget* window, const QRegion& region) { window->setMask(region); }

} // namespace qelm
