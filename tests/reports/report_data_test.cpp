/*
 * Checks the report job apart from the layout of its reports: what clearing keeps, which print
 * date a key gives, how events are counted over a range of days, and how a print job gets its
 * title. Plain tests set up a job by hand. Those on the fixture add drivers, days and activities
 * first, then render the job into a preview or call its counting methods on a driver's data.
 */
#include "platform/rtl/date_time.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "tests/reports/report_fixture.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::Monday;
using test::TReportFixture;

TEST(ReportData, ClearRestoresTheDefaultsButKeepsOrientationLanguagesAndAttestation) {
    TReportData job;
    EXPECT_EQ(job.CurrentAttestation, -1);
    EXPECT_EQ(job.Orientation, 0);
    // These three must outlive Clear; the fields after them are set to something other than their
    // default, so that a field left untouched would show.
    job.Orientation = 1;
    job.Languages.set(3);
    job.CurrentAttestation = 2;
    job.ReportKey = "DrvInf";
    job.Drivers.Add("D1");
    job.Vehicles.Add("V1");
    job.Branches.Add("FM1");
    job.FromDate = job.ToDate = Monday;
    job.PrintEmptyDays = job.ListEC561 = job.SkipNoInfringements = job.OverviewAtNow = false;
    job.OverviewDetailed = true;
    job.AttestationReason = 2;
    job.ReasonText = "x";
    job.ReferenceDate = 5;
    job.DirectPrinter = "P";
    job.Intervals.push_back(std::make_unique<TInterval>(1, 2));
    job.Clear();
    EXPECT_TRUE(job.ReportKey.empty());
    EXPECT_TRUE(job.Drivers.IsEmpty() && job.Vehicles.IsEmpty() && job.Branches.IsEmpty());
    EXPECT_EQ(job.FromDate, 0);
    EXPECT_TRUE(job.PrintEmptyDays && job.ListEC561 && job.SkipNoInfringements && job.OverviewAtNow);
    EXPECT_FALSE(job.OverviewDetailed);
    EXPECT_EQ(job.AttestationReason, -1);
    EXPECT_TRUE(job.ReasonText.empty() && job.DirectPrinter.empty());
    EXPECT_EQ(job.ReferenceDate, 0);
    // Clear does not leave the list empty: it holds one interval from 0 to 0 in place of the one
    // added above.
    ASSERT_EQ(job.Intervals.size(), 1u);
    EXPECT_EQ(job.Intervals[0]->FromTime, 0);
    EXPECT_EQ(job.Intervals[0]->ToTime, 0);
    EXPECT_EQ(job.Orientation, 1);
    EXPECT_TRUE(job.Languages.test(3));
    EXPECT_EQ(job.CurrentAttestation, 2);
}

// One key gives no date at all, one gives the reference date, which is 0 until it is set, and
// DrvActDay gives the current time. That one is compared within a minute, 1/1440 of a day.
TEST(ReportData, PrintDateDependsOnTheKey) {
    TReportData job;
    job.ReportKey = "AttAct";
    EXPECT_EQ(job.GetPrintDate(), 0);
    job.ReportKey = "CrdOvv";
    EXPECT_EQ(job.GetPrintDate(), 0);
    job.ReferenceDate = 42000.5;
    EXPECT_EQ(job.GetPrintDate(), 42000.5);
    job.ReportKey = "DrvActDay";
    EXPECT_NEAR(job.GetPrintDate(), Now(), 1.0 / 1440);
}

TEST(ReportData, MonthYearTextLeavesUnknownMonthsBlank) {
    EXPECT_EQ(MonthYearText(3, 2015), "March 2015");
    EXPECT_EQ(MonthYearText(13, 2015), " 2015");
    EXPECT_EQ(MonthYearText(0, 2015), " 2015");
}

