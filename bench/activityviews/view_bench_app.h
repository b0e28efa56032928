#pragma once
// The one application object of a view benchmark binary, offscreen unless a display is set, with the
// program's fonts. Every fixture asks for it before it makes its first widget.

#include <QApplication>

namespace qelm::bench {

QApplication& ViewBenchApplication();

} // namespace qelm::bench
