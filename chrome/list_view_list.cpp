/*
 * Shows the rows in one widget sized to the visible ones, and handles selection, hot tracking,
 * sorting and filtering. Two numberings run through the code: an index counts all items, while a
 * visible position skips the rows hidden by the filter; mouse code gets a position from RowAt, and
 * VisibleRowIndex turns it into an index. FItemIndex, FAnchor and FHotIndex are indexes, so code
 * that removes, reorders or hides rows has to correct them. Repaints are held back between
 * BeginUpdate and EndUpdate, which then also sets the height.
 */
#include "chrome/list_view_list.h"
#include "chrome/kuvo_list_scroll_box.h"
#include "chrome/list_filter.h"
#include "chrome/list_view_compare.h"
#include "chrome/row_text.h"
#include "controls/skin_colors.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace qelm {

TListViewList::TListViewList(QWidget* owner) : QWidget(owner) {
    resize(200, 0);
    setMouseTracking(true);
}

TListViewList::~TListViewList() = default;

void TListViewList::Repaint() {
    if (!Updating())
        update();
}

void TListViewList::Clear() {
    BeginUpdate();
    FItems.clear();
    FItemIndex = -1;
    FAnchor = -1;
    FHotIndex = -1;
    EndUpdate();
}

void TListViewList::EndUpdate() {
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0) {
        UpdateHeight();
        update();
    }
}

void TListViewList::UpdateHeight() {
    // Each visible row counts as FRowHeight high, and RowAt divides by the same value.
    resize(width(), GetVisibleCount() * FRowHeight);
}

TListViewItem* TListViewList::AddItem() {
    // The list owns the row; its address stays valid while rows are added or sorted, because only
    // the unique_ptr moves.
    FItems.push_back(std::make_unique<TListViewItem>(this, "Item"));
    if (!Updating())
        UpdateHeight();
    return FItems.back().get();
}

void TListViewList::DeleteItem(int index) {
    FItems.erase(FItems.begin() + index);
    UpdateHeight();
    FHotIndex = -1;
    if (index < FAnchor)
        --FAnchor;
    if (index == FItemIndex) {
        // The row that moved into the gap takes the selection, or else the nearest visible one
        // above it: deleting the last of 5 rows tries index 3 first. If none is found, -1 clears
        // the selection.
        int candidate = std::min(index, Count() - 1);
        while (candidate >= 0 && !Item(candidate)->Visible())
            --candidate;
        SetItemIndex(candidate);
        return;
    }
    // The selected record stays selected when a row above it goes.
    if (index < FItemIndex)
        --FItemIndex;
    Repaint();
}

void TListViewList::SetColumnAlignments(const std::vector<int>& alignments) {
    FColumnAlignments = alignments;
    Repaint();
}

void TListViewList::SetItemIndex(int value) {
    FItemIndex = value;
    FAnchor = value;
    Repaint();
    // Fires even if the index is unchanged; a negative value reports a null item with -1.
    if (OnSelectItem)
        OnSelectItem(value < 0 ? nullptr : Item(value), value < 0 ? -1 : value);
}

int TListViewList::GetVisibleItemIndex() const {
    if (FItems.empty() || FItemIndex >= Count() || FItemIndex < 0)
        return -1;
    int position = -1;
    for (int i = 0; i <= FItemIndex; ++i)
        position += Item(i)->Visible() ? 1 : 0;
    return position;
}

int TListViewList::VisibleRowIndex(int n) const {
    if (n < 0)
        return -1;
    // n is counted down on visible rows only, as && skips n-- for hidden ones: with row 1 hidden,
    // n = 1 passes row 0 and returns 2.
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->Visible() && n-- == 0)
            return i;
    return -1;
}

void TListViewList::SelectVisibleRow(int n) {
    const int index = VisibleRowIndex(n);
    if (index < 0)
        return;
    FItemIndex = index;
    FAnchor = index;
    TListViewItem* item = Item(index);
    // With multi-select this toggles the mark. No callback fires here; the mouse handlers call
    // FireSelect afterwards.
    item->SetSelected(FMultiSelect ? !item->Selected() : true);
    Repaint();
}

void TListViewList::SelectRange(int from, int n, bool value) {
    if (!FMultiSelect)
        SelectVisibleRow(n);
    // Visible rows are counted, so that no hidden record is marked or unmarked.
    int fromPosition = -1;
    for (int i = 0; i <= from && i < Count(); ++i)
        fromPosition += Item(i)->Visible() ? 1 : 0;
    // from is an index and n a visible position, so from had to be converted. With row 1 hidden,
    // from = 3 becomes position 2, and with n = 0 the positions 0 to 2 are rows 0, 2 and 3.
    // Ordering the two ends lets a range run upwards as well.
    const int low = std::min(fromPosition, n), high = std::max(fromPosition, n);
    BeginUpdate();
    int position = -1;
    for (const auto& item : FItems)
        if (item->Visible() && ++position >= low && position <= high)
            item->SetSelected(value);
    if (const int index = VisibleRowIndex(n); index >= 0) {
        // The anchor moves along, so the next range starts at this end.
        FItemIndex = index;
        FAnchor = index;
    }
    EndUpdate();
}

