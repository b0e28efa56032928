/*
 * Prints the weekly and monthly working hours summaries through the report fixture and checks the
 * pages by their text lines, word boxes and pixels. SetUp gives the tests one driver, D1, and a
 * test then picks ReportKey and Orientation, stores activities, sets the driver's range of card
 * days and calls Print before it reads a page. Activities start at a minute of the day and last a
 * number of seconds. The report colours are shared state beyond a single test, so TearDown puts
 * the defaults back.
 */
#include "evaluation/driver_details.h"
#include "platform/rtl/date_time.h"
#include "reports/working_hours_summary.h"
#include "startup/look_values.h"
#include "tests/controls/render.h"
#include "tests/reports/report_pdf_fixture.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Cuts the encoded date to a whole day number, so that days can serve as loop bounds and be added
// to.
int DayOf(int year, int month, int day) {
    return int(EncodeDate(year, month, day));
}

class WorkingHoursSummary : public test::TReportPdfFixture {
protected:
    // The base fixture is set up first. The driver goes into the table and into the job's list,
    // since a report prints the drivers the job names.
    void SetUp() override {
        TReportPdfFixture::SetUp();
        AddDriver("D1", "Doe", "John");
        Job.Drivers.Add("D1");
    }
    // A test may overwrite a global colour such as UnknownColor, and without the reset the next
    // test's pixel checks would see it.
    void TearDown() override {
        SetDefaultColors();
        TReportPdfFixture::TearDown();
    }

    // Days with an hour of work each; the day model's data range.
    void DataDays(int first, int last) {
        // Both ends count. The hour starts at minute 480, 08:00, and lasts 3600 seconds.
        for (int day = first; day <= last; ++day)
            AddActivity(Day("D1", day), dekWork, 480, 3600);
        // Card days are stored as offsets from FirstDayNumber, not as plain day numbers. Days
        // outside this range print as 24:00 unknown.
        Details("D1").FirstCardDay = first - FirstDayNumber;
        Details("D1").LastCardDay = last - FirstDayNumber;
    }

    // A pattern matches anywhere in a line unless it is anchored, and a line counts once however
    // often it matches.
    int CountLines(const char* pattern, int page = 1) const {
        const QRegularExpression re(pattern);
        int n = 0;
        for (const std::string& line : Lines(page))
            n += re.match(QString::fromStdString(line)).hasMatch() ? 1 : 0;
        return n;
    }

    // The pixels of the colour inside a word's box.
    int PixelsIn(const test::TPdfWord& word, TColor color) const {
        // toAlignedRect rounds the box outwards to whole pixels, and QRect's bottom and right are
        // the last pixels inside, so both loops run up to and including them. Only exact matches
        // of the colour count.
        const QImage image = Page();
        int n = 0;
        const QRect box = word.Box.toAlignedRect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                n += test::PixelAt(image, x, y) == color ? 1 : 0;
        return n;
    }
};

// 2 March 2015 is a Monday. A period of that single week still gives a page of two weeks, up to 15
// March, and the days after the data's end on 10 March show as unknown.
TEST_F(WorkingHoursSummary, WeeklyPagesCoverTwoWeeksFromEachMondayOverlappingTheData) {
    Job.ReportKey = "DrvSumWek";
    Orientation = 1;
    DataDays(DayOf(2015, 3, 2), DayOf(2015, 3, 10));
    Job.FromDate = DayOf(2015, 3, 2);
    Job.ToDate = DayOf(2015, 3, 8);
    Print();
    EXPECT_EQ(Pages(), 1);
    EXPECT_EQ(Page().width(), 2970);
    EXPECT_NE(LineWith({"02.03.2015 - 15.03.2015"}), "");
    EXPECT_NE(LineWith({"Period from 02.03.2015 to 15.03.2015"}), "");
    EXPECT_NE(LineWith({"Activities from 09.03.2015 to 15.03.2015"}), "");
    EXPECT_NE(LineWith({"10.03.2015 Tu", "0:00", "1:00", "0:00", "0:00", "0:00"}), "");
    EXPECT_NE(LineWith({"14.03.2015 Sa", "0:00", "0:00", "0:00", "0:00", "24:00"}), "");
    EXPECT_TRUE(FPreview->PrintJobTitle.starts_with("Summary of weekly working hours - Doe John"));

    // With the period's end on 15 March, Monday 9 March starts a page of its own. The two pages
    // share the week from 9 to 15 March.
    Job.ToDate = DayOf(2015, 3, 15);
    Print();
    ASSERT_EQ(Pages(), 2);
    EXPECT_NE(LineWith({"02.03.2015 - 15.03.2015"}, 1), "");
    EXPECT_NE(LineWith({"09.03.2015 - 22.03.2015"}, 2), "");
}

