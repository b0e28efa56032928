/*
 * Joins a header and a rows widget in a scroll box into one list. Column widths and alignments
 * flow from the header to the rows, horizontal scrolling flows back to the header, and row events
 * go on to the owner with the view as sender. FSortState holds the sort column and order in one
 * number, which EndUpdate and Resort apply again. BeginUpdate and EndUpdate nest, and the sorting
 * and measuring wait for the outermost EndUpdate.
 */
#include "chrome/kuvo_list_view.h"
#include "chrome/cmp_drv_list_view_list.h"
#include "chrome/cmp_veh_list_view_list.h"
#include "chrome/kuvo_list_scroll_box.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qelm {

namespace {

TListViewList* CreateRows(std::uint8_t kind, QWidget* owner) {
    switch (kind) {
    case 1:
        return new TCmpDrvListViewList(owner);
    case 2:
        return new TCmpVehListViewList(owner);
    default:
        return new TListViewList(owner);
    }
}

std::string JoinedTexts(const TListViewTexts& texts) {
    std::string joined;
    for (int i = 0; i < texts.Count(); ++i)
        joined += (i > 0 ? " | " : "") + texts[i];
    return joined;
}

} // namespace

TKuvoListView::TKuvoListView(QWidget* parent, std::uint8_t kind)
    : QWidget(parent), FHeader(new TListViewHeader(this)), FScrollBox(new TKuvoListScrollBox(this)) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FHeader);
    layout->addWidget(FScrollBox, 1);
    // Some handlers bound here use FRows, which is set only on the next line, so nothing may fire
    // them before that.
    BindHeader();
    FRows = CreateRows(kind, FScrollBox);
    // The scroll box takes ownership of the rows here; FRows stays as a plain pointer.
    FScrollBox->setWidget(FRows);
    // The vertical bar comes and goes with the rows' height: the columns share what it leaves.
    FScrollBox->OnViewportResize = [this] { FHeader->AutoSizeColumns(); };
    // Every section copies the header's resize handler when it is added.
    FHeader->OnColumnResize = [this](TSection*, int) {
        UpdateListWidth();
        UpdateColumnWidths();
    };
    BindRows();
    FScrollBox->verticalScrollBar()->setSingleStep(FRows->RowHeight());
    SetSort(0);
}

void TKuvoListView::BindHeader() {
    FHeader->OnSectionChanged = [this](TListViewHeader*, TSection*) { UpdateColumnAlignments(); };
    FHeader->OnColumnSort = [this](int section, TSortOrder order, bool sortData) {
        FRows->Sort(section, order, sortData);
        // The order sits in the low byte and the section above it: section 2 with order 1 gives
        // 0x201, which is taken apart again by >> 8 and & 0xFF. An order must therefore fit in
        // eight bits.
        FSortState = std::uint32_t(order) | (std::uint32_t(section) << 8);
    };
    FHeader->OnGetListWidth = [this] { return width() - FScrollBox->VertBarWidth(); };
    FHeader->OnColumnHeaderRightClick = [this] {
        if (OnColumnHeaderRightClick)
            OnColumnHeaderRightClick(this);
    };
    // Tested at call time, so an owner may set its right-click handler after the view is built.
    FHeader->OnCanSelectColumns = [this] { return bool(OnColumnHeaderRightClick); };
    FScrollBox->OnHScroll = [this] { FHeader->SetScrollOffset(FScrollBox->HorzPosition()); };
    FScrollBox->OnWheel = [this](QWheelEvent* event) { Wheel(event); };
}

void TKuvoListView::BindRows() {
    FRows->OnSelectItem = [this](TListViewItem* item, int index) {
        ScrollToSelected();
        RelayItem(OnSelectItem, item, index);
    };
    FRows->OnDblClickItem = [this](TListViewItem* item, int index) {
        RelayItem(OnDblClickItem, item, index);
    };
    FRows->OnRightClickItem = [this](TListViewItem* item, int index) {
        RelayItem(OnRightClickItem, item, index);
    };
    FRows->OnGetItemFont = [this](TListViewItem* item, int column, TFontStyles& style, TColor& color) {
        if (OnGetItemFontColor)
            OnGetItemFontColor(this, item, color, column);
        if (OnGetItemFontStyle)
            OnGetItemFontStyle(this, item, style, column);
    };
    FRows->OnGetVisibleColumns = [this](std::string& columns) { ListGetVisibleColumns(columns); };
    FRows->SetScrollBox(FScrollBox);
}

