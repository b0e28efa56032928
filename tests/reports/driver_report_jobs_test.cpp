/*
 * Checks how report jobs for a driver are put together and what happens when they are run. The
 * DriverReportJobs tests call the Make functions and compare the key, orientation, period and
 * drivers of the job that these fill in. The PrintedAttestations tests work on tables in a
 * temporary archive and check which records are stored and which driver models are dropped.
 * PrintForm and CardOverviewDrivers are shared by the whole program, so both have to be empty
 * again when a test ends.
 */
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "archive/drivers_table.h"
#include "evaluation/driver_details_list.h"
#include "platform/rtl/date_time.h"
#include "reports/card_overview_drivers.h"
#include "reports/driver_report_jobs.h"
#include "reports/print_form.h"
#include "reports/report_job_run.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/reports/report_fixture.h"
#include <QTimer>
#include <filesystem>

namespace qelm {
namespace {

int Date(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

class DriverReportJobs : public test::TReportFixture {
protected:
    void SetUp() override {
        TReportFixture::SetUp();
        AddDriver("D1", "Able", "Ann");
    }
};

TEST_F(DriverReportJobs, MenuCommandsBuildTheirJobsForToday) {
    // A week is the last complete one: on Wednesday 15.05. and still on Sunday 19.05.2024 it is
    // 06.05. to 12.05. A month is the previous one on the 1st and 2nd, and from the 3rd on the
    // current one up to its last day. Recent infringements reach back 28 days, from 17.04. to
    // 15.05.
    struct TCase {
        TDriverReportCommand Command;
        int Today;
        const char* Key;
        int Orientation;
        TDayPeriod Period;
    } cases[] = {
        {TDriverReportCommand::Week,
         Date(2024, 5, 15),
         "DrvSumWek",
         1,
         {Date(2024, 5, 6), Date(2024, 5, 12)}},
        {TDriverReportCommand::Week,
         Date(2024, 5, 19),
         "DrvSumWek",
         1,
         {Date(2024, 5, 6), Date(2024, 5, 12)}},
        {TDriverReportCommand::Month,
         Date(2024, 3, 2),
         "DrvShifts",
         1,
         {Date(2024, 2, 1), Date(2024, 2, 29)}},
        {TDriverReportCommand::Month,
         Date(2024, 3, 3),
         "DrvShifts",
         1,
         {Date(2024, 3, 1), Date(2024, 3, 31)}},
        {TDriverReportCommand::Month,
         Date(2024, 1, 1),
         "DrvShifts",
         1,
         {Date(2023, 12, 1), Date(2023, 12, 31)}},
        {TDriverReportCommand::RecentInfringements,
         Date(2024, 5, 15),
         "DrvInf",
         0,
         {Date(2024, 4, 17), Date(2024, 5, 15)}},
    };
    for (const TCase& c : cases) {
        // Leaves a single day with a model, the last of the period, which is enough for a job. A
        // day kept from an earlier case could hide a wrong period.
        DetailsByKey.clear();
        Day("D1", c.Period.ToDay);
        TReportData job;
        std::string noData;
        ASSERT_TRUE(MakeDriverReportJob(c.Command, "D1", Details("D1"), c.Today, job, noData)) << c.Key;
        EXPECT_EQ(job.ReportKey, c.Key);
        EXPECT_EQ(job.Orientation, c.Orientation) << c.Key;
        EXPECT_EQ(job.FromDate, c.Period.FromDay) << c.Key << " " << c.Today;
        EXPECT_EQ(job.ToDate, c.Period.ToDay) << c.Key << " " << c.Today;
        ASSERT_EQ(job.Drivers.Count(), 1);
        EXPECT_EQ(job.Drivers.Objects(0), DriversTable->Find("D1"));
        // Only the infringement report also lists drivers without infringements.
        EXPECT_EQ(job.SkipNoInfringements, c.Command != TDriverReportCommand::RecentInfringements);
    }
}

TEST_F(DriverReportJobs, NoDataInThePeriodGivesTheMessageAndNoJob) {
    // The two days lie just outside the week from 06.05. to 12.05., one on each side, so a period
    // wrong by one day at either end would find data.
    Day("D1", Date(2024, 5, 13));
    Day("D1", Date(2024, 5, 5));
    TReportData job;
    std::string noData;
    EXPECT_FALSE(
        MakeDriverReportJob(TDriverReportCommand::Week, "D1", Details("D1"), Date(2024, 5, 15), job, noData));
    EXPECT_EQ(noData, "There is no analyzable data in the period from 06.05.2024 to 12.05.2024.");
    EXPECT_TRUE(job.ReportKey.empty());
    EXPECT_TRUE(job.Drivers.IsEmpty());
}

TEST_F(DriverReportJobs, CardSummaryNeedsAKnownDriver) {
    TReportData job;
    EXPECT_FALSE(MakeCardOverviewJob("", 45000.5, job));
    EXPECT_FALSE(MakeCardOverviewJob("nobody", 45000.5, job));
    ASSERT_TRUE(MakeCardOverviewJob("D1", 45000.5, job));
    EXPECT_EQ(job.ReportKey, "CrdOvv");
    EXPECT_EQ(job.Orientation, 1);
    // The moment passed in serves both as the reference date and as the print date.
    EXPECT_EQ(job.ReferenceDate, 45000.5);
    EXPECT_EQ(job.GetPrintDate(), 45000.5);
}

TEST_F(DriverReportJobs, AttestationTakesTheChosenPeriodsOrOneEmptyPeriod) {
    TReportData job;
    TIntervalList two;
    two.push_back(std::make_unique<TInterval>(45000, 45001));
    two.push_back(std::make_unique<TInterval>(45003, 45004));
    // The job takes over the intervals, so the list has to be moved and is not used afterwards.
    MakeAttestationJob("D1", DriversTable->Find("D1"), std::move(two), job);
    EXPECT_EQ(job.ReportKey, "AttAct");
    EXPECT_EQ(job.Orientation, 0);
    EXPECT_EQ(job.Drivers.Objects(0), DriversTable->Find("D1"));
    ASSERT_EQ(job.Intervals.size(), 2u);
    TReportData none;
    MakeAttestationJob("D1", DriversTable->Find("D1"), {}, none);
    // With no period chosen, the job still gets one interval, starting at 0, so there is one form
    // to print.
    ASSERT_EQ(none.Intervals.size(), 1u);
    EXPECT_EQ(none.Intervals[0]->FromTime, 0);
}

class PrintedAttestations : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
        AttestsTable = std::make_unique<TAttestsTable>();
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
        // Creates a model for each of the two drivers, so that a test can see which of them were
        // dropped.
        DriverDetailsList->Get("D1");
        DriverDetailsList->Get("D2");
        FJob.ReportKey = "AttAct";
    }
    void TearDown() override {
        DriverDetailsList.reset();
        AttestsTable.reset();
    }

