// The main window's side of the driver page's message tab: the tab over the window's list,
// header and memo, and the window's part of a changed message folder.
#include "acquisition/folder_monitors.h"
#include "chrome/entry_s.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/message_tab.h"
#include "mainwindow/message_window.h"
#include "startup/settings.h"

namespace qelm {

void THobixMainForm_2934::TParts::WireMessageList() {
    FMessageWindow = std::make_unique<TMessageWindow>(Services(), *FMasterLists, *FNotebooks.DriverDetails,
                                                      [this](const std::string& key) {
                                                          if (FMessageFilesMonitor)
                                                              FMessageFilesMonitor->SetSubFolder(key);
                                                      });
    FMessageTab = std::make_unique<TMessageTab>(
        *FMessageWindow,
        TMessageTabControls{FLists.Messages, FMessageHeader, MsgMemo, FEntries.MsgCreate.get(),
                            FEntries.MsgEdit.get(), FEntries.MsgDelete.get(), FDriverCaptionBar},
        *FNewsHandler);
}

void THobixMainForm_2934::MessageFolderChanged() {
    FParts->FMessageTab->FolderChanged(Settings->MessageFolder);
    FParts->RefreshDriverMessages();
    FParts->FLicenceChecks->FolderChanged();
}

} // namespace qelm
