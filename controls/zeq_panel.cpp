#include "controls/zeq_panel.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include <QPainter>

namespace qelm {

TZeqPanel::TZeqPanel(QWidget* owner) : QWidget(owner) {
    // The client area is inset by the one-pixel frame.
    setContentsMargins(1, 1, 1, 1);
}

void TZeqPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = clWhite;
    c.Pen.Color = SkinBorderColor;
    c.Rectangle(0, 0, width(), height());
}

} // namespace qelm
