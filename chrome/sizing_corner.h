#pragma once
// The sizing corner of a borderless window: the window system sizes the
// window where it can; elsewhere the corner follows the mouse itself.
#include <QPoint>
#include <QSize>
#include <Qt>

class QMouseEvent;
class QWidget;

namespace qelm {

class TCanvas;

class TSizingCorner {
public:
    // Starts sizing the top-level window of widget by the given corner.
    void Press(QWidget* widget, QMouseEvent* event, Qt::Edges edges);
    // True while the corner itself follows the mouse.
    bool Move(QWidget* widget, QMouseEvent* event);
    void Release() { FSizing = false; }
    bool Sizing() const { return FSizing; }

private:
    bool FSizing = false;
    Qt::Edges FEdges;
    QPoint FStart;
    QSize FStartSize;
    int FStartLeft = 0;
};

// The triangle of 28 dots, 7 along the bottom, whose lowest right dot sits at
// (right - 3, bottom - 3).
void PaintGripDots(TCanvas& canvas, int right, int bottom);

} // namespace qelm
