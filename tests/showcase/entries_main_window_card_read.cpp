// The main window while an inserted driver card is read: the progress panel a third of the way
// through and the card state in the status bar.
#include "mainwindow/devices/device_controller.h"
#include "startup/languages.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

QImage RenderMainWindowCardRead() {
    TDemoArchive archive;
    return RenderMainWindow([](TMainWindowStage& window) {
        window.Devices().SetCardState(4);
        window.HideNoDataPanel();
        window.ShowProgressPanel(LangText(1134));
        // Half of the second quarter read: 37 %.
        window.ShowCardReadProgress(37);
    });
}

QELM_SHOWCASE_ENTRY("main-window-card-read", RenderMainWindowCardRead);

} // namespace
} // namespace qelm::showcase
