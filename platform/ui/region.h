#pragma once
// Window shapes: pixels cut out of a window's region are not part of it, so the
// parent shows through them.
#include "platform/ui/geometry.h"
#include <QRegion>
#include <span>

class QWidget;

namespace qelm {

QRegion CreateRectRgn(int left, int top, int right, int bottom);
QRegion CreatePolygonRgn(std::span<const TPoint> points);
// Combines region and a 1 × 1 square at (x, y) by exclusive or.
QRegion XorPixel(const QRegion& region, int x, int y);
void SetWindowRgn(QWidget* window, const QRegion& region);

} // namespace qelm
