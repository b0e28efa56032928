// The main window while it uploads new archive files to the FTP server: the progress panel with
// its caption, the file being copied and the bar.
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/frame/main_window_controls.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

QImage RenderMainWindowSending() {
    TDemoArchive archive;
    return RenderMainWindow(
        [](TMainWindowStage& window) {
            window.ShowProgressPanel(LangText(2843));
            window.Controls().FInitProgressLabel->SetCaption(Format(LangText(3008), 1, 2));
            TZeqProgressBar* bar = window.Controls().FInitProgressBar;
            bar->SetMax(2);
            bar->SetPosition(1);
        },
        3);
}

QELM_SHOWCASE_ENTRY("main-window-ftp-upload", RenderMainWindowSending);

} // namespace
} // namespace qelm::showcase
