// The toolbar glyphs of the main window, indexes 0 to 41, each at its own size and twice as
// large, with its number above.
#include "controls/action_images.h"
#include "platform/ui/image_list.h"
#include "tests/showcase/showcase.h"

#include <QPainter>

namespace qelm::showcase {
namespace {

constexpr int Columns = 7;
constexpr int CellWidth = 64;
constexpr int CellHeight = 56;

QImage RenderActionImages() {
    TImageList images(16, 16);
    FillActionImages(images);
    // Rounds up so that a part-filled last row still gets its space: 42 glyphs give (42 + 6) / 7 =
    // 6 rows, and 43 would give 7.
    const int rows = (images.Count() + Columns - 1) / Columns;
    QImage sheet(Columns * CellWidth, rows * CellHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(QFont("Tahoma", 8));
    for (int index = 0; index < images.Count(); ++index) {
        // Index 9 falls in column 2 of row 1, so its cell starts at 128, 56.
        const int left = index % Columns * CellWidth;
        const int top = index / Columns * CellHeight;
        painter.setPen(QColor(0xD0, 0xD0, 0xD0));
        // A rectangle drawn with a one-pixel pen covers one pixel more than its given size, so the
        // frame is made one smaller to stay in its cell.
        painter.drawRect(left, top, CellWidth - 1, CellHeight - 1);
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, top + 2, CellWidth, 14), Qt::AlignHCenter, QString::number(index));
        const QImage glyph = images.Image(index);
        painter.drawImage(left + 8, top + 26, glyph);
        painter.drawImage(QRect(left + 30, top + 18, 32, 32), glyph);
    }
    return sheet;
}

QELM_SHOWCASE_ENTRY("action-images", RenderActionImages);

} // namespace
} // namespace qelm::showcase
