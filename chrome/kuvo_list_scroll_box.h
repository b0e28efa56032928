#pragma once
// The frameless scroll area of the list view that scrolls its rows; the wheel
// goes to the view, which steps one row per notch.
#include <QScrollArea>
#include <functional>

class QWheelEvent;

namespace qelm {

class TKuvoListScrollBox : public QScrollArea {
public:
    explicit TKuvoListScrollBox(QWidget* owner);

    int VertPosition() const;
    void SetVertPosition(int value);
    int HorzPosition() const;
    // The height of the rows' visible band.
    int ClientHeight() const;
    // The sizes of the scroll bars while they show (or will show with the box), else 0.
    int VertBarWidth() const;
    int HorzBarHeight() const;

    std::function<void()> OnHScroll;
    std::function<void(int position)> OnVScroll;
    std::function<void(QWheelEvent* event)> OnWheel;
    std::function<void()> OnViewportResize;

protected:
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace qelm
