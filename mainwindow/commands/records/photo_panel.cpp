/*
 * Shows a picture in a framed child widget and reports through OnMouseLeave when the mouse leaves
 * the panel or the image.
 */
#include "mainwindow/commands/records/photo_panel.h"

#include "platform/ui/image.h"

#include <QCursor>
#include <QEvent>
#include <QPainter>

namespace qelm {

TPhotoPanel::TPhotoPanel(QWidget* parent) : QWidget(parent), FotoImage(new TImage(this)) {
    setObjectName("PicturePanel");
    FotoImage->move(1, 1);
    // The image covers all but the frame and gets its own leave events, which the panel sees only
    // through this filter.
    FotoImage->installEventFilter(this);
    hide();
}

void TPhotoPanel::ShowPicture(const QImage& picture, int left, int top) {
    FotoImage->SetPicture(picture);
    FotoImage->resize(picture.size());
    // One pixel of frame on each side: a 200 x 150 picture makes a 202 x 152 panel.
    setGeometry(left, top, picture.width() + 2, picture.height() + 2);
    show();
    raise();
}

bool TPhotoPanel::IsCursorOver() const {
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

bool TPhotoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FotoImage && event->type() == QEvent::Leave && OnMouseLeave)
        OnMouseLeave();
    return QWidget::eventFilter(watched, event);
}

void TPhotoPanel::leaveEvent(QEvent*) {
    if (OnMouseLeave)
        OnMouseLeave();
}

void TPhotoPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the given size, hence the minus one.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace qelm
