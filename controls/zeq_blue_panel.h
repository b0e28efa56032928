#pragma once
// Pale blue message panel with cut corners and 3-D shading.
#include "controls/skin_colors.h"
#include <QWidget>

namespace qelm {

class TZeqBluePanel : public QWidget {
public:
    explicit TZeqBluePanel(QWidget* owner);
    void SetBorderColor(TColor value);
    TColor BorderColor() const { return FBorderColor; }
    void SetColor(TColor value);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    TColor FBorderColor = SkinBorderColor;
    TColor FColor = SkinPaleColor;
};

} // namespace qelm
