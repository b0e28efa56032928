#pragma once
// The clickable parts of a self-drawn bar: which part is hovered, which was
// pressed, and a click only when the release falls on the pressed part.
#include "platform/ui/geometry.h"
#include <vector>

namespace qelm {

class THotParts {
public:
    // With hoverInsideRows the hover test counts a part's top and bottom rows as outside.
    explicit THotParts(int count, bool hoverInsideRows = false);

    void SetRect(int part, const TRect& r) { FRects[std::size_t(part)] = r; }
    const TRect& Rect(int part) const { return FRects[std::size_t(part)]; }
    bool Hovered(int part) const { return FHovered[std::size_t(part)]; }
    bool AnyHovered() const;
    int Pressed() const { return FPressed; }
    int Count() const { return int(FRects.size()); }

    // The first part that holds the point, edges included; -1 for none.
    int PartAt(TPoint p) const;
    // Within the bar's rows the part under the point becomes the pressed one.
    void Press(TPoint p, int barHeight);
    // The part clicked, or -1; the press is forgotten either way.
    int Release(TPoint p, int barHeight);
    void CancelPress() { FPressed = -1; }
    // Updates the hover flags; returns the parts whose look changed. A point off the bar counts as leaving.
    std::vector<int> Move(TPoint p, int barWidth, int barHeight);
    std::vector<int> Leave();

private:
    bool HoverHolds(const TRect& r, TPoint p) const;

    std::vector<TRect> FRects;
    std::vector<bool> FHovered;
    int FPressed = -1;
    bool FHoverInsideRows;
};

} // namespace qelm
