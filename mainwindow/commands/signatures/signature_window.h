#pragma once
// The window side of the signature checks: the main window's progress panel, and the mail of the
// files a check found.

#include "mainwindow/commands/signatures/signature_checks.h"
#include "mainwindow/common/main_window_services.h"

#include <memory>
#include <utility>

namespace qelm {

class TMasterListsPage;
class TSendingController;
struct TMainWindowControls;

class TSignatureWindow final : public TSignatureChecksUi {
public:
    TSignatureWindow(const TMainWindowServices& window, TSendingController& sending)
        : FWindow(window), FSending(sending) {}

    QWidget* Owner() override { return FWindow.Boxes.Owner(); }
    void ShowProgressPanel(const std::string& caption) override;
    void HideProgressPanel() override;
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    void SetProgressText(const std::string& text) override;
    void MailCardFiles(const std::vector<std::string>& paths) override;

private:
    TMainWindowServices FWindow;
    TSendingController& FSending;
};

// The checks over the active lists with their window side, wired to the window's signature
// entries and menu items.
std::pair<std::unique_ptr<TSignatureChecksUi>, std::unique_ptr<TSignatureChecks>>
MakeSignatureChecks(const TMainWindowServices& window, const TMainWindowControls& controls,
                    TMasterListsPage& lists, TSendingController& sending);

} // namespace qelm