void TListViewList::SetHotIndex(int value) {
    if (value == FHotIndex)
        return;
    FHotIndex = value;
    Repaint();
}

void TListViewList::SetHotVisibleRow(int n) {
    SetHotIndex(VisibleRowIndex(n));
}

void TListViewList::SetNoHighlight(bool value) {
    if (value == FNoHighlight)
        return;
    FNoHighlight = value;
    Repaint();
}

void TListViewList::SetMultiSelect(bool value) {
    if (value == FMultiSelect)
        return;
    FMultiSelect = value;
    Repaint();
}

void TListViewList::SetShowPictures(bool value) {
    if (value == FShowPictures)
        return;
    FShowPictures = value;
    Repaint();
}

void TListViewList::Sort(int column, TSortOrder order, bool sortData) {
    if (Count() < 2)
        return;
    if (FItemIndex >= Count())
        SetItemIndex(Count() - 1);
    // Kept as a pointer, since sorting changes the index but not the item's address.
    TListViewItem* selected = FItemIndex >= 0 ? Item(FItemIndex) : nullptr;
    BeginUpdate();
    // Fixed once, so that rows of different lengths still give one consistent order.
    const int numberColumn = Item(0)->Texts().Count() - 2;
    const bool ascending = order == soUp;
    std::stable_sort(FItems.begin(), FItems.end(), [&](const auto& a, const auto& b) {
        const int c = FNumericSort ? CompareItemsNumeric(*a, *b, column, numberColumn)
                                   : CompareItems(*a, *b, sortData, column);
        // Descending tests c > 0 instead of negating c < 0: equal rows must give false both ways,
        // as std::stable_sort requires, and so keep their order.
        return ascending ? c < 0 : c > 0;
    });
    FHotIndex = -1;
    EndUpdate();
    if (!selected)
        return;
    const auto found =
        std::find_if(FItems.begin(), FItems.end(), [&](const auto& i) { return i.get() == selected; });
    FItemIndex = int(found - FItems.begin());
    FAnchor = FItemIndex;
    if (OnSelectItem)
        OnSelectItem(selected, FItemIndex);
}

void TListViewList::ApplyFilter(const std::string& text) {
    const std::string t = LowerCase(Trim(text));
    if (t == FFilter)
        return;
    FFilter = t;
    const TListFilter filter = TListFilter::Parse(t);
    const bool all = filter.Required.empty() && filter.Excluded.empty();
    for (const auto& item : FItems)
        item->SetVisible(all || filter.Passes(item->SearchText()));
    UpdateHeight();
    // A row just hidden may stay neither hot nor selected; SetItemIndex(-1) also tells the owner.
    if (FHotIndex >= 0 && !Item(FHotIndex)->Visible())
        FHotIndex = -1;
    if (FItemIndex >= 0 && FItemIndex < Count() && !Item(FItemIndex)->Visible())
        SetItemIndex(-1);
    Repaint();
}

int TListViewList::GetVisibleCount() const {
    return int(std::count_if(FItems.begin(), FItems.end(), [](const auto& i) { return i->Visible(); }));
}

int TListViewList::GetSelectedCount() const {
    return int(std::count_if(FItems.begin(), FItems.end(),
                             [](const auto& i) { return i->Visible() && i->Selected(); }));
}

void TListViewList::UpdateHotItem() {
    const QPoint p = mapFromGlobal(QCursor::pos());
    Hover(p.x(), p.y());
}

void TListViewList::SetScrollBox(TKuvoListScrollBox* box) {
    // The handler captures this, so the list must still exist whenever the box calls it.
    box->OnVScroll = [this](int position) { ScrollBoxScrolled(position); };
}

void TListViewList::ScrollBoxScrolled(int position) {
    if (position == FLastScrollPos)
        return;
    FLastScrollPos = position;
    Repaint();
}

void TListViewList::FillBackground(TCanvas& canvas, int index, const TRect& rect) const {
    const TListViewItem& item = *Item(index);
    // Hot wins over selected, and selected over the row's own colour. Without multi-select only
    // FItemIndex counts as selected, whatever the marks say.
    TColor color = item.Color();
    if (!FNoHighlight) {
        if (index == FHotIndex)
            color = SkinHoverColor;
        else if (FMultiSelect ? item.Selected() : index == FItemIndex)
            color = SkinPressedColor;
    }
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = color;
    canvas.FillRect(rect);
}

