#pragma once
// The flat splitter between the main window's panels: a bar in the skin's colours with a dotted
// grip. Aligned like its neighbour, it resizes the control it touches on that side when dragged.
#include "platform/ui/bitmap.h"

#include <QWidget>
#include <functional>

namespace qelm {

class TZeqSplitter : public QWidget {
    Q_OBJECT
public:
    explicit TZeqSplitter(QWidget* owner);

    // Before a drag resizes the neighbour: the size may be changed, or the resize refused.
    std::function<void(TZeqSplitter* sender, int& newSize, bool& accept)> OnCanResize;
    std::function<void(TZeqSplitter* sender)> OnMoved;
    int MinSize = 30;

    // The control whose edge the splitter touches, or nullptr.
    QWidget* Neighbour() const;
    // Resizes the neighbour as a drag to that size would.
    void ResizeNeighbour(int newSize);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool Vertical() const;
    int NeighbourSize(const QWidget* neighbour) const;
    void Draw();

    TBitmap FBitmap;
    QWidget* FDragged = nullptr;
    int FDragStart = 0;
    int FStartSize = 0;
};

} // namespace qelm
