#include "bench/mainwindow/bench_application.h"

#include <cstdlib>

namespace qelm::bench {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "bench_mainwindow";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: torn down by the exit handlers, after Qt's own statics, it crashes.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

} // namespace qelm::bench
