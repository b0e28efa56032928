/*
 * Draws a column of entries by hand and turns mouse events into a selection and a hover mark.
 * Painting and hit testing both add up row heights from FTopIndex, the first visible entry, so a
 * click finds the row drawn there. The wheel moves that index by whole entries. Captions are
 * requested through OnGetCaption while painting and are not stored.
 */
#include "dialogs/settings_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/look_values.h"
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace qelm {

namespace {

constexpr TColor ListHoverColor = 0x69E4FF;
constexpr TColor ListSelectionColor = 0x69BAFF;

} // namespace

TSettingsList::TSettingsList(QWidget* owner) : QWidget(owner) {
    setMouseTracking(true);
    // Qt no longer erases the background, so paintEvent must cover the whole area, including the
    // part below the last row.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The categories do not follow the display order, so an index must not be used as a code: the
    // initial selection, index 1, is category 2.
    FEntries = {{"1Comp", 10}, {"1Arch", 2}, {"1Remd", 3}, {"1Reps", 6},   {"1Mesg", 9}, {"1View", 1},
                {"1Outd", 7},  {"1Mail", 4}, {"1FTP", 5},  {"1Vantor", 8}, {"1Misc", 11}};
}

int TSettingsList::SelectedCode() const {
    if (FSelectedIndex < 0 || FSelectedIndex >= int(FEntries.size()))
        return 0;
    return FEntries[std::size_t(FSelectedIndex)].Category;
}

// A code that no entry has leaves the selection as it is.
void TSettingsList::SelectByCode(int code) {
    for (int i = 0; i < int(FEntries.size()); ++i)
        if (FEntries[std::size_t(i)].Category == code) {
            Select(i);
            return;
        }
}

// An entry with nothing after its level digit is a half-height gap: 25 / 2 gives 12.
int TSettingsList::EntryHeight(int index) const {
    return FEntries[std::size_t(index)].Code().empty() ? ItemHeight / 2 : ItemHeight;
}

// Expects an index from FTopIndex on. With FTopIndex 2 and full rows, entry 4 has its top at 50.
TRect TSettingsList::ItemRect(int index) const {
    int top = 0;
    for (int i = FTopIndex; i < index; ++i)
        top += EntryHeight(i);
    return {0, top, width(), top + EntryHeight(index)};
}

// A row's bottom edge belongs to the next row: with full rows, y 24 hits the first and y 25 the
// second. A negative y gives -1.
int TSettingsList::ItemAt(int y) const {
    int top = 0;
    for (int i = FTopIndex; i < int(FEntries.size()); ++i) {
        top += EntryHeight(i);
        if (y >= 0 && y < top)
            return i;
    }
    return -1;
}

std::string TSettingsList::CaptionOf(const TEntry& entry) const {
    std::string caption = "Entry";
    if (OnGetCaption)
        OnGetCaption(entry.Code(), caption);
    return caption;
}

void TSettingsList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = clWhite;
    c.FillRect({0, 0, width(), height()});
    for (int i = FTopIndex; i < int(FEntries.size()); ++i) {
        const TRect r = ItemRect(i);
        if (r.Top >= height())
            break;
        const TEntry& entry = FEntries[std::size_t(i)];
        TColor back = clWhite;
        // Hover is tested first, so the selected row shows the hover colour while the pointer is
        // on it.
        if (!entry.IsHeading() && i == FHotIndex)
            back = ListHoverColor;
        else if (!entry.IsHeading() && i == FSelectedIndex)
            back = ListSelectionColor;
        c.Brush.Style = bsSolid;
        c.Brush.Color = back;
        c.Pen.Color = back;
        c.Rectangle(r);
        c.Font = TFont(UiFontName, UiFontSize, entry.IsHeading() ? fsBold : fsNone, UiFontColor);
        c.Brush.Style = bsClear;
        c.TextOut(entry.IsHeading() ? 4 : 20, r.Top + 5, ToQString(CaptionOf(entry)));
    }
}

void TSettingsList::Select(int index) {
    if (index == FSelectedIndex)
        return;
    // Set before OnChange runs, so a handler that asks for SelectedCode gets the new entry.
    FSelectedIndex = index;
    if (OnChange)
        OnChange();
    update();
}

void TSettingsList::SetHot(int index) {
    if (index == FHotIndex)
        return;
    FHotIndex = index;
    update();
}

void TSettingsList::mousePressEvent(QMouseEvent* event) {
    const int index = ItemAt(event->position().toPoint().y());
    if (index >= 0 && !FEntries[std::size_t(index)].IsHeading())
        Select(index);
    QWidget::mousePressEvent(event);
}

void TSettingsList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // While a button is held, Qt sends moves from outside the widget too; those count as leaving.
    const int index = rect().contains(p) ? ItemAt(p.y()) : -1;
    if (index < 0) {
        MouseLeft();
        return;
    }
    if (!isEnabled())
        return;
    FMouseInside = true;
    SetHot(index);
}

void TSettingsList::leaveEvent(QEvent* event) {
    MouseLeft();
    QWidget::leaveEvent(event);
}

void TSettingsList::MouseLeft() {
    if (!isEnabled())
        return;
    FMouseInside = false;
    SetHot(-1);
}

void TSettingsList::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // Each wheel event scrolls one entry, whatever the size of its delta, until the last entry is
    // at the top.
    if (delta < 0 && FTopIndex < int(FEntries.size()) - 1)
        ++FTopIndex;
    else if (delta > 0 && FTopIndex > 0)
        --FTopIndex;
    update();
    event->accept();
}

} // namespace qelm
