// The main window's side of the driver page's message tab: the tab over the window's list,
// header and memo, and the window's part of a changed message folder.
#include "acquisition/folder_monitors.h"
#include "archive/driver_messages.h"
#include "chrome/kuvo_list_view.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/message_tab.h"
#include "startup/settings.h"

namespace qelm {

namespace {

constexpr int MessagesTab = 4;

} // namespace

class THobixMainForm_2934::TMessageWindow final : public TMessageTabUi {
public:
    explicit TMessageWindow(THobixMainForm_2934& form) : F(form) {}

    QWidget* Owner() override { return &F; }
    std::string SelectedDriverKey() override { return F.FLists.ActiveDrivers->SelectedKey(); }
    bool TabShown() override {
        return F.MainPage() == 0 && F.FNotebooks.DriverDetails->GetPageIndex() == MessagesTab;
    }
    void WatchDriverFolder(const std::string& key) override {
        if (F.FMessageFilesMonitor)
            F.FMessageFilesMonitor->SetSubFolder(key);
    }

private:
    THobixMainForm_2934& F;
};

void THobixMainForm_2934::WireMessageList() {
    FMessageWindow = std::make_unique<TMessageWindow>(*this);
    FMessageTab = std::make_unique<TMessageTab>(
        *FMessageWindow,
        TMessageTabControls{FListViews.at("FMessageListView"), FMessageHeader, MsgMemo,
                            Entry("FMsgEditEntry"), Entry("FMsgDeleteEntry"), FDriverCaptionBar},
        *FNewsHandler);
}

// The licence checks' half of a changed folder follows as its own command.
void THobixMainForm_2934::MessageFolderChanged() {
    FMessageTab->FolderChanged(Settings->MessageFolder);
    RefreshDriverMessages();
    FLicenceChecks->FolderChanged();
    Command("MessageFolderChanged");
}

} // namespace qelm
