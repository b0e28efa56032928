/*
 * Paints the items as rows of fixed height and finds the row under the pointer by dividing y by
 * RowHeight. Moving the pointer sets FHotIndex; a press stores its row in FPressedRow, and a
 * release on that same row sets FItemIndex and then calls OnClick. Both index setters request a
 * repaint, in which paintEvent reads the two indexes back.
 */
#include "controls/zeq_lang_drop_list.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_list.h"
#include "platform/ui/qt_strings.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

namespace {

constexpr TColor FlagStripColor = 0xC8D0D4;

} // namespace

TZeqLangDropList::TZeqLangDropList(QWidget* owner) : QWidget(owner) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    resize(145, 21);
}

void TZeqLangDropList::SetItemIndex(int value) {
    FItemIndex = value;
    update();
}

void TZeqLangDropList::SetHotIndex(int value) {
    FHotIndex = value;
    update();
}

// With RowHeight 25, y = 60 gives row 2, or −1 when there are only two items.
int TZeqLangDropList::RowAt(QPoint p) const {
    if (!rect().contains(p))
        return -1;
    int row = p.y() / RowHeight;
    return row < Count() ? row : -1;
}

void TZeqLangDropList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, width(), height()});
    canvas.Font = TFont("Tahoma", 8);
    for (int i = 0; i < Count(); ++i) {
        const int top = i * RowHeight;
        // The previous row left the brush clear for its text, so it must be made solid again
        // before filling.
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = FlagStripColor;
        canvas.FillRect({0, top, 23, top + RowHeight});
        canvas.Brush.Color = i == FHotIndex || i == FItemIndex ? SkinHoverColor : clWhite;
        canvas.FillRect({23, top, width(), top + RowHeight});
        canvas.Brush.Style = bsClear;
        if (Images && i < Images->Count())
            Images->Draw(canvas, 4, top + 5, i);
        canvas.TextOut(27, top + 5, ToQString(Items[std::size_t(i)]));
    }
}

void TZeqLangDropList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (!rect().contains(p)) {
        SetHotIndex(-1);
        return;
    }
    const int row = p.y() / RowHeight;
    if (row != FHotIndex)
        SetHotIndex(row);
}

void TZeqLangDropList::leaveEvent(QEvent*) {
    if (isEnabled())
        SetHotIndex(-1);
}

void TZeqLangDropList::mousePressEvent(QMouseEvent* event) {
    FPressedRow = RowAt(event->position().toPoint());
}

void TZeqLangDropList::mouseReleaseEvent(QMouseEvent* event) {
    const int row = RowAt(event->position().toPoint());
    const bool clicked = row >= 0 && row == FPressedRow;
    // Reset before OnClick runs, so no handler sees a stale press.
    FPressedRow = -1;
    if (!clicked)
        return;
    SetItemIndex(row);
    if (OnClick)
        OnClick();
}

} // namespace qelm
