#pragma once

// A view whose rows stand for the nodes of a driver or vehicle tree: it holds the rows and opens
// and closes their year, month and day nodes, each change laying out again only from its row.

#include "activityviews/act_tree_rows.h"
#include "activityviews/activity_view.h"

#include <functional>
#include <string>
#include <string_view>

namespace qelm {

template <class TTree> class TActTreeView : public TActivityView {
public:
    using TActivityView::TActivityView;

    // Paints at once, not when the loop comes round.
    void Redraw() { this->repaint(); }
    void ExpandAll() { SetAllExpanded("213", true); }
    void CollapseAll() { SetAllExpanded("213", false); }
    // Years stay open.
    void CollapseMonths() { SetAllExpanded("13", false); }
    void CollapseDays() { SetAllExpanded("3", false); }
    void ExpandYear(int row) { SetExpanded(row, '2', true); }
    void CollapseYear(int row) { SetExpanded(row, '2', false); }
    void ExpandMonth(int row) { SetExpanded(row, '1', true); }
    void CollapseMonth(int row) { SetExpanded(row, '1', false); }
    void ExpandDay(int row) { SetExpanded(row, '3', true); }
    void CollapseDay(int row) { SetExpanded(row, '3', false); }
    // Opens a closed node and closes an open one.
    void ToggleRow(int row) {
        BeginUpdateFrom(row);
        TTree::Toggle(Rows, row);
        EndUpdate();
    }

    TActTreeRows Rows;
    // A hint shown at a point of the scroll box, and hidden again.
    std::function<void(QWidget* scrollBox, int x, int y, const std::string& text)> OnShowHint;
    std::function<void(QObject* sender)> OnHideHint;

protected:
    int RowCount() const override { return int(Rows.size()); }
    void SetExpanded(int row, char kind, bool expand) {
        BeginUpdateFrom(row);
        TTree::SetExpanded(Rows, row, kind, expand);
        EndUpdate();
    }
    void SetAllExpanded(std::string_view kinds, bool expand) {
        BeginUpdate();
        TTree::SetAllExpanded(Rows, kinds, expand);
        EndUpdate();
    }
};

// A tree view with a selection strip that follows every paint, as wide as its rows need once more
// than the first row stands: the use lists and the calendars.
template <class TTree> class TFittedTreeView : public TActTreeView<TTree> {
public:
    using TActTreeView<TTree>::TActTreeView;

protected:
    // The width every row needs at the zoom in force.
    virtual int FittedRowWidth() const = 0;
    void FitWidth() {
        if (this->Rows.size() <= 1)
            return;
        this->FitWidthTo(FittedRowWidth());
    }
    void EndPaint(int, bool anyRow) override {
        if (anyRow)
            FitWidth();
        this->UpdateSelectionSummary();
    }
};

} // namespace qelm