    void Attest(const std::string& driverKey) {
        FJob.AddAttestation(std::make_unique<TAttestData>(driverKey));
    }

    test::TTempDir FRoot;
    // FArchive takes its path from FRoot, so FRoot has to be declared first; it is then also
    // destroyed last.
    test::TArchiveSandbox FArchive{FRoot.Path()};
    TReportData FJob;
    int FShownAgain = 0;
    // The callback counts how often the shown driver is asked to be displayed again.
    TShownDriver FShown{"D1", [this] { ++FShownAgain; }};
};

TEST_F(PrintedAttestations, ARecordOfTheShownDriverDropsEveryModel) {
    Attest("D1");
    StorePrintedAttestations(FJob, FShown);
    EXPECT_EQ(AttestsTable->CountFor("D1"), 1);
    // The model of D2 goes too, although the record belongs to D1, and the callback runs once.
    EXPECT_TRUE(DriverDetailsList->Entries().empty());
    EXPECT_EQ(FShownAgain, 1);
    EXPECT_TRUE(FJob.Attestations.empty());
    EXPECT_FALSE(std::filesystem::is_empty(Settings->AttestsPath())) << "saved on disk";
}

TEST_F(PrintedAttestations, ARecordOfAnotherDriverDropsOnlyItsModel) {
    Attest("D2");
    StorePrintedAttestations(FJob, FShown);
    EXPECT_EQ(AttestsTable->CountFor("D2"), 1);
    ASSERT_EQ(DriverDetailsList->Entries().size(), 1u);
    EXPECT_EQ(DriverDetailsList->Entries()[0].Key, "D1");
    EXPECT_EQ(FShownAgain, 0);
}

TEST_F(PrintedAttestations, OtherJobsStoreNothing) {
    Attest("D1");
    FJob.ReportKey = "DrvInf";
    StorePrintedAttestations(FJob, FShown);
    EXPECT_EQ(AttestsTable->CountFor("D1"), 0);
    EXPECT_EQ(FJob.Attestations.size(), 1u);
}

TEST_F(PrintedAttestations, APreviewClosedWithoutPrintingStoresNothing) {
    Attest("D1");
    // RunReportJob blocks while its form is open, so the closing is queued beforehand and runs
    // once the form's event loop turns.
    QTimer::singleShot(0, [] {
        if (PrintForm)
            PrintForm->SetModalResult(mrCancel);
    });
    EXPECT_FALSE(RunReportJob(nullptr, FJob, FShown));
    EXPECT_EQ(AttestsTable->CountFor("D1"), 0);
    EXPECT_EQ(PrintForm, nullptr);
}

TEST_F(PrintedAttestations, NothingRunsWhileAPrintFormIsOpen) {
    Attest("D1");
    TPrintForm open;
    PrintForm = &open;
    bool built = false;
    FJob.OnGetDriverDetails = [&](const std::string&) {
        // Reached only if the job starts building its pages, which must not happen while another
        // form is open.
        built = true;
        return nullptr;
    };
    EXPECT_FALSE(RunReportJob(nullptr, FJob, FShown));
    // The form lives on the stack, so the global pointer has to be cleared before it goes out of
    // scope.
    PrintForm = nullptr;
    EXPECT_FALSE(built);
    EXPECT_EQ(AttestsTable->CountFor("D1"), 0);
}

TEST_F(PrintedAttestations, CardSummaryOpensThePreviewWhenDirectPrintingAsksFirst) {
    auto driver = std::make_unique<TDriverData>("D1");
    DriversTable->Add(std::move(driver));
    Settings->AutoDirectPrint = true;
    // Asking first outweighs automatic direct printing: the preview opens instead. Cancelling it
    // still empties CardOverviewDrivers, but the panel callback is not called.
    Settings->AskDirectPrint = true;
    CardOverviewDrivers = {"D1"};
    bool previewed = false, panelShown = false;
    QTimer::singleShot(0, [&] {
        previewed = PrintForm && PrintForm->isVisible();
        if (PrintForm)
            PrintForm->SetModalResult(mrCancel);
    });
    PrintCardOverview(nullptr, "D1", 45000.25, {[&](const std::string&) { panelShown = true; }, {}, {}});
    EXPECT_TRUE(previewed);
    EXPECT_FALSE(panelShown);
    EXPECT_TRUE(CardOverviewDrivers.empty());
    EXPECT_EQ(PrintForm, nullptr);
}

TEST_F(PrintedAttestations, CardSummaryOfAnUnknownDriverDoesNothing) {
    CardOverviewDrivers = {"D9"};
    bool shown = false;
    PrintCardOverview(nullptr, "nobody", 45000, {[&](const std::string&) { shown = true; }, {}, {}});
    EXPECT_FALSE(shown);
    // An unknown driver leaves the waiting list as it was, so the test clears it itself.
    EXPECT_EQ(CardOverviewDrivers.size(), 1u);
    CardOverviewDrivers.clear();
}

} // namespace
} // namespace qelm
