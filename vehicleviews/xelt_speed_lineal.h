#pragma once
// The time-of-day ruler above the speed diagram: from the width of a day and the offset of its
// left edge it picks a tick layout whose labels never crowd, and draws ticks and labels.
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "vehicleviews/speed_ticks.h"
#include <QWidget>

namespace qelm {

class TCanvas;

class TXeltSpeedLineal : public QWidget {
    Q_OBJECT
public:
    explicit TXeltSpeedLineal(QWidget* owner);

    // Each repaints at once when the value changed.
    void SetDayWidth(int width);
    void SetPosition(int offset);
    int DayWidth() const { return FDayWidth; }
    int Position() const { return FPosition; }

    // Chooses the layout for the ruler's width in the canvas font and fills the tick table.
    void BuildTicks(const TCanvas& canvas);
    void DrawRuler(TCanvas& canvas, const TRect& rect);
    const TSpeedTickTable& Ticks() const { return FTicks; }
    int Layout() const { return FLayout; }

    TFont Font;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int FDayWidth = 900;
    int FPosition = 0;
    int FLayout = 0;
    TSpeedTickTable FTicks;
};

} // namespace qelm
