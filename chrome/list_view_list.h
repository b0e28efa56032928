#pragma once
// The rows of the list view: holds, paints, sorts and filters them and turns
// mouse input into hover and selection. As wide as the visible columns and as
// high as the visible rows; the list view's scroll box scrolls it.
#include "chrome/list_view_item.h"
#include "chrome/list_view_types.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TCanvas;
class TKuvoListScrollBox;

using TListItemEvent = std::function<void(TListViewItem* item, int index)>;

class TListViewList : public QWidget {
public:
    static constexpr int PlainRowHeight = 17;

    explicit TListViewList(QWidget* owner);
    ~TListViewList() override;

    void Clear();
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }
    // A repaint unless updating.
    void Repaint();

    TListViewItem* AddItem();
    void DeleteItem(int index);
    int Count() const { return int(FItems.size()); }
    TListViewItem* Item(int index) const { return FItems[std::size_t(index)].get(); }

    void SetColumnWidths(const std::vector<int>& widths) { FColumnWidths = widths; }
    void SetColumnAlignments(const std::vector<int>& alignments);

    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    int Anchor() const { return FAnchor; }
    int GetVisibleItemIndex() const;
    // The index of the n-th visible row, -1 when there is none.
    int VisibleRowIndex(int n) const;
    void SelectVisibleRow(int n);
    void SelectRange(int from, int n, bool value);
    int HotIndex() const { return FHotIndex; }
    void SetHotIndex(int value);
    void SetHotVisibleRow(int n);

    bool NoHighlight() const { return FNoHighlight; }
    void SetNoHighlight(bool value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool ShowPictures() const { return FShowPictures; }
    virtual void SetShowPictures(bool value);
    bool NumericSort() const { return FNumericSort; }
    void SetNumericSort(bool value) { FNumericSort = value; }
    const std::string& Filter() const { return FFilter; }

    void Sort(int column, TSortOrder order, bool sortData);
    void ApplyFilter(const std::string& text);
    int GetVisibleCount() const;
    int GetSelectedCount() const;
    int GetRowHeight(int index) const { return Item(index)->Visible() ? FRowHeight : 0; }
    int RowHeight() const { return FRowHeight; }
    // Height := visible rows × RowHeight.
    void UpdateHeight();

    void UpdateHotItem();
    void RefreshHot() { UpdateHotItem(); }
    // The box reports its vertical scrolling to ScrollBoxScrolled.
    void SetScrollBox(TKuvoListScrollBox* box);
    void ScrollBoxScrolled(int position);

    TFont Font{"Arial Unicode MS", 8};
    TListItemEvent OnSelectItem;
    TListItemEvent OnDblClickItem;
    TListItemEvent OnRightClickItem;
    std::function<void(std::string& columns)> OnGetVisibleColumns;
    std::function<void(TListViewItem* item, int column, TFontStyles& style, TColor& color)> OnGetItemFont;

protected:
    virtual void DrawItem(TCanvas& canvas, int index, const TRect& rect, const std::string& columns);
    void SetRowHeight(int value) { FRowHeight = value; }
    void FillBackground(TCanvas& canvas, int index, const TRect& rect) const;
    // The column walk: a column with firstOffset > 0 starts there whatever its alignment;
    // a text that does not fit is cut to leave cutMargin px (firstOffset + 10 for the first).
    void DrawTexts(TCanvas& canvas, int index, const TRect& rect, const std::string& columns, int top,
                   int firstOffset, int cutMargin, const std::function<void(TCanvas&, int column)>& setFont);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int RowAt(int y) const;
    void Hover(int x, int y);
    void FireSelect(const TListItemEvent& event);

    std::vector<std::unique_ptr<TListViewItem>> FItems;
    int FItemIndex = -1;
    int FRowHeight = PlainRowHeight;
    int FAnchor = -1;
    std::vector<int> FColumnWidths;
    std::vector<int> FColumnAlignments;
    bool FNumericSort = false;
    int FUpdateCount = 0;
    std::string FFilter;
    bool FNoHighlight = false;
    bool FMultiSelect = false;
    int FHotIndex = -1;
    int FLastScrollPos = 0;
    bool FShowPictures = false;
};

} // namespace qelm
