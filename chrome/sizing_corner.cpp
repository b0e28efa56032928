/*
 * Sizes a window by its corner and paints the dots that mark it. Press first offers the job to the
 * window system; if that declines, Move follows the mouse until Release or until the button is
 * found up. Each move starts from the size and position stored at the press, so clamping to the
 * minimum does not add up.
 */
#include "chrome/sizing_corner.h"
#include "platform/ui/canvas.h"
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace qelm {

void TSizingCorner::Press(QWidget* widget, QMouseEvent* event, Qt::Edges edges) {
    QWidget* window = widget->window();
    if (window->windowHandle() && window->windowHandle()->startSystemResize(edges))
        return;
    FSizing = true;
    FEdges = edges;
    FStart = event->globalPosition().toPoint();
    FStartSize = window->size();
    FStartLeft = window->x();
}

bool TSizingCorner::Move(QWidget* widget, QMouseEvent* event) {
    if (!FSizing)
        return false;
    // Catches a button release that never reached this object.
    if (!(event->buttons() & Qt::LeftButton)) {
        FSizing = false;
        return false;
    }
    QWidget* window = widget->window();
    const QPoint delta = event->globalPosition().toPoint() - FStart;
    const int height = std::max(FStartSize.height() + delta.y(), window->minimumHeight());
    if (FEdges & Qt::LeftEdge) {
        const int width = std::max(FStartSize.width() - delta.x(), window->minimumWidth());
        // Keeps the right edge still: from left 100 and width 400, a move of 50 to the right gives
        // width 350 at left 150, both ending at 500.
        window->setGeometry(FStartLeft + FStartSize.width() - width, window->y(), width, height);
    } else {
        window->resize(std::max(FStartSize.width() + delta.x(), window->minimumWidth()), height);
    }
    return true;
}

void PaintGripDots(TCanvas& canvas, int right, int bottom) {
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 8 - i; ++j) {
            // Each dot is 2 by 2 pixels at a 3 px pitch, leaving a 1 px gap; row i from the bottom
            // has 8 - i dots.
            const int x = right - 3 * j, y = bottom - 3 * i;
            canvas.SetPixel(x, y, 0xF2F2F2);
            canvas.SetPixel(x + 1, y, 0xD69B8A);
            canvas.SetPixel(x, y + 1, 0xE6C8BF);
            canvas.SetPixel(x + 1, y + 1, 0xC46241);
        }
}

} // namespace qelm
