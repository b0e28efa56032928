/*
 * Holds the point in the middle of a scroll box in place across a zoom, by turning it into a share
 * of the growing span before the zoom and back into a scroll position after it.
 */
#include "activityviews/view_zoom.h"

#include "platform/ui/scroll_box.h"

#include <cmath>

namespace qelm {

void ZoomAboutCentre(TScrollBox* box, int half, const std::function<TZoomSpan()>& span,
                     const std::function<void()>& zoom) {
    if (!box) {
        zoom();
        return;
    }
    TScrollBoxBar& bar = box->HorzScrollBar;
    const TZoomSpan before = span();
    // Position 100, half 200 and a span of 0 to 600 give share 0.5; if the span is then 1200 wide,
    // the new position is 600 - 200 = 400. A span without width gives 0 instead of a division by
    // zero.
    const double share = before.Width > 0 ? double(bar.Position() + half - before.Start) / before.Width : 0;
    zoom();
    const TZoomSpan after = span();
    bar.SetPosition(int(std::nearbyint(after.Start + share * after.Width)) - half);
}

void ZoomAboutCentre(TScrollBox* box, const std::function<void()>& zoom) {
    const int half = box ? box->width() / 2 : 0;
    // The capture may hold a null box: the overload called here returns before it asks for the
    // span.
    ZoomAboutCentre(box, half, [box] { return TZoomSpan{0, box->HorzScrollBar.Range()}; }, zoom);
}

void ZoomAboutCentre(TScrollBox* box, const QWidget& view, const std::function<void()>& zoom) {
    const int half = box ? box->width() / 2 : 0;
    ZoomAboutCentre(box, half, [&view] { return TZoomSpan{0, view.width()}; }, zoom);
}

} // namespace qelm
