#pragma once
// The window tests' and benchmarks' one way to the whole main window. The sandbox: settings and
// archive in a fresh folder, created in SetUp and gone by TearDown, so nothing of a test reaches
// the user's settings or another test.

#include "chrome/kuvo_list_view.h"
#include "controls/menu_item.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/loop/main_loop.h"
#include "startup/settings.h"
#include "tests/mainwindow/frame/window_runners.h"
#include "tests/support/config_sandbox.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace qelm::test {

// The window's menu item or list of that object name; nullptr for an unknown name.
inline TMenuItem* MenuItem(const THobixMainForm_2934& form, const std::string& name) {
    return form.findChild<TMenuItem*>(QString::fromStdString(name));
}

inline TKuvoListView* ListView(const THobixMainForm_2934& form, const std::string& name) {
    return form.findChild<TKuvoListView*>(QString::fromStdString(name));
}

// The loop without the first-run, first-branch and smart-card questions, which are modal.
inline void SkipStartUpQuestions(THobixMainForm_2934& form) {
    TMainLoopState& state = form.Loop().StateForTests();
    state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
}

class TMainFormSandbox : public TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        // A card in the machine's reader (a card test running beside this one) would be archived
        // with its questions in the middle of a test; the library reads this name once.
        setenv("PCSCLITE_CSOCK_NAME", "/nonexistent/qelm-tests-no-pcscd.comm", 1);
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (FRoot.Path() / "archive").string() + "/";
        Settings->DataFolder2.clear();
        Settings->ImportFolder = (FRoot.Path() / "import").string() + "/";
        Settings->ImportFolder2.clear();
        Settings->MessageFolder.clear();
        // The start-up reminders are modal; a test that wants them turns them on.
        Settings->CShowReminder = Settings->MShowReminder = false;
        // So is the outdated-files window, and a generated archive's files are old: they are kept.
        Settings->HandleOutdatedFiles = 1;
    }
    void TearDown() override {
        FForm.reset();
        ResetWindowRunners();
        Settings.reset();
        TConfigSandbox::TearDown();
    }
    THobixMainForm_2934& Form() {
        if (!FForm) {
            FForm = std::make_unique<THobixMainForm_2934>();
            HobixMainForm = FForm.get();
        }
        return *FForm;
    }
    // The loop without the start-up questions and without folder imports.
    static void QuietLoop(THobixMainForm_2934& form) {
        SkipStartUpQuestions(form);
        TMainLoopState& state = form.Loop().StateForTests();
        state.ImportFolder1Countdown = state.ImportFolder2Countdown = state.RemoteFolderImportCountdown = -1;
    }
    // The window at 1200 x 800 on a quiet loop ticked the times: the archive's lists loaded.
    THobixMainForm_2934& LoadedForm(int ticks) {
        THobixMainForm_2934& form = Form();
        form.resize(1200, 800);
        QuietLoop(form);
        for (int tick = 0; tick < ticks; ++tick)
            form.Loop().Tick();
        return form;
    }
    // A second window after the first has closed and gone.
    THobixMainForm_2934& Reopen() {
        FForm.reset();
        return Form();
    }
    // The window after its first loop ticks with the start-up questions and imports turned off.
    THobixMainForm_2934& Started(int ticks) {
        THobixMainForm_2934& form = Form();
        QuietLoop(form);
        for (int tick = 0; tick < ticks; ++tick)
            form.Loop().Tick();
        return form;
    }

    std::unique_ptr<THobixMainForm_2934> FForm;
};

} // namespace qelm::test
