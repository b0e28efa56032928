#pragma once
// The one application object of the main-window benchmarks, offscreen unless the caller chose a
// platform; every benchmark of the binary shares it.

#include <QApplication>

namespace qelm::bench {

QApplication& Application();

} // namespace qelm::bench
