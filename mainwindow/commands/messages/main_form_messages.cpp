// The main window's line for the driver page's message tab, and the window's part of a changed
// message folder.
#include "acquisition/folder_monitors.h"
#include "mainwindow/commands/licences/licence_checks.h"
#include "mainwindow/commands/messages/message_tab.h"
#include "mainwindow/commands/messages/message_window.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "startup/settings.h"

#include <tuple>

namespace qelm {

void THobixMainForm_2934::TParts::WireMessageList() {
    std::tie(FMessageWindow, FMessageTab) =
        MakeMessageTab(Services(), *this, *FMasterLists, *FNewsHandler, [this](const std::string& key) {
            if (FMessageFilesMonitor)
                FMessageFilesMonitor->SetSubFolder(key);
        });
}

void THobixMainForm_2934::MessageFolderChanged() {
    FParts->RestartMessageMonitor(FParts->PostToForm(), Settings->MessageFolder, FParts->ShownDriverKey());
    SetMonitoredFolders();
    FParts->FMessageTab->FolderChanged(Settings->MessageFolder);
    FParts->RefreshDriverMessages();
    FParts->FLicenceChecks->FolderChanged();
}

} // namespace qelm
