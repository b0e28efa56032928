#pragma once
// A scrolling frame around one child that is as tall and as wide as its content, with the
// scroll bars of the class library: a position, a range (the content's extent) and the step of
// one wheel notch or arrow click.
#include <QScrollArea>

namespace qelm {

class TScrollBox;

class TScrollBoxBar {
public:
    TScrollBoxBar(TScrollBox& box, Qt::Orientation orientation) : FBox(box), FOrientation(orientation) {}

    int Position() const;
    // Kept within 0 and the range less the visible extent.
    void SetPosition(int value);
    int Range() const { return FRange; }
    // Resizes the child along the bar's direction to the range.
    void SetRange(int value);

    int Increment = 48;

private:
    QScrollBar* Bar() const;

    TScrollBox& FBox;
    Qt::Orientation FOrientation;
    int FRange = 0;
};

class TScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget* parent = nullptr);

    TScrollBoxBar VertScrollBar{*this, Qt::Vertical};
    TScrollBoxBar HorzScrollBar{*this, Qt::Horizontal};
};

} // namespace qelm
