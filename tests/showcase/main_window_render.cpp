#include "tests/showcase/main_window_render.h"

#include "mainwindow/hobix_main_form_2934.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/showcase/showcase.h"

#include <QApplication>

namespace qelm::showcase {

QImage RenderMainWindow(const std::function<void(THobixMainForm_2934& form)>& stage, int ticks) {
    // A configured program, or the loop would stop in the modal first-run wizard.
    RegWriteBool("Configured", true);
    // The reminders are modal windows with entries of their own; here they would stop the loop.
    if (Settings) {
        Settings->CShowReminder = Settings->MShowReminder = false;
        // So is the outdated-files window, and the demo archive's files are old: they are kept.
        Settings->HandleOutdatedFiles = 1;
    }
    THobixMainForm_2934 form;
    HobixMainForm = &form;
    form.resize(1280, 800);
    form.ApplyMainWindowLanguage();
    // The first showing restores the stored pages, so it comes before the stage picks its own.
    form.show();
    QApplication::processEvents();
    TMainLoopState& state = form.Loop().StateForTests();
    state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
    for (int tick = 0; tick < ticks; ++tick)
        form.Loop().Tick();
    stage(form);
    const QImage image = GrabWidget(form);
    HobixMainForm = nullptr;
    return image;
}

} // namespace qelm::showcase