void TKuvoListView::RelayItem(const TListViewItemEvent& event, TListViewItem* item, int index) {
    if (event)
        event(this, item, index);
}

void TKuvoListView::AddSection(const std::string& caption, int width) {
    // The present count becomes the new section's index, so sections are numbered from 0 in the
    // order they are added. The header takes ownership.
    FHeader->AddSection(std::make_unique<TSection>(FHeader, caption, FHeader->SectionCount(), width));
    UpdateListWidth();
    UpdateColumnWidths();
    UpdateColumnAlignments();
}

bool TKuvoListView::SetSectionVisible(int index, bool visible) {
    TSection* section = GetSection(index);
    if (!section)
        return false;
    section->SetVisible(visible);
    UpdateListWidth();
    return true;
}

bool TKuvoListView::GetSectionVisible(int index) const {
    const TSection* section = GetSection(index);
    return section && section->Visible();
}

void TKuvoListView::SetCharSet(int charSet) {
    FHeader->Font.Charset = charSet;
    FRows->Font.Charset = charSet;
    Repaint();
}

TListViewItem* TKuvoListView::AddItem() {
    TListViewItem* item = FRows->AddItem();
    // During an update the height is not measured for each added row, which keeps filling a long
    // list cheap.
    if (FUpdateCount == 0)
        UpdateListHeight();
    return item;
}

TListViewItem* TKuvoListView::GetItem(int index) const {
    // Out-of-range indexes, the -1 of no selection among them, give null; SelectedKey and
    // DeleteItem rely on this.
    return index >= 0 && index < GetItemCount() ? FRows->Item(index) : nullptr;
}

std::string TKuvoListView::SelectedKey() const {
    const TListViewItem* item = GetItem(GetItemIndex());
    return item ? item->Key : std::string();
}

void TKuvoListView::DeleteItem(int index) {
    if (!GetItem(index))
        return;
    FRows->DeleteItem(index);
    UpdateListHeight();
}

void TKuvoListView::Clear() {
    FRows->Clear();
    SetScrollPosition(0);
    UpdateListWidth();
    UpdateListHeight();
}

int TKuvoListView::TextWidth(const std::string& text) const {
    return TextMetrics().TextWidth(FRows->Font, ToQString(text));
}

void TKuvoListView::BeginUpdate() {
    ++FUpdateCount;
    FHeader->BeginUpdate();
    FRows->BeginUpdate();
}

void TKuvoListView::EndUpdate() {
    // The count drops first, so with nested updates only the call that brings it to 0 goes on to
    // sort. Each BeginUpdate needs exactly one EndUpdate, since AddItem measures the height only
    // at a count of 0.
    --FUpdateCount;
    FHeader->EndUpdate();
    FRows->EndUpdate();
    if (FUpdateCount != 0)
        return;
    // Without a chosen order (soNone) the rows sort descending, as the rows' sort takes it.
    const TSection* section = GetSection(int(FSortState >> 8));
    if (!section)
        return;
    FRows->Sort(int(FSortState >> 8), TSortOrder(FSortState & 0xFF), section->SortData);
    UpdateListHeight();
}

// Leaves FSortState alone: SetSort stores the new state before calling, and Resort passes the
// stored one.
void TKuvoListView::SortBy(std::uint32_t state) {
    TSection* section = GetSection(int(state >> 8));
    if (!section)
        return;
    FRows->Sort(int(state >> 8), TSortOrder(state & 0xFF), section->SortData);
    section->SetSortOrder(TSortOrder(state & 0xFF));
}

void TKuvoListView::SetSort(std::uint32_t state) {
    // An unchanged state does no work; Resort is the way to sort again by the same column after
    // the data changed.
    if (state == FSortState)
        return;
    FSortState = state;
    SortBy(state);
}

void TKuvoListView::Resort() {
    SortBy(FSortState);
}

