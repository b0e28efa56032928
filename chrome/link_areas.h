#pragma once
// The clickable texts of the self-drawn bars: where each was drawn last, its
// hover flag, and the area a press went down on, so that a click fires only
// when the release falls on the same area.
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include <QPoint>
#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace qelm {

class TCanvas;

struct TLinkArea {
    TRect Rect; // right and bottom edges included; empty while not drawn
    bool Hot = false;
    bool Contains(const QPoint& p) const;
};

class TLinkAreas {
public:
    explicit TLinkAreas(int count) : FAreas(std::size_t(count)) {}
    int Count() const { return int(FAreas.size()); }
    TLinkArea& operator[](int index) { return FAreas[std::size_t(index)]; }
    const TLinkArea& operator[](int index) const { return FAreas[std::size_t(index)]; }
    void ClearRects();
    // The first area in order that contains the point, -1 for none.
    int Find(std::span<const int> order, const QPoint& p) const;
    // Hover flags from the point for the areas that may hover; the areas that changed.
    std::vector<int> UpdateHover(const QPoint& p, const std::function<bool(int)>& mayHover);
    // Clears every hover flag; the areas that changed.
    std::vector<int> ClearHover();
    bool AnyHot() const;

    int Pressed = -1;

private:
    std::vector<TLinkArea> FAreas;
};

// Draws a link text at (x, y): navy and underlined while hot, else in color,
// keeping the canvas font's other styles. Returns the area it covers.
TRect DrawLinkText(TCanvas& canvas, int x, int y, const QString& text, bool hot, TColor color);

} // namespace qelm
