/*
 * Moves a window by its title bar, asking the window system first and following the mouse only
 * when that is refused.
 */
#include "controls/title_drag.h"
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace qelm {

void TTitleDrag::Press(QWidget* bar, QMouseEvent* event) {
    QWidget* window = bar->window();
    if (window->windowHandle() && window->windowHandle()->startSystemMove())
        return;
    FDragging = true;
    // Pressing at 130, 90 with the window at 100, 80 keeps 30, 10, which Move subtracts again.
    FOffset = event->globalPosition().toPoint() - window->pos();
}

void TTitleDrag::Move(QWidget* bar, QMouseEvent* event) {
    if (FDragging && (event->buttons() & Qt::LeftButton))
        bar->window()->move(event->globalPosition().toPoint() - FOffset);
}

} // namespace qelm
