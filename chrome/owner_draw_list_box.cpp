/*
 * A scrolling list whose rows can differ in height: MeasureItem gives the height of a row and
 * DrawItem paints it. Scrolling goes by whole items, so the scroll bar's value is the index of the
 * top item, kept in step with FTopIndex. Positions are not stored; painting, hit testing and
 * ItemRect each add up heights from FTopIndex downwards. Changes to the items go through
 * ItemsChanged, which waits while an update is open.
 */
#include "chrome/owner_draw_list_box.h"
#include "platform/ui/canvas.h"
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace qelm {

TOwnerDrawListBox::TOwnerDrawListBox(QWidget* owner) : QAbstractScrollArea(owner), Font("Tahoma", 8) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    // SetTopIndex stores FTopIndex before it moves the bar, so this handler then writes the same
    // value again and the two don't chase each other.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        FTopIndex = value;
        viewport()->update();
    });
}

// Neither repaints nor checks the index: the caller needs a valid one and must call Repaint, or
// ItemsChanged's work if the row height changes.
void TOwnerDrawListBox::SetItemText(int index, const std::string& text) {
    FItems[std::size_t(index)].Text = text;
}

void TOwnerDrawListBox::AddItem(const std::string& text, std::intptr_t object) {
    FItems.push_back({text, object});
    ItemsChanged();
}

void TOwnerDrawListBox::ClearItems() {
    FItems.clear();
    FTopIndex = 0;
    FItemIndex = -1;
    ItemsChanged();
}

void TOwnerDrawListBox::EndUpdate() {
    // The check keeps a surplus call from driving the count below zero. In nested updates only the
    // outermost call refreshes, as ItemsChanged returns while the count is above zero.
    if (FUpdateCount > 0)
        --FUpdateCount;
    ItemsChanged();
}

void TOwnerDrawListBox::ItemsChanged() {
    if (FUpdateCount > 0)
        return;
    UpdateScrollBar();
    viewport()->update();
}

void TOwnerDrawListBox::Repaint() {
    viewport()->update();
}

// Finds the smallest top index from which all remaining items fit, adding heights from the end.
// With five items of 20 pixels in a 50 pixel view the sum passes 50 at item 2, so the result is 3.
// If the last item alone is too tall, the cap at Count() - 1 still lets it be scrolled to. An
// empty list gives 0.
int TOwnerDrawListBox::MaxTopIndex() const {
    int rest = 0;
    for (int i = Count() - 1; i >= 0; --i) {
        rest += MeasureItem(i);
        if (rest > ClientHeight())
            return std::min(i + 1, Count() - 1);
    }
    return 0;
}

void TOwnerDrawListBox::UpdateScrollBar() {
    const int top = MaxTopIndex();
    verticalScrollBar()->setRange(0, top);
    verticalScrollBar()->setPageStep(1);
    SetTopIndex(std::min(FTopIndex, top));
}

void TOwnerDrawListBox::SetTopIndex(int value) {
    FTopIndex = std::clamp(value, 0, MaxTopIndex());
    verticalScrollBar()->setValue(FTopIndex);
    viewport()->update();
}

// Items above the top one get an empty rectangle, but items below the visible area get their real
// position past the bottom edge.
TRect TOwnerDrawListBox::ItemRect(int index) const {
    if (index < FTopIndex || index >= Count())
        return {};
    int y = 0;
    for (int i = FTopIndex; i < index; ++i)
        y += MeasureItem(i);
    return {0, y, ClientWidth(), y + MeasureItem(index)};
}

int TOwnerDrawListBox::ItemAt(QPoint point) const {
    int y = 0;
    for (int i = FTopIndex; i < Count() && y <= point.y(); ++i) {
        // An item of height 0 can't be hit, since no point lies between y and y + 0.
        const int h = MeasureItem(i);
        if (point.y() >= y && point.y() < y + h)
            return i;
        y += h;
    }
    return -1;
}

int TOwnerDrawListBox::ClientWidth() const {
    return viewport()->width();
}

int TOwnerDrawListBox::ClientHeight() const {
    return viewport()->height();
}

// Only the sign of delta matters: each call moves one item, and SetTopIndex stops it at the end.
void TOwnerDrawListBox::WheelScroll(int delta) {
    if (delta < 0 && FTopIndex < Count())
        SetTopIndex(FTopIndex + 1);
    else if (delta > 0 && FTopIndex >= 1)
        SetTopIndex(FTopIndex - 1);
}

void TOwnerDrawListBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    TCanvas c(painter);
    const QRect band = event->rect();
    c.Brush.Color = clWhite;
    c.FillRect(TRect::FromQRect(band));
    int y = 0;
    for (int i = FTopIndex; i < Count() && y <= band.bottom(); ++i) {
        const int h = MeasureItem(i);
        if (h > 0 && y + h > band.top()) {
            // Font, pen and brush are reset for each item, so what DrawItem changes doesn't carry
            // over to the next row.
            c.Font = Font;
            c.Pen = TPen();
            c.Brush = TBrush();
            DrawItem(c, i, {0, y, ClientWidth(), y + h});
        }
        y += h;
    }
}

void TOwnerDrawListBox::wheelEvent(QWheelEvent* event) {
    const int steps = FWheelSteps.Add(event->angleDelta().y());
    for (int i = 0; i < std::abs(steps); ++i)
        WheelScroll(steps > 0 ? WheelDeltaPerStep : -WheelDeltaPerStep);
    event->accept();
}

void TOwnerDrawListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The last useful top index depends on the height of the view, so a taller window may have to
    // scroll back.
    UpdateScrollBar();
}

bool TOwnerDrawListBox::viewportEvent(QEvent* event) {
    // The viewport is the widget under the mouse, so its leave event arrives here; it is still
    // passed on to the base class.
    if (event->type() == QEvent::Leave)
        MouseLeft();
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace qelm
