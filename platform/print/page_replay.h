#pragma once
// Pages are recorded once as pictures in 0.1 mm on the fixed A4 sheet and replayed onto any
// device: the preview's images, a printer or a PDF file.
#include <QImage>
#include <QPicture>
#include <QSize>
#include <QTransform>
#include <functional>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace qelm {

inline constexpr int A4ShortSide = 2100;
inline constexpr int A4LongSide = 2970;

// 2100 × 2970 in portrait (orientation 0), 2970 × 2100 in landscape. Never taken from a device:
// a 254-dpi PDF writer reports 2099.
QSize PaperSize(int orientation);

// An image placed over a recorded page. Inside the picture it would be held as PNG, encoded
// when the page is recorded and decoded at every replay; beside it, it is drawn as it is.
struct TPlacedImage {
    QTransform Transform; // the page painter's when the image was placed
    QRect Rect;
    QImage Image;
};
using TPlacedImages = std::vector<TPlacedImage>;

// Draws the page, then its placed images, so that the paper fills `target` device pixels.
// drawPicture scales by the device's logical resolution over the picture's 96 dpi, which the
// mapping takes back out.
void ReplayPage(QPainter& painter, const QPicture& page, QSize paper, QSizeF target, double deviceDpiX,
                double deviceDpiY, const TPlacedImages& images = {});

using TPageProgress = std::function<void(int done, int total)>;

// Pages first..last (0-based, inclusive) onto a paged device in one painter session, each on the
// device's full page, the whole range `copies` times over. False when the painter did not begin
// or end.
bool ReplayPages(QPagedPaintDevice& device, const std::vector<QPicture>& pages,
                 const std::vector<TPlacedImages>& images, int first, int last, QSize paper,
                 const TPageProgress& progress = {}, int copies = 1);

} // namespace qelm
