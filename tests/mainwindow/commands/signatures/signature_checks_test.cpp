/*
 * Runs the signature checks without a main form: the fixture itself is the window side that the
 * checks call back. The reader is replaced by one that notes each path and returns no bytes, so
 * each file becomes a problem and no disk is touched. The tests then compare the recorded reads,
 * panel calls and problem windows.
 */
#include "mainwindow/commands/signatures/signature_checks.h"

#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "dialogs/sig_error_form.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// The checks over a window that notes the progress it is given; the files read as empty.
class SignatureChecks : public testing::Test, private TSignatureChecksUi {
protected:
    QWidget* Owner() override { return &FWindow; }
    // Samples the window's state at the moment the panel appears; the flag starts as true, so a
    // panel that is never shown cannot pass for a disabled window.
    void ShowProgressPanel(const std::string&) override {
        ++FPanelsShown;
        FEnabledWhileShown = FWindow.isEnabled();
    }
    void HideProgressPanel() override { ++FPanelsHidden; }
    void SetProgressMax(int max) override { FMax = max; }
    void SetProgressPosition(int position) override { FPositions.push_back(position); }
    void SetProgressText(const std::string& text) override { FTexts.push_back(text); }
    void MailCardFiles(const std::vector<std::string>&) override {}

    // The problem window answers in place of the real one, which would need the settings.
    void SetUp() override {
        ShowSignatureErrorsRunner = [this](QWidget*, const TErrorList& problems, int, const auto&) {
            FProblemWindows.push_back(problems.size());
        };
    }
    void TearDown() override { ShowSignatureErrorsRunner = nullptr; }

    // Installs the noting reader before handing out the checks, so tests should go through this
    // method and not through FChecks.
    TSignatureChecks& Checks() {
        FChecks.ReadCheckedFile = [this](const std::string& path) {
            FRead.push_back(path);
            return std::vector<std::uint8_t>();
        };
        return FChecks;
    }

    // The order matters: the lists are children of the window, and the checks are built from both
    // lists. Destruction runs backwards, so the checks go before the window deletes the lists.
    QWidget FWindow;
    TKuvoListView* FDrivers = new TKuvoListView(&FWindow, 0);
    TKuvoListView* FVehicles = new TKuvoListView(&FWindow, 0);
    TSignatureChecks FChecks{*this, *FDrivers, *FVehicles};
    int FPanelsShown = 0, FPanelsHidden = 0, FMax = 0;
    bool FEnabledWhileShown = true;
    std::vector<int> FPositions;
    std::vector<std::size_t> FProblemWindows;
    std::vector<std::string> FTexts, FRead;
};

TEST_F(SignatureChecks, EachFileStepsTheProgressPanelWhileTheWindowIsDisabled) {
    Checks().CheckFileSignatures({"/none/a.ddd", "/none/b.ddd", "/none/c.ddd"});
    EXPECT_EQ(FRead, (std::vector<std::string>{"/none/a.ddd", "/none/b.ddd", "/none/c.ddd"}));
    EXPECT_EQ(FPanelsShown, 1);
    EXPECT_FALSE(FEnabledWhileShown);
    EXPECT_EQ(FMax, 3);
    // One step per file, then a final 100, which lies beyond the maximum of 3.
    EXPECT_EQ(FPositions, (std::vector<int>{1, 2, 3, 100}));
    EXPECT_EQ(FTexts.size(), 3u);
    EXPECT_EQ(FPanelsHidden, 1);
    EXPECT_TRUE(FWindow.isEnabled());
    // Unreadable files are problems, shown once in one window.
    EXPECT_EQ(FProblemWindows, (std::vector<std::size_t>{3}));
}

TEST_F(SignatureChecks, FewFilesRunWithoutThePanelAndADisabledWindowChecksNothing) {
    Checks().CheckFileSignatures({"/none/a.ddd", "/none/b.ddd"});
    EXPECT_EQ(FPanelsShown, 0);
    EXPECT_EQ(FRead.size(), 2u);
    FRead.clear();
    // A disabled window makes the command return before it reads anything.
    FWindow.setEnabled(false);
    FDrivers->AddItem()->Key = "013_X";
    Checks().CheckDriverSignatures(true);
    EXPECT_TRUE(FRead.empty());
}

} // namespace
} // namespace qelm
