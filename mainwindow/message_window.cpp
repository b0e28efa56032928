/*
 * Tells which active driver is selected and whether the messages tab is on view.
 */
#include "mainwindow/message_window.h"

#include "chrome/kuvo_list_view.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/master_lists_page.h"

namespace qelm {

namespace {

constexpr int MessagesTab = 4;

} // namespace

std::string TMessageWindow::SelectedDriverKey() {
    return FLists.Controls().ActiveDrivers->SelectedKey();
}

// The tab index alone is not enough, as another main page may be in front.
bool TMessageWindow::TabShown() {
    return FWindow.Pages.MainPage() == 0 && FDriverDetails.GetPageIndex() == MessagesTab;
}

} // namespace qelm
