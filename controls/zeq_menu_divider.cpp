/*
 * Fills itself with FColor and draws a horizontal border-coloured line at y = 4, from x = 4 to 4
 * short of the width: 4 to 196 at the initial size.
 */
#include "controls/zeq_menu_divider.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"

namespace qelm {

TZeqMenuDivider::TZeqMenuDivider(QWidget* owner) : QWidget(owner) {
    resize(200, 10);
    setFocusPolicy(Qt::NoFocus);
}

void TZeqMenuDivider::SetColor(TColor value) {
    if (value == FColor)
        return;
    FColor = value;
    update();
}

void TZeqMenuDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = FColor;
    c.FillRect({0, 0, width(), height()});
    c.Pen.Color = SkinBorderColor;
    c.MoveTo(4, 4);
    c.LineTo(width() - 4, 4);
}

} // namespace qelm
