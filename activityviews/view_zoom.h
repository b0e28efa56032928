#pragma once

// Zooming a view about the centre of its scroll box: the point at the centre keeps its share of
// the part of the view that grows with the zoom, the new position set once the zoom is in force.

#include <functional>

class QWidget;

namespace qelm {

class TScrollBox;

// Where the part that grows with the zoom starts and how wide it is.
struct TZoomSpan {
    int Start = 0;
    int Width = 0;
};

// half is half the width the box shows; span is asked before and after zoom runs.
void ZoomAboutCentre(TScrollBox* box, int half, const std::function<TZoomSpan()>& span,
                     const std::function<void()>& zoom);
// The whole scroll range grows.
void ZoomAboutCentre(TScrollBox* box, const std::function<void()>& zoom);
// The whole view grows.
void ZoomAboutCentre(TScrollBox* box, const QWidget& view, const std::function<void()>& zoom);

} // namespace qelm
