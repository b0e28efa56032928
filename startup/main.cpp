// Entry of Qelm3. The start-up sequence grows here; for now it shows the main window.
#include "platform/ui/app_fonts.h"
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    qelm::SetUpApplicationFonts();
    QApplication app(argc, argv);
    QWidget mainWindow;
    mainWindow.setWindowTitle("Qelm 3");
    mainWindow.showMaximized();
    return app.exec();
}
