/*
 * Keeps one picture and paints it unscaled; setting another schedules a repaint.
 */
#include "platform/ui/image.h"
#include <QPainter>

namespace qelm {

void TImage::SetPicture(const QImage& picture) {
    FPicture = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, FPicture);
}

} // namespace qelm