void TKuvoListView::ApplyFilter(const std::string& text) {
    // The update bracket makes EndUpdate sort and measure the filtered rows. Inside an owner's own
    // update that waits until the outer one ends.
    BeginUpdate();
    FRows->ApplyFilter(text);
    EndUpdate();
}

void TKuvoListView::SetItemIndex(int index) {
    // An index past the last row is ignored and keeps the selection, while every negative index is
    // passed on as -1.
    if (index < GetItemCount())
        FRows->SetItemIndex(index < 0 ? -1 : index);
}

void TKuvoListView::SelectAll() {
    for (int i = 0; i < GetItemCount(); ++i)
        FRows->Item(i)->SetSelected(true);
    // One call with row 0 tells the owner about the whole change; an empty list makes no call.
    if (GetItemCount() > 0)
        RelayItem(OnSelectItem, FRows->Item(0), 0);
}

void TKuvoListView::InvertSelection() {
    for (int i = 0; i < GetItemCount(); ++i)
        FRows->Item(i)->SetSelected(!FRows->Item(i)->Selected());
    if (GetItemCount() > 0)
        RelayItem(OnSelectItem, FRows->Item(0), 0);
}

void TKuvoListView::SelectNone() {
    // Unlike SelectAll and InvertSelection, this relays no OnSelectItem to the owner.
    for (int i = 0; i < GetItemCount(); ++i)
        FRows->Item(i)->SetSelected(false);
}

void TKuvoListView::SelectPrior() {
    // Steps over rows the filter hides, so that only shown records get selected.
    int i = FRows->ItemIndex() - 1;
    while (i >= 0 && !FRows->Item(i)->Visible())
        --i;
    // With no shown row above, i has run down to -1 and the selection stays.
    if (FRows->ItemIndex() > 0 && i >= 0) {
        FRows->SetItemIndex(i);
        // v is the row's place among the shown rows, so h * v is its top. With h 20, p 100 and a
        // client height of 200, v 6 spans 120 to 140 and nothing scrolls, while v 4 scrolls to 80
        // and becomes the top row.
        const int h = FRows->RowHeight(), p = FScrollBox->VertPosition(), v = FRows->GetVisibleItemIndex();
        if (!(p < h * v && h * (v + 1) < p + FScrollBox->ClientHeight()))
            SetScrollPosition(h * v);
    }
    FRows->RefreshHot();
}

void TKuvoListView::SelectNext() {
    int i = FRows->ItemIndex() + 1;
    while (i < GetItemCount() && !FRows->Item(i)->Visible())
        ++i;
    if (i < GetItemCount()) {
        FRows->SetItemIndex(i);
        const int b = FScrollBox->HorzBarHeight();
        const int h = FRows->RowHeight(), p = FScrollBox->VertPosition(), v = FRows->GetVisibleItemIndex();
        const int H = FScrollBox->ClientHeight();
        // Otherwise the row's bottom goes to the bottom of the view. With h 20, H 200, b 0 and p
        // 0, v 10 scrolls to 220 - 200 = 20. The first row, v 0, fails the strict test too and
        // gives -180, which the bar clamps to its minimum.
        if (!(p < h * v && h * (v + 1) < p + H - b))
            SetScrollPosition(b + h * (v + 1) - H);
    }
    FRows->RefreshHot();
}

void TKuvoListView::ScrollToSelected() {
    // A hidden view has neither its size nor its scroll range yet.
    FScrollWhenShown = !isVisible();
    if (FScrollWhenShown)
        return;
    const int v = FRows->GetVisibleItemIndex();
    // A negative index means there is no row to bring into view.
    if (v < 0)
        return;
    const int h = FRows->RowHeight(), p = FScrollBox->VertPosition(), H = FScrollBox->ClientHeight();
    // Rounds up to the first row whose top is not cut off: with h 20 and p 30 this is 1 + 1 = 2,
    // as row 1 starts at 20.
    const int first = p / h + (p % h != 0 ? 1 : 0);
    // With h 20, p 0 and H 200 this is 10 - 1 - 1 = 8, so row 9 scrolls to 11 * 20 - 200 = 20 and
    // keeps a row's space below it. There last becomes 9, so a second call does not move the list
    // again.
    const int last = (p + H) / h - 1 - ((p + H - 1) % h != 0 ? 1 : 0);
    if (v < first)
        SetScrollPosition(v * h);
    else if (v > last)
        SetScrollPosition((v + 2) * h - H);
}

