/*
 * Declares a panel whose look follows from two colours and three style flags, which the setters
 * store before asking for a repaint.
 */
#pragma once
// Panel with a frame colour, optionally with cut corners and 3-D shading.
#include "platform/ui/color.h"
#include <QWidget>

namespace qelm {

class TFovuPanel : public QWidget {
    Q_OBJECT
public:
    explicit TFovuPanel(QWidget* owner);
    TColor Rahmenfarbe() const { return FRahmenfarbe; }
    void SetRahmenfarbe(TColor value);
    void SetDefaultStyle(bool value);
    bool Rounded() const { return FRounded; }
    void SetRounded(bool value);
    void SetStyle3D(bool value);
    void SetColor(TColor value);
    TColor Color() const { return FColor; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void UpdateRegion();
    TColor FRahmenfarbe = 0xFF722D;
    // Takes precedence over the other two flags in painting, but leaves the region as FRounded set
    // it.
    bool FDefaultStyle = false;
    bool FRounded = false;
    // Shows only while FRounded is on and FDefaultStyle is off.
    bool FStyle3D = false;
    TColor FColor;
};

} // namespace qelm
