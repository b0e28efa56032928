// main() of the tests that need a QApplication: offscreen unless a display is given,
// fonts sized at 96 dpi as on the program's screens.
#include "platform/ui/app_fonts.h"
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qelm::SetUpApplicationFonts();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
