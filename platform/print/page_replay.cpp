/*
 * Draws recorded pages onto a painter or a paged device. ReplayPages runs one painter session over
 * the page range and its copies and calls ReplayPage per page, which fits the picture to the
 * target and then lays the placed images over it.
 */
#include "platform/print/page_replay.h"
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace qelm {

QSize PaperSize(int orientation) {
    return orientation == 1 ? QSize(A4LongSide, A4ShortSide) : QSize(A4ShortSide, A4LongSide);
}

void ReplayPage(QPainter& painter, const QPicture& page, QSize paper, QSizeF target, double deviceDpiX,
                double deviceDpiY, const TPlacedImages& images) {
    constexpr double PictureDpi = 96.0;
    painter.save();
    painter.scale(target.width() / paper.width() * PictureDpi / deviceDpiX,
                  target.height() / paper.height() * PictureDpi / deviceDpiY);
    painter.drawPicture(0, 0, page);
    // drawPicture's own scaling ends with the call, so the images need it put back by hand. At 254
    // dpi the first scale holds 96/254 and this 254/96 cancels it.
    painter.scale(deviceDpiX / PictureDpi, deviceDpiY / PictureDpi);
    const QTransform onPaper = painter.transform();
    for (const TPlacedImage& placed : images) {
        // The image's recorded transformation applies first, then the one from paper to device.
        painter.setTransform(placed.Transform * onPaper);
        painter.drawImage(placed.Rect, placed.Image);
    }
    painter.restore();
}

bool ReplayPages(QPagedPaintDevice& device, const std::vector<QPicture>& pages,
                 const std::vector<TPlacedImages>& images, int first, int last, QSize paper,
                 const TPageProgress& progress, int copies) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QPageLayout layout = device.pageLayout();
    const int count = last - first + 1;
    const int total = count * std::max(copies, 1);
    for (int done = 0; done < total; ++done) {
        // Copies come out collated: first 2, count 3 and two copies give 2, 3, 4, 2, 3, 4.
        const int i = first + done % count;
        if (done > 0)
            device.newPage();
        // The full page from its top-left corner, whatever margins the device keeps.
        const QRect full = layout.fullRectPixels(device.logicalDpiX());
        const QRect paint = layout.paintRectPixels(device.logicalDpiX());
        painter.save();
        // Moves the origin from the printable area's corner to the sheet's.
        painter.translate(-paint.left(), -paint.top());
        ReplayPage(painter, pages[std::size_t(i)], paper, full.size(), device.logicalDpiX(),
                   device.logicalDpiY(), images[std::size_t(i)]);
        painter.restore();
        if (progress)
            progress(done + 1, total);
    }
    return painter.end();
}

} // namespace qelm
