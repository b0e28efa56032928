#pragma once
// One colour of the view page: a framed patch of the colour that opens the colour dialog when
// clicked.
#include "platform/ui/color.h"
#include <QWidget>
#include <functional>

namespace qelm {

class TColorSwatch : public QWidget {
public:
    explicit TColorSwatch(QWidget* owner);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor FColor = clWhite;
};

} // namespace qelm
