#pragma once
// The orders of list view rows: byte-wise on the texts with column 0 as the tie
// breaker, by the sort keys of a data column, or numerically on one column.
namespace qelm {

class TListViewItem;

int CompareItems(const TListViewItem& item1, const TListViewItem& item2, bool sortData, int column);
// numberColumn is the column compared as integers (a text that is none counts as 30000).
int CompareItemsNumeric(const TListViewItem& item1, const TListViewItem& item2, int column, int numberColumn);

} // namespace qelm
