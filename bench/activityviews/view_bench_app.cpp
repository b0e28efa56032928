#include "bench/activityviews/view_bench_app.h"

#include "platform/ui/app_fonts.h"

#include <cstdlib>

namespace qelm::bench {

namespace {

QApplication* MakeApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    SetUpApplicationFonts();
    return new QApplication(argc, argv);
}

} // namespace

QApplication& ViewBenchApplication() {
    // Never destroyed: the fixtures are statics that go at exit, and their widgets must go first.
    static QApplication* application = MakeApplication();
    return *application;
}

} // namespace qelm::bench
