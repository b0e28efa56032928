#pragma once
// The usage colour strip of the vehicle use view options: the 101 usage levels from Usage0Color
// over Usage50Color to Usage100Color, stretched over the box. A click opens the colour settings.
#include "platform/ui/color.h"

#include <QWidget>
#include <array>
#include <functional>

namespace qelm {

// The colour of each usage percent 0..100.
std::array<TColor, 101> UsageStripColors();

class TUsageColorStrip : public QWidget {
    Q_OBJECT
public:
    explicit TUsageColorStrip(QWidget* parent = nullptr);

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace qelm
