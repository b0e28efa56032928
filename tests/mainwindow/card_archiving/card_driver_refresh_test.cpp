/*
 * Applies a card result for a known driver and checks the three places it can change: the driver's
 * record, the cached day model and the main window. The fixture builds the refresh object on
 * doubles whose callbacks write a note into the window's call list, so each case is judged by that
 * list and its order. The table of cases varies two things, whether the card was saved to a file
 * and whether its driver is the one on show.
 */
#include "mainwindow/card_archiving/card_driver_refresh.h"

#include "evaluation/driver_details_list.h"
#include "mainwindow/card_archiving/card_archive_result.h"
#include "tests/mainwindow/common/window_sides_fixture.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using Calls = std::vector<std::string>;

class CardDriverRefresh : public test::TWindowSidesSandbox {
protected:
    void SetUp() override {
        TWindowSidesSandbox::SetUp();
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
        FRefresh = std::make_unique<TCardDriverRefresh>(TCardDriverViews{
            .Pages = FWindow,
            .Lists = *FLists,
            .Loop = *FLoop,
            .ScanCardFiles = [this] { FWindow.Note("scan card files"); },
            .ReloadDriverDetails = [this](const std::string& key) { FWindow.Note("reload " + key); }});
    }
    void TearDown() override {
        DriverDetailsList.reset();
        TWindowSidesSandbox::TearDown();
    }

    std::unique_ptr<TCardDriverRefresh> FRefresh;
};

// A saved file comes in through the catalogue, an unsaved card straight into the record; the
// page refills once, in place of a reload asked before, only where the driver was on show.
TEST_F(CardDriverRefresh, TheKnownDriverTakesTheCardAndItsPageRefillsOnceWhereShown) {
    struct TCase {
        const char* Kind;
        std::string SavedPath;
        bool Shown;
        Calls Expected;
    };
    const TCase cases[] = {
        {"unsaved, shown", "", true, {"reload D1", "go to driver D1", "status bar counts"}},
        {"saved, shown",
         "/archive/D1.ddd",
         true,
         {"scan card files", "reload D1", "go to driver D1", "status bar counts"}},
        {"saved, not shown",
         "/archive/D1.ddd",
         false,
         {"scan card files", "go to driver D1", "status bar counts"}},
    };
    FTasks.DriverShown = "D1";
    for (const TCase& c : cases) {
        TDriverData& driver = SelectedDriverRow(*FLists->Controls().ActiveDrivers, "D1");
        // Getting D1 puts an entry into the cache; without it the later check for an empty list
        // would pass even if Apply dropped nothing.
        DriverDetailsList->Get("D1");
        ASSERT_EQ(DriverDetailsList->Entries().size(), 1u);
        FWindow.ShownDriver = c.Shown ? "D1" : "D2";
        FWindow.Calls.clear();
        StartLoop();
        // A reload is already waiting when the card arrives. Its task must still run for a driver
        // not on show, while the refill of a shown page takes its place.
        FLoop->RequestDriverReload();
        TCardArchiveResult card;
        card.Accepted = true;
        card.DriverKey = "D1";
        card.KnownDriver = true;
        card.Image = {1, 2, 3};
        card.SavedPath = c.SavedPath;
        FRefresh->Apply(card);
        EXPECT_EQ(FWindow.Calls, c.Expected) << c.Kind;
        // The scan only notes its call here, so a saved card leaves the image empty, while an
        // unsaved one leaves its three bytes.
        EXPECT_EQ(driver.CardImage().size(), c.SavedPath.empty() ? 3u : 0u) << c.Kind;
        EXPECT_TRUE(DriverDetailsList->Entries().empty()) << c.Kind << ": the cached day model goes";
        EXPECT_EQ(TaskRuns("ReloadDriverDetails D1"), !c.Shown) << c.Kind;
        // The tables are cleared after the last use of the driver reference, and the next case
        // sets up its own D1.
        DriversTable->Clear();
        FLists->Controls().ActiveDrivers->Clear();
    }
}

} // namespace
} // namespace qelm
