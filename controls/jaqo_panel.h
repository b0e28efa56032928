/*
 * Declares a widget whose settings affect only how it is painted, with the frame's sides held as a
 * bit mask.
 */
#pragma once
// Panel with a chosen frame colour, width and sides.
#include "platform/ui/color.h"
#include <QWidget>

namespace qelm {

// Single bits, so sides combine with |: pbLeft | pbRight is 9, and 0 draws no side.
enum TJaqoPanelBorder : unsigned { pbLeft = 1, pbTop = 2, pbBottom = 4, pbRight = 8 };
using TJaqoPanelBorders = unsigned;

class TJaqoPanel : public QWidget {
public:
    explicit TJaqoPanel(QWidget* owner);
    void SetBorderColor(TColor value);
    void SetBorderWidth(int value);
    void SetBorders(TJaqoPanelBorders value);
    void SetColor(TColor value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor FBorderColor = clBlue;
    int FBorderWidth = 1;
    TJaqoPanelBorders FBorders = pbLeft | pbTop | pbBottom | pbRight;
    TColor FColor = clWhite;
};

} // namespace qelm
