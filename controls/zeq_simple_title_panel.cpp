#include "controls/zeq_simple_title_panel.h"
#include "controls/skin_colors.h"
#include "controls/title_drag.h"
#include "controls/title_skin_bitmaps.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

TZeqSimpleTitlePanel::TZeqSimpleTitlePanel(QWidget* owner)
    : QWidget(owner), FMaximize(new TZeqMaximizeButton(this)), FRestore(new TZeqRestoreButton(this)),
      FClose(new TZeqCloseButton(this)), FDrag(std::make_unique<TTitleDrag>()) {
    resize(owner ? owner->width() : 200, 25);
    FClose->OnClicked = [this] { CloseClicked(); };
    FMaximize->OnClicked = [this] {
        if (OnMaximizeClicked)
            OnMaximizeClicked();
    };
    FRestore->OnClicked = [this] {
        if (OnRestoreClicked)
            OnRestoreClicked();
    };
    FMaximize->hide();
    FRestore->hide();
    SetAlign(this, alTop);
    resizeEvent(nullptr);
}

TZeqSimpleTitlePanel::~TZeqSimpleTitlePanel() = default;

void TZeqSimpleTitlePanel::SetCaption(const std::string& caption) {
    FCaption = caption;
    update();
}

void TZeqSimpleTitlePanel::SetActive(bool value) {
    if (value != FActive) {
        FActive = value;
        update();
    }
}

void TZeqSimpleTitlePanel::SetWhiteBackGround(bool value) {
    if (value != FWhiteBackGround) {
        FWhiteBackGround = value;
        update();
    }
}

void TZeqSimpleTitlePanel::ApplyMaximizeVisibility() {
    FRestore->setVisible(FMaximized && FShowMaximize);
    FMaximize->setVisible(FShowMaximize && !FMaximized);
}

void TZeqSimpleTitlePanel::SetShowMaximize(bool value) {
    if (value == FShowMaximize)
        return;
    FShowMaximize = value;
    ApplyMaximizeVisibility();
    update();
}

void TZeqSimpleTitlePanel::SetMaximized(bool value) {
    FMaximized = value;
    ApplyMaximizeVisibility();
}

void TZeqSimpleTitlePanel::SetEnableClose(bool value) {
    if (value == FEnableClose)
        return;
    FEnableClose = value;
    FClose->setEnabled(value);
    update();
}

void TZeqSimpleTitlePanel::CloseClicked() {
    if (OnCloseClicked)
        OnCloseClicked();
    else
        window()->close();
}

void TZeqSimpleTitlePanel::resizeEvent(QResizeEvent*) {
    FClose->move(width() - FClose->width(), 0);
    FMaximize->move(FClose->x() - FMaximize->width() - 1, 0);
    FRestore->move(FMaximize->x(), 0);
}

void TZeqSimpleTitlePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !FMaximized)
        FDrag->Press(this, event);
}

void TZeqSimpleTitlePanel::mouseMoveEvent(QMouseEvent* event) { FDrag->Move(this, event); }

void TZeqSimpleTitlePanel::mouseReleaseEvent(QMouseEvent*) { FDrag->Release(); }

void TZeqSimpleTitlePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    int w = width(), h = TitleRampHeight;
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
    QString caption = ToQString(FCaption);
    int x = std::max(c.TextWidth(caption) + 40, 150);
    int a = FShowMaximize ? 60 : 41;
    const TTitleSkin& skin = TitleSkin();
    const TTitleRamp& ramp = !FActive ? skin.Inactive : FWhiteBackGround ? skin.White : skin.Active;
    int mw = ramp.Mirrored.Width(), rw = ramp.Ramp.Width();
    c.StretchDraw({x, 0, w - 40, h}, ramp.Middle);
    c.Draw(x - mw, 0, ramp.Mirrored);
    c.StretchDraw({0, 0, x - mw, h}, ramp.Band);
    c.StretchDraw({rw + w - a, 0, w, h}, ramp.Band);
    c.Draw(w - a, 0, ramp.Ramp);
    c.TextOut(10, 2, caption);
}

} // namespace qelm
