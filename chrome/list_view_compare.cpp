/*
 * Orders pairs of list view rows, giving -1, 0 or 1. Both entry points pick a comparison by column
 * and settle ties in the other columns on column 0; the numeric one differs in a single column
 * that it reads as integers. Texts compare byte by byte, so letter case and accents follow their
 * UTF-8 codes. A row too short for the column counts as having an empty text or the key 0.
 */
#include "chrome/list_view_compare.h"
#include "chrome/list_view_item.h"
#include "platform/rtl/strings.h"

namespace qelm {

namespace {

constexpr int NotANumber = 30000;

std::string_view TextOf(const TListViewItem& item, int column) {
    return column < item.Texts().Count() ? std::string_view(item.Texts()[column]) : std::string_view();
}

int Sign(int c) {
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// CompareStr of a1 + a2 and b1 + b2 without joining them: sorting thousands of rows must not allocate.
int CompareJoined(std::string_view a1, std::string_view a2, std::string_view b1, std::string_view b2) {
    const std::size_t na = a1.size() + a2.size(), nb = b1.size() + b2.size();
    auto at = [](std::string_view x1, std::string_view x2, std::size_t i) {
        // Unsigned, or UTF-8 bytes above 127 would sort before ASCII where char is signed.
        return static_cast<unsigned char>(i < x1.size() ? x1[i] : x2[i - x1.size()]);
    };
    // No separator stands between the parts: "ab" + "c" against "a" + "bd" compares abc with abd
    // and gives -1 at index 2.
    for (std::size_t i = 0, n = std::min(na, nb); i < n; ++i)
        if (const unsigned char ca = at(a1, a2, i), cb = at(b1, b2, i); ca != cb)
            return ca < cb ? -1 : 1;
    return na < nb ? -1 : na > nb ? 1 : 0;
}

int CompareFirstColumn(const TListViewItem& item1, const TListViewItem& item2) {
    // Surname and first name together when the row has them.
    if (item1.Texts().Count() < 3)
        return Sign(TextOf(item1, 0).compare(TextOf(item2, 0)));
    return CompareJoined(TextOf(item1, 0), TextOf(item1, 1), TextOf(item2, 0), TextOf(item2, 1));
}

int CompareColumnThenFirst(const TListViewItem& item1, const TListViewItem& item2, int column) {
    return CompareJoined(TextOf(item1, column), TextOf(item1, 0), TextOf(item2, column), TextOf(item2, 0));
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
        // Sorting on column 0 itself reports equal keys as a tie, which a stable sort leaves in
        // place.
        return column == 0 ? 0 : Sign(TextOf(item1, 0).compare(TextOf(item2, 0)));
    }
    if (column == 0)
        return CompareFirstColumn(item1, item2);
    return CompareColumnThenFirst(item1, item2, column);
}

int CompareItemsNumeric(const TListViewItem& item1, const TListViewItem& item2, int column,
                        int numberColumn) {
    if (column == 0)
        return CompareFirstColumn(item1, item2);
    if (column != numberColumn)
        return CompareColumnThenFirst(item1, item2, column);
    // The texts 9 and 10 give -1 here, where a byte comparison would put 10 first.
    const int n1 = StrToIntDef(TextOf(item1, column), NotANumber);
    const int n2 = StrToIntDef(TextOf(item2, column), NotANumber);
    if (n1 != n2)
        return n1 < n2 ? -1 : 1;
    return CompareFirstColumn(item1, item2);
}

} // namespace qelm
