/*
 * Checks how the master data load drives its progress panel and in what order it calls on the
 * window. The fixture is itself the window's side of the interface and writes each request into
 * one list, so the order of different calls can be compared. A load runs from LoadStarted through
 * any number of LoadProgress calls to LoadFinished. Whether a dialog is open decides if the window
 * is disabled and enabled around it.
 */
#include "mainwindow/lists/master_load_progress.h"

#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "startup/languages.h"

#include <gmock/gmock.h>

#include <QWidget>

namespace qelm {
namespace {

// The load over a panel of its own and a window that notes what it is asked to do, in order.
class MasterLoadProgress : public testing::Test, private TMasterLoadProgressUi {
protected:
    void SetUp() override {
        FWindow.resize(800, 600);
        FPanel.Panel = new TZeqBluePanel(&FWindow);
        FPanel.Bar = new TZeqProgressBar(FPanel.Panel);
        FPanel.Caption = new TZeqLabel(FPanel.Panel);
        FPanel.Stage = new TZeqLabel(FPanel.Panel);
        // Hidden at first, so that the start of the load has to show it.
        FPanel.Panel->hide();
        // Built only now because it takes the controls made above. The cast works here since the
        // interface is a private base, reachable only from inside the class.
        FProgress.emplace(static_cast<TMasterLoadProgressUi&>(*this), FPanel);
    }

    bool IsAnyDialogOpen() override { return FDialogOpen; }
    void SetWindowEnabled(bool enabled) override { Note(enabled ? "enable" : "disable"); }
    void CenterPanel(QWidget* panel) override { Note(panel == FPanel.Panel ? "centre" : "centre another"); }
    void HideProgressPanel() override {
        Note("hide");
        FPanel.Panel->hide();
    }
    void ProcessMessages() override { Note("process"); }
    void MasterDataLoaded() override { Note("loaded"); }
    void MasterDataReady() override { Note("ready"); }
    void Note(const std::string& what) { FAsked.push_back(what); }

    QWidget FWindow;
    TLoadPanelControls FPanel;
    std::optional<TMasterLoadProgress> FProgress;
    bool FDialogOpen = false;
    std::vector<std::string> FAsked;
};

TEST_F(MasterLoadProgress, TheStartShowsAnEmptyBarOverADisabledWindow) {
    // Leaves traces of an earlier load, which the start has to wipe.
    FPanel.Bar->SetPosition(30);
    FPanel.Stage->SetCaption("old stage");
    FProgress->LoadStarted();
    EXPECT_THAT(FAsked, testing::ElementsAre("disable", "centre", "process"));
    // The window itself is never shown, so isVisible would be false; isVisibleTo asks only about
    // the panel below it.
    EXPECT_TRUE(FPanel.Panel->isVisibleTo(&FWindow));
    EXPECT_EQ(FPanel.Bar->Max(), 100);
    EXPECT_EQ(FPanel.Bar->Position(), 0);
    EXPECT_EQ(FPanel.Stage->Caption(), "");
    EXPECT_EQ(FPanel.Caption->Caption(), LangText(2587) + "...");
}

TEST_F(MasterLoadProgress, EachStageNamesItselfAndStageZeroKeepsTheName) {
    FProgress->LoadStarted();
    struct TCase {
        int Value, Stage;
        std::string Text;
        int Position;
    };
    // The cases run in order on one load, since stage 0 keeps the caption of the stage before it.
    // Stage 8 has no name and clears the caption, and a value of -5 stops at 0.
    const TCase cases[] = {
        {10, 1, LangText(2581), 10}, {40, 0, LangText(2581), 40},
        {70, 7, LangText(2870), 70}, {80, 8, "", 80},
        {-5, 3, LangText(2583), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Value << " at stage " << c.Stage);
        FProgress->LoadProgress(c.Value, c.Stage);
        EXPECT_EQ(FPanel.Stage->Caption(), c.Text);
        EXPECT_EQ(FPanel.Bar->Position(), c.Position);
    }
}

TEST_F(MasterLoadProgress, TheEndReachesTheWindowBeforeThePanelGoesAndTheDataIsReadyAfter) {
    FProgress->LoadStarted();
    FAsked.clear();
    FProgress->LoadFinished();
    // The window hears of the loaded data while it is still disabled and covered, and of the ready
    // data only after the panel is gone.
    EXPECT_THAT(FAsked, testing::ElementsAre("loaded", "enable", "hide", "ready", "process"));
}

// An open dialog stays usable: the load neither disables nor enables the window under it.
TEST_F(MasterLoadProgress, AnOpenDialogKeepsTheWindowsEnabledState) {
    FDialogOpen = true;
    FProgress->LoadStarted();
    FProgress->LoadFinished();
    EXPECT_THAT(FAsked, testing::ElementsAre("centre", "process", "loaded", "hide", "ready", "process"));
}

} // namespace
} // namespace qelm
