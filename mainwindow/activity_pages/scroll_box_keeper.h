#pragma once
// Keeps a view's scroll box hidden while the view refills and brings it back at the position it
// had before, also when the refill throws.

#include "platform/ui/scroll_box.h"

namespace qelm {

class TScrollBoxKeeper {
public:
    // Stores the box's vertical position into position and hides the box.
    TScrollBoxKeeper(TScrollBox* box, int& position) : FBox(box), FPosition(position) {
        FPosition = FBox->VertScrollBar.Position();
        FBox->hide();
    }
    ~TScrollBoxKeeper() {
        FBox->show();
        FBox->VertScrollBar.SetPosition(FPosition);
    }
    TScrollBoxKeeper(const TScrollBoxKeeper&) = delete;
    TScrollBoxKeeper& operator=(const TScrollBoxKeeper&) = delete;

private:
    TScrollBox* FBox;
    int& FPosition;
};

} // namespace qelm
