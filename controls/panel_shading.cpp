/*
 * Shades a panel edge by drawing nested one-pixel lines whose colours are offsets from the panel's
 * own. The offsets shrink from the outer ring to the inner one, so the shading fades into the
 * face. The canvas pen is left changed afterwards.
 */
#include "controls/panel_shading.h"
#include "platform/ui/canvas.h"
#include <algorithm>

namespace qelm {

TColor AdjustColor(TColor color, int delta) {
    auto channel = [delta](int c) { return std::clamp(c + delta, 0, 255); };
    return RGB(channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color)));
}

void PaintShading3D(TCanvas& canvas, int width, int height, TColor color) {
    static constexpr int top[] = {18, 12, 6}, bottom[] = {-33, -22, -11}, left[] = {20, 13, 6},
                         right[] = {-25, -17, -9};
    auto line = [&](int delta, int x0, int y0, int x1, int y1) {
        canvas.Pen.Color = AdjustColor(color, delta);
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    };
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    for (int i = 0; i < 3; ++i) {
        // The first ring has a = 1 and c = 2, so its left line stands at x = 1 and its right line
        // at x = width - 2.
        int a = i + 1, c = i + 2;
        line(top[i], i == 0 ? 2 : a, i == 0 ? 1 : a, width - c, a);
        line(bottom[i], c, height - c, i == 0 ? width - 2 : width - a, height - c);
        line(left[i], a, c, a, height - c);
        line(right[i], width - c, c, width - c, height - c);
    }
}

} // namespace qelm
