#pragma once
// The push button standing upright, its caption turned by 90° to read upwards.
#include "controls/zeq_button.h"

namespace qelm {

class TZeqVButton : public TZeqButton {
public:
    explicit TZeqVButton(QWidget* owner);

protected:
    void PaintCaption(TCanvas& canvas, TColor color) override;
};

} // namespace qelm
