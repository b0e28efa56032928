/*
 * Paints a framed box and a bar whose width follows from Position and Max. The setters keep
 * Position within Max and ask for a repaint.
 */
#include "controls/flat_progress_bar.h"
#include "platform/ui/canvas.h"
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qelm {

std::uint16_t ProgressValue(std::int64_t value) {
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(value, 0, 0xFFFF));
}

TFlatProgressBar::TFlatProgressBar(QWidget* owner, TColor frameColor, TColor barColor)
    : QWidget(owner), FFrameColor(frameColor), FBarColor(barColor) {
    resize(200, 16);
}

void TFlatProgressBar::SetMax(std::uint16_t value) {
    // A Max of 0 becomes 1, because BarWidth divides by it.
    value = std::max<std::uint16_t>(value, 1);
    if (value == FMax)
        return;
    FMax = value;
    FPosition = std::min(FPosition, FMax);
    update();
}

void TFlatProgressBar::SetPosition(std::uint16_t value) {
    if (value == FPosition)
        return;
    FPosition = std::min(value, FMax);
    update();
}

void TFlatProgressBar::SetColor(TColor value) {
    FColor = value;
    update();
}

int TFlatProgressBar::BarWidth() const {
    // The 4 is a 2-pixel margin on both sides. At width 200, position 50 of 100 gives 50 × 196 /
    // 100 = 98; at width 24, position 1 of 8 gives 2.5, which rounds to 2.
    return int(std::nearbyint(double(int(FPosition) * (width() - 4)) / FMax));
}

void TFlatProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = FColor;
    c.Pen.Color = FFrameColor;
    c.Rectangle(0, 0, width(), height());
    c.Pen.Color = FBarColor;
    c.Brush.Color = FBarColor;
    int f = BarWidth();
    if (f > 0)
        c.Rectangle(2, 2, 2 + f, height() - 2);
}

} // namespace qelm