void TListViewList::DrawTexts(TCanvas& canvas, int index, const TRect& rect, const std::string& columns,
                              int top, int firstOffset, int cutMargin,
                              const std::function<void(TCanvas&, int column)>& setFont) {
    const TListViewTexts& texts = Item(index)->Texts();
    canvas.Brush.Style = bsClear;
    int x = 0;
    for (int idx = 0; idx < texts.Count() && idx < int(FColumnWidths.size()); ++idx) {
        if (std::size_t(idx) < columns.size() && columns[std::size_t(idx)] != '1')
            continue;
        // Set before measuring, because the text width depends on the font.
        setFont(canvas, idx);
        const int w = FColumnWidths[std::size_t(idx)];
        const int a = std::size_t(idx) < FColumnAlignments.size() ? FColumnAlignments[std::size_t(idx)] : 0;
        const int offset = idx == 0 ? firstOffset : 0;
        const QString text = ToQString(texts[idx]);
        const int tw = canvas.TextWidth(text);
        // Ten pixels have to stay free. With w = 100, no offset and a cutMargin of 10, a text 89
        // wide is aligned, while one of 90 starts at 5 and goes through CutToFit with 90.
        if (tw + offset + 10 < w)
            canvas.TextOut(rect.Left + x + (offset > 0 ? offset : AlignedOffset(a, w, tw)), top, text);
        else
            canvas.TextOut(rect.Left + x + (offset > 0 ? offset : 5), top,
                           CutToFit(canvas, text, w - (offset > 0 ? offset + 10 : cutMargin)));
        x += w;
    }
}

void TListViewList::DrawItem(TCanvas& canvas, int index, const TRect& rect, const std::string& columns) {
    FillBackground(canvas, index, rect);
    TListViewItem* item = Item(index);
    DrawTexts(canvas, index, rect, columns, rect.Top + 1, 0, 10, [this, item](TCanvas& c, int column) {
        // Taken afresh from the list's font for each column, so that a style set for one does not
        // carry over to the next.
        TFontStyles style = Font.Style;
        TColor color = Font.Color;
        if (OnGetItemFont)
            OnGetItemFont(item, column, style, color);
        c.Font.Style = style;
        c.Font.Color = color;
    });
}

void TListViewList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    TCanvas c(painter);
    const QRect band = event->rect();
    c.Brush.Color = clWhite;
    c.FillRect(TRect::FromQRect(band));
    c.Font = Font;
    std::string columns;
    if (OnGetVisibleColumns)
        OnGetVisibleColumns(columns);
    int y = 0;
    for (int i = 0; i < Count() && y <= band.bottom(); ++i) {
        const int h = GetRowHeight(i);
        if (h == 0)
            continue;
        // Rows above the band only add their height. With rows 20 high and a band from 30 to 49,
        // rows 1 and 2 are drawn and the loop ends at y = 60.
        if (y + h > band.top()) {
            c.Font = Font;
            DrawItem(c, i, {0, y, width(), y + h}, columns);
        }
        y += h;
    }
}

int TListViewList::RowAt(int y) const {
    if (y < 0)
        return -1;
    // Gives a visible position, not an index: at 20 per row, y = 45 is position 2. Below the last
    // row the result is -1.
    const int row = y / FRowHeight;
    return row < GetVisibleCount() ? row : -1;
}

// Reports the selected row, even when the press itself hit none.
void TListViewList::FireSelect(const TListItemEvent& event) {
    if (FItemIndex >= 0 && event)
        event(Item(FItemIndex), FItemIndex);
}

void TListViewList::mousePressEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    // A press is ignored while another of the three main buttons is held.
    const Qt::MouseButtons others = event->buttons() & ~event->button();
    if ((!left && event->button() != Qt::RightButton) ||
        (others & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)))
        return;
    const int row = RowAt(int(event->position().y()));
    if (row >= 0) {
        if (FAnchor < 0)
            FAnchor = FItemIndex;
        // Shift extends from the anchor: the left button marks the range, the right one unmarks
        // it.
        if (FAnchor >= 0 && (event->modifiers() & Qt::ShiftModifier) && FMultiSelect)
            SelectRange(FAnchor, row, left);
        else
            SelectVisibleRow(row);
    }
    FireSelect(left ? OnSelectItem : OnRightClickItem);
}

void TListViewList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends the second press of a double click here and not to mousePressEvent, so the
    // selection is handled here too, with OnSelectItem ahead of OnDblClickItem.
    if (const int row = RowAt(int(event->position().y())); row >= 0)
        SelectVisibleRow(row);
    FireSelect(OnSelectItem);
    FireSelect(OnDblClickItem);
}

void TListViewList::Hover(int x, int y) {
    if (x <= 0 || x >= width() || y <= 0 || y >= height()) {
        SetHotIndex(-1);
        return;
    }
    if (const int row = RowAt(y); row >= 0)
        SetHotVisibleRow(row);
}

void TListViewList::mouseMoveEvent(QMouseEvent* event) {
    Hover(int(event->position().x()), int(event->position().y()));
}

void TListViewList::leaveEvent(QEvent*) {
    SetHotIndex(-1);
}

} // namespace qelm
