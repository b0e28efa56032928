/*
 * Paints the panel in one of three ways: a plain fill, a framed rectangle, or an outline with cut
 * corners and optional shading. The window region follows the rounded setting and the size, so
 * UpdateRegion has to run whenever either changes.
 */
#include "controls/fovu_panel.h"
#include "controls/panel_shading.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/region.h"
#include <QPainter>
#include <vector>

namespace qelm {

TFovuPanel::TFovuPanel(QWidget* owner) : QWidget(owner), FColor(clBtnFace) { UpdateRegion(); }

void TFovuPanel::SetRahmenfarbe(TColor value) {
    FRahmenfarbe = value;
    update();
}

void TFovuPanel::SetDefaultStyle(bool value) {
    FDefaultStyle = value;
    update();
}

void TFovuPanel::SetRounded(bool value) {
    if (value == FRounded)
        return;
    FRounded = value;
    UpdateRegion();
    update();
}

void TFovuPanel::SetStyle3D(bool value) {
    if (value == FStyle3D)
        return;
    FStyle3D = value;
    update();
}

void TFovuPanel::SetColor(TColor value) {
    FColor = value;
    update();
}

void TFovuPanel::UpdateRegion() {
    int w = width(), h = height();
    if (FRounded) {
        // The points reach w and h, one past the last pixel, while the painted outline ends at w -
        // 1 and h - 1. For 100 × 50 the right edge of the region lies at x = 100, that of the
        // outline at 99.
        std::vector<TPoint> octagon{{2, 0}, {w - 2, 0}, {w, 2}, {w, h - 3}, {w - 3, h}, {3, h}, {0, h - 3}, {0, 2}};
        SetWindowRgn(this, CreatePolygonRgn(octagon));
    } else {
        SetWindowRgn(this, CreateRectRgn(0, 0, w, h));
    }
}

void TFovuPanel::resizeEvent(QResizeEvent*) { UpdateRegion(); }

void TFovuPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    int w = width(), h = height();
    if (FDefaultStyle) {
        c.Brush.Color = FColor;
        c.FillRect({0, 0, w, h});
        return;
    }
    if (!FRounded) {
        c.Pen.Color = FRahmenfarbe;
        c.Brush.Color = FColor;
        c.Rectangle(0, 0, w, h);
        return;
    }
    // Pen and brush share the panel colour, so this fill shows no edge of its own; the outline
    // drawn after it supplies the frame.
    c.Pen.Color = FColor;
    c.Brush.Color = FColor;
    c.Rectangle(0, 0, w - 1, h - 1);
    c.Pen.Color = FRahmenfarbe;
    const std::vector<TPoint> outline{{0, 2},     {2, 0},         {w - 3, 0}, {w - 1, 2}, {w - 1, h - 3},
                                      {w - 3, h - 1}, {2, h - 1}, {0, h - 3}, {0, 2}};
    c.Polyline(outline);
    // Shading comes last, on top of the fill and the outline.
    if (FStyle3D)
        PaintShading3D(c, w, h, FColor);
}

} // namespace qelm
