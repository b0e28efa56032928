// The progress and no-data panels on a bare window: which hint each main page shows, what the
// progress panel holds back, and that both stay in the middle.
#include "mainwindow/frame/floating_panels.h"

#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/frame/main_window_layout.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <optional>
#include <vector>

namespace qelm {
namespace {

// A list with rows whose selected record has no downloads.
TNoDataListState SelectionWithoutData(bool vehicles) {
    TNoDataListState state;
    state.Vehicles = vehicles;
    // Rows both present and visible rule out the hints for an empty list, leaving the selected
    // record's missing data as the reason.
    state.ActiveRows = state.VisibleRows = 3;
    state.HasSelection = true;
    // The details tab is the notebook's, whatever the lists say.
    state.DetailsTab = 0;
    return state;
}

// Builds only the panels and two notebooks on a bare widget and feeds the panel code through two
// callbacks. Tests change the state members, and the next update reads them. The order of the
// members matters: the layout and FPanels are given the form and the controls, so those are
// declared first.
class FloatingPanels : public ::testing::Test {
protected:
    void SetUp() override {
        FForm.resize(1000, 700);
        FLayout.BuildPanels();
        // Five and three pages cover the highest tabs used below, 4 for drivers and 2 for
        // vehicles.
        C.FNotebooks.DriverDetails = Notebook(5);
        C.FNotebooks.VehicleDetails = Notebook(3);
        // A child widget reports itself visible only while its window is shown, and most checks
        // here rest on isVisible.
        FForm.show();
    }
    TZeqNotebook* Notebook(int pages) {
        // The form owns the notebook as its Qt parent and deletes it.
        auto* notebook = new TZeqNotebook(&FForm);
        for (int page = 0; page < pages; ++page)
            notebook->AddPage("Tab");
        return notebook;
    }
    void ExpectCentred(const QWidget* panel) const {
        // Whole-number division: a panel 241 wide on a form 1000 wide belongs at x = 379.
        EXPECT_EQ(panel->x(), (FForm.width() - panel->width()) / 2) << panel->objectName().toStdString();
        EXPECT_EQ(panel->y(), (FForm.height() - panel->height()) / 2) << panel->objectName().toStdString();
    }

