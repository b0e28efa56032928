#pragma once
// The one application object of a view benchmark binary, offscreen unless a display is set, with the
// program's fonts, and the fixtures that stand on it.

#include <QApplication>

namespace qelm::bench {

QApplication& ViewBenchApplication();

// A benchmark's fixture, made once after the application. Never destroyed, like the application:
// torn down by the exit handlers, after Qt's own statics, its shown windows crash.
template <class TFixture> TFixture& ViewFixture() {
    ViewBenchApplication();
    static TFixture* fixture = new TFixture;
    return *fixture;
}

} // namespace qelm::bench
