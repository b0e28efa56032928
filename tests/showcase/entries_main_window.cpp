// The main window as it opens on the demo archive, before any record is chosen.
#include "mainwindow/hobix_main_form_2934.h"
#include "startup/registry_store.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

QImage RenderMainWindow() {
    TDemoArchive archive;
    // A configured program, or the loop would stop in the modal first-run wizard.
    RegWriteBool("Configured", true);
    THobixMainForm_2934 form;
    HobixMainForm = &form;
    form.resize(1280, 800);
    form.ApplyMainWindowLanguage();
    // The loading tasks: branches, then the master data; the demo archive needs no first-run wizard.
    form.Loop().State().FirstRunConfigPending = form.Loop().State().FirstBranchPending = false;
    form.Loop().Tick();
    form.Loop().Tick();
    form.Loop().Tick();
    const QImage image = GrabWidget(form);
    HobixMainForm = nullptr;
    return image;
}

QELM_SHOWCASE_ENTRY("main-window", RenderMainWindow);

} // namespace
} // namespace qelm::showcase
