/*
 * Paints a preview's pages as one column of numbered thumbnails and makes the clicked page the
 * preview's current one. Painting and hit testing both count in cells of the same height from the
 * scroll position, so a click lands on the page drawn there. The cell height follows from the
 * viewport's width, so a resize has to work out the scroll range again through Refresh.
 */
#include "platform/print/thumbnail_preview.h"
#include "platform/print/print_preview.h"
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace qelm {

namespace {
constexpr int Margin = 8;
} // namespace

TThumbnailPreview::TThumbnailPreview(QWidget* owner) : QAbstractScrollArea(owner) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(20);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
}

void TThumbnailPreview::SetPrintPreview(TPrintPreview* preview) {
    FPreview = preview;
    Refresh();
}

int TThumbnailPreview::ThumbWidth() const {
    return std::max(20, viewport()->width() - 2 * Margin);
}

int TThumbnailPreview::ThumbHeight() const {
    if (!FPreview)
        return ThumbWidth();
    // Multiplies before dividing, so whole numbers keep the proportion: 100 wide on paper of 210
    // by 297 gives 141.
    return ThumbWidth() * FPreview->PaperHeight() / FPreview->PaperWidth();
}

void TThumbnailPreview::Refresh() {
    const int pages = FPreview ? FPreview->TotalPages() : 0;
    // Three cells of 165 in a viewport 300 high give 3 * 165 + 8 - 300 = 203; pages that all fit
    // give 0.
    verticalScrollBar()->setRange(0, std::max(0, pages * CellHeight() + Margin - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

int TThumbnailPreview::PageAt(QPoint point) const {
    if (!FPreview)
        return 0;
    const int y = point.y() + verticalScrollBar()->value() - Margin;
    const int page = y / CellHeight() + 1;
    // Division truncates toward zero, so a point in the top margin, say y = -5, would come out as
    // page 1 without the test for y >= 0.
    return y >= 0 && page <= FPreview->TotalPages() ? page : 0;
}

void TThumbnailPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!FPreview || FPreview->State() == psCreating)
        return;
    const int top = verticalScrollBar()->value();
    for (int page = 1; page <= FPreview->TotalPages(); ++page) {
        const QRect thumb(Margin, Margin + (page - 1) * CellHeight() - top, ThumbWidth(), ThumbHeight());
        // Skipped before PageImage is called, so images are asked for only near the visible part.
        if (thumb.bottom() + CellHeight() < 0 || thumb.top() > viewport()->height())
            continue;
        painter.fillRect(thumb.translated(2, 2), palette().color(QPalette::Dark));
        painter.drawImage(thumb.topLeft(), FPreview->PageImage(page, thumb.width()));
        painter.setPen(page == FPreview->CurrentPage() ? palette().color(QPalette::Highlight)
                                                       : QColor(Qt::black));
        painter.drawRect(thumb.adjusted(-1, -1, 0, 0));
        painter.setPen(Qt::black);
        painter.drawText(QRect(thumb.left(), thumb.bottom() + 2, thumb.width(), 18), Qt::AlignCenter,
                         QString::number(page));
    }
}

void TThumbnailPreview::mousePressEvent(QMouseEvent* event) {
    if (int page = PageAt(event->position().toPoint()); page > 0 && FPreview) {
        FPreview->SetCurrentPage(page);
        viewport()->update();
    }
}

void TThumbnailPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Refresh();
}

} // namespace qelm
