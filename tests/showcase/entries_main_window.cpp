// The main window as it opens on the demo archive with its drivers' card downloads, before any
// record is chosen.
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/demo_downloads.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

QImage RenderOpenedMainWindow() {
    TDemoArchive archive;
    ImportDemoCardDownloads();
    // The loading tasks: branches, then the master data.
    return RenderMainWindow([](TMainWindowStage&) {}, 3);
}

QELM_SHOWCASE_ENTRY("main-window", RenderOpenedMainWindow);

} // namespace
} // namespace qelm::showcase
