/*
 * Paints the bar from skin bitmaps laid out by the caption's width and the buttons shown, over the
 * background and font that TZeqTitlePanel prepares. Disabling the close button leaves it in place
 * and repaints the bar.
 */
#include "controls/zeq_simple_title_panel.h"
#include "controls/title_skin_bitmaps.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QPainter>
#include <algorithm>

namespace qelm {

TZeqSimpleTitlePanel::TZeqSimpleTitlePanel(QWidget* owner) : TZeqTitlePanel(owner, 25, 200, false, false) {}

void TZeqSimpleTitlePanel::SetEnableClose(bool value) {
    if (value == FEnableClose)
        return;
    FEnableClose = value;
    CloseButton()->setEnabled(value);
    update();
}

void TZeqSimpleTitlePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    PaintBackGround(c);
    const int w = width(), h = TitleRampHeight;
    const QString caption = ToQString(Caption());
    // The caption part ends 40 pixels past the text but never before 150: a 120-pixel caption
    // gives 160, a 50-pixel one gives 150.
    const int x = std::max(c.TextWidth(caption) + 40, 150);
    const int a = ShowMaximize() ? 60 : 41;
    const TTitleSkin& skin = TitleSkin();
    // An inactive bar looks the same whether or not the background is white.
    const TTitleRamp& ramp = !Active() ? skin.Inactive : WhiteBackGround() ? skin.White : skin.Active;
    const int mw = ramp.Mirrored.Width(), rw = ramp.Ramp.Width();
    c.StretchDraw({x, 0, w - 40, h}, ramp.Middle);
    c.Draw(x - mw, 0, ramp.Mirrored);
    c.StretchDraw({0, 0, x - mw, h}, ramp.Band);
    c.StretchDraw({rw + w - a, 0, w, h}, ramp.Band);
    // Drawn after the middle piece, which runs on to w - 40 and so reaches under this ramp's left
    // edge at w - a.
    c.Draw(w - a, 0, ramp.Ramp);
    c.TextOut(10, 2, caption);
}

} // namespace qelm