// The box keeps its top at 250 and both sides. Its height goes from 92 pixels (250 to 341) to 123
// (250 to 372) once the driver belongs to a branch.
TEST_F(WorkingHoursSummary, WeeklyHeaderBoxGrowsWithTheBranch) {
    Job.ReportKey = "DrvSumWek";
    Orientation = 1;
    DataDays(test::Monday, test::Monday);
    Print();
    EXPECT_EQ(test::BoundsOf(Page(), 0xEEDEDE), QRect(QPoint(150, 250), QPoint(2819, 341)));
    AddBranch("B1", "North depot");
    DriversTable->Find("D1")->SetCompany("B1");
    Print();
    EXPECT_EQ(test::BoundsOf(Page(), 0xEEDEDE), QRect(QPoint(150, 250), QPoint(2819, 372)));
}

TEST_F(WorkingHoursSummary, WeeklyBarRowsAndTotals) {
    Job.ReportKey = "DrvSumWek";
    Orientation = 1;
    const int monday = test::Monday;
    // The three activities join without a gap: driving from minute 360 for 240 minutes ends at
    // 600, where work starts, and work ends at 630, where availability starts.
    AddActivity(Day("D1", monday), dekDriving, 360, 4 * 3600);
    AddActivity(Day("D1", monday), dekWork, 600, 30 * 60);
    AddActivity(Day("D1", monday), dekAvailability, 630, 15 * 60);
    // A whole day of rest fills its bar from edge to edge, so its width and left edge give the
    // scale for measuring Monday's driving bar.
    AddActivity(Day("D1", monday + 1), dekRest, 0, 86400);
    Details("D1").FirstCardDay = Details("D1").LastCardDay = monday - FirstDayNumber;
    Print();
    const QImage page = Page();
    // The rows' bands from a column through the middle of the bar cells.
    const QRect restBand = test::BoundsOf(page, BreakColor, QRect(1000, 400, 1, 1000));
    // The search column is one pixel wide at x 1000 and must cross both bars. It yields only the
    // rows; the searches below widen to the full page width within those rows, so the same colour
    // elsewhere on the page does not count.
    const QRect driveBand = test::BoundsOf(page, DriveColor, QRect(1000, 400, 1, 1000));
    const QRect rest = test::BoundsOf(page, BreakColor, QRect(0, restBand.top(), 2970, restBand.height()));
    const QRect drive = test::BoundsOf(page, DriveColor, QRect(0, driveBand.top(), 2970, driveBand.height()));
    ASSERT_FALSE(rest.isEmpty());
    ASSERT_FALSE(drive.isEmpty());
    const double cellWidth = rest.width();
    // 06:00 is 360 / 1440 = 0.25 of the day and 10:00 is 10 / 24 = 0.417. QRect's right is the
    // last pixel inside, hence the + 1 for the bar's end.
    EXPECT_NEAR((drive.left() - rest.left()) / cellWidth, 0.25, 0.003);
    EXPECT_NEAR((drive.right() + 1 - rest.left()) / cellWidth, 10.0 / 24, 0.003);
    // Rows 5 to 24 of a cell 7 mm less the pen high; the break row of the next day shows the scale.
    const double cellHeight = 70 - 2;
    // 68 * 20 / 25 gives 54.4 pixels for driving and 68 * 5 / 25 gives 13.6 for rest, with 2
    // pixels left for rounding.
    EXPECT_NEAR(drive.height(), cellHeight * 20 / 25, 2);
    EXPECT_NEAR(rest.height(), cellHeight * 5 / 25, 2);
    // Week row 2 adds driving, work and availability, not the day of rest.
    EXPECT_NE(LineWith({"4:45"}), "");
    // 4:00 + 0:30 + 0:15 makes 4:45; the 24:00 of rest on Tuesday would turn it into 28:45.
    EXPECT_EQ(LineWith({"28:45"}), "");
    // The week totals stand on the line of the labels at the right.
    EXPECT_EQ(CountLines("^\\s*0\\s+1\\s+2\\s+3(\\s+\\d+){19}\\s+23\\s+0\\s{2,}\\d+:\\d\\d"), 2);
}

TEST_F(WorkingHoursSummary, DarkUnknownColourTurnsItsHeadingWhiteButNotTheDayValues) {
    Job.ReportKey = "DrvSumWek";
    Orientation = 1;
    UnknownColor = 0x202020;
    // Must follow the change of UnknownColor, because the text colours are worked out from the
    // background colours.
    UpdateTextColors();
    DataDays(test::Monday, test::Monday);
    Print();
    const test::TPdfWord heading = Word("Unk.");
    // A word that is not found would have an empty box, and the check for no black pixels would
    // then pass without testing anything.
    ASSERT_FALSE(heading.Text.isEmpty());
    EXPECT_GT(PixelsIn(heading, clWhite), 5);
    EXPECT_EQ(PixelsIn(heading, clBlack), 0);
    // Only Monday has data, so the other days of the page carry 24:00 in the unknown column.
    const test::TPdfWord value = Word("24:00");
    ASSERT_FALSE(value.Text.isEmpty());
    EXPECT_GT(PixelsIn(value, clBlack), 5);
}

