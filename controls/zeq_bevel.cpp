/*
 * Paints a flat strip of fixed height with a line along one edge. The TopLine setting decides both
 * the side the strip is docked to and the edge that carries the line.
 */
#include "controls/zeq_bevel.h"
#include "controls/skin_colors.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include <QPainter>

namespace qelm {

TZeqBevel::TZeqBevel(QWidget* owner) : QWidget(owner) {
    setFixedHeight(3);
    SetAlign(this, alBottom);
}

void TZeqBevel::SetTopLine(bool value) {
    if (value == FTopLine)
        return;
    FTopLine = value;
    SetAlign(this, FTopLine ? alTop : alBottom);
    update();
}

void TZeqBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = SkinMidColor;
    c.FillRect({0, 0, width(), height()});
    c.Pen.Color = SkinLineColor;
    // At the height of 3 this is row 0 or row 2.
    int y = FTopLine ? 0 : height() - 1;
    c.MoveTo(0, y);
    c.LineTo(width(), y);
}

} // namespace qelm
