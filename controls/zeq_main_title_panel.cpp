#include "controls/zeq_main_title_panel.h"
#include "controls/skin_colors.h"
#include "controls/title_drag.h"
#include "controls/title_skin_bitmaps.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

namespace {

void Forward(ExTitleButtons::TZeqMenuButton* button, std::function<void()>& handler) {
    button->OnClicked = [&handler] {
        if (handler)
            handler();
    };
}

} // namespace

TZeqMainTitlePanel::TZeqMainTitlePanel(QWidget* owner)
    : QWidget(owner), FClose(new TZeqCloseButton(this)), FHelp(new TZeqHelpButton(this)),
      FInfo(new TZeqInfoButton(this)), FSettings(new TZeqSettingsButton(this)),
      FMinimize(new TZeqMinimizeButton(this)), FMaximize(new TZeqMaximizeButton(this)),
      FRestore(new TZeqRestoreButton(this)), FDrag(std::make_unique<TTitleDrag>()) {
    resize(owner ? owner->width() : 400, 42);
    FInfo->move(0, 0);
    FHelp->move(FInfo->x() + FInfo->width() + 1, 0);
    FSettings->move(FHelp->x() + FHelp->width() + 1, 0);
    FRestore->hide();
    Forward(FInfo, OnInfoClicked);
    Forward(FHelp, OnHelpClicked);
    Forward(FSettings, OnSettingsClicked);
    Forward(FMinimize, OnMinimizeClicked);
    Forward(FMaximize, OnMaximizeClicked);
    Forward(FRestore, OnRestoreClicked);
    FClose->OnClicked = [this] {
        if (OnCloseClicked)
            OnCloseClicked();
        else
            window()->close();
    };
    SetAlign(this, alTop);
    resizeEvent(nullptr);
}

TZeqMainTitlePanel::~TZeqMainTitlePanel() = default;

void TZeqMainTitlePanel::SetCaption(const std::string& caption) {
    FCaption = caption;
    update();
}

void TZeqMainTitlePanel::SetActive(bool value) {
    if (value != FActive) {
        FActive = value;
        update();
    }
}

void TZeqMainTitlePanel::SetWhiteBackGround(bool value) {
    if (value != FWhiteBackGround) {
        FWhiteBackGround = value;
        update();
    }
}

void TZeqMainTitlePanel::SetMaximized(bool value) {
    if (value == FMaximized)
        return;
    FMaximized = value;
    FRestore->setVisible(value);
    FMaximize->setVisible(!value);
}

void TZeqMainTitlePanel::resizeEvent(QResizeEvent*) {
    FClose->move(width() - FClose->width(), 0);
    FMaximize->move(FClose->x() - FMaximize->width() - 1, 0);
    FRestore->move(FMaximize->x(), 0);
    FMinimize->move(FMaximize->x() - FMinimize->width() - 1, 0);
    if (OnResized)
        OnResized();
}

void TZeqMainTitlePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !FMaximized)
        FDrag->Press(this, event);
}

void TZeqMainTitlePanel::mouseMoveEvent(QMouseEvent* event) { FDrag->Move(this, event); }

void TZeqMainTitlePanel::mouseReleaseEvent(QMouseEvent*) { FDrag->Release(); }

void TZeqMainTitlePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    const int w = width(), h = TitleRampHeight;
    if (FWhiteBackGround) {
        c.Brush.Color = clWhite;
        if (height() > 25)
            c.FillRect({0, 25, w, height()});
        c.Pen.Color = clWhite;
        c.MoveTo(0, 24);
        c.LineTo(w, 24);
    } else {
        c.Brush.Color = SkinBackColor;
        c.FillRect({0, 24, w, height()});
    }
    c.Font = Font;
    c.Brush.Style = bsClear;
    const QString caption = ToQString(FCaption);
    const TTitleSkin& skin = TitleSkin();
    const TTitleRamp& ramp = FActive ? skin.Active : skin.Inactive;
    const int mw = ramp.Mirrored.Width(), rw = ramp.Ramp.Width(), iw = skin.TitleIcon.Width();
    const int t = c.TextWidth(caption);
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
    c.Draw(k, FActive ? 2 : 3, skin.TitleIcon);
    c.StretchDraw({0, 0, 81 - mw, h}, ramp.Band);
    c.Draw(81 - mw, 0, ramp.Mirrored);
    c.StretchDraw({rw + w - 79, 0, w, h}, ramp.Band);
    c.Draw(w - 79, 0, ramp.Ramp);
}

} // namespace qelm
