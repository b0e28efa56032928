#pragma once
// The window side of the driver page's message tab: the selected driver, whether the tab is on
// screen, and the message folder monitor that watches the driver's folder.

#include "mainwindow/commands/messages/message_tab.h"
#include "mainwindow/common/main_window_services.h"

#include <functional>
#include <memory>
#include <utility>

namespace qelm {

class TMasterListsPage;
class TNewsHandler;
class TZeqNotebook;
struct TMainWindowControls;

class TMessageWindow final : public TMessageTabUi {
public:
    // `watchFolder` reaches the monitor, which starts after the tab is made.
    TMessageWindow(const TMainWindowServices& window, TMasterListsPage& lists, TZeqNotebook& driverDetails,
                   std::function<void(const std::string&)> watchFolder)
        : FWindow(window), FLists(lists), FDriverDetails(driverDetails),
          FWatchFolder(std::move(watchFolder)) {}

    QWidget* Owner() override { return FWindow.Boxes.Owner(); }
    std::string SelectedDriverKey() override;
    bool TabShown() override;
    void WatchDriverFolder(const std::string& key) override { FWatchFolder(key); }

private:
    TMainWindowServices FWindow;
    TMasterListsPage& FLists;
    TZeqNotebook& FDriverDetails;
    std::function<void(const std::string&)> FWatchFolder;
};

// The message tab over the window's message list, header, memo and entries with its window side.
std::pair<std::unique_ptr<TMessageTabUi>, std::unique_ptr<TMessageTab>>
MakeMessageTab(const TMainWindowServices& window, const TMainWindowControls& controls,
               TMasterListsPage& lists, TNewsHandler& news,
               std::function<void(const std::string&)> watchFolder);

} // namespace qelm
