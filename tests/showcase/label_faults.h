#pragma once
// Captions on a window that do not show whole or crowd their neighbours: labels, check boxes and
// radio buttons whose text is wider than the control, cut by its parent or running under or
// touching a control beside it; button captions wider than the button; edit hints cut; group
// boxes whose caption tab is cut or reached into. The pages a window does not show yet count too.

#include <QWidget>
#include <string>
#include <vector>

namespace qelm::showcase {

// One line per fault: the window, the control's caption and what cuts it.
std::vector<std::string> LabelFaults(QWidget& window);

} // namespace qelm::showcase
