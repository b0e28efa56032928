/*
 * Keeps one more top than there are rows, so that each row's bottom is the next entry. Heights 10,
 * 0 and 20 give the tops 0, 10, 10, 30; y = 10 then finds row 2, as row 1 is empty.
 */
#include "activityviews/act_row_layout.h"

#include <algorithm>

namespace qelm {

void TActRowLayout::Invalidate(int fromRow, int rowCount) {
    rowCount = std::max(rowCount, 0);
    // The top of fromRow is the seed of the sum, so it must be one already computed.
    fromRow = std::clamp(fromRow, 0, std::min(Count(), rowCount));
    FTops.resize(std::size_t(rowCount) + 1);
    for (int i = fromRow; i < rowCount; ++i)
        FTops[i + 1] = FTops[i] + FHeightOf(i);
}

int TActRowLayout::RowAt(int y, int* offsetInRow) const {
    if (y < 0 || y >= Height())
        return -1;
    // The first bottom below y ends the row that holds y.
    const auto bottom = std::upper_bound(FTops.begin() + 1, FTops.end(), y);
    const int row = int(bottom - FTops.begin()) - 1;
    if (offsetInRow)
        *offsetInRow = y - FTops[row];
    return row;
}

std::pair<int, int> TActRowLayout::RowsIn(int top, int bottom) const {
    if (bottom <= top)
        return {0, 0};
    const int first = int(std::upper_bound(FTops.begin() + 1, FTops.end(), top) - FTops.begin()) - 1;
    // Leaving out the final bottom keeps last within Count().
    const int last = int(std::lower_bound(FTops.begin(), FTops.end() - 1, bottom) - FTops.begin());
    return {first, std::max(first, last)};
}

} // namespace qelm
