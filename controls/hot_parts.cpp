/*
 * Keeps the state of a bar's clickable rectangles: one hover flag for each part and the index of
 * the pressed part. Press stores the part under the point, and Release compares it with the part
 * found there, so a click needs both on the same part. Move and Leave return just the parts whose
 * flag flipped, which tells the caller what to redraw.
 */
#include "controls/hot_parts.h"
#include <algorithm>

namespace qelm {

namespace {

// Right and Bottom count as inside, so a part from 0 to 10 takes 11 columns.
bool Holds(const TRect& r, TPoint p) {
    return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
}

bool OffRows(TPoint p, int barHeight) {
    return p.Y < 0 || p.Y > barHeight;
}

} // namespace

THotParts::THotParts(int count, bool hoverInsideRows)
    : FRects(std::size_t(count)), FHovered(std::size_t(count), false), FHoverInsideRows(hoverInsideRows) {}

bool THotParts::AnyHovered() const {
    return std::find(FHovered.begin(), FHovered.end(), true) != FHovered.end();
}

int THotParts::PartAt(TPoint p) const {
    // Where parts share an edge, the lower index wins; a part without width is never hit.
    for (int i = 0; i < Count(); ++i)
        if (FRects[std::size_t(i)].Width() > 0 && Holds(FRects[std::size_t(i)], p))
            return i;
    return -1;
}

void THotParts::Press(TPoint p, int barHeight) {
    FPressed = OffRows(p, barHeight) ? -1 : PartAt(p);
}

int THotParts::Release(TPoint p, int barHeight) {
    int clicked = !OffRows(p, barHeight) && FPressed >= 0 && PartAt(p) == FPressed ? FPressed : -1;
    FPressed = -1;
    return clicked;
}

bool THotParts::HoverHolds(const TRect& r, TPoint p) const {
    if (r.Width() <= 0)
        return false;
    return FHoverInsideRows ? p.X >= r.Left && p.X <= r.Right && p.Y > r.Top && p.Y < r.Bottom : Holds(r, p);
}

std::vector<int> THotParts::Move(TPoint p, int barWidth, int barHeight) {
    if (p.X < 0 || p.X > barWidth || OffRows(p, barHeight))
        return Leave();
    std::vector<int> changed;
    for (int i = 0; i < Count(); ++i) {
        bool inside = HoverHolds(FRects[std::size_t(i)], p);
        if (inside != FHovered[std::size_t(i)]) {
            FHovered[std::size_t(i)] = inside;
            changed.push_back(i);
        }
    }
    return changed;
}

std::vector<int> THotParts::Leave() {
    std::vector<int> changed;
    for (int i = 0; i < Count(); ++i)
        if (FHovered[std::size_t(i)]) {
            FHovered[std::size_t(i)] = false;
            changed.push_back(i);
        }
    return changed;
}

} // namespace qelm
