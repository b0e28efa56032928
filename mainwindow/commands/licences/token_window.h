#pragma once
// The window side of the licence tokens: the driver selected on the page shown, the card readers
// and the views that show a driver's check state.

#include "mainwindow/commands/licences/licence_tokens.h"
#include "mainwindow/common/main_window_services.h"

#include <memory>
#include <utility>

namespace qelm {

class TDeviceController;
class TKuvoListView;
class TLicenceChecks;
class TMasterListsPage;
struct TMainWindowControls;

struct TTokenWindowParts {
    TMasterListsPage& Lists;
    TKuvoListView& BranchDrivers;
    // The devices, gone once the window frees its services.
    const std::unique_ptr<TDeviceController>& Devices;
    TLicenceChecks& Checks;
};

class TTokenWindow final : public TLicenceTokensUi {
public:
    TTokenWindow(const TMainWindowServices& window, TTokenWindowParts parts) : FWindow(window), F(parts) {}

    QWidget* Owner() override { return FWindow.Boxes.Owner(); }
    TDriverData* TokenTargetDriver() override;
    bool AskYesNo(const std::string& text, bool defaultNo) override {
        return FWindow.Boxes.AskYesNo(text, defaultNo);
    }
    std::vector<std::string> ReaderNames() override;
    TPCSCReader* FindReader(const std::string& reader) override;
    void RepostLyingToken() override;
    void RecordTokenCheck(const std::string& driverKey, const std::string& uid) override;
    void WriteDriverCheckFiles(const std::string& driverKey) override;
    void RefreshLicenceCheckViews(TDriverData& driver) override;

private:
    TMainWindowServices FWindow;
    TTokenWindowParts F;
};

// The licence tokens with their window side, wired to the token entries of the driver overview
// and the branch's employees.
std::pair<std::unique_ptr<TLicenceTokensUi>, std::unique_ptr<TLicenceTokens>>
MakeLicenceTokens(const TMainWindowServices& window, const TMainWindowControls& controls,
                  TTokenWindowParts parts);

} // namespace qelm
