#pragma once

// The vertical layout of a view's rows: each row's top kept as a running sum, so that finding the
// row under a point or the rows inside a band is a binary search and costs the same at the end of
// five years as at the top. A change recomputes the tops from the first row it touches on.

#include <functional>
#include <utility>
#include <vector>

namespace qelm {

class TActRowLayout {
public:
    using THeightOf = std::function<int(int row)>;

    explicit TActRowLayout(THeightOf heightOf) : FHeightOf(std::move(heightOf)) {}

    // Takes the new row count; the tops from fromRow on are asked again, those above are kept.
    void Invalidate(int fromRow, int rowCount);

    int Count() const { return int(FTops.size()) - 1; }
    // The sum of all heights.
    int Height() const { return FTops.back(); }
    // Count() gives the bottom of the last row.
    int RowTop(int row) const { return FTops[row]; }
    int RowHeight(int row) const { return FTops[row + 1] - FTops[row]; }
    // The row with RowTop <= y < its bottom, -1 above the first and below the last row;
    // rows without height hold no point.
    int RowAt(int y, int* offsetInRow = nullptr) const;
    // The rows [first, last) that reach into top <= y < bottom; first == last when none does.
    std::pair<int, int> RowsIn(int top, int bottom) const;

private:
    THeightOf FHeightOf;
    std::vector<int> FTops{0};
};

} // namespace qelm
