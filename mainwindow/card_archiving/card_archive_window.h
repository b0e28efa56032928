#pragma once
// The window side of archiving an inserted driver card: the hourglass, the blocked window and the
// progress panel for the time of the read, and the questions and boxes over the main window.

#include "mainwindow/card_archiving/card_archive_ui.h"
#include "mainwindow/common/main_window_services.h"

#include <functional>

namespace qelm {

class TSendQueue;

class TCardArchiveWindow final : public TCardArchiveUi {
public:
    // `checkDataFolders` makes the data folders there before the read and watches them again.
    TCardArchiveWindow(const TMainWindowServices& window, TSendQueue& sending,
                       std::function<void()> checkDataFolders)
        : FWindow(window), FSending(sending), FCheckDataFolders(std::move(checkDataFolders)) {}

    void BeginRead(const std::string& caption) override;
    // A hidden panel gets the reading caption.
    void ReadProgress(int position) override;
    void EndRead() override;
    bool AskArchive(int days) override;
    bool AskYesNo(const std::string& text) override { return FWindow.Boxes.Confirm(text); }
    TStandingAnswer AskStanding(int text, bool& askAgain) override;
    void ShowError(const std::string& text) override { FWindow.Boxes.ShowError(text); }
    void ShowInfo(const std::string& text) override { FWindow.Boxes.ShowInfo(text); }

private:
    TMainWindowServices FWindow;
    TSendQueue& FSending;
    std::function<void()> FCheckDataFolders;
};

} // namespace qelm
