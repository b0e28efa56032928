#pragma once
// Labels on a window whose text does not show whole: wider than the label, or running under a
// control beside it; and group boxes whose caption tab is cut.

#include <QWidget>
#include <string>
#include <vector>

namespace qelm::showcase {

// One line per fault: the window, the label's text and what cuts it.
std::vector<std::string> LabelFaults(QWidget& window);

} // namespace qelm::showcase
