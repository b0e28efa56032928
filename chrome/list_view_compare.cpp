#include "chrome/list_view_compare.h"
#include "chrome/list_view_item.h"
#include "platform/rtl/strings.h"

namespace qelm {

namespace {

constexpr int NotANumber = 30000;

std::string TextOf(const TListViewItem& item, int column) {
    return column < item.Texts().Count() ? item.Texts()[column] : std::string();
}

int Sign(int c) {
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int CompareFirstColumn(const TListViewItem& item1, const TListViewItem& item2) {
    // Surname and first name together when the row has them.
    if (item1.Texts().Count() < 3)
        return Sign(CompareStr(TextOf(item1, 0), TextOf(item2, 0)));
    return Sign(CompareStr(TextOf(item1, 0) + TextOf(item1, 1), TextOf(item2, 0) + TextOf(item2, 1)));
}

int CompareColumnThenFirst(const TListViewItem& item1, const TListViewItem& item2, int column) {
    return Sign(CompareStr(TextOf(item1, column) + TextOf(item1, 0), TextOf(item2, column) + TextOf(item2, 0)));
}

} // namespace

int CompareItems(const TListViewItem& item1, const TListViewItem& item2, bool sortData, int column) {
    if (sortData) {
        auto key = [column](const TListViewItem& item) {
            return column < item.Texts().Count() ? item.Texts().Objects(column) : 0;
        };
        const auto k1 = key(item1), k2 = key(item2);
        if (k1 != k2)
            return k1 < k2 ? -1 : 1;
        return column == 0 ? 0 : Sign(CompareStr(TextOf(item1, 0), TextOf(item2, 0)));
    }
    if (column == 0)
        return CompareFirstColumn(item1, item2);
    return CompareColumnThenFirst(item1, item2, column);
}

int CompareItemsNumeric(const TListViewItem& item1, const TListViewItem& item2, int column, int numberColumn) {
    if (column == 0)
        return CompareFirstColumn(item1, item2);
    if (column != numberColumn)
        return CompareColumnThenFirst(item1, item2, column);
    const int n1 = StrToIntDef(TextOf(item1, column), NotANumber);
    const int n2 = StrToIntDef(TextOf(item2, column), NotANumber);
    if (n1 != n2)
        return n1 < n2 ? -1 : 1;
    return CompareFirstColumn(item1, item2);
}

} // namespace qelm