// The period touches four months, November to February, but the data runs from 5 December to 10
// January, so only two of them get a page.
TEST_F(WorkingHoursSummary, MonthlyPagesOnlyForTheMonthsWithData) {
    Job.ReportKey = "DrvSumMon";
    DataDays(DayOf(2015, 12, 5), DayOf(2016, 1, 10));
    Job.FromDate = DayOf(2015, 11, 20);
    Job.ToDate = DayOf(2016, 2, 3);
    Print();
    ASSERT_EQ(Pages(), 2);
    EXPECT_NE(LineWith({"December 2015"}, 1), "");
    EXPECT_NE(LineWith({"January 2016"}, 2), "");
    // Four days before the data with 24:00 unknown each; the rest of the month an hour of work a day.
    EXPECT_NE(LineWith({"04.12.2015", "24:00"}, 1), "");
    // December has 31 - 4 = 27 days with an hour of work, 27:00, and 4 unknown days of 24:00,
    // 96:00.
    EXPECT_NE(LineWith({"Total:", "0:00", "27:00", "0:00", "0:00", "96:00"}, 1), "");
}

// The period is the single day 10 February, yet the page shows the whole month up to the 29th and
// stops before 1 March.
TEST_F(WorkingHoursSummary, FebruaryOfALeapYearHasTwentyNineRowsWithEvenHoursBelowTheLast) {
    Job.ReportKey = "DrvSumMon";
    DataDays(DayOf(2016, 2, 1), DayOf(2016, 2, 29));
    Job.FromDate = Job.ToDate = DayOf(2016, 2, 10);
    Print();
    ASSERT_EQ(Pages(), 1);
    EXPECT_NE(LineWith({"29.02.2016"}), "");
    EXPECT_EQ(LineWith({"01.03.2016"}), "");
    // The scale 0, 2, 4 is followed by the eight labels 6 to 20, then 22 and 0. It may appear once
    // only, and the next check rules out a scale with each hour.
    EXPECT_EQ(CountLines("^\\s*0\\s+2\\s+4(\\s+\\d+){8}\\s+22\\s+0\\s*$"), 1);
    EXPECT_EQ(CountLines("\\b1\\s+2\\s+3\\s+4\\b"), 0);
}

// The pairs lie on both sides of a year's end. January 2016 is not before 31 December 2015
// although month 1 is less than 12, so comparing months alone would fail.
TEST_F(WorkingHoursSummary, MonthComparisonsGoByYearThenMonth) {
    EXPECT_TRUE(MonthNotBeforeDay(1, 2016, DayOf(2015, 12, 31)));
    EXPECT_FALSE(MonthNotBeforeDay(11, 2015, DayOf(2015, 12, 1)));
    EXPECT_TRUE(MonthNotAfterDay(12, 2015, DayOf(2015, 12, 31)));
    EXPECT_FALSE(MonthNotAfterDay(2, 2015, DayOf(2015, 1, 31)));
}

// UNKNOWN is in the job's list without a record, and D2 has a record but no activities. Neither
// adds a page or sets the job title.
TEST_F(WorkingHoursSummary, DriversWithoutRecordOrDayModelLeaveTheFooterPageOnly) {
    for (const char* key : {"DrvSumWek", "DrvSumMon"}) {
        Job.ReportKey = key;
        // SetUp has already listed D1, and the second round would otherwise keep the first round's
        // names.
        Job.Drivers.Clear();
        Job.Drivers.Add("UNKNOWN");
        AddDriver("D2", "Roe", "Jane");
        Job.Drivers.Add("D2");
        Print();
        EXPECT_EQ(Pages(), 1) << key;
        EXPECT_EQ(FPreview->PrintJobTitle, "Untitled") << key;
    }
    Job.Drivers.Clear();
    // The byte FF cannot occur in UTF-8. The printed name is expected to carry U+FFFD in its
    // place, the bytes EF BF BD, with the rest of the name intact.
    AddDriver("D3", "Bad\xff", "Name");
    Job.Drivers.Add("D3");
    Job.ReportKey = "DrvSumMon";
    AddActivity(Day("D3", test::Monday), dekWork, 60, 60);
    Details("D3").FirstCardDay = Details("D3").LastCardDay = test::Monday - FirstDayNumber;
    Print();
    EXPECT_NE(LineWith({"Name Bad\xef\xbf\xbd"}), "");
}

} // namespace
} // namespace qelm
