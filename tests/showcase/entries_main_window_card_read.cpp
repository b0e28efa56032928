// The main window while an inserted driver card is read: the progress panel a third of the way
// through and the card state in the status bar.
#include "mainwindow/hobix_main_form_2934.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

QImage RenderMainWindowCardRead() {
    TDemoArchive archive;
    RegWriteBool("Configured", true);
    THobixMainForm_2934 form;
    HobixMainForm = &form;
    form.resize(1280, 800);
    form.ApplyMainWindowLanguage();
    form.Loop().State().FirstRunConfigPending = form.Loop().State().FirstBranchPending = false;
    for (int tick = 0; tick < 4; ++tick)
        form.Loop().Tick();
    form.SetCardState(4);
    form.HideNoDataPanel();
    form.ShowProgressPanel(LangText(1134));
    // Half of the second quarter read: 37 %.
    form.CardReadPartStarted(50, 50, 200);
    form.CardReadProgress(50);
    const QImage image = GrabWidget(form);
    HobixMainForm = nullptr;
    return image;
}

QELM_SHOWCASE_ENTRY("main-window-card-read", RenderMainWindowCardRead);

} // namespace
} // namespace qelm::showcase
