/*
 * Lays out the title buttons and paints the bar from the pieces of the title skin. The left
 * buttons are placed once, each from its neighbour's width, while the minimize button follows the
 * maximize button at every resize. Painting centres the caption's tab first and then covers both
 * ends of the bar, so the order of drawing matters.
 */
#include "controls/zeq_main_title_panel.h"
#include "controls/title_skin_bitmaps.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QPainter>
#include <algorithm>
#include <utility>

namespace qelm {

TZeqMainTitlePanel::TZeqMainTitlePanel(QWidget* owner)
    : TZeqTitlePanel(owner, 42, 400, true, true), FHelp(new TZeqHelpButton(this)),
      FInfo(new TZeqInfoButton(this)), FSettings(new TZeqSettingsButton(this)),
      FMinimize(new TZeqMinimizeButton(this)) {
    for (auto [button, name] : {std::pair<QWidget*, const char*>{FInfo, "TitleInfoButton"},
                                {FHelp, "TitleHelpButton"},
                                {FSettings, "TitleSettingsButton"},
                                {FMinimize, "TitleMinimizeButton"}})
        button->setObjectName(name);
    FInfo->move(0, 0);
    FHelp->move(FInfo->x() + FInfo->width() + 1, 0);
    FSettings->move(FHelp->x() + FHelp->width() + 1, 0);
    Forward(FInfo, OnInfoClicked);
    Forward(FHelp, OnHelpClicked);
    Forward(FSettings, OnSettingsClicked);
    Forward(FMinimize, OnMinimizeClicked);
    // Places the minimize button before any real resize event; OnResized is still empty here, so
    // nobody is called.
    resizeEvent(nullptr);
}

void TZeqMainTitlePanel::resizeEvent(QResizeEvent* event) {
    TZeqTitlePanel::resizeEvent(event);
    FMinimize->move(MaximizeButton()->x() - FMinimize->width() - 1, 0);
    if (OnResized)
        OnResized();
}

void TZeqMainTitlePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    PaintBackGround(c);
    const int w = width(), h = TitleRampHeight;
    const QString caption = ToQString(Caption());
    const TTitleSkin& skin = TitleSkin();
    const TTitleRamp& ramp = Active() ? skin.Active : skin.Inactive;
    const int mw = ramp.Mirrored.Width(), rw = ramp.Ramp.Width(), iw = skin.TitleIcon.Width();
    const int t = c.TextWidth(caption);
    // The tab spans b to e and is at least 300 wide. With w = 800 and t = 150, a is 300, b 250 and
    // e 550; with t = 250 they are 350, 225 and 575.
    const int a = std::max(t + 100, 300);
    const int b = (w - a) / 2;
    const int e = a + b;
    const int block = t + iw + 6;
    c.StretchDraw({80, 0, b, h}, ramp.Middle);
    c.StretchDraw({e, 0, w - 78, h}, ramp.Middle);
    c.Draw(b, 0, ramp.Ramp);
    c.Draw(e - mw, 0, ramp.Mirrored);
    c.StretchDraw({b + rw, 0, e - mw, h}, ramp.Band);
    const int k = (w - block) / 2;
    c.TextOut(k + iw + 8, 2, caption);
    c.Draw(k, Active() ? 2 : 3, skin.TitleIcon);
    // The end pieces come last because they overlap the stretched middle by a pixel: it starts at
    // 80, the left piece ends at 81.
    c.StretchDraw({0, 0, 81 - mw, h}, ramp.Band);
    c.Draw(81 - mw, 0, ramp.Mirrored);
    c.StretchDraw({rw + w - 79, 0, w, h}, ramp.Band);
    c.Draw(w - 79, 0, ramp.Ramp);
}

} // namespace qelm
