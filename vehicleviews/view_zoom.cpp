/*
 * Takes the centre's share of the old width before running the callback: half 200, position 300
 * and width 1000 give 0.5, so width 2000 gives position 800.
 */
#include "vehicleviews/view_zoom.h"

#include "platform/ui/scroll_box.h"

#include <cmath>

namespace qelm {

void ZoomAboutCentre(TScrollBox* box, const QWidget& view, const std::function<void()>& zoom) {
    if (!box) {
        zoom();
        return;
    }
    TScrollBoxBar& bar = box->HorzScrollBar;
    const int half = box->width() / 2;
    const double ratio = view.width() > 0 ? double(bar.Position() + half) / view.width() : 0;
    zoom();
    bar.SetPosition(int(std::nearbyint(view.width() * ratio)) - half);
}

} // namespace qelm