TEST_F(TReportFixture, UnknownOrMiscasedKeysAndJobsWithoutDriversDrawNothing) {
    AddDriver("D1", "Doe", "John");
    AddActivity(Day("D1", Monday), dekDriving, 360, 3600);
    // Keys are compared with their case, so "drvactday" is as unknown as "Nonsense". The driver
    // has data, so an empty page can only be due to the key.
    for (const char* key : {"drvactday", "Nonsense", ""}) {
        Job.ReportKey = key;
        Job.Drivers.Clear();
        Job.Drivers.Add("D1");
        TPrintPreview preview;
        Render(preview);
        EXPECT_EQ(preview.TotalPages(), 1) << key;
        // The page is compared with that of an untouched preview, both in the same pixel format,
        // so a single drawn dot would fail.
        EXPECT_EQ(PageImage(preview, 1).convertToFormat(QImage::Format_RGB32),
                  TPrintPreview().PageImage(1, 2100).convertToFormat(QImage::Format_RGB32))
            << key << " drew on the page";
    }
    Job.ReportKey = "DrvActDay";
    // Now the key is valid but no driver is chosen, and the title keeps its default as well.
    Job.Drivers.Clear();
    TPrintPreview preview;
    Render(preview);
    EXPECT_EQ(preview.TotalPages(), 1);
    EXPECT_EQ(preview.PrintJobTitle, "Untitled");
}

// The card goes in on the first day and comes out on the third. Each shorter range misses one of
// the two, and the reversed range holds neither.
TEST_F(TReportFixture, CountsLookAtTheDaysOfTheRangeOnly) {
    TDriverDay& first = Day("D1", Monday);
    TDriverDay& third = Day("D1", Monday + 2);
    Add(first, dekCardIn, 400);
    Add(third, dekCardOut, 900);
    Add(third, dekFerryTrain, 600);
    AddActivity(first, dekWork, 500, 600).OutOfScope = true;
    AddActivity(first, dekUnknown, 700, 600).OutOfScope = true;
    const TDriverDetailsData& d = Details("D1");
    EXPECT_TRUE(Job.HasVehicleUseBeginAndEnd(d, Monday, Monday + 2));
    EXPECT_FALSE(Job.HasVehicleUseBeginAndEnd(d, Monday, Monday + 1));
    EXPECT_FALSE(Job.HasVehicleUseBeginAndEnd(d, Monday + 1, Monday + 2));
    EXPECT_FALSE(Job.HasVehicleUseBeginAndEnd(d, Monday + 2, Monday));
    EXPECT_EQ(Job.CountFerryTrainEvents(d, Monday, Monday + 2), 1);
    EXPECT_EQ(Job.CountFerryTrainEvents(d, Monday, Monday + 1), 0);
    // Both activities are out of scope, but the one of unknown kind does not count, which leaves
    // 1. The range may run far past the last day with data.
    EXPECT_EQ(Job.CountOutOfScopeActivities(d, Monday, Monday + 400), 1);
    EXPECT_EQ(Job.CountOutOfScopeActivities(d, 0, 10), 0);
}

TEST_F(TReportFixture, JobTitleNamesTheOnlyDriverElseCarriesATimeStamp) {
    AddDriver("D1", "Doe", "John");
    AddDriver("D2", "Roe", "Jane");
    AddActivity(Day("D1", Monday), dekDriving, 360, 3600);
    Job.Drivers.Add("D1");
    {
        TPrintPreview preview;
        Render(preview);
        EXPECT_EQ(preview.PrintJobTitle, "Daily activitiy report (driver) - Doe John");
    }
    // The second driver counts although there is nothing to print for him: two chosen drivers are
    // enough to replace the name by a time stamp.
    Job.Drivers.Add("D2"); // without any data
    TPrintPreview preview;
    Render(preview);
    const QRegularExpression stamp(
        "^Daily activitiy report \\(driver\\) - \\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d$");
    EXPECT_TRUE(stamp.match(QString::fromStdString(preview.PrintJobTitle)).hasMatch())
        << preview.PrintJobTitle;
    EXPECT_EQ(LangText(1806), "Daily activitiy report (driver)");
}

} // namespace
} // namespace qelm
