/*
 * Keeps the state of a title bar, places its buttons at the right edge and hands mouse events to
 * TTitleDrag, which moves the window. Setters store the new state and then request a repaint or
 * switch button visibility; the drawing itself is left to a derived class's paintEvent, which
 * starts with PaintBackGround.
 */
#include "controls/zeq_title_panel.h"
#include "controls/skin_colors.h"
#include "controls/title_drag.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include <QMouseEvent>

namespace qelm {

TZeqTitlePanel::TZeqTitlePanel(QWidget* owner, int height, int widthWithoutOwner, bool whiteBackGround,
                               bool showMaximize)
    : QWidget(owner), FWhiteBackGround(whiteBackGround), FShowMaximize(showMaximize),
      FClose(new TZeqCloseButton(this)), FMaximize(new TZeqMaximizeButton(this)),
      FRestore(new TZeqRestoreButton(this)), FDrag(std::make_unique<TTitleDrag>()) {
    resize(owner ? owner->width() : widthWithoutOwner, height);
    // The handler is looked up at the click, so it may be set or cleared after construction;
    // without one the whole window is closed.
    FClose->OnClicked = [this] {
        if (OnCloseClicked)
            OnCloseClicked();
        else
            window()->close();
    };
    Forward(FMaximize, OnMaximizeClicked);
    Forward(FRestore, OnRestoreClicked);
    ApplyMaximizeVisibility();
    SetAlign(this, alTop);
    // Places the buttons for the initial width. The event is not read, so null will do, and the
    // qualified name fixes the call to this class's version.
    TZeqTitlePanel::resizeEvent(nullptr);
}

// Defined here because the unique_ptr needs the complete TTitleDrag, which the header only
// declares.
TZeqTitlePanel::~TZeqTitlePanel() = default;

// Captures the handler by reference, so one assigned later is still called; it must live as long
// as the button can be clicked.
void TZeqTitlePanel::Forward(ExTitleButtons::TZeqMenuButton* button, std::function<void()>& handler) {
    button->OnClicked = [&handler] {
        if (handler)
            handler();
    };
}

void TZeqTitlePanel::SetCaption(const std::string& caption) {
    FCaption = caption;
    update();
}

void TZeqTitlePanel::SetActive(bool value) {
    if (value != FActive) {
        FActive = value;
        update();
    }
}

void TZeqTitlePanel::SetWhiteBackGround(bool value) {
    if (value != FWhiteBackGround) {
        FWhiteBackGround = value;
        update();
    }
}

// At most one of the two buttons shows, and neither does while FShowMaximize is off.
void TZeqTitlePanel::ApplyMaximizeVisibility() {
    FRestore->setVisible(FMaximized && FShowMaximize);
    FMaximize->setVisible(FShowMaximize && !FMaximized);
}

void TZeqTitlePanel::SetShowMaximize(bool value) {
    if (value == FShowMaximize)
        return;
    FShowMaximize = value;
    ApplyMaximizeVisibility();
    update();
}

void TZeqTitlePanel::SetMaximized(bool value) {
    FMaximized = value;
    ApplyMaximizeVisibility();
}

// Leaves rows 0 to 23 to the caller. In white mode row 24 is a line and the fill starts at row 25,
// so a bar 25 pixels high needs no fill.
void TZeqTitlePanel::PaintBackGround(TCanvas& c) const {
    const int w = width();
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
}

void TZeqTitlePanel::resizeEvent(QResizeEvent*) {
    // The order matters, as each button is placed from the one moved before it. Restore shares
    // maximize's spot.
    FClose->move(width() - FClose->width(), 0);
    FMaximize->move(FClose->x() - FMaximize->width() - 1, 0);
    FRestore->move(FMaximize->x(), 0);
}

void TZeqTitlePanel::mousePressEvent(QMouseEvent* event) {
    // A maximized window cannot be dragged, so no drag is started for it.
    if (event->button() == Qt::LeftButton && !FMaximized)
        FDrag->Press(this, event);
}

void TZeqTitlePanel::mouseMoveEvent(QMouseEvent* event) {
    FDrag->Move(this, event);
}

void TZeqTitlePanel::mouseReleaseEvent(QMouseEvent*) {
    FDrag->Release();
}

} // namespace qelm
