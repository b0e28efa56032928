#pragma once
// A list of synchronisation targets: rows of 28 pixels with the name in bold, the mode after it
// and the folder in grey below.
#include "chrome/owner_draw_list_box.h"
#include <functional>
#include <string>

namespace qelm {

struct TSyncRow {
    std::string Name;
    // "(Backup only)"
    std::string Mode;
    std::string Place;
};

class TSyncTargetList : public TOwnerDrawListBox {
public:
    static constexpr int RowHeight = 28;

    explicit TSyncTargetList(QWidget* owner);

    // The row of a list index; the list keeps only the count.
    std::function<TSyncRow(int index)> RowOf;
    std::function<void()> OnSelect;
    std::function<void()> OnDoubleClick;

    // Points of the row's texts: the name, the mode and the place line.
    static TPoint NamePoint(const TRect& row) { return {row.Left + 4, row.Top + 2}; }
    static int ModeLeft(const TRect& row, int nameWidth) { return row.Left + nameWidth + 12; }
    static TPoint PlacePoint(const TRect& row) { return {row.Left + 4, row.Top + 15}; }

protected:
    int MeasureItem(int) const override { return RowHeight; }
    void DrawItem(TCanvas& canvas, int index, const TRect& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace qelm
