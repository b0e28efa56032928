#pragma once

// Zooming a vehicle view about the centre of its scroll box: the point at the box's centre keeps
// its share of the view's width, the new position being set once the new width is in force.

#include <functional>

class QWidget;

namespace qelm {

class TScrollBox;

void ZoomAboutCentre(TScrollBox* box, const QWidget& view, const std::function<void()>& zoom);

} // namespace qelm
