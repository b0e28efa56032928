#pragma once
// A plain panel of the laid-down form: named, aligned in its parent, sized across the aligned side.

#include <string>

class QWidget;

namespace qelm {

// `align` is a TAlign; `size` is the width of a left or right panel, else the height.
QWidget* LayPanel(QWidget* parent, const std::string& name, int align, int size = 0);

} // namespace qelm
