#pragma once
// A white box with a frame and a bar growing from the left, driven by Max and
// Position (16-bit, Position never above Max, Max never 0).
#include "platform/ui/color.h"
#include <QWidget>
#include <cstdint>

namespace qelm {

// A count or percent as a bar value: below 0 gives 0, above 65535 gives 65535.
std::uint16_t ProgressValue(std::int64_t value);

class TFlatProgressBar : public QWidget {
public:
    TFlatProgressBar(QWidget* owner, TColor frameColor, TColor barColor);
    std::uint16_t Max() const { return FMax; }
    std::uint16_t Position() const { return FPosition; }
    void SetMax(std::uint16_t value);
    void SetPosition(std::uint16_t value);
    void SetColor(TColor value);
    // Width of the bar, rounded half to even.
    int BarWidth() const;

protected:
    void paintEvent(QPaintEvent*) override;
    TColor FFrameColor;
    TColor FBarColor;

private:
    std::uint16_t FMax = 100;
    std::uint16_t FPosition = 0;
    TColor FColor = clWhite;
};

} // namespace qelm
