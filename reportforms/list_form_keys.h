#pragma once
// The keys and the wheel of the list windows: Escape closes, Up and Down move the selection, F1 is
// taken and does nothing, and a wheel turn over the list scrolls it.
#include <functional>

class QKeyEvent;
class QWheelEvent;

namespace qelm {

class TKuvoListView;

// True when the key was one of these.
bool ListFormShortCut(QKeyEvent* event, TKuvoListView& list, const std::function<void()>& close);
void ListFormWheel(QWheelEvent* event, TKuvoListView& list);

} // namespace qelm
