#pragma once
// The sortable, filterable multi-column list of the program: a header on top and
// the rows in a scroll box below, with one flat interface for owners. Owners fill
// it between BeginUpdate and EndUpdate and map keys to its operations.
#include "chrome/list_view_header.h"
#include "chrome/list_view_list.h"
#include "platform/ui/traced_parts.h"
#include "platform/ui/wheel_steps.h"
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TKuvoListScrollBox;

using TListViewItemEvent = std::function<void(QObject* sender, TListViewItem* item, int index)>;

class TKuvoListView : public QWidget {
    Q_OBJECT

public:
    // kind 1: driver rows with photos, 2: vehicle rows with photos, any other: plain rows.
    TKuvoListView(QWidget* parent, std::uint8_t kind);

    TListViewHeader* Header() const { return FHeader; }
    TKuvoListScrollBox* ScrollBox() const { return FScrollBox; }
    TListViewList* Rows() const { return FRows; }

    void AddSection(const std::string& caption, int width);
    TSection* GetSection(int index) const { return FHeader->Section(index); }
    int GetSectionCount() const { return FHeader->SectionCount(); }
    bool SetSectionVisible(int index, bool visible);
    bool GetSectionVisible(int index) const;
    void ListGetVisibleColumns(std::string& columns) const { FHeader->GetVisibleColumns(columns); }
    void SetVisibleColumns(const std::string& columns) { FHeader->SetVisibleColumns(columns); }
    void SetAutoColumnSize(bool value) { FHeader->SetAutoColumnSize(value); }
    // The language's character set for the captions and the rows.
    void SetCharSet(int charSet);

    TListViewItem* AddItem();
    TListViewItem* GetItem(int index) const;
    int GetItemCount() const { return FRows->Count(); }
    int GetVisibleCount() const { return FRows->GetVisibleCount(); }
    void DeleteItem(int index);
    void Clear();
    int TextWidth(const std::string& text) const;

    void BeginUpdate();
    void EndUpdate();
    // True between BeginUpdate and its EndUpdate.
    bool Updating() const { return FUpdateCount > 0; }
    std::uint32_t SortState() const { return FSortState; }
    void SetSort(std::uint32_t state);
    void Resort();
    void ApplyFilter(const std::string& text);
    void SetNumericSort(bool value) { FRows->SetNumericSort(value); }

    int GetItemIndex() const { return FRows->ItemIndex(); }
    // The key of the selected row; empty without one.
    std::string SelectedKey() const;
    void SetItemIndex(int index);
    int GetSelectedCount() const { return FRows->GetSelectedCount(); }
    void SelectAll();
    void InvertSelection();
    void SelectNone();
    void SelectPrior();
    void SelectNext();
    // Scrolls the selected row whole into view; while the view is hidden, once it shows.
    void ScrollToSelected();
    // One step per call; a delta of 0 (a sideways turn) does nothing.
    bool WheelScroll(Qt::KeyboardModifiers shift, int wheelDelta, QPoint mousePos);
    void SetNoHighlight(bool value) { FRows->SetNoHighlight(value); }
    void SetMultiSelect(bool value) { FRows->SetMultiSelect(value); }
    void SetShowPictures(bool value);
    void Repaint();
    // For the test trace: the rows in view as parts in the coordinates of `widget` (an ancestor),
    // named `name` + "." + their place among the shown rows, showing their texts joined by " | ".
    std::vector<TTracedPart> RowsInView(const QWidget& widget, const std::string& name) const;

    TListViewItemEvent OnSelectItem;
    TListViewItemEvent OnDblClickItem;
    TListViewItemEvent OnRightClickItem;
    std::function<void(QObject* sender, TListViewItem* item, TColor& color, int column)> OnGetItemFontColor;
    std::function<void(QObject* sender, TListViewItem* item, TFontStyles& style, int column)>
        OnGetItemFontStyle;
    std::function<void(QObject* sender)> OnColumnHeaderRightClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void BindHeader();
    void BindRows();
    void RelayItem(const TListViewItemEvent& event, TListViewItem* item, int index);
    void UpdateListWidth();
    void UpdateListHeight();
    void UpdateColumnWidths();
    void UpdateColumnAlignments();
    void SortBy(std::uint32_t state);
    void SetScrollPosition(int value);
    void Wheel(QWheelEvent* event);

    TListViewHeader* FHeader;
    TKuvoListScrollBox* FScrollBox;
    TListViewList* FRows;
    std::uint32_t FSortState = 0;
    int FUpdateCount = 0;
    bool FScrollWhenShown = false;
    TWheelSteps FWheelSteps;
};

} // namespace qelm
