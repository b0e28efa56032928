#pragma once
// The skin's progress bar: border-colour frame, orange bar.
#include "controls/flat_progress_bar.h"

namespace qelm {

class TZeqProgressBar : public TFlatProgressBar {
    Q_OBJECT
public:
    explicit TZeqProgressBar(QWidget* owner);
    TColor FrameColor() const { return FFrameColor; }
    TColor BarColor() const { return FBarColor; }
};

} // namespace qelm
