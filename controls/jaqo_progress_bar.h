#pragma once
// Flat progress bar with a chosen frame and bar colour.
#include "controls/flat_progress_bar.h"

namespace qelm {

class TJaqoProgressBar : public TFlatProgressBar {
public:
    explicit TJaqoProgressBar(QWidget* owner) : TFlatProgressBar(owner, 0x884A2F, 0xE7CFC7) {}
    void SetBorderColor(TColor value) {
        FFrameColor = value;
        update();
    }
    void SetBarColor(TColor value) {
        FBarColor = value;
        update();
    }
};

} // namespace qelm
