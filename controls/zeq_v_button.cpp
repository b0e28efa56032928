/*
 * Sizes the button upright and draws its caption turned, centred by swapping the roles of text
 * width and height.
 */
#include "controls/zeq_v_button.h"
#include "platform/ui/canvas.h"

namespace qelm {

TZeqVButton::TZeqVButton(QWidget* owner) : TZeqButton(owner) { resize(25, 113); }

void TZeqVButton::PaintCaption(TCanvas& c, TColor color) {
    c.Brush.Style = bsClear;
    c.Font.Color = color;
    // Measured unturned, drawn turned.
    int tw = c.TextWidth(text()), th = c.TextHeight(text());
    int pressed = isDown() ? 1 : 0;
    c.Font.Escapement = 900;
    // A 60 by 13 text on the 25 by 113 button starts at x 6, y 87 and runs up to y 27; pressed, it
    // shifts one pixel right and up.
    c.TextOut((width() - th) / 2 + pressed, height() - (height() - tw) / 2 - pressed, text());
}

} // namespace qelm
