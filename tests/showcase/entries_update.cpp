// The update download window at 40 %.
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "tests/showcase/showcase.h"
#include "update/download_form.h"

namespace qelm::showcase {
namespace {

QImage RenderDownload() {
    return GrabModal([] {
        TDownloadForm form;
        // The figures a running download shows, without a download.
        form.EventTimer.OnTimer = [&form] {
            form.EventTimer.SetEnabled(false);
            form.DownloadProgress(1638400, 4096000);
        };
        form.Execute(nullptr, "", "");
    });
}

QELM_SHOWCASE_ENTRY("download", RenderDownload);

} // namespace
} // namespace qelm::showcase
