#pragma once
// Dragging a borderless window by its title bar: the window system moves it
// where it can; elsewhere the bar follows the mouse itself.
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace qelm {

class TTitleDrag {
public:
    void Press(QWidget* bar, QMouseEvent* event);
    void Move(QWidget* bar, QMouseEvent* event);
    void Release() { FDragging = false; }

private:
    bool FDragging = false;
    QPoint FOffset;
};

} // namespace qelm