    QWidget FForm;
    TMainWindowControls C;
    TMainWindowLayout FLayout{FForm, C};
    TNoDataListState FDriverState = SelectionWithoutData(false);
    TNoDataListState FVehicleState = SelectionWithoutData(true);
    // The pages asked for their lists' state: true for the vehicles'.
    std::vector<bool> FAsked;
    // The window's main page on screen; nothing while its lists are not loaded.
    std::optional<int> FPageOnScreen;
    TFloatingPanels FPanels{FForm, C,
                            [this](bool vehicles) {
                                FAsked.push_back(vehicles);
                                return vehicles ? FVehicleState : FDriverState;
                            },
                            [this] { return FPageOnScreen; }};
};

// The window's update waits for its lists, then shows the hint of the page on screen.
TEST_F(FloatingPanels, TheWindowsUpdateWaitsForTheListsAndFollowsThePageOnScreen) {
    // No page is on screen yet, so the update must stop before it asks for a list.
    FPanels.UpdateNoDataPanel();
    EXPECT_FALSE(C.FNoDataPanel->isVisible());
    EXPECT_TRUE(FAsked.empty());
    C.FNotebooks.DriverDetails->SetPageIndex(1);
    FPageOnScreen = 1;
    FPanels.UpdateNoDataPanel();
    FPageOnScreen = 0;
    FPanels.UpdateNoDataPanel();
    // Page 1 asked for the vehicles and page 0 for the drivers; each update asks for one list
    // only.
    EXPECT_EQ(FAsked, (std::vector<bool>{true, false}));
    EXPECT_TRUE(C.FNoDataPanel->isVisible());
    FPageOnScreen = 2;
    FPanels.UpdateNoDataPanel();
    EXPECT_FALSE(C.FNoDataPanel->isVisible()) << "the branch page shows no hint";
}

TEST_F(FloatingPanels, TheNoDataHintFollowsTheMainPageAndItsDetailsTab) {
    // A state left at its defaults stands for a list without rows.
    const TNoDataListState empty;
    // Each row gives the main page, both notebooks' tabs, the lists' states, the expected kind of
    // hint and the lists that may be asked for. The ready-made states carry tab 0, so a row with
    // driver tab 1 that expects kind 5 passes only if the tab is taken from the notebook. Pages 2
    // and 3 ask for no list.
    const struct {
        const char* Case;
        int Page;
        int DriverTab;
        int VehicleTab;
        TNoDataListState Drivers;
        TNoDataListState Vehicles;
        int Kind;
        std::vector<bool> Asked;
    } cases[] = {
        {"driver without data on its activities", 0, 1, 0, FDriverState, FVehicleState, 5, {false}},
        {"driver's messages need no data", 0, 4, 2, FDriverState, FVehicleState, NoDataHidden, {false}},
        {"driver's overview needs no data", 0, 0, 2, FDriverState, FVehicleState, NoDataHidden, {false}},
        {"vehicle without data on its speeds", 1, 1, 2, FDriverState, FVehicleState, 4, {true}},
        {"no vehicles at all", 1, 1, 0, FDriverState, empty, 0, {true}},
        {"branches show no hint", 2, 1, 2, FDriverState, FVehicleState, NoDataHidden, {}},
        {"the calendar keeps the panel", 3, 1, 2, FDriverState, FVehicleState, 6, {}},
    };
    for (const auto& c : cases) {
        // Hidden and emptied first, so that neither the panel nor the queries of the row before
        // can satisfy this one.
        FPanels.HideNoDataPanel();
        FAsked.clear();
        C.FNotebooks.DriverDetails->SetPageIndex(c.DriverTab);
        C.FNotebooks.VehicleDetails->SetPageIndex(c.VehicleTab);
        FDriverState = c.Drivers;
        FVehicleState = c.Vehicles;
        FPanels.UpdateNoData(c.Page);
        EXPECT_EQ(C.FNoDataPanel->isVisible(), c.Kind != NoDataHidden) << c.Case;
        // The kind is compared only for a visible panel; for a hidden one the test leaves it open.
        if (c.Kind != NoDataHidden) {
            EXPECT_EQ(FPanels.NoDataKind(), c.Kind) << c.Case;
        }
        EXPECT_EQ(FAsked, c.Asked) << c.Case;
    }
}

TEST_F(FloatingPanels, AKindWithoutTextKeepsTheHintShownLast) {
    C.FNotebooks.DriverDetails->SetPageIndex(1);
    FPanels.UpdateNoData(0);
    ASSERT_EQ(FPanels.NoDataKind(), 5);
    const std::string driverHint = C.FNoDataLabel->Caption();
    EXPECT_EQ(driverHint, NoDataText(5));
    // The calendar page sets kind 6, which brings no text: the kind changes and the panel stays,
    // but the label keeps the drivers' hint.
    FPanels.UpdateNoData(3);
    EXPECT_TRUE(C.FNoDataPanel->isVisible());
    EXPECT_EQ(FPanels.NoDataKind(), 6);
    EXPECT_EQ(C.FNoDataLabel->Caption(), driverHint);
}

TEST_F(FloatingPanels, TheProgressPanelHoldsTheNoDataPanelBack) {
    // Leftovers from an earlier run, so the checks for an empty label and position 0 prove a real
    // reset.
    C.FInitProgressBar->SetPosition(40);
    C.FInitProgressLabel->SetCaption("left over");
    FPanels.ShowProgressPanel("Reading");
    EXPECT_TRUE(C.FInitPanel->isVisible());
    EXPECT_EQ(C.FInitCaptionLabel->Caption(), "Reading");
    EXPECT_EQ(C.FInitProgressLabel->Caption(), "");
    EXPECT_EQ(C.FInitProgressBar->Position(), 0);
    EXPECT_EQ(C.FInitProgressBar->Max(), 100);
    // Dropped, not put off: the kind stays 0, and the hint has to be requested again once the
    // progress panel is gone.
    FPanels.ShowNoData(1);
    EXPECT_FALSE(C.FNoDataPanel->isVisible());
    EXPECT_EQ(FPanels.NoDataKind(), 0) << "not taken while the progress shows";

    C.FInitProgressBar->SetPosition(70);
    FPanels.HideProgressPanel();
    EXPECT_FALSE(C.FInitPanel->isVisible());
    EXPECT_EQ(C.FInitProgressBar->Position(), 0);
    EXPECT_EQ(C.FInitCaptionLabel->Caption(), "");
    FPanels.ShowNoData(1);
    EXPECT_TRUE(C.FNoDataPanel->isVisible());
    EXPECT_EQ(FPanels.NoDataKind(), 1);
}

TEST_F(FloatingPanels, TheWaitingPanelAsksToWait) {
    // The caption is given as the number of a language text; the line below it is the same request
    // to wait, text 1758.
    FPanels.ShowWaitingPanel(2472);
    EXPECT_EQ(C.FInitCaptionLabel->Caption(), LangText(2472));
    EXPECT_EQ(C.FInitProgressLabel->Caption(), LangText(1758));
}

// A caption wider than the panel widens panel and bar; both panels stay in the window's middle.
TEST_F(FloatingPanels, PanelsFitTheirTextsInTheMiddleOfTheWindow) {
    // Eighty wide letters go past the panel's normal width, while "Saving" fits within it.
    for (const std::string& caption : {std::string("Saving"), std::string(80, 'W')}) {
        FPanels.ShowProgressPanel(caption);
        // Computed from the label's actual width, because that depends on the font; fixed pixel
        // values would fail on another machine.
        const TProgressPanelWidths widths = ProgressPanelWidthsFor(C.FInitCaptionLabel->width());
        EXPECT_EQ(C.FInitPanel->width(), widths.Panel) << caption;
        EXPECT_EQ(C.FInitProgressBar->width(), widths.Bar) << caption;
        ExpectCentred(C.FInitPanel);
    }
    // The last pass used the long caption, so the panel must have grown beyond 241.
    EXPECT_GT(C.FInitPanel->width(), 241);
    // Needed before ShowNoData, which is ignored while the progress panel shows.
    FPanels.HideProgressPanel();
    FForm.resize(800, 500);
    FPanels.ShowNoData(0);
    // At least 400 wide, or the label plus 48 if that is more: a label of 300 allows 400, one of
    // 380 needs 428.
    EXPECT_GE(C.FNoDataPanel->width(), std::max(400, C.FNoDataLabel->width() + 48));
    ExpectCentred(C.FNoDataPanel);
    FForm.resize(1200, 900);
    // The test calls Center itself after the resize, as no window is here to do so.
    FPanels.Center(C.FNoDataPanel);
    ExpectCentred(C.FNoDataPanel);
}

// The window updates the hint from its first page change on, before the panels exist.
TEST(FloatingPanelsUnbuilt, UpdateDoesNothing) {
    // The controls are left unbuilt, with no panels or notebooks. Page 0 would normally ask for
    // the drivers' list, so an untouched `asked` shows that the update returned before that.
    QWidget form;
    TMainWindowControls controls;
    bool asked = false;
    TFloatingPanels panels(
        form, controls,
        [&](bool) {
            asked = true;
            return TNoDataListState{};
        },
        [] { return std::optional(0); });
    panels.UpdateNoData(0);
    EXPECT_FALSE(asked);
}

} // namespace
} // namespace qelm
