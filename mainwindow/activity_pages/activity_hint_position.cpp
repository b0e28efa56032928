/*
 * Shifts the point by the scroll position, then fits the panel beside the expected scroll bars.
 */
#include "mainwindow/activity_pages/activity_hint_position.h"

namespace qelm {

TPoint ActivityHintPosition(const THintArea& area, int x, int yBelow, int yAbove, int panelWidth,
                            int panelHeight) {
    x -= area.HorzPosition;
    yBelow -= area.VertPosition;
    yAbove -= area.VertPosition;
    const int vertBar = area.VertRange > area.Height ? HintScrollBarSize : 0;
    const int visibleWidth = area.Width - vertBar;
    if (x + panelWidth >= visibleWidth)
        x = visibleWidth - panelWidth;
    // The vertical bar takes width, so content 290 wide in a 300 box needs this bar too (306).
    const int horzBar = area.HorzRange + vertBar > area.Width ? HintScrollBarSize : 0;
    const int visibleHeight = area.Height - horzBar;
    // With 200 visible, yBelow 180, yAbove 170 and height 30, the top is 124.
    const int top = yBelow + panelHeight < visibleHeight ? yBelow : yAbove - panelHeight - HintPointGap;
    return {x, top};
}

} // namespace qelm
