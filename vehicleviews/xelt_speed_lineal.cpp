/*
 * Draws a strip of time ticks that is kept in step with a diagram by being told the day's width
 * and the scroll offset. Each paint rebuilds the tick table from those two values and the strip's
 * own width, so a resize needs no extra call, and Ticks and Layout tell the result of the last
 * build.
 */
#include "vehicleviews/xelt_speed_lineal.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/look_values.h"
#include <QPainter>

namespace qelm {

TXeltSpeedLineal::TXeltSpeedLineal(QWidget* owner) : QWidget(owner), Font(UiFontName, 8) {}

void TXeltSpeedLineal::SetDayWidth(int width) {
    if (width == FDayWidth)
        return;
    FDayWidth = width;
    repaint();
}

void TXeltSpeedLineal::SetPosition(int offset) {
    if (offset == FPosition)
        return;
    FPosition = offset;
    repaint();
}

void TXeltSpeedLineal::BuildTicks(const TCanvas& canvas) {
    FTicks.Clear();
    FLayout = 0;
    // A strip under 10 pixels keeps the emptied table and layout 0.
    if (width() < 10)
        return;
    auto textWidth = [&](const std::string& text) { return canvas.TextWidth(ToQString(text)); };
    FLayout = ChooseSpeedLayout(
        FDayWidth, ScreenLayoutBounds(textWidth("99"), textWidth("99:99"), textWidth("99:99:99")));
    FTicks.BuildLayout(FLayout, FDayWidth, FPosition, width(), textWidth);
}

void TXeltSpeedLineal::DrawRuler(TCanvas& canvas, const TRect& rect) {
    canvas.Pen = {clWhite, 1, psSolid};
    canvas.Brush = {clWhite, bsSolid};
    canvas.Rectangle(rect);
    canvas.Font = Font;
    canvas.Font.Color = clBlack;
    // Bold has to be set before BuildTicks, which measures the labels in the canvas font.
    canvas.Font.Style = fsBold;
    BuildTicks(canvas);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Style = bsClear;
    canvas.MoveTo(rect.Left, rect.Bottom - 1);
    canvas.LineTo(rect.Right, rect.Bottom - 1);
    for (int i = 0; i < FTicks.Count(); ++i) {
        const TSpeedTick& tick = FTicks[i];
        // A label due to start at -5 is drawn at 0, so its beginning is not cut off.
        if (!tick.Label.empty())
            canvas.TextOut(rect.Left + std::max(tick.LabelX, 0), rect.Top + 1, ToQString(tick.Label));
        canvas.MoveTo(rect.Left + tick.X, rect.Bottom - tick.Height - 1);
        canvas.LineTo(rect.Left + tick.X, rect.Bottom);
    }
}

void TXeltSpeedLineal::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    DrawRuler(canvas, {0, 0, width(), height()});
}

} // namespace qelm
