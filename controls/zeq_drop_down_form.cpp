/*
 * Fits a popup window to its list and turns keys into selection moves, which OnSelect reports. The
 * frame is the window's own fill, left visible around a list inset by one pixel.
 */
#include "controls/zeq_drop_down_form.h"
#include "controls/skin_colors.h"
#include <QKeyEvent>
#include <QPainter>

namespace qelm {

TZeqDropDownForm::TZeqDropDownForm() : FList(new TZeqLangDropList(this)) {}

void TZeqDropDownForm::ShowAt(QPoint corner) {
    // The width stays as the caller set it; the 2 covers the frame's top and bottom pixels.
    resize(width(), FList->Count() * TZeqLangDropList::RowHeight + 2);
    TPopupForm::ShowAt(corner, ScreenHeight(), 20);
}

void TZeqDropDownForm::resizeEvent(QResizeEvent*) {
    FList->setGeometry(1, 1, width() - 2, height() - 2);
}

void TZeqDropDownForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(SkinBorderColor));
}

void TZeqDropDownForm::Step(int delta) {
    const int target = FList->ItemIndex() + delta;
    // From -1, Down selects entry 0 and Up (target -2) does nothing.
    if (target < 0 || target >= FList->Count())
        return;
    FList->SetItemIndex(target);
    if (OnSelect)
        OnSelect();
}

bool TZeqDropDownForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Up:
        Step(-1);
        return true;
    case Qt::Key_Down:
        Step(1);
        return true;
    default:
        return false;
    }
}

} // namespace qelm
