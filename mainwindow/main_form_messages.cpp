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

class THobixMainForm_2934::TParts::TMessageWindow final : public TMessageTabUi {
public:
    explicit TMessageWindow(TParts& parts) : F(parts) {}

    QWidget* Owner() override { return &F.Form; }
    std::string SelectedDriverKey() override { return F.Masters().ActiveDrivers->SelectedKey(); }
    bool TabShown() override {
        return F.MainPage() == 0 && F.FNotebooks.DriverDetails->GetPageIndex() == MessagesTab;
    }
    void WatchDriverFolder(const std::string& key) override {
        if (F.FMessageFilesMonitor)
            F.FMessageFilesMonitor->SetSubFolder(key);
    }

private:
    TParts& F;
};

void THobixMainForm_2934::TParts::WireMessageList() {
    FMessageWindow = std::make_unique<TMessageWindow>(*this);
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