bool TKuvoListView::WheelScroll(Qt::KeyboardModifiers, int wheelDelta, QPoint) {
    if (wheelDelta == 0)
        return false;
    QScrollBar* bar = FScrollBox->verticalScrollBar();
    // The single step is kept equal to the row height, so one call moves by one row.
    const int position = bar->value(), increment = bar->singleStep();
    // A negative delta moves down the list. The bar clamps a step that would pass its maximum, and
    // going up stops at 0.
    if (wheelDelta < 0)
        bar->setValue(position < bar->maximum() ? position + increment : bar->maximum());
    else
        bar->setValue(increment < position ? position - increment : 0);
    // The rows have moved under a pointer that may have stayed still, so the hot row has to be
    // found anew.
    FRows->RefreshHot();
    return true;
}

void TKuvoListView::Wheel(QWheelEvent* event) {
    // The sign gives the direction and the size the number of calls: 3 steps make three
    // WheelScroll calls, each one row up.
    const int steps = FWheelSteps.Add(event->angleDelta().y());
    for (int i = 0; i < std::abs(steps); ++i)
        WheelScroll(event->modifiers(), steps > 0 ? WheelDeltaPerStep : -WheelDeltaPerStep,
                    event->position().toPoint());
    // Accepted even when no step came out, so that the turn does not also reach a parent widget.
    event->accept();
}

void TKuvoListView::wheelEvent(QWheelEvent* event) {
    Wheel(event);
}

void TKuvoListView::SetShowPictures(bool value) {
    FRows->SetShowPictures(value);
    // The row height may differ with pictures, and the wheel's step has to follow it.
    FScrollBox->verticalScrollBar()->setSingleStep(FRows->RowHeight());
    UpdateListHeight();
}

std::vector<TTracedPart> TKuvoListView::RowsInView(const QWidget& widget, const std::string& name) const {
    const QWidget* viewport = FScrollBox->viewport();
    const QRect view(viewport->mapTo(&widget, QPoint(0, 0)), viewport->size());
    const QPoint rowsTop = FRows->mapTo(&widget, QPoint(0, 0));
    std::vector<TTracedPart> parts;
    for (int i = 0, shown = 0; i < FRows->Count(); ++i) {
        const TListViewItem* item = FRows->Item(i);
        if (!item->Visible())
            continue;
        // rowsTop already includes the scroll offset, so the place among the shown rows is enough
        // to find each row. With a row height of 20, scrolled by 50, row 2 lies at -10 and is cut
        // to its lower 10 pixels.
        const QRect row =
            QRect(rowsTop.x(), rowsTop.y() + shown * FRows->RowHeight(), FRows->width(), FRows->RowHeight())
                .intersected(view);
        if (!row.isEmpty())
            parts.push_back(
                {name + "." + std::to_string(shown), TRect::FromQRect(row), JoinedTexts(item->Texts())});
        // Rows outside the view count too, so a row's name does not depend on the scroll position.
        ++shown;
    }
    return parts;
}

void TKuvoListView::Repaint() {
    FHeader->Repaint();
    FRows->Repaint();
}

void TKuvoListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FHeader->SetScrollOffset(FScrollBox->HorzPosition());
}

void TKuvoListView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget already counts as visible in its showEvent, so this call does the delayed scroll
    // and clears the flag.
    if (FScrollWhenShown)
        ScrollToSelected();
}

void TKuvoListView::UpdateListWidth() {
    FRows->resize(FHeader->SectionWidth(), FRows->height());
}

void TKuvoListView::UpdateListHeight() {
    // The height comes first: it can make the vertical bar appear or vanish, and that changes the
    // width the columns may share.
    FRows->UpdateHeight();
    FHeader->AutoSizeColumns();
}

void TKuvoListView::UpdateColumnWidths() {
    FRows->SetColumnWidths(FHeader->GetColumnWidths());
}

void TKuvoListView::UpdateColumnAlignments() {
    FRows->SetColumnAlignments(FHeader->GetColumnAlignments());
}

void TKuvoListView::SetScrollPosition(int value) {
    FScrollBox->SetVertPosition(value);
}

} // namespace qelm
