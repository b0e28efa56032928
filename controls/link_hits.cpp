/*
 * Turns mouse positions into hover marks and clicks on link areas. Clear and Add fix the number of
 * areas; each layout then calls ResetRects and Place once per piece in the same order, which keeps
 * the hover marks across layouts.
 */
#include "controls/link_hits.h"
#include <algorithm>
#include <utility>

namespace qelm {

void TLinkHits::Clear() {
    FRects.clear();
    FNext = 0;
    FPressed = -1;
}

void TLinkHits::Add(int link) {
    FRects.push_back({{}, false, link});
}

void TLinkHits::ResetRects() {
    for (TLinkRect& r : FRects)
        r.Rect = {};
    FNext = 0;
}

void TLinkHits::Place(const TRect& rect, int link) {
    // Pieces beyond the number of added areas are ignored.
    if (FNext < FRects.size()) {
        FRects[FNext].Rect = rect;
        FRects[FNext++].Link = link;
    }
}

bool TLinkHits::IsHovered(int link) const {
    return std::any_of(FRects.begin(), FRects.end(),
                       [&](const TLinkRect& r) { return r.Link == link && r.Hovered; });
}

bool TLinkHits::Hover(QPoint p, bool& anyHit) {
    bool changed = false;
    anyHit = false;
    for (TLinkRect& r : FRects) {
        // Unlike Contains, this leaves out the top and bottom edges, so a rectangle without height
        // is never hovered.
        const bool hit =
            r.Rect.Left <= p.x() && p.x() <= r.Rect.Right && r.Rect.Top < p.y() && p.y() < r.Rect.Bottom;
        anyHit = anyHit || hit;
        changed = changed || hit != r.Hovered;
        r.Hovered = hit;
    }
    return changed;
}

bool TLinkHits::Leave() {
    bool changed = false;
    for (TLinkRect& r : FRects)
        changed = std::exchange(r.Hovered, false) || changed;
    return changed;
}

bool TLinkHits::Contains(const TRect& r, QPoint p) {
    return r.Left <= p.x() && p.x() <= r.Right && r.Top <= p.y() && p.y() <= r.Bottom;
}

void TLinkHits::Press(QPoint p) {
    FPressed = -1;
    // There is no early exit: where areas share an edge, the last one in painting order takes the
    // press.
    for (int i = 0; i < Count(); ++i)
        if (Contains(FRects[std::size_t(i)].Rect, p))
            FPressed = i;
}

int TLinkHits::Release(QPoint p) {
    const int pressed = std::exchange(FPressed, -1);
    if (pressed < 0 || pressed >= Count() || !Contains(FRects[std::size_t(pressed)].Rect, p))
        return 0;
    return FRects[std::size_t(pressed)].Link;
}

} // namespace qelm
