#pragma once
// The clickable areas of a rich-text label's links: one per linked piece, in
// painting order. A click counts only when the button goes down and up on the
// same piece.
#include "platform/ui/geometry.h"
#include <QPoint>
#include <vector>

namespace qelm {

class TLinkHits {
public:
    void Clear();
    void Add(int link);
    int Count() const { return int(FRects.size()); }
    // Empties every area before the layout places them anew.
    void ResetRects();
    // The next area in painting order takes the rectangle.
    void Place(const TRect& rect, int link);
    bool IsHovered(int link) const;

    // Marks the areas under p hovered, the others not; true when any mark changed.
    bool Hover(QPoint p, bool& anyHit);
    // Clears every hover mark; true when one was set.
    bool Leave();
    void Press(QPoint p);
    // The link of the area pressed and released at p, else 0; ends the press either way.
    int Release(QPoint p);
    void CancelPress() { FPressed = -1; }

private:
    struct TLinkRect {
        TRect Rect;
        bool Hovered = false;
        int Link = 0;
    };
    static bool Contains(const TRect& r, QPoint p);

    std::vector<TLinkRect> FRects;
    std::size_t FNext = 0;
    int FPressed = -1;
};

} // namespace qelm
