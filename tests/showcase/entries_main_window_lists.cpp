// The main window on a generated archive of three branches, six drivers (one never archived, one
// overdue, one inactive) and three vehicles, on the drivers page with a driver selected.
#include "chrome/kuvo_list_view.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/mainwindow/list_archive.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"
#include "tests/support/temp_dir.h"

namespace qelm::showcase {
namespace {

QImage RenderMainWindowLists() {
    test::TTempDir root;
    test::TArchiveSandbox sandbox(root.Path());
    Settings->CRemind = true;
    Settings->CRemindAfter = 28;
    test::WriteListArchive(3, 6, 3);
    // The master data of the driver: the archive holds no downloads that other tabs could show.
    RegWriteInteger("DriversPage", 0);
    return RenderMainWindow([](THobixMainForm_2934& form) {
        TKuvoListView* drivers = form.ListView("FActiveDriverListView");
        if (drivers->GetItemCount() > 1)
            drivers->SetItemIndex(1);
    });
}

QELM_SHOWCASE_ENTRY("main-window-lists", RenderMainWindowLists);

} // namespace
} // namespace qelm::showcase
