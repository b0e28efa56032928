#include "tests/showcase/main_window_render.h"

#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/frame/main_window_controls.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/showcase/showcase.h"

#include <QApplication>

namespace qelm::showcase {

QWidget& TMainWindowStage::Widget() const {
    return FForm;
}

TMasterListsPage& TMainWindowStage::MasterLists() const {
    return FForm.MasterLists();
}

TBranchPage& TMainWindowStage::BranchPage() const {
    return FForm.BranchPage();
}

// The window has one page of each kind.
TDriverActivityPage& TMainWindowStage::DriverPage() const {
    return *FForm.findChild<TDriverActivityPage*>();
}

TVehicleActivityPage& TMainWindowStage::VehiclePage() const {
    return *FForm.findChild<TVehicleActivityPage*>();
}

TDeviceController& TMainWindowStage::Devices() const {
    return FForm.Devices();
}

TRecordPhotos& TMainWindowStage::Photos() const {
    return FForm.Photos();
}

const TMainWindowControls& TMainWindowStage::Controls() const {
    return FForm.Controls();
}

void TMainWindowStage::ShowProgressPanel(const std::string& caption) const {
    FForm.ShowProgressPanel(caption);
}

void TMainWindowStage::ShowCardReadProgress(int position) const {
    FForm.ShowCardReadProgress(position);
}

void TMainWindowStage::HideNoDataPanel() const {
    FForm.HideNoDataPanel();
}

void TMainWindowStage::ShowActivityHint(QWidget* scrollBox, int x, int y, const std::string& hint) const {
    FForm.ShowActivityHint(scrollBox, x, y, hint);
}

void TMainWindowStage::ApplyLanguage() const {
    FForm.ApplyMainWindowLanguage();
}

QImage RenderMainWindow(const std::function<void(TMainWindowStage& window)>& stage, int ticks) {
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
    test::SkipStartUpQuestions(form);
    for (int tick = 0; tick < ticks; ++tick)
        form.Loop().Tick();
    TMainWindowStage window(form);
    stage(window);
    const QImage image = GrabWidget(form);
    HobixMainForm = nullptr;
    return image;
}

} // namespace qelm::showcase
