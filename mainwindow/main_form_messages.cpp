// The main window's side of the driver page's message tab: the tab over the window's list,
// header and memo, and the window's part of a changed message folder.
#include "acquisition/folder_monitors.h"
#include "archive/driver_messages.h"
#include "archive/drivers_table.h"
#include "archive/mime_message.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/xelt_message_header.h"
#include "controls/kuvo_tnt_memo.h"
#include "controls/xelt_question.h"
#include "dialogs/create_message_form.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/list_update.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/message_rows.h"
#include "mainwindow/message_tab.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/qt_strings.h"
#include "startup/atomic_file.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

constexpr int MessagesTab = 4;

} // namespace

class THobixMainForm_2934::TMessageWindow final : public TMessageTabUi {
public:
    explicit TMessageWindow(THobixMainForm_2934& form) : F(form) {}

    QWidget* Owner() override { return &F; }
    std::string SelectedDriverKey() override { return F.Masters().ActiveDrivers->SelectedKey(); }
    bool TabShown() override {
        return F.MainPage() == 0 && F.FParts->FNotebooks.DriverDetails->GetPageIndex() == MessagesTab;
    }
    void WatchDriverFolder(const std::string& key) override {
        if (F.FParts->FMessageFilesMonitor)
            F.FParts->FMessageFilesMonitor->SetSubFolder(key);
    }

private:
    THobixMainForm_2934& F;
};

void THobixMainForm_2934::WireMessageList() {
    FParts->FMessageWindow = std::make_unique<TMessageWindow>(*this);
    FParts->FMessageTab = std::make_unique<TMessageTab>(
        *FParts->FMessageWindow,
        TMessageTabControls{FParts->FLists.Messages, FParts->FMessageHeader, FParts->MsgMemo,
                            FParts->FEntries.MsgCreate.get(), FParts->FEntries.MsgEdit.get(),
                            FParts->FEntries.MsgDelete.get(), FParts->FDriverCaptionBar},
        *FParts->FNewsHandler);
}

void THobixMainForm_2934::MessageFolderChanged() {
    FParts->FMessageTab->FolderChanged(Settings->MessageFolder);
    RefreshDriverMessages();
    FParts->FLicenceChecks->FolderChanged();
}

} // namespace qelm
