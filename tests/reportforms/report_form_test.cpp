/*
 * Drives the report wizard the way a user would and checks the pages it visits, the job it fills
 * in, the messages it shows and whether it ends confirmed. In the fixture tests, Run plays a
 * lambda of steps such as ChooseKind, Next, Back and Key on FForm, with optional driver and
 * vehicle keys to preselect, and the choices end up in FJob. Loading draws on FSource, whose
 * Counts and OnVisit let a test decide what is found and step in midway. GoogleTest builds a fresh
 * fixture for each test, but several Runs within one test share its state. The last test calls
 * RunReportWizard directly, without the fixture.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_list.h"
#include "controls/calendar_form_base.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "controls/zeq_radio_button.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/kind_list.h"
#include "reportforms/loading_page.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reportforms/selection_list_page.h"
#include "reports/card_overview_drivers.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/reportforms/report_wizard_fixture.h"
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using namespace wizard_page;
using test::ReportWizard;
using test::Today;

TEST_F(ReportWizard, DriverAndVehicleKindsVisitTheirPages) {
    AddBranch("B1", "Depot");
    AddDriver("D1", "Able", "B1");
    // No vehicle key is passed to Run below, so the Veh kinds have to get past page 2 with V1 as
    // the sole vehicle.
    auto vehicle = std::make_unique<TVehicleData>("V1");
    vehicle->VehicleUnitFiles.push_back({"V1.ddd", Today});
    VehiclesTable->Add(std::move(vehicle));
    FSource.Counts["V1"].Days = 2;
    // Pages holds the page numbers in visiting order, ending with the page whose Next confirms the
    // wizard. DrvSumWek, for example, goes 0, 1, 3, 7: kind, drivers, two weeks, loading.
    struct TCase {
        const char* Key;
        std::vector<int> Pages;
        int Orientation;
        const char* LastNext;
    } cases[] = {
        {"DrvInf", {0, 1, 8, 11, 7}, 0, "Print preview"}, {"DrvSumWek", {0, 1, 3, 7}, 1, "Print preview"},
        {"DrvActDay", {0, 1, 6, 7}, 0, "Print preview"},  {"DrvShifts", {0, 1, 12, 7}, 1, "Print preview"},
        {"DrvOvv", {0, 1, 15}, 1, "Print preview"},       {"VehMan", {0, 2}, 1, "Print preview"},
        {"VehSpd", {0, 2, 8, 9}, 0, "Print preview"},     {"DrvZug", {0, 1, 8, 7}, 0, "Print preview"},
    };
    for (const TCase& c : cases) {
        std::vector<int> pages;
        std::string lastNext;
        const bool confirmed = Run(
            [&] {
                ChooseKind(c.Key);
                // The longest expected path has five pages, so eight steps are enough, and the
                // bound stops the loop if a Next is refused and the form stays open.
                for (int step = 0; step < 8 && FForm.isVisible(); ++step) {
                    pages.push_back(Page());
                    // Read before Next, because the last Next closes the form. Each pass
                    // overwrites the value, which leaves the caption of the final page.
                    lastNext = FForm.WeiterKnopf->Caption();
                    Next();
                }
            },
            "D1");
        EXPECT_TRUE(confirmed) << c.Key;
        EXPECT_EQ(pages, c.Pages) << c.Key;
        EXPECT_EQ(FJob.ReportKey, c.Key);
        EXPECT_EQ(FJob.Orientation, c.Orientation) << c.Key;
        EXPECT_EQ(lastNext, c.LastNext) << c.Key;
    }
}

// The vehicle the wizard was opened from shows whole in the list once the page shows, and the
// columns share the width beside the vertical scroll bar without a horizontal one.
TEST_F(ReportWizard, PreselectedVehicleShowsWholeWithoutSidewaysScrolling) {
    // Keys run from V10 to V39, so V37 is the 28th vehicle and is unlikely to be in view unless
    // the list scrolls to it.
    for (int i = 0; i < 30; ++i) {
        auto vehicle = std::make_unique<TVehicleData>("V" + std::to_string(10 + i));
        vehicle->Registration = "HH-MF " + std::to_string(10 + i);
        VehiclesTable->Add(std::move(vehicle));
    }
    Run(
        [&] {
            ChooseKind("VehMan");
            Next();
            // Lets pending layout and scroll events run first, so that the rows are measured as
            // the user would see them.
            QApplication::processEvents();
            ASSERT_EQ(Page(), Vehicles);
            const TKuvoListView& list = *FForm.VehiclePage->ListView;
            const std::vector<TTracedPart> rows = list.RowsInView(list, "row");
            const auto chosen = std::find_if(rows.begin(), rows.end(), [](const TTracedPart& row) {
                return row.Text.find("HH-MF 37") != std::string::npos;
            });
            ASSERT_NE(chosen, rows.end());
            // A row cut off at the edge of the view would be lower than the plain row height, so
            // equality means it shows whole.
            EXPECT_EQ(chosen->Rect.Height(), TListViewList::PlainRowHeight);
            for (const QScrollBar* bar : list.findChildren<QScrollBar*>())
                EXPECT_FALSE(bar->orientation() == Qt::Horizontal && bar->isVisible());
        },
        {}, "V37");
}

// Back from loading must return to the page just before it on that kind's own path. DrvInf passes
// the period page and then the InfKinds page, so a single Back lands on InfKinds, while DrvZug
// lands on Period.
TEST_F(ReportWizard, BackFromLoadingReturnsToThePeriodOfTheKind) {
    AddDriver("D1", "Able");
    struct TCase {
        const char* Key;
        int Back;
    } cases[] = {{"DrvSumWek", TwoWeeks},
                 {"DrvShifts", Months},
                 {"DrvActDay", Days},
                 {"DrvInf", InfKinds},
                 {"DrvZug", Period}};
    for (const TCase& c : cases) {
        int back = -1;
        Run(
            [&] {
                ChooseKind(c.Key);
                // The second condition ends the loop when a page blocks Next; without it a kind
                // that never reached loading would hang the test.
                while (Page() != LoadDrivers && FForm.WeiterKnopf->isEnabled())
                    Next();
                Back();
                back = Page();
            },
            "D1");
        EXPECT_EQ(back, c.Back) << c.Key;
    }
}

TEST_F(ReportWizard, BackToTheKindPageEmptiesTheJob) {
    AddDriver("D1", "Able");
    Run(
        [&] {
            ChooseKind("DrvSumWek");
            Next();
            Next();
            // The driver is in the job once the driver page has been left with Next, so the later
            // check for an empty list proves that going back cleared it.
            EXPECT_EQ(FJob.Drivers.Count(), 1);
            Back();
            Back();
            EXPECT_EQ(Page(), Kind);
            EXPECT_TRUE(FJob.ReportKey.empty());
            EXPECT_TRUE(FJob.Drivers.IsEmpty());
        },
        "D1");
}

TEST_F(ReportWizard, TheAttestationListsManualDriversAndDriversWithoutCardFiles) {
    // Without a branch the attestation kind stops at the kind page with a question, so the driver
    // list would never be reached.
    AddBranch("B1", "Depot");
    AddDriver("D1", "Card");
    AddDriver("D2", "Manual", {}, false, true);
    AddDriver("D3", "No files", {}, false);
    std::vector<std::string> attestation, daily;
    Run([&] {
        // No kind is chosen here: the wizard opens with the attestation kind already set.
        Next();
        attestation = RowKeys(*FForm.DriverPage);
        Back();
        ChooseKind("DrvActDay");
        Next();
        daily = RowKeys(*FForm.DriverPage);
    });
    EXPECT_EQ(attestation.size(), 3u);
    EXPECT_EQ(daily, std::vector<std::string>{"D1"});
}

// Takes a branch kind through three stages on the same fixture: no branch, one branch without
// drivers, and one branch with a driver. The first two end with a message and no confirmation. In
// the third, the only branch is taken over without a branch page, so Next on the kind page
// confirms at once.
TEST_F(ReportWizard, BranchKindsCheckTheBranches) {
    bool confirmed = Run([&] {
        ChooseKind("CmpDrv");
        Next();
        EXPECT_EQ(Page(), Kind);
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(FMessages, std::vector<std::string>{"No branches have been created yet."});

    FMessages.clear();
    AddBranch("B1", "Depot");
    confirmed = Run([&] {
        ChooseKind("CmpDrv");
        Next();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(FMessages,
              std::vector<std::string>{"This report is applied to branches and their employees.|But no "
                                       "employees have been assigned to your only branch so far.|The "
                                       "report can therefore not be created."});

    AddDriver("D1", "Able", "B1");
    std::string nextCaption;
    confirmed = Run([&] {
        // Choosing a kind with further pages first shows that the button caption follows the
        // change to a kind that finishes here.
        ChooseKind("DrvSumWek");
        ChooseKind("CmpDrv");
        nextCaption = FForm.WeiterKnopf->Caption();
        Next();
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(nextCaption, "Print preview");
    ASSERT_EQ(FJob.Branches.Count(), 1);
    EXPECT_EQ(FJob.Branches[0], "B1");
}

TEST_F(ReportWizard, BranchPageKeepsTheWizardWhenNoSelectedBranchHasDrivers) {
    AddBranch("B1", "Depot");
    AddBranch("B2", "Yard");
    AddBranch("B3", "Port");
    // Only B3 has a driver. With several branches the wizard shows the branch page instead of
    // picking one itself.
    AddDriver("D1", "Able", "B3");
    const bool confirmed = Run(
        [&] {
            // DrvSumWek is a landscape kind; walking into it and back sets up the orientation
            // check below.
            ChooseKind("DrvSumWek");
            Next();
            Next();
            Back();
            Back();
            ChooseKind("CmpDrv");
            Next();
            ASSERT_EQ(Page(), Branches);
            for (int i = 0; i < FForm.BranchPage->ListView->GetItemCount(); ++i) {
                TListViewItem* row = FForm.BranchPage->ListView->GetItem(i);
                // Selects B1 and B2 but not B3, so that no selected branch has a driver.
                row->SetSelected(row->Key != "B3");
            }
            // Enabled by hand so that Next reaches the driver check, whatever the selection
            // changes did to the button.
            FForm.WeiterKnopf->setEnabled(true);
            Next();
            EXPECT_EQ(Page(), Branches);
            EXPECT_EQ(FJob.Orientation, 1) << "a branch kind after a landscape kind stays landscape";
        },
        "D1");
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(
        FMessages,
        std::vector<std::string>{
            "No drivers have been assigned yet to the selected branches.|Please change your selection."});
}

// The wizard ends unconfirmed with either answer. Only a yes sets FDefineBranch, which tells the
// caller that a company is to be defined.
TEST_F(ReportWizard, AttestationWithoutBranchOffersToDefineOne) {
    AddDriver("D1", "Able");
    bool confirmed = Run([&] {
        Next();
        EXPECT_EQ(Page(), Kind);
    });
    EXPECT_FALSE(confirmed);
    EXPECT_FALSE(FDefineBranch);
    ASSERT_EQ(FQuestions.size(), 1u);
    EXPECT_EQ(FQuestions[0], "Attestations of activities cannot be created as long as no company has been "
                             "defined.||<b>Do you want to define a company now?");
    FAnswerYes = true;
    confirmed = Run([&] { Next(); });
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(FDefineBranch);
}

TEST_F(ReportWizard, AttestationRunWithoutDriverShowsNothing) {
    bool shown = false;
    QTimer::singleShot(0, &FForm, [&] { shown = FForm.isVisible(); });
    EXPECT_FALSE(FForm.ExecuteAttestation(nullptr, FJob));
    // Gives the queued timer a chance to fire while the local it writes to still exists.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST_F(ReportWizard, CtrlATakesRowsHiddenByTheSearchAndEscapeCancels) {
    AddDriver("D1", "Able");
    AddDriver("D2", "Baker");
    AddDriver("D3", "Cole");
    std::string topic;
    FForm.OnShowHelp = [&](const std::string& t) { topic = t; };
    const bool confirmed = Run([&] {
        ChooseKind("DrvSumWek");
        Next();
        FForm.DriverPage->SearchEdit->SetTextUTF8("bak");
        // The search text matches only Baker but selects nothing, so Next stays disabled until
        // Ctrl+A.
        EXPECT_FALSE(FForm.WeiterKnopf->isEnabled());
        Key(Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(FForm.WeiterKnopf->isEnabled());
        Next();
        // All three drivers are taken, including Able and Cole, which the search hides.
        EXPECT_EQ(FJob.Drivers.Count(), 3);
        Key(Qt::Key_F1);
        Key(Qt::Key_Escape);
        EXPECT_FALSE(FForm.isVisible());
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(topic, "66_usage_reports.htm");
}

TEST_F(ReportWizard, DaysTypedInReverseGiveAnOrderedPeriod) {
    AddDriver("D1", "Able");
    Run(
        [&] {
            ChooseKind("DrvActDay");
            Next();
            Next();
            // The end field gets the earlier day and the start field the later one; the job must
            // still come out with FromDate before ToDate.
            FForm.ActDayBisEdit->SetADate(Today - 5);
            FForm.ActDayVonEdit->SetADate(Today - 2);
            FForm.rbActDayInterval->SetChecked(true);
            Next();
        },
        "D1");
    EXPECT_EQ(FJob.FromDate, Today - 5);
    EXPECT_EQ(FJob.ToDate, Today - 2);
}

TEST_F(ReportWizard, LoadingPageShowsWhatWasFound) {
    AddDriver("D1", "Able");
    AddDriver("D2", "Baker");
    // Empty counts make D2 a driver without data, while D1 still has some. Loading D1 alone, then
    // both, then both with D1 emptied as well gives the loaded, partly loaded and no-data results
    // in turn.
    FSource.Counts["D2"] = {};
    TLoadingPage* page = FForm.DriversLoadingPage;
    // The result panel shows only once the loading panel is gone.
    bool together = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (const QWidget* result : {page->LoadedPanel, page->PartlyLoadedPanel, page->NoDataPanel})
            together = together || (page->LoadPanel->isVisible() && result->isVisible());
    });
    watch.start(1);
    Run(
        [&] {
            ChooseKind("DrvSumWek");
            Next();
            Next();
            Next();
            EXPECT_TRUE(page->LoadedPanel->isVisibleTo(&FForm));
            EXPECT_FALSE(page->TotalProgressBar->isVisibleTo(&FForm)) << "one driver: no total bar";
            // Two steps back lead past the two-week page to the driver list, where Ctrl+A adds D2
            // to the selection.
            Back();
            Back();
            Key(Qt::Key_A, Qt::ControlModifier);
            Next();
            Next();
            EXPECT_TRUE(page->PartlyLoadedPanel->isVisibleTo(&FForm));
            EXPECT_EQ(page->PartlyNoteLabel->Caption(), LangText(1939));
            EXPECT_TRUE(FForm.WeiterKnopf->isEnabled());
            FSource.Counts["D1"] = {};
            // Leaving the loading page and entering it again starts a new load, which picks up the
            // changed counts.
            Back();
            Next();
            EXPECT_TRUE(page->NoDataPanel->isVisibleTo(&FForm));
            EXPECT_FALSE(FForm.WeiterKnopf->isEnabled());
            EXPECT_TRUE(FForm.ZurueckKnopf->isEnabled());
        },
        "D1");
    // The hook must be released after the run, or the source would keep calling into a finished
    // wizard.
    EXPECT_FALSE(FSource.DriverHook);
    EXPECT_FALSE(together);
}

TEST_F(ReportWizard, CancelWhileLoadingEndsTheRunAfterTheCurrentDriver) {
    for (const char* key : {"D1", "D2", "D3", "D4", "D5"})
        AddDriver(key, std::string("Driver ") + key);
    // The cancel click arrives from inside the load, while D3 is being visited. That visit still
    // counts, so three drivers are visited and D4 and D5 are skipped.
    FSource.OnVisit = [this](const std::string& key) {
        if (key == "D3")
            FForm.AbbruchKnopfClick();
    };
    const bool confirmed = Run([&] {
        ChooseKind("DrvSumWek");
        Next();
        Key(Qt::Key_A, Qt::ControlModifier);
        Next();
        Next();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(FSource.Visited.size(), 3u);
    EXPECT_FALSE(FSource.DriverHook);
}

TEST_F(ReportWizard, CardSummaryPreselectsTheQueuedDrivers) {
    AddDriver("D1", "Able");
    AddDriver("D2", "Baker");
    // This queue lives outside the fixture. It alone causes the preselection, as Run gets no
    // driver key, and it is cleared before the assertions so that a failure cannot carry it into
    // later tests.
    CardOverviewDrivers = {"D2"};
    Run([&] {
        ChooseKind("DrvOvv");
        Next();
        Next();
        Next();
    });
    CardOverviewDrivers.clear();
    ASSERT_EQ(FJob.Drivers.Count(), 1);
    EXPECT_EQ(FJob.Drivers[0], "D2");
    EXPECT_TRUE(FJob.OverviewAtNow);
    EXPECT_FALSE(FJob.OverviewDetailed);
}

TEST(ReportWizardRun, TheClosingHandlerCancelsTheOpenWizard) {
    test::TTempDir root;
    test::TArchiveSandbox archive{root.Path()};
    test::TArchiveSandbox::CreateTables();
    TReportData job;
    // Both flags start as true, so the false values expected at the end must come from the calls
    // themselves.
    bool needsBranch = true;
    bool secondRan = true;
    // Queued beforehand because RunReportWizard blocks until the wizard closes; the timer then
    // fires inside its event loop. A second call made there must return false and leave the first
    // wizard open, which is then closed by its name.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(ReportForm, nullptr);
        secondRan = RunReportWizard(nullptr, job, {}, {}, needsBranch);
        TOpenDialogs::Instance().Close("TReportForm");
    });
    EXPECT_FALSE(RunReportWizard(nullptr, job, {}, {}, needsBranch));
    EXPECT_FALSE(secondRan);
    EXPECT_FALSE(needsBranch);
    // The global pointer must be null again, since it marks whether a wizard is open.
    EXPECT_EQ(ReportForm, nullptr);
}

} // namespace
} // namespace qelm
