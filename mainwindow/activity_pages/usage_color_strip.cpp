/*
 * Blends 101 colours into a bitmap one pixel high, stretches it over the widget and reports left
 * clicks through OnClick. The colours are computed anew at each paint, so the strip stores none.
 */
#include "mainwindow/activity_pages/usage_color_strip.h"

#include "platform/ui/bitmap.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"

#include <QMouseEvent>
#include <QPainter>

namespace qelm {

std::array<TColor, 101> UsageStripColors() {
    std::array<TColor, 101> colors{};
    // Each half has its own ratio: 25 blends the lower pair at 0.5, 75 the upper pair at 0.5, and
    // 50 starts the upper half at ratio 0.
    for (int i = 0; i <= 100; ++i)
        colors[i] = i <= 49 ? BlendColors(Usage0Color, Usage50Color, i / 50.0)
                            : BlendColors(Usage50Color, Usage100Color, (i - 50) / 50.0);
    return colors;
}

TUsageColorStrip::TUsageColorStrip(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void TUsageColorStrip::paintEvent(QPaintEvent*) {
    const std::array<TColor, 101> colors = UsageStripColors();
    TBitmap strip;
    BitmapFromPixels(strip, colors, 101, 1);
    QPainter painter(this);
    TCanvas canvas(painter);
    canvas.StretchDraw({0, 0, width(), height()}, strip);
}

void TUsageColorStrip::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the strip does not count, so a press can be abandoned by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick();
}

} // namespace qelm
