/*
 * Hit-tests the link areas and keeps their hover flags. UpdateHover and ClearHover return just the
 * indexes whose flag flipped, so a caller can repaint those alone. ClearRects empties the
 * rectangles but keeps Hot, so hovering outlasts a redraw.
 */
#include "chrome/link_areas.h"
#include "platform/ui/canvas.h"

namespace qelm {

bool TLinkArea::Contains(const QPoint& p) const {
    // Since all edges are included, an emptied rectangle would still contain the point (0, 0); the
    // width test rules that out.
    return Rect.Right > Rect.Left && p.x() >= Rect.Left && p.x() <= Rect.Right && p.y() >= Rect.Top &&
           p.y() <= Rect.Bottom;
}

void TLinkAreas::ClearRects() {
    for (auto& area : FAreas)
        area.Rect = {};
}

int TLinkAreas::Find(std::span<const int> order, const QPoint& p) const {
    for (int index : order)
        if ((*this)[index].Contains(p))
            return index;
    return -1;
}

std::vector<int> TLinkAreas::UpdateHover(const QPoint& p, const std::function<bool(int)>& mayHover) {
    std::vector<int> changed;
    for (int i = 0; i < Count(); ++i) {
        // An empty mayHover lets every area hover; otherwise it is asked only about areas under
        // the point.
        const bool hot = (*this)[i].Contains(p) && (!mayHover || mayHover(i));
        if (hot != (*this)[i].Hot) {
            (*this)[i].Hot = hot;
            changed.push_back(i);
        }
    }
    return changed;
}

std::vector<int> TLinkAreas::ClearHover() {
    std::vector<int> changed;
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].Hot) {
            (*this)[i].Hot = false;
            changed.push_back(i);
        }
    return changed;
}

bool TLinkAreas::AnyHot() const {
    for (const auto& area : FAreas)
        if (area.Hot)
            return true;
    return false;
}

TRect DrawLinkText(TCanvas& canvas, int x, int y, const QString& text, bool hot, TColor color) {
    // The style is put back at the end, the font colour is not.
    const TFontStyles style = canvas.Font.Style;
    canvas.Font.Color = hot ? clNavy : color;
    if (hot)
        canvas.Font.Style |= fsUnderline;
    canvas.TextOut(x, y, text);
    const TRect r{x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)};
    canvas.Font.Style = style;
    return r;
}

} // namespace qelm
