/*
 * Puts the program's scroll bar interface over the bars of a QScrollArea: positions go straight to
 * the QScrollBar, while a range becomes the child's size, from which Qt derives how far it can
 * scroll.
 */
#include "platform/ui/scroll_box.h"

#include <QScrollBar>

namespace qelm {

QScrollBar* TScrollBoxBar::Bar() const {
    return FOrientation == Qt::Vertical ? FBox.verticalScrollBar() : FBox.horizontalScrollBar();
}

int TScrollBoxBar::Position() const {
    return Bar()->value();
}

void TScrollBoxBar::SetPosition(int value) {
    Bar()->setValue(value);
}

void TScrollBoxBar::SetRange(int value) {
    // Kept even without a child, so Range() reports it; only a child present now is resized.
    FRange = value;
    QWidget* child = FBox.widget();
    if (!child)
        return;
    if (FOrientation == Qt::Vertical)
        child->resize(child->width(), value);
    else
        child->resize(value, child->height());
}

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent) {
    // Otherwise the area would size the child itself and override SetRange.
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setSingleStep(VertScrollBar.Increment);
    horizontalScrollBar()->setSingleStep(HorzScrollBar.Increment);
}

} // namespace qelm
