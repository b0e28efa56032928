/*
 * Docks a strip to the bottom and paints it in the pale colour, with three differently coloured
 * rows along its top edge.
 */
#include "controls/zeq_bottom_panel.h"
#include "controls/skin_colors.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include <QPainter>

namespace qelm {

TZeqBottomPanel::TZeqBottomPanel(QWidget* owner) : QWidget(owner) {
    // Without an owner there is no width to copy, so 200 stands in.
    resize(owner ? owner->width() : 200, 45);
    SetAlign(this, alBottom);
}

void TZeqBottomPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    int w = width();
    c.Pen.Color = SkinPaleColor;
    c.Brush.Color = SkinPaleColor;
    c.Rectangle(0, 0, w, height());
    // Drawn after the fill, which would otherwise cover these rows.
    for (auto [y, color] : {std::pair{0, SkinLineColor}, {1, SkinMidColor}, {2, SkinMidColor}}) {
        c.Pen.Color = color;
        c.MoveTo(0, y);
        c.LineTo(w, y);
    }
}

} // namespace qelm
