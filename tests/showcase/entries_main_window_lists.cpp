// The main window on the demo archive with its drivers listed and one of them selected.
#include "chrome/kuvo_list_view.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

QImage RenderMainWindowLists() {
    TDemoArchive archive;
    THobixMainForm_2934 form;
    HobixMainForm = &form;
    form.resize(1280, 800);
    form.ApplyMainWindowLanguage();
    // The demo archive is configured already: no first-run wizard.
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
