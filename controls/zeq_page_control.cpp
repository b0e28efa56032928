/*
 * Joins a tab header to a framed area below it. The header handles the mouse and decides which tab
 * is active; its two events are passed on to this control's own handlers. The parent's colour is
 * handed to the header for the band behind the tabs.
 */
#include "controls/zeq_page_control.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include <QPainter>
#include <vector>

namespace qelm {

TZeqPageControl::TZeqPageControl(QWidget* owner)
    : QWidget(owner), FHeader(new TZeqPageControlHeader(this)), FColor(SkinBackColor) {
    if (owner)
        FParentColorValue = FromQColor(owner->palette().color(owner->backgroundRole()));
    FHeader->SetBandColor(FParentColorValue);
    // The lambdas look up the handlers at call time, so these may be assigned after construction.
    FHeader->OnPageChanged = [this](QObject* sender, int index) {
        if (OnPageChanged)
            OnPageChanged(sender, index);
    };
    FHeader->OnCanChangePage = [this](QObject* sender, int index, bool& canChange) {
        if (OnCanChangePage)
            OnCanChangePage(sender, index, canChange);
    };
    resize(350, 150);
}

void TZeqPageControl::SetColor(TColor value) {
    FColor = value;
    update();
}

void TZeqPageControl::SetParentColorValue(TColor value) {
    FParentColorValue = value;
    FHeader->SetBandColor(value);
    update();
}

void TZeqPageControl::resizeEvent(QResizeEvent*) {
    FHeader->setGeometry(0, 0, width(), FHeader->height());
}

void TZeqPageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    const int w = width(), h = height();
    canvas.Pen.Color = FColor;
    canvas.Brush.Color = FColor;
    canvas.FillRect({0, 22, w, h});
    canvas.Pen.Color = SkinBorderColor;
    const std::vector<TPoint> frame{{0, 22}, {0, h - 1}, {w - 1, h - 1}, {w - 1, 21}, {0, 21}};
    canvas.Polyline(frame);
    // Causes no endless repainting, since the header ignores an unchanged colour.
    FHeader->SetBandColor(FParentColorValue);
}

} // namespace qelm
