// The main window on a generated archive of three branches, six drivers (one never archived, one
// overdue, one inactive) and three vehicles, on the drivers page with a driver selected.
#include "chrome/kuvo_list_view.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/mainwindow/list_archive.h"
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
    // A configured program, or the loop would stop in the modal first-run wizard.
    RegWriteBool("Configured", true);
    // The master data of the driver: the archive holds no downloads that other tabs could show.
    RegWriteInteger("DriversPage", 0);
    THobixMainForm_2934 form;
    HobixMainForm = &form;
    form.resize(1280, 800);
    form.ApplyMainWindowLanguage();
    form.Loop().State().FirstRunConfigPending = form.Loop().State().FirstBranchPending = false;
    for (int tick = 0; tick < 4; ++tick)
        form.Loop().Tick();
    TKuvoListView* drivers = form.ListView("FActiveDriverListView");
    if (drivers->GetItemCount() > 1)
        drivers->SetItemIndex(1);

    const QImage image = GrabWidget(form);
    HobixMainForm = nullptr;
    return image;
}

QELM_SHOWCASE_ENTRY("main-window-lists", RenderMainWindowLists);

} // namespace
} // namespace qelm::showcase
