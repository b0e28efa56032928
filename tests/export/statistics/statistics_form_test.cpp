/*
 * Tests the statistics wizard from the kind list to the print preview. The kind list is exercised
 * as a bare widget with synthetic mouse events, the wizard through its real form with the drivers'
 * day data supplied by a fixture. Because the wizard blocks while it is open, each test queues its
 * steps first and they run inside the wizard's own event loop. What the steps choose ends up in
 * the shared request Stat, which is checked after the form has closed. The last fixture goes
 * through the program's own entry point and drives both global forms from a polling timer.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/calendar_form_base.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "evaluation/driver_details_list.h"
#include "export/stat_list.h"
#include "export/statistics_form.h"
#include "platform/rtl/date_time.h"
#include "reportforms/loading_page.h"
#include "reportforms/round_page_count.h"
#include "reportforms/selection_list_page.h"
#include "reports/print_form.h"
#include "tests/export/statistics/stat_fixture.h"
#include "tests/support/hang_guard.h"
#include "tests/support/tick_wrap.h"
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using namespace stat_page;

int DayOf(int year, int month, int day) {
    return int(EncodeDate(year, month, day));
}

// The list is used without a parent and without being shown: events are sent straight to it, and
// its colours are read from a grabbed image. The fixed size keeps the pixel positions in the test
// valid.
class StatKindList : public testing::Test {
protected:
    StatKindList() { FList.resize(323, 379); }

    // A move is sent with no button held, so the list sees plain hovering and not a drag.
    // sendEvent delivers at once, so the result can be checked on the next line.
    void Mouse(QEvent::Type type, int y) {
        QMouseEvent event(type, QPointF(50, y), QPointF(50, y), Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&FList, &event);
    }
    QColor PixelAt(int y) { return FList.grab().toImage().pixelColor(2, y); }

    TStatList FList{nullptr};
};

// The positions follow from 15 pixel rows and 7 pixel separators: a heading and three entries take
// 60, the separator 7, so the second heading starts at 67 and the third at 134. Two more rows of
// 15 put entry 12 at 164.
TEST_F(StatKindList, RowsSelectionAndHeadings) {
    int changes = 0;
    FList.Model().OnChange = [&] { ++changes; };
    TKindListModel& m = FList.Model();
    ASSERT_EQ(m.Count(), 13);
    EXPECT_EQ(FList.GetSelectedCode(), "Inf561Drv");
    EXPECT_EQ(m.TopOf(1), 15);
    EXPECT_EQ(m.HeightOf(1), 15);
    EXPECT_EQ(m.HeightOf(4), 7) << "separators are half high";
    EXPECT_EQ(m.TopOf(12), 164);
    EXPECT_EQ(m.Code(12), "AvgWrkZwg");
    EXPECT_EQ(PixelAt(22), QColor(255, 186, 105));
    // Headings must neither light up under the mouse nor take the selection, so the first entry
    // stays selected after each press.
    for (int heading : {0, 67, 134}) {
        Mouse(QEvent::MouseMove, heading + 3);
        EXPECT_EQ(PixelAt(heading + 3), QColor(Qt::white)) << heading;
        Mouse(QEvent::MouseButtonPress, heading + 3);
        EXPECT_EQ(FList.GetSelectedCode(), "Inf561Drv") << heading;
    }
    // 20 lies in row 1, which spans 15 to 29 and is already selected. OnChange must report real
    // changes only; the press at 170 hits row 12 and is the first to count.
    Mouse(QEvent::MouseButtonPress, 20);
    EXPECT_EQ(changes, 0) << "the selected entry again";
    Mouse(QEvent::MouseButtonPress, 170);
    EXPECT_EQ(FList.GetSelectedCode(), "AvgWrkZwg");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(m.GetCaption("Inf561"), "Entry") << "no caption handler";
    EXPECT_EQ(StatKindCaption("Inf561"), "Infringements according to 2009/5/EG");
    EXPECT_EQ(StatKindCaption("AvgWrkZwg"), "Branch");
    EXPECT_EQ(StatKindCaption("XlsDrvZwg"), "");
}

// Joins the form to the fixture: the current day, the error messages and the day models all come
// from the test. OnGetToday reads FToday at each call, so a test can move the date between two
// runs.
class StatWizard : public test::TStatFixture {
protected:
    void SetUp() override {
        TStatFixture::SetUp();
        FForm.OnGetToday = [this] { return FToday; };
        FForm.OnShowError = [this](const std::string& text) { FErrors.push_back(text); };
        FForm.DayModels = &Models;
    }

    // Adds a driver who has a card file and day data reaching from 60 days back up to today, for
    // example 16 March to 15 May 2024 with the default date. The card file matters as well as the
    // data, since the tests expect only drivers with card files in the wizard.
    TDriverData& CardDriver(const std::string& key, const std::string& surname,
                            const std::string& branch = {}) {
        TDriverData& driver = AddDriver(key, surname, "Ann", branch);
        driver.CardFiles.push_back({key + ".ddd", FToday});
        DataDays(key, FToday - 60, FToday);
        return driver;
    }

    // The items of the kind list carry a "1" in front of the code, so the comparison puts it back.
    // A code that is not in the list leaves the selection as it was.
    void Choose(const std::string& code) {
        const auto& items = StatKindItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == "1" + code)
                FForm.FStatList->SetSelectedIndex(int(i));
    }
    void Next() { FForm.WeiterKnopf->OnClick(); }
    void Back() { FForm.ZurueckKnopf->OnClick(); }
    int Page() const { return FForm.PageIndex(); }

    // Execute blocks until the form closes, so the steps are queued beforehand and run in its
    // event loop. A failed ASSERT only leaves the steps, not this wrapper: the form is then still
    // visible and gets cancelled, so Execute returns instead of hanging the test. Steps that end
    // before printing are closed the same way. The result is true only for a confirmed run.
    bool Run(const std::function<void()>& steps, const std::string& driverKey = {}) {
        QTimer::singleShot(0, &FForm, [this, steps] {
            steps();
            if (FForm.isVisible())
                FForm.AbbruchKnopfClick();
        });
        return FForm.Execute(nullptr, Stat, driverKey, "V1");
    }

    int FToday = DayOf(2024, 5, 15);
    TStatisticsForm FForm;
    std::vector<std::string> FErrors;
};

TEST_F(StatWizard, DriverKindsGoThroughDriversPeriodAndLoading) {
    CardDriver("D1", "Doe");
    CardDriver("D2", "Roe");
    AddDriver("M1", "Manual", "Hand").Manual = 1;
    const bool printed = Run(
        [&] {
            EXPECT_EQ(Page(), Kind);
            EXPECT_FALSE(FForm.ZurueckKnopf->isEnabled());
            EXPECT_EQ(FForm.CapLabel->Caption(), "Statistics");
            Next();
            ASSERT_EQ(Page(), Drivers);
            EXPECT_EQ(FForm.CapLabel->Caption(), "Driver");
            // M1 is in the table but was made by hand, so only D1 and D2 are offered.
            EXPECT_EQ(FForm.DriverPage->ListView->GetItemCount(), 2) << "no driver made by hand";
            EXPECT_TRUE(FForm.WeiterKnopf->isEnabled()) << "the preselected driver";
            Next();
            ASSERT_EQ(Page(), Period);
            Next();
            ASSERT_EQ(Page(), LoadDrivers);
            EXPECT_TRUE(FForm.WeiterKnopf->isEnabled());
            EXPECT_EQ(FForm.WeiterKnopf->Caption(), "Print preview");
            EXPECT_TRUE(FForm.LoadingPage->LoadedPanel->isVisible());
            EXPECT_FALSE(FForm.LoadingPage->WarningPanel->isVisible());
            Back();
            EXPECT_EQ(Page(), Period);
            Back();
            EXPECT_EQ(Page(), Drivers);
            // Back on the drivers page, the three clicks lead to the period, to a second loading
            // and then to the preview, which closes the form with a confirmed result.
            Next();
            Next();
            Next();
        },
        "D2");
    EXPECT_TRUE(printed);
    EXPECT_EQ(Stat.StatisticKey, "Inf561Drv");
    EXPECT_EQ(Stat.Orientation, 1);
    ASSERT_EQ(Stat.Drivers.Count(), 1);
    EXPECT_EQ(Stat.Drivers[0], "D2");
    // The period page was left untouched, so these are its defaults: the whole month around the
    // current day, 15 May 2024, including days still to come.
    EXPECT_EQ(Stat.FromDay, DayOf(2024, 5, 1));
    EXPECT_EQ(Stat.ToDay, DayOf(2024, 5, 31));
    // The loading page was reached twice for the same driver, and still there is one result, so a
    // repeated loading must not add to the earlier one.
    EXPECT_EQ(Stat.InfringementResults.size(), 1u);
}

// After 49.7 days of uptime the 32-bit tick wrapped while the loading waited out its minimum time,
// and the wizard waited for a tick it never reaches.
TEST_F(StatWizard, ALoadingWhileTheTickCountWrapsEndsOnTime) {
    CardDriver("D1", "Doe");
    Run(
        [&] {
            Next();
            Next();
            {
                // The loading lasts at least 300 ms.
                const test::TTickCountWrap wrap(std::chrono::milliseconds(100));
                const test::THangGuard guard(std::chrono::seconds(10), "the loading still waits");
                Next();
            }
            ASSERT_EQ(Page(), LoadDrivers);
            EXPECT_TRUE(FForm.LoadingPage->LoadedPanel->isVisible());
        },
        "D1");
}

TEST_F(StatWizard, NothingToPrintKeepsPrintPreviewOff) {
    AddDriver("D1", "Doe", "Ann").CardFiles.push_back({"D1.ddd", FToday});
    // The card file gets the driver onto the list, but the data runs from 11 April to 20 July
    // 2023, long before the period of this run, so the loading finds nothing to print.
    DataDays("D1", FToday - 400, FToday - 300);
    Run([&] {
        Choose("AvgWrkDrv");
        Next();
        // Despite the argument this selects the rows and does not clear them: the same call on the
        // branch page below leaves two branches in the request.
        FForm.DriverPage->SelectAll(false);
        Next();
        Next();
        ASSERT_EQ(Page(), LoadDrivers);
        EXPECT_FALSE(FForm.WeiterKnopf->isEnabled());
        EXPECT_TRUE(FForm.LoadingPage->PartlyLoadedPanel->isVisible());
        EXPECT_EQ(FForm.LoadingPage->PartlyNoteLabel->Caption(),
                  "No data is present for the selected drivers.");
        EXPECT_TRUE(FForm.ZurueckKnopf->isEnabled());
    });
    EXPECT_EQ(Stat.Orientation, 0);
}

// Four runs over a growing archive: no branch, one empty branch, one branch with a driver, then a
// second branch that is empty. FErrors is cleared before the runs that count messages again, since
// it keeps collecting over the whole test.
TEST_F(StatWizard, BranchKindsAndTheirMessages) {
    Run([&] {
        Choose("Inf561Zwg");
        Next();
        EXPECT_EQ(Page(), Kind);
    });
    ASSERT_EQ(FErrors.size(), 1u);
    EXPECT_EQ(FErrors[0], "No branches have been created yet.");

    AddBranch("B1", "North");
    FErrors.clear();
    Run([&] {
        Choose("InfAllZwg");
        Next();
        EXPECT_EQ(Page(), Kind);
    });
    ASSERT_EQ(FErrors.size(), 1u);
    EXPECT_EQ(FErrors[0],
              "This report is applied to branches and their employees.|But no employees have been "
              "assigned to your only branch so far.|The report can therefore not be created.");

    CardDriver("D1", "Doe", "B1");
    Run([&] {
        Choose("Inf561Zwg");
        Next();
        ASSERT_EQ(Page(), Period) << "the only branch needs no choice";
        // The skipped branch page has still done its work: the driver of the only branch is
        // already in the request when the period page opens.
        EXPECT_EQ(Stat.Drivers.Count(), 1);
        // Going back does show the page that was skipped on the way forward, with the only branch
        // selected.
        Back();
        ASSERT_EQ(Page(), Branches);
        EXPECT_EQ(FForm.BranchPage->SelectedRows().size(), 1u);
        Back();
        // The average kind by branch goes from the kind page straight to its last day, and Back
        // returns the same way.
        Choose("AvgWrkZwg");
        Next();
        ASSERT_EQ(Page(), LastDay);
        Back();
        EXPECT_EQ(Page(), Kind);
    });

    AddBranch("B2", "South");
    FErrors.clear();
    Run([&] {
        Choose("Inf561Zwg");
        Next();
        ASSERT_EQ(Page(), Branches);
        // Row 1 is the branch without drivers. Chosen alone it is refused and the page stays;
        // chosen together with the other branch it is accepted, and both are kept in the request.
        FForm.BranchPage->ListView->GetItem(1)->SetSelected(true);
        FForm.WeiterKnopf->setEnabled(true);
        Next();
        EXPECT_EQ(Page(), Branches);
        FForm.BranchPage->SelectAll(false);
        Next();
        EXPECT_EQ(Page(), Period);
    });
    ASSERT_EQ(FErrors.size(), 1u);
    EXPECT_EQ(FErrors[0],
              "No drivers have been assigned yet to the selected branch.|Please change your selection.");
    EXPECT_EQ(Stat.Branches.Count(), 2);
}

TEST_F(StatWizard, PeriodsAndTheLastDay) {
    AddBranch("B1", "North");
    CardDriver("D1", "Doe", "B1");
    Run([&] {
        Choose("AvgWrkZwg");
        Next();
        ASSERT_EQ(Page(), LastDay);
        // The date is set and the change handler is then called by hand, as a user's input would
        // do. 10 April 2024 is a Wednesday, so the edit moves on to Sunday the 14th and the
        // request gets that day.
        FForm.AvgZwgBisEdit->SetADate(DayOf(2024, 4, 10));
        FForm.AvgZwgBisEdit->OnDateChanged(DayOf(2024, 4, 10));
        EXPECT_EQ(int(FForm.AvgZwgBisEdit->ADate()), DayOf(2024, 4, 14)) << "a Wednesday becomes its Sunday";
        Next();
        EXPECT_EQ(Page(), LoadDrivers);
    });
    EXPECT_EQ(Stat.ToDay, DayOf(2024, 4, 14));

    // In January the last month lies in the year before, so both ends of the period must move to
    // December 2024.
    FToday = DayOf(2025, 1, 15);
    Run([&] {
        Choose("Inf561Cmp");
        Next();
        ASSERT_EQ(Page(), Period);
        FForm.rbInfLastMonth->SetChecked(true);
        Next();
    });
    EXPECT_EQ(Stat.FromDay, DayOf(2024, 12, 1));
    EXPECT_EQ(Stat.ToDay, DayOf(2024, 12, 31));
    EXPECT_EQ(Stat.Drivers.Count(), 1) << "every active driver with card files";

    Run([&] {
        Choose("Inf561Cmp");
        Next();
        // Here too the handler follows the new date, because the radio buttons are matched to the
        // dates when a change is reported.
        const auto pick = [](TZeqDateEdit* edit, int day) {
            edit->SetADate(day);
            edit->OnDateChanged(day);
        };
        pick(FForm.InfVonEdit, DayOf(2024, 12, 1));
        pick(FForm.InfBisEdit, DayOf(2024, 12, 31));
        EXPECT_TRUE(FForm.rbInfLastMonth->Checked()) << "the dates tick their radio";
        // 1 to 31 December is exactly the last month, seen from 15 January 2025. With the end on
        // the 20th it no longer is, so the choice falls back to the free interval.
        pick(FForm.InfBisEdit, DayOf(2024, 12, 20));
        EXPECT_TRUE(FForm.rbInfInterval->Checked());
    });
}

TEST_F(StatWizard, CancelWhileLoadingStopsAfterTheDriverAndClosesWithoutPrinting) {
    for (int i = 0; i < 50; ++i)
        CardDriver("D" + std::to_string(100 + i), "Driver");
    // The cancel arrives from within the loading, at the third driver. That driver is still
    // finished and no further one is started, so 3 of the 50 are loaded.
    Models.OnLoaded = [&](int loads) {
        if (loads == 3)
            FForm.AbbruchKnopfClick();
    };
    const bool printed = Run([&] {
        Next();
        FForm.DriverPage->SelectAll(false);
        Next();
        Next();
    });
    EXPECT_FALSE(printed);
    EXPECT_EQ(Models.Loaded.size(), 3u);
    EXPECT_FALSE(Models.Progress);
}

TEST_F(StatWizard, PageEstimatesRoundAndWarn) {
    // A tie goes to the even ten: 105 lies between 100 and 110 and gives 100, while 115 gives 120.
    // Tens no longer apply above 4000, as 4050 is a whole ten and still gives 4000.
    const struct {
        int Pages, Rounded;
    } cases[] = {{100, 100}, {105, 100}, {115, 120}, {3999, 4000}, {4000, 4000}, {4001, 4000}, {4050, 4000}};
    for (const auto& c : cases)
        EXPECT_EQ(TStatisticsForm::ApproxPageCount(c.Pages), c.Rounded) << c.Pages;
    EXPECT_EQ(PageCountWarning(TStatisticsForm::ApproxPageCount(105)), "");
    EXPECT_EQ(PageCountWarning(TStatisticsForm::ApproxPageCount(115)),
              "Caution: The amout of data is large (about 120 pages).");
}

TEST_F(StatWizard, ThePreselectedDriverUnlessFilteredOrManual) {
    CardDriver("D1", "Doe");
    AddDriver("M1", "Manual", "Hand").Manual = 1;
    // Only D1 can be preselected, so only then is the next button enabled on arrival at the
    // drivers page. M1 was made by hand and NONE is not in the table.
    for (const char* key : {"D1", "M1", "NONE"}) {
        Run(
            [&] {
                Next();
                EXPECT_EQ(FForm.WeiterKnopf->isEnabled(), std::string(key) == "D1") << key;
            },
            key);
    }
}

// The program's own run: the wizard over a new request, then the print form in the kind's
// orientation. The cache loads nothing here, so the drivers are kept with a page of zeros.
class StatRun : public StatWizard {
protected:
    void SetUp() override {
        StatWizard::SetUp();
        // The list is global, so it is created after the base fixture is ready and released before
        // that is taken down.
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
    }
    void TearDown() override {
        DriverDetailsList.reset();
        StatWizard::TearDown();
    }

    // The orientation of the print form, -1 when none opened.
    int RunToPreview(const std::string& code) {
        int orientation = -1;
        int step = 0;
        QTimer timer;
        // ExecuteStatistics does not return while a form is open, so the timer looks every 5 ms
        // which one is visible and operates it. The print form is asked for first; cancelling it
        // lets the run end.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (PrintForm && PrintForm->isVisible()) {
                orientation = PrintForm->Orientation();
                PrintForm->CancelButton->OnClick();
            } else if (StatisticsForm && StatisticsForm->isVisible() && step == 0) {
                // Set before the clicks, since the timer can fire again while the loading they
                // start is still going on, and the wizard must be operated only once.
                step = 1;
                TStatisticsForm& form = *StatisticsForm;
                form.IgnoreNoDataCheckBox->SetChecked(false);
                const auto& items = StatKindItems();
                form.FStatList->SetSelectedIndex(
                    int(std::find(items.begin(), items.end(), "1" + code) - items.begin()));
                form.WeiterKnopf->OnClick();
                // Which pages appear depends on the kind: only kinds by driver stop at the
                // drivers, where D1 is preselected, and the average by branch asks for a last day
                // and not a period. Each click is therefore made only on the page it belongs to.
                if (form.PageIndex() == Drivers)
                    form.WeiterKnopf->OnClick();
                if (form.PageIndex() == Period || form.PageIndex() == LastDay)
                    form.WeiterKnopf->OnClick();
                EXPECT_EQ(form.PageIndex(), LoadDrivers) << code;
                form.WeiterKnopf->OnClick();
            }
        });
        timer.start(5);
        ExecuteStatistics(nullptr, "D1", {});
        return orientation;
    }
};

// D1 belongs to the only branch, so the same archive serves the driver, company and branch kinds.
// Both global forms must be gone afterwards, or the next run would find an old one.
TEST_F(StatRun, ConfirmedRunsOpenThePrintFormInTheKindsOrientation) {
    AddBranch("B1", "North");
    CardDriver("D1", "Doe", "B1");
    EXPECT_EQ(RunToPreview("Inf561Drv"), 1);
    EXPECT_EQ(RunToPreview("AvgWrkDrv"), 0);
    EXPECT_EQ(RunToPreview("InfAllCmp"), 1);
    EXPECT_EQ(RunToPreview("AvgWrkZwg"), 1);
    EXPECT_EQ(StatisticsForm, nullptr);
    EXPECT_EQ(PrintForm, nullptr);
}

} // namespace
} // namespace qelm
