/*
 * Paints a patch filled with the current colour inside a border in the skin's colour, and reports
 * left clicks on it through OnClick.
 */
#include "dialogs/color_swatch.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

TColorSwatch::TColorSwatch(QWidget* owner) : QWidget(owner) {
    setCursor(Qt::PointingHandCursor);
}

void TColorSwatch::SetColor(TColor value) {
    FColor = value;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Pen.Color = SkinBorderColor;
    c.Brush.Color = FColor;
    c.Rectangle(0, 0, width(), height());
}

// Letting go outside the patch cancels the click; without an OnClick handler nothing happens.
void TColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick();
}

} // namespace qelm
