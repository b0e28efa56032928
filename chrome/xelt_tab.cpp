/*
 * Keeps one tab's state and answers for it, while the strip passes in the left edge on each call,
 * because a tab stores no position. Hit tests take the shape and the neighbours' states from the
 * strip.
 */
#include "chrome/xelt_tab.h"
#include "chrome/tab_shape.h"
#include "chrome/xelt_tabs_header.h"

namespace qelm {

TXeltTab::TXeltTab(TXeltTabsHeader* header, int index, std::string caption, bool active, int width,
                   int height)
    : Header(header), Caption(std::move(caption)), Width(width), Height(height), Active(active),
      Index(index) {}

void TXeltTab::SetActive(bool value) {
    if (Active == value)
        return;
    Active = value;
    if (Header)
        Header->TabActivated(this);
}

bool TXeltTab::HitTest(int left, int x, int y) const {
    if (!Visible || !Header)
        return false;
    const auto [prev, next] = Header->GetNeighbourStates(Index);
    TTabShape shape = Header->Shape();
    shape.Height = Height;
    return TabShapeHit(shape, x - left, y, Width, prev, next);
}

bool TXeltTab::UpdateHot(int left, int x, int y) {
    if (!Visible)
        return false;
    const bool hot = HitTest(left, x, y);
    const bool changed = hot != Hot;
    Hot = hot;
    return changed;
}

int TXeltTab::Paint(TCanvas& canvas, int left, int prev, int next) {
    if (!Visible)
        return 0;
    // The painted width is kept, because HitTest and the strip's summed left edges use it until
    // the next paint.
    Width = PaintVisible(canvas, left, prev, next);
    return Width;
}

} // namespace qelm
