/*
 * Shapes the widget as an octagon and paints it in layers: fill, shading, then the border, which
 * must come last to stay visible. The shape follows each resize, while a colour change only
 * repaints.
 */
#include "controls/zeq_blue_panel.h"
#include "controls/panel_shading.h"
#include "platform/ui/canvas.h"
#include "platform/ui/region.h"
#include <QPainter>
#include <vector>

namespace qelm {

// The handler ignores its event, so null is fine; the call sets the shape before any resize
// arrives.
TZeqBluePanel::TZeqBluePanel(QWidget* owner) : QWidget(owner) { resizeEvent(nullptr); }

void TZeqBluePanel::SetBorderColor(TColor value) {
    FBorderColor = value;
    update();
}

void TZeqBluePanel::SetColor(TColor value) {
    FColor = value;
    update();
}

void TZeqBluePanel::resizeEvent(QResizeEvent*) {
    int w = width(), h = height();
    // Here w and h lie one past the last pixel, whereas the painted outline ends on w - 1 and h -
    // 1.
    const std::vector<TPoint> octagon{{3, 0}, {w - 3, 0}, {w, 3}, {w, h - 4}, {w - 4, h}, {3, h}, {0, h - 4}, {0, 3}};
    SetWindowRgn(this, CreatePolygonRgn(octagon));
}

void TZeqBluePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    int w = width(), h = height();
    c.Pen.Color = FColor;
    c.Brush.Color = FColor;
    c.Rectangle(0, 0, w, h);
    PaintShading3D(c, w, h, FColor);
    c.Pen.Color = FBorderColor;
    const std::vector<TPoint> outline{{0, 3},     {3, 0},         {w - 4, 0}, {w - 1, 3}, {w - 1, h - 4},
                                      {w - 4, h - 1}, {3, h - 1}, {0, h - 4}, {0, 3}};
    c.Polyline(outline);
}

} // namespace qelm
