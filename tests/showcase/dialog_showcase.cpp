// Renders the program's windows, dialogs and views with fixture data:
//   dialog_showcase --list             the entry names, one a line
//   dialog_showcase NAME --png FILE [LANG] the entry rendered offscreen into a PNG, in English or
//                                      the language given
//   dialog_showcase NAME --labels LANG every caption of the windows the entry shows in the language
//                                      (9 English, 7 German, 24 Romanian) that does not show whole
//                                      or crowds a neighbour
#include "platform/ui/app_fonts.h"
#include "startup/languages.h"
#include "tests/showcase/label_faults.h"
#include "tests/showcase/showcase.h"
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

void SelectLanguage(int language) {
    using namespace qelm;
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, language);
    Languages->SelectLanguage(language);
}

int CheckLabels(const qelm::showcase::TRenderEntry& render, const std::string& name, int language) {
    using namespace qelm;
    SelectLanguage(language);
    int faults = 0, windows = 0;
    showcase::OnWindowShown = [&](QWidget& window) {
        ++windows;
        for (const std::string& fault : showcase::LabelFaults(window)) {
            std::cout << name << " (" << language << "): " << fault << '\n';
            ++faults;
        }
    };
    const bool rendered = !render().isNull();
    showcase::OnWindowShown = nullptr;
    Languages.reset();
    // Entries of printed pages show no window and hold no caption to measure.
    if (windows == 0)
        std::cout << name << " (" << language << "): shows no window, only pages\n";
    return rendered && faults == 0 ? 0 : 1;
}

} // namespace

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
    const bool labels = argc == 4 && std::strcmp(argv[2], "--labels") == 0;
    const bool png = (argc == 4 || argc == 5) && std::strcmp(argv[2], "--png") == 0;
    if (!labels && !png) {
        std::cerr << "usage: dialog_showcase --list | NAME --png FILE [LANG] | NAME --labels LANG\n";
        return 2;
    }
    const TRenderEntry* render = FindEntry(argv[1]);
    if (!render) {
        std::cerr << "no entry " << argv[1] << '\n';
        return 2;
    }
    if (labels)
        return CheckLabels(*render, argv[1], std::atoi(argv[3]));
    if (argc == 5)
        SelectLanguage(std::atoi(argv[4]));
    const QImage picture = (*render)();
    qelm::Languages.reset();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "could not render " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
