/*
 * Fills the panel in its own colour and then draws the chosen sides over it as lines of the border
 * width. The setters only store a value and request a repaint, so paintEvent reads all four fields
 * afresh each time.
 */
#include "controls/jaqo_panel.h"
#include "platform/ui/canvas.h"
#include <QPainter>

namespace qelm {

TJaqoPanel::TJaqoPanel(QWidget* owner) : QWidget(owner) {}

void TJaqoPanel::SetBorderColor(TColor value) {
    FBorderColor = value;
    update();
}

void TJaqoPanel::SetBorderWidth(int value) {
    FBorderWidth = value;
    update();
}

void TJaqoPanel::SetBorders(TJaqoPanelBorders value) {
    FBorders = value;
    update();
}

void TJaqoPanel::SetColor(TColor value) {
    FColor = value;
    update();
}

void TJaqoPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    int w = width(), h = height();
    c.Pen.Color = FColor;
    c.Brush.Color = FColor;
    c.Rectangle(0, 0, w, h);
    if (FBorderWidth <= 0 || FBorders == 0)
        return;
    c.Pen.Width = FBorderWidth;
    c.Pen.Color = FBorderColor;
    // The halves differ for odd widths: with width 3, hw is 1 and g is 2, so the top line runs
    // along y = 1 and the bottom one along h - 2.
    int hw = FBorderWidth / 2, g = (FBorderWidth + 1) / 2;
    auto line = [&](TJaqoPanelBorder side, int x0, int y0, int x1, int y1) {
        if (FBorders & side) {
            c.MoveTo(x0, y0);
            c.LineTo(x1, y1);
        }
    };
    line(pbTop, 0, hw, w, hw);
    line(pbBottom, 0, h - g, w, h - g);
    line(pbLeft, hw, 0, hw, h);
    line(pbRight, w - g, 0, w - g, h);
}

} // namespace qelm
