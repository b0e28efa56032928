/*
 * Runs the layout, painting and input that the activity views have in common. Changes are
 * bracketed: the lowest changed row is remembered, and closing the outermost bracket recomputes
 * the tops from there, sizes the view and repaints. A paint draws the rows in the exposed band
 * through PaintRow, stores the width each one needs and hands the largest shown to EndPaint. Mouse
 * and wheel events are passed to virtual handlers.
 */
#include "activityviews/activity_view.h"

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

namespace qelm {

// The layout calls the virtual RowHeight only when it is invalidated, which must not happen before
// the derived view is constructed. INT_MAX means that no row is marked as changed.
TActivityView::TActivityView(QWidget* owner)
    : QWidget(owner), FLayout([this](int row) { return RowHeight(row); }), FInvalidFrom(INT_MAX) {
    if (auto* box = dynamic_cast<TScrollBox*>(owner)) {
        ScrollBox = box;
        box->setWidget(this);
    }
    // Qt no longer clears the background, so a paint has to cover its whole band itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(1000, 0);
}

void TActivityView::BeginUpdate() {
    BeginUpdateFrom(0);
}

void TActivityView::BeginUpdateFrom(int fromRow) {
    // Nested brackets keep the smallest row: 40 outside and 12 inside lay out from 12.
    FInvalidFrom = std::min(FInvalidFrom, fromRow);
    FUpdateCount.Begin();
}

void TActivityView::EndUpdate() {
    if (!FUpdateCount.End())
        return;
    UpdateLayout();
}

void TActivityView::UpdateLayout() {
    // Without a marked row, as when rows are cleared outside a bracket, everything is laid out
    // again.
    FLayout.Invalidate(FInvalidFrom == INT_MAX ? 0 : FInvalidFrom, RowCount());
    FInvalidFrom = INT_MAX;
    FRowNeeds.clear();
    resize(width(), FLayout.Height() + BottomMargin);
    if (ScrollBox)
        ScrollBox->VertScrollBar.SetRange(FLayout.Height() + BottomMargin);
    repaint();
    if (RowCount() == 0)
        UpdateSelectionSummary();
}

int TActivityView::ContentHeight() {
    Relayout();
    resize(width(), FLayout.Height() + BottomMargin);
    return FLayout.Height() + BottomMargin;
}

int TActivityView::RowAtWithOffset(int y, int& offset) const {
    offset = 0;
    if (y > FLayout.Height() || FLayout.Height() == 0)
        return -1;
    // y on a row's bottom edge still belongs to that row; the top edge to the first shown row.
    const int row = FLayout.RowAt(std::max(y - 1, 0));
    offset = FLayout.RowTop(row + 1) - y;
    return row;
}

int TActivityView::RowAt(int y) const {
    int offset = 0;
    return RowAtWithOffset(y, offset);
}

int TActivityView::ScrollPosition() const {
    return ScrollBox ? ScrollBox->VertScrollBar.Position() : 0;
}

int TActivityView::ScrollX() const {
    return ScrollBox ? ScrollBox->HorzScrollBar.Position() : 0;
}

int TActivityView::ScrollWidth() const {
    return ScrollBox ? ScrollBox->viewport()->width() : width();
}

void TActivityView::FillBand(TCanvas& c, const QRect& band) {
    c.Brush = {clWhite, bsSolid};
    c.FillRect(TRect::FromQRect(band));
}

void TActivityView::FitWidthTo(int rowWidth) {
    // In a box 825 wide, a row width of 700 gives 800 and one of 950 stays 950.
    const int wanted = std::max(ScrollBox ? ScrollBox->width() - 25 : 0, rowWidth);
    // Views fit their width at the end of a paint, so an unchanged width must not touch the scroll
    // range or size again.
    if (wanted == width() && (!ScrollBox || ScrollBox->HorzScrollBar.Range() == wanted))
        return;
    if (ScrollBox)
        ScrollBox->HorzScrollBar.SetRange(wanted);
    else
        resize(wanted, height());
}

void TActivityView::paintEvent(QPaintEvent* event) {
    // Rows may have changed outside a bracket; stale tops would lead to rows that no longer exist.
    if (FLayout.Count() != RowCount())
        Relayout();
    QPainter painter(this);
    TCanvas c(painter);
    const QRect band = event->rect();
    FClipLeft = std::max(band.left(), ScrollX());
    FClipRight = std::min(band.left() + band.width(), ScrollX() + ScrollWidth());
    FBandLeft = band.left();
    // Exclusive, unlike QRect::right(), which is one less.
    FBandRight = band.left() + band.width();
    if (!BeginPaint(c, band))
        return;
    const int bandTop = band.top();
    const int bandBottom = band.top() + band.height();
    // Keeps the widths of rows outside this band; rows not painted since the last layout count as
    // 0.
    FRowNeeds.resize(std::size_t(RowCount()), 0);
    bool anyRow = false;
    const auto [first, last] = FLayout.RowsIn(bandTop, bandBottom);
    for (int i = first; i < last; ++i) {
        const int top = FLayout.RowTop(i);
        const int height = FLayout.RowHeight(i);
        // RowsIn can include rows without height that lie between visible ones.
        if (height > 0) {
            FRowNeeds[std::size_t(i)] = PaintRow(c, i, {0, top, width(), top + height});
            anyRow = true;
        }
    }
    // Below the last row; the fill starts at its bottom so that the row stays.
    if (FLayout.Height() < bandBottom) {
        c.Brush = {clWhite, bsSolid};
        c.FillRect(
            {band.left(), std::max(FLayout.Height(), bandTop), band.left() + band.width(), bandBottom});
    }
    EndPaint(ShownRowsNeed(band), anyRow);
}

int TActivityView::ShownRowsNeed(const QRect& band) const {
    int needed = ScrollBox ? ScrollBox->width() - 25 : 0;
    const int top = ScrollBox ? ScrollPosition() : band.top();
    const int bottom = ScrollBox ? top + ScrollBox->viewport()->height() : band.top() + band.height();
    const auto [first, last] = FLayout.RowsIn(top, bottom);
    for (int i = first; i < last && i < int(FRowNeeds.size()); ++i)
        needed = std::max(needed, FRowNeeds[std::size_t(i)]);
    return needed;
}

void TActivityView::mousePressEvent(QMouseEvent* event) {
    MouseDown(event->button(), event->modifiers(), false, event->pos().x(), event->pos().y());
}

void TActivityView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends an ordinary press first, so a view gets MouseDown with false and then with true.
    MouseDown(event->button(), event->modifiers(), true, event->pos().x(), event->pos().y());
}

void TActivityView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        MouseUp(event->pos().x(), event->pos().y());
}

void TActivityView::mouseMoveEvent(QMouseEvent* event) {
    MouseMove(event->pos().x(), event->pos().y());
}

void TActivityView::wheelEvent(QWheelEvent* event) {
    const int steps = FWheel.Add(event->angleDelta().y());
    const int step = steps > 0 ? WheelDeltaPerStep : -WheelDeltaPerStep;
    // Each whole step is a separate call, so a view overriding MouseWheel handles one step at a
    // time.
    for (int i = std::abs(steps); i > 0; --i)
        MouseWheel(step);
    event->accept();
}

void TActivityView::leaveEvent(QEvent*) {
    MouseLeave();
}

void TActivityView::MouseWheel(int delta) {
    if (!ScrollBox)
        return;
    TScrollBoxBar& bar = ScrollBox->VertScrollBar;
    const int position = bar.Position();
    // Clamped at both ends: from position 10 with an increment of 40, scrolling up stops at 0.
    bar.SetPosition(delta < 0 ? std::min(position + bar.Increment, bar.Range())
                              : std::max(position - bar.Increment, 0));
}

} // namespace qelm
