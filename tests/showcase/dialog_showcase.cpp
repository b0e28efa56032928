// Renders the program's windows, dialogs and views with fixture data:
//   dialog_showcase --list             the entry names, one a line
//   dialog_showcase NAME --png FILE    the entry rendered offscreen into a PNG
#include "platform/ui/app_fonts.h"
#include "tests/showcase/showcase.h"
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qelm::SetUpApplicationFonts();
    QApplication app(argc, argv);
    using namespace qelm::showcase;
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const std::string& name : EntryNames())
            std::cout << name << '\n';
        return 0;
    }
    if (argc != 4 || std::strcmp(argv[2], "--png") != 0) {
        std::cerr << "usage: dialog_showcase --list | NAME --png FILE\n";
        return 2;
    }
    const TRenderEntry* render = FindEntry(argv[1]);
    if (!render) {
        std::cerr << "no entry " << argv[1] << '\n';
        return 2;
    }
    const QImage picture = (*render)();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "could not render " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
