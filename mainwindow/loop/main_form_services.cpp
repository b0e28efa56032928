// The window's side of its services: they are made, started and stopped in the window's order,
// the start-up checks run over its boxes, and the main loop is reset.
#include "archive/data_provider.h"
#include "controls/xelt_question.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/loop/start_up_checks.h"
#include "platform/rtl/date_time.h"
#include "platform/system/build_info.h"
#include "platform/ui/window_messages.h"
#include "startup/file_tools.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

namespace qelm {

void THobixMainForm_2934::TParts::CreateServices() {
    TMainServices::CreateServices(Settings->MessageFolder);
    FDataProvider->OnLoadEnd = [this](TXeltDataProvider&) { FDataReady = true; };
    FClosing = false;
    CreateDataFolders();
    CreateDevices();
}

TPostMessageProc THobixMainForm_2934::TParts::PostToForm() {
    return [this](unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
        PostMessage(&Form, msg, wParam, lParam);
    };
}

void THobixMainForm_2934::TParts::CreateMonitors() {
    TMainServices::CreateMonitors(PostToForm(), Settings->MessageFolder);
}

bool THobixMainForm_2934::TParts::StartUpQuitRequested() {
    return RunStartUpChecks(*Settings, Now(), RunningProgramFile(),
                            [](const std::string& question) { return qelm::AskYesNo(nullptr, question); });
}

void THobixMainForm_2934::TParts::ResetLoop() {
    FLoop->Reset(RegReadBool("Configured", false), DirectoryExists(Settings->ImportFolder),
                 DirectoryExists(Settings->ImportFolder2), DirectoryExists(Settings->VantorTempFolder));
    FDevices->Reset();
}

void THobixMainForm_2934::SetMonitoredFolders() {
    FParts->TMainServices::SetMonitoredFolders(*Settings);
}

// The devices stop first, so that no report of a reader thread, the volume monitor or the key scan
// reaches the window once it is going.
void THobixMainForm_2934::TParts::FreeMainWindow() {
    FClosing = true;
    FEventTimer.SetEnabled(false);
    FCallsTimer.SetEnabled(false);
    FDevices.reset();
    StopServices();
    if (FLoop) {
        FSending->Queue().Clear();
        FLoop->DropQueuedWork();
    }
    StopMonitors();
}

} // namespace qelm
