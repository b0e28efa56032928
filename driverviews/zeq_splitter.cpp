/*
 * Paints a narrow bar with a dotted grip and turns mouse drags on it into a new size for the
 * adjoining sibling. A press records the neighbour, the pointer position and the starting size;
 * each move derives the wanted size from these and hands it to ResizeNeighbour, which applies the
 * limits, the callbacks and the realignment. The alignment decides both which sibling is meant and
 * along which axis everything is measured.
 */
#include "driverviews/zeq_splitter.h"

#include "controls/skin_colors.h"
#include "platform/ui/align.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qelm {

namespace {

constexpr TColor SplitterFillColor = SkinLightColor;
constexpr TColor SplitterLineColor = SkinBorderColor;

// Whether the neighbour's edge on the splitter's aligned side touches the splitter.
bool Touches(const QWidget* neighbour, const QWidget* splitter, TAlign align) {
    // QRect::right() and bottom() give the last pixel inside the rectangle, hence the + 1: a panel
    // covering x 0 to 199 touches a splitter that starts at 200.
    const QRect n = neighbour->geometry();
    const QRect s = splitter->geometry();
    switch (align) {
    case alLeft:
        return n.right() + 1 == s.left();
    case alRight:
        return n.left() == s.right() + 1;
    case alTop:
        return n.bottom() + 1 == s.top();
    case alBottom:
        return n.top() == s.bottom() + 1;
    default:
        return false;
    }
}

} // namespace

TZeqSplitter::TZeqSplitter(QWidget* owner) : QWidget(owner) {
    // Paints every pixel itself, so nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(5, height());
    FBitmap.SetSize(std::max(1, width()), std::max(1, height()));
}

bool TZeqSplitter::Vertical() const {
    const TAlign align = AlignOf(this);
    return align == alLeft || align == alRight;
}

void TZeqSplitter::Draw() {
    const int w = width();
    const int h = height();
    FBitmap.SetSize(w, h);
    TCanvas& c = FBitmap.Canvas();
    c.Brush.Color = SplitterFillColor;
    c.FillRect({0, 0, w, h});
    c.Brush.Color = SplitterLineColor;
    c.FrameRect({0, 0, w, h});
    c.Pen.Color = SplitterFillColor;
    // Paints the fill colour over the frame's two short sides, so that lines remain along the long
    // sides only.
    if (Vertical()) {
        c.MoveTo(1, 0);
        c.LineTo(w - 1, 0);
        c.MoveTo(1, h - 1);
        c.LineTo(w - 1, h - 1);
    } else {
        c.MoveTo(0, 1);
        c.LineTo(0, h);
        c.MoveTo(w - 1, 1);
        c.LineTo(w - 1, h);
    }
    // The grip is 32 dots, two pixels apart, from centre - 30 to centre + 32: on a bar 200 pixels
    // long, from 70 to 132. The fixed offset 2 is the middle of the 5-pixel thickness.
    const int centre = Vertical() ? h / 2 : w / 2;
    for (int i = -15; i <= 16; ++i) {
        const int along = centre + 2 * i;
        if (Vertical())
            c.SetPixel(2, along, SplitterLineColor);
        else
            c.SetPixel(along, 2, SplitterLineColor);
    }
    FBitmap.ReleaseCanvas();
}

void TZeqSplitter::paintEvent(QPaintEvent*) {
    Draw();
    QPainter painter(this);
    painter.drawImage(0, 0, FBitmap.Image());
}

QWidget* TZeqSplitter::Neighbour() const {
    QWidget* parent = parentWidget();
    if (!parent)
        return nullptr;
    const TAlign align = AlignOf(this);
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Hidden siblings and those aligned otherwise are passed over; the first match in child
        // order wins.
        if (widget && widget != this && !widget->isHidden() && AlignOf(widget) == align &&
            Touches(widget, this, align))
            return widget;
    }
    return nullptr;
}

int TZeqSplitter::NeighbourSize(const QWidget* neighbour) const {
    return Vertical() ? neighbour->width() : neighbour->height();
}

void TZeqSplitter::ResizeNeighbour(int newSize) {
    QWidget* neighbour = Neighbour();
    if (!neighbour)
        return;
    // The minimum is applied before OnCanResize, so the handler sees a size already raised to it,
    // and the value the handler leaves is the one used. The comparison comes after the handler
    // because it may set the size back to the present one, in which case nothing moves and OnMoved
    // stays silent.
    newSize = std::max(newSize, MinSize);
    bool accept = true;
    if (OnCanResize)
        OnCanResize(this, newSize, accept);
    if (!accept || newSize == NeighbourSize(neighbour))
        return;
    if (Vertical())
        neighbour->resize(newSize, neighbour->height());
    else
        neighbour->resize(neighbour->width(), newSize);
    RealignChildren(parentWidget());
    if (OnMoved)
        OnMoved(this);
}

void TZeqSplitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    FDragged = Neighbour();
    if (!FDragged)
        return;
    // Global coordinates are needed because the splitter itself moves during the drag, which would
    // shift positions measured from its own corner.
    const QPoint p = event->globalPosition().toPoint();
    FDragStart = Vertical() ? p.x() : p.y();
    FStartSize = NeighbourSize(FDragged);
}

void TZeqSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (!FDragged)
        return;
    const QPoint p = event->globalPosition().toPoint();
    const int moved = (Vertical() ? p.x() : p.y()) - FDragStart;
    const TAlign align = AlignOf(this);
    // A bar on the right or bottom grows its neighbour when dragged towards the window's middle.
    const int sign = (align == alRight || align == alBottom) ? -1 : 1;
    // The size comes from the start of the drag, not from the last move, so steps held back by the
    // minimum or refused do not add up to an offset. With a right-aligned panel of 200 and the
    // pointer 30 pixels further left, moved is -30 and the new size 230.
    ResizeNeighbour(FStartSize + sign * moved);
}

void TZeqSplitter::mouseReleaseEvent(QMouseEvent*) {
    FDragged = nullptr;
}

} // namespace qelm
