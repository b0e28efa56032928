#pragma once
// A plain panel of the laid-down form: named, aligned in its parent, sized across the aligned side.

class QWidget;

namespace qelm {

// `align` is a TAlign; `size` is the width of a left or right panel, else the height.
QWidget* AlignedPanel(QWidget* parent, const char* name, int align, int size = 0);

} // namespace qelm
