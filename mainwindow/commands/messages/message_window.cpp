/*
 * Answers the message tab's questions about the window from the driver list, the main page and the
 * details notebook, and builds the tab over the window's controls. The tab calls back through the
 * window object, so the two are handed out as a pair.
 */
#include "mainwindow/commands/messages/message_window.h"

#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"

namespace qelm {

namespace {

constexpr int MessagesTab = 4;

} // namespace

std::string TMessageWindow::SelectedDriverKey() {
    return FLists.Controls().ActiveDrivers->SelectedKey();
}

bool TMessageWindow::TabShown() {
    // Both parts are needed: the notebook's page index alone does not tell whether the driver page
    // is in front.
    return FWindow.Pages.MainPage() == 0 && FDriverDetails.GetPageIndex() == MessagesTab;
}

std::pair<std::unique_ptr<TMessageTabUi>, std::unique_ptr<TMessageTab>>
MakeMessageTab(const TMainWindowServices& window, const TMainWindowControls& controls,
               TMasterListsPage& lists, TNewsHandler& news,
               std::function<void(const std::string&)> watchFolder) {
    auto ui = std::make_unique<TMessageWindow>(window, lists, *controls.FNotebooks.DriverDetails,
                                               std::move(watchFolder));
    const TMainEntries& e = controls.FEntries;
    auto tab = std::make_unique<TMessageTab>(
        *ui,
        TMessageTabControls{controls.FLists.Messages, controls.FMessageHeader, controls.MsgMemo,
                            e.MsgCreate.get(), e.MsgEdit.get(), e.MsgDelete.get(),
                            controls.FDriverCaptionBar},
        news);
    // The tab refers to the window object, whose address stays the same when the unique_ptr moves.
    return {std::move(ui), std::move(tab)};
}

} // namespace qelm
