/*
 * Checks the driver workbooks with daily totals and with average weekly working time, and the
 * result codes of an export run. A test fills days through Day, calls Run with a kind, driver keys
 * and a period whose last day is included, and reads the saved sheets back. Run returns 0 on
 * success, -2 when no driver has days in the period, -1 when it is stopped or cannot start, and 9
 * when the file cannot be saved. Times are stored as fractions of a day, so 120 minutes are 120 /
 * 1440.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details_list.h"
#include "export/average_weeks.h"
#include "platform/rtl/date_time.h"
#include "tests/export/workbook_fixture.h"

#include <filesystem>

namespace qelm::test {
namespace {

class DriverWorkbook : public TWorkbookFixture {
protected:
    void SetUp() override {
        TWorkbookFixture::SetUp();
        AddDriver("D1", "Doe", "John");
    }
    const TReadSheet& Only() {
        // Kept in a member so that the returned reference outlives this call; the next call of
        // Only replaces the sheets.
        FSheets = Sheets();
        EXPECT_EQ(FSheets.size(), 1u);
        // The count check above does not end the test, so at() is used: with no sheets it throws
        // instead of reading past the end.
        return FSheets.at(0);
    }
    std::vector<TReadSheet> FSheets;
};

const int March1 = 42064;

TEST_F(DriverWorkbook, DailyTotalsSheetHasHeaderBlockAndDayRows) {
    Day("D1", March1).DrivingMinutes = 120;
    Day("D1", March1 + 1).UnknownMinutes = 1440;
    ASSERT_EQ(Run("XlsDrvSum", {"D1"}, March1, March1 + 30), 0);
    EXPECT_EQ(UnzipTest(FileName), 0);
    const TReadSheet& sheet = Only();
    EXPECT_EQ(sheet.Name, "Doe, John");
    EXPECT_EQ(sheet.Cell("A1")->Text, "Name:");
    EXPECT_EQ(sheet.Cell("C1")->Text, "John Doe");
    EXPECT_EQ(sheet.Cell("C1")->FontName, "Tahoma");
    EXPECT_EQ(sheet.Cell("C1")->FontSize, 10);
    EXPECT_TRUE(sheet.Cell("C1")->Bold);
    for (const char* ref : {"C2", "C3"}) {
        EXPECT_EQ(sheet.Cell(ref)->Text, "not assigned") << ref;
        EXPECT_FALSE(sheet.Cell(ref)->Bold) << ref;
        EXPECT_EQ(sheet.Cell(ref)->FontName, "Arial") << ref;
    }
    EXPECT_EQ(sheet.Cell("A4")->Text, "Period:");
    EXPECT_EQ(sheet.Cell("C4")->Text, "01.03.2015 - 31.03.2015");
    EXPECT_EQ(sheet.Cell("A6")->Text, "Date");
    EXPECT_EQ(sheet.Cell("F6")->Text, "Unknown time");
    EXPECT_EQ(sheet.Cell("A7")->Number, 42064);
    EXPECT_EQ(sheet.Cell("A7")->NumberFormat, "DD.MM.YYYY");
    EXPECT_DOUBLE_EQ(sheet.Cell("B7")->Number, 120 / 1440.0);
    EXPECT_EQ(sheet.Cell("B7")->NumberFormat, "[hh]:mm");
    // A total of 0 leaves its cell out, and days of the period without a record get no row, as A9
    // shows below.
    EXPECT_EQ(sheet.Cell("C7"), nullptr);
    // A day of only unknown time fills the date and the unknown column.
    for (const char* ref : {"B8", "C8", "D8", "E8"})
        EXPECT_EQ(sheet.Cell(ref), nullptr) << ref;
    EXPECT_DOUBLE_EQ(sheet.Cell("F8")->Number, 1.0);
    EXPECT_EQ(sheet.Cell("A9"), nullptr);
}

TEST_F(DriverWorkbook, DriverWithoutDataGetsTheNoDataLine) {
    AddDriver("D2", "Roe", "Jane");
    AddDriver("D3", "Poe", "Ed");
    Day("D1", March1).WorkMinutes = 60;
    // Creates the details of D2 without a day. One driver without data does not change the result
    // of 0 as long as another has some.
    Details("D2");
    Day("D3", March1).WorkMinutes = 60;
    ASSERT_EQ(Run("XlsDrvSum", {"D1", "D2", "D3"}, March1, March1 + 30), 0);
    const auto sheets = Sheets();
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[1].Name, "Roe, Jane");
    EXPECT_EQ(sheets[1].Cell("A8")->Text, "No data is available for this period.");
    EXPECT_EQ(sheets[1].Cell("C1")->Text, "Jane Roe");
    // D3 has a single day, in row 7, so an empty A8 shows that the line of D2 is not carried over
    // to the next sheet.
    EXPECT_EQ(sheets[2].Cell("A8"), nullptr);
}

TEST_F(DriverWorkbook, BranchAndPersonnelNumberAreShownWhenSet) {
    auto branch = std::make_unique<TCompanyData>("B1");
    branch->Name = "North";
    CompanyTable->Add(std::move(branch));
    TDriverData& driver = *DriversTable->Find("D1");
    driver.SetCompany("B1");
    // The spaces around the number are cut off on export.
    driver.PersonnelNumber = " 42 ";
    // A day without totals is enough for the driver to count as having data.
    Day("D1", March1);
    ASSERT_EQ(Run("XlsDrvSum", {"D1"}, March1, March1), 0);
    const TReadSheet& sheet = Only();
    EXPECT_EQ(sheet.Cell("C2")->Text, "North");
    EXPECT_TRUE(sheet.Cell("C2")->Bold);
    EXPECT_EQ(sheet.Cell("C3")->Text, "42");
    EXPECT_EQ(sheet.Cell("C4")->Text, "01.03.2015 - 01.03.2015");
}

TEST(ReferencePeriod, StartsOnTheFirstMondayAfterTheFirst) {
    // The periods here start in April, August and December, on the first Monday later than the
    // 1st. 1 April 2013 is itself a Monday, so that period starts on the 8th; 4 August still
    // belongs to it, because the next one starts on Monday the 5th.
    const struct {
        int Day, Start;
    } cases[] = {
        {Date(2013, 7, 1), Date(2013, 4, 8)},  {Date(2013, 8, 4), Date(2013, 4, 8)},
        {Date(2013, 8, 5), Date(2013, 8, 5)},  {Date(2014, 1, 15), Date(2013, 12, 2)},
        {Date(2013, 12, 1), Date(2013, 8, 5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReferencePeriodStart(c.Day), c.Start) << c.Day;
}

class AverageSheet : public DriverWorkbook {
protected:
    // Every day from the first on has an hour of driving and one of work per weekday.
    void FillDays(int first, int last) {
        // DayOfTheWeek runs from 1 for Monday to 7 for Sunday. A full week adds up to 5 * 120 =
        // 600 minutes, and weekend days exist without totals.
        for (int d = first; d <= last; ++d)
            if (DayOfTheWeek(d) <= 5) {
                Day("D1", d).DrivingMinutes = 60;
                Day("D1", d).WorkMinutes = 60;
            } else {
                Day("D1", d);
            }
    }
};

TEST_F(AverageSheet, ClosingRowsCarryTheReferencePeriodAndItsAverage) {
    FillDays(Date(2013, 1, 7), Date(2013, 7, 14));
    // Has to follow FillDays, which would set the driving and work of this Wednesday to 60 again.
    Day("D1", Date(2013, 7, 3)).LeaveCredit = 480;
    Day("D1", Date(2013, 7, 3)).DrivingMinutes = 0;
    Day("D1", Date(2013, 7, 3)).WorkMinutes = 0;
    ASSERT_EQ(Run("XlsDrvAvg", {"D1"}, Date(2013, 7, 1), Date(2013, 7, 14)), 0);
    const TReadSheet& sheet = Only();
    EXPECT_EQ(sheet.Cell("A5")->Text, "Type:");
    // This sheet has one more header line, Type, so its days start at row 8: 1 July is row 8,
    // Sunday 7 July row 14 and Sunday 14 July row 21.
    EXPECT_EQ(sheet.Cell("A8")->Number, 27); // ISO week of 2013-07-01
    EXPECT_EQ(sheet.Cell("B8")->Text, "Monday");
    EXPECT_EQ(sheet.Cell("H8")->Formula, "SUM(D8:G8)");
    EXPECT_DOUBLE_EQ(sheet.Cell("H8")->Number, 120 / 1440.0);
    // Wednesday 3 July: credited holiday only.
    EXPECT_EQ(sheet.Cell("D10"), nullptr);
    EXPECT_EQ(sheet.Cell("E10"), nullptr);
    EXPECT_DOUBLE_EQ(sheet.Cell("F10")->Number, 480 / 1440.0);
    EXPECT_DOUBLE_EQ(sheet.Cell("H10")->Number, 480 / 1440.0);
    EXPECT_EQ(sheet.Cell("B12")->Text, "Friday");
    EXPECT_TRUE(sheet.Cell("B12")->FontColor.empty());
    EXPECT_EQ(sheet.Cell("B13")->Text, "Saturday");
    EXPECT_EQ(sheet.Cell("B13")->FontColor, "FFFF0000");
    // Sunday 7 July closes the first week.
    EXPECT_EQ(sheet.Cell("I14")->Formula, "SUM(H8:H14)");
    EXPECT_EQ(sheet.Cell("K14")->Text, "08.04.2013 - 07.07.2013");
    // 8 April to 7 July is 91 days, or 13 weeks. The period starts on 8 April although the export
    // starts on 1 July, so the average needs days from before the exported range.
    EXPECT_EQ(sheet.Cell("L14")->Number, 13);
    // 13 weeks from 8 April: twelve of 10 hours, the last with the holiday in place of 2 hours.
    EXPECT_NEAR(sheet.Cell("J14")->Number * 86400, 60.0 * (12 * 600 + 960) / 13, 0.5);
    EXPECT_EQ(sheet.Cell("K21")->Text, "08.04.2013 - 14.07.2013");
    EXPECT_EQ(sheet.Cell("L21")->Number, 14);
    EXPECT_EQ(sheet.Cell("A22"), nullptr);
}

TEST_F(AverageSheet, PeriodEndingOnAWednesdayClosesItsLastWeekThere) {
    FillDays(Date(2013, 1, 7), Date(2013, 7, 31));
    ASSERT_EQ(Run("XlsDrvAvg", {"D1"}, Date(2013, 7, 1), Date(2013, 7, 10)), 0);
    const TReadSheet& sheet = Only();
    // 1 July is row 8, so 10 July is row 17. The last week sums rows 15 to 17, Monday to
    // Wednesday, although records go on until 31 July.
    EXPECT_EQ(sheet.Cell("C17")->Number, Date(2013, 7, 10));
    EXPECT_EQ(sheet.Cell("I17")->Formula, "SUM(H15:H17)");
    EXPECT_EQ(sheet.Cell("K17")->Text, "08.04.2013 - 10.07.2013");
    EXPECT_EQ(sheet.Cell("A18"), nullptr);
}

TEST_F(AverageSheet, ShortHistoryStillListsThePeriod) {
    // 17 June is a Monday, which leaves three weeks of 600 minutes up to 7 July. Divided by all 13
    // weeks of the reference period they would average only about 138 minutes.
    FillDays(Date(2013, 6, 17), Date(2013, 7, 14));
    ASSERT_EQ(Run("XlsDrvAvg", {"D1"}, Date(2013, 7, 1), Date(2013, 7, 14)), 0);
    const TReadSheet& sheet = Only();
    EXPECT_EQ(sheet.Cell("C8")->Number, Date(2013, 7, 1));
    EXPECT_EQ(sheet.Cell("C21")->Number, Date(2013, 7, 14));
    EXPECT_EQ(sheet.Cell("A23"), nullptr);
    // The reference period began before the records: the average runs over the weeks there are.
    EXPECT_NEAR(sheet.Cell("J14")->Number * 86400, 60.0 * 600, 0.5);
}

TEST_F(DriverWorkbook, StopKeepsTheFinishedSheetsAndNamesTheRest) {
    for (int i = 2; i <= 5; ++i)
        AddDriver("D" + std::to_string(i), "Driver" + std::to_string(i), "A");
    for (int i = 1; i <= 5; ++i)
        Day("D" + std::to_string(i), March1).DrivingMinutes = 60;
    // Starts at -1 so that no stop is requested before the first driver. Index 2 is the third
    // driver: D1 and D2 are finished by then, and the sheets from D3 on stay empty but keep their
    // place and name.
    int loading = -1;
    FRun.OnSubject = [&](int index, int, const std::string&) { loading = index; };
    FRun.StopRequested = [&] { return loading == 2; };
    ASSERT_EQ(Run("XlsDrvSum", {"D1", "D2", "D3", "D4", "D5"}, March1, March1), -1);
    EXPECT_TRUE(Errors.empty());
    const auto sheets = Sheets();
    ASSERT_EQ(sheets.size(), 5u);
    EXPECT_EQ(sheets[1].Cell("A7")->Number, March1);
    EXPECT_TRUE(sheets[2].Cells.empty());
    EXPECT_EQ(sheets[4].Name, "Driver5, A");
    EXPECT_TRUE(sheets[4].Cells.empty());
}

TEST_F(DriverWorkbook, NoDriverWithDaysInThePeriodIsTheNoDataResult) {
    AddDriver("D2", "Roe", "Ann");
    // Day 40 after the start lies outside the first run's period and is the last day of the second
    // run's, which turns -2 into 0.
    Day("D2", March1 + 40).DrivingMinutes = 60;
    Details("D1");
    EXPECT_EQ(Run("XlsDrvSum", {"D1", "D2"}, March1, March1 + 30), -2);
    const auto sheets = Sheets();
    ASSERT_EQ(sheets.size(), 2u) << "the workbook is written all the same";
    EXPECT_EQ(sheets[1].Cell("A8")->Text, "No data is available for this period.");
    EXPECT_EQ(Run("XlsDrvSum", {"D1", "D2"}, March1, March1 + 40), 0) << "one driver with data is enough";
}

TEST_F(DriverWorkbook, UnwritableTargetFailsTheFirstSave) {
    // A directory under the name of the target makes saving fail. It has to be still there
    // afterwards, neither removed nor replaced.
    std::filesystem::create_directory(FileName);
    Details("D1");
    EXPECT_EQ(Run("XlsDrvSum", {"D1"}, March1, March1), 9);
    EXPECT_EQ(Errors, std::vector<std::string>{"The export file could not be saved!"});
    EXPECT_TRUE(std::filesystem::is_directory(FileName));
}

TEST_F(DriverWorkbook, RunLeavesTheCacheProgressEmpty) {
    DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
    // With a load progress handler set, the run may hook into the cache shared by the program. The
    // hook has to be gone after the run, or the cache would keep calling into a finished export.
    FRun.OnLoadProgress = [](int) {};
    Day("D1", March1).DrivingMinutes = 60;
    EXPECT_EQ(Run("XlsDrvSum", {"D1"}, March1, March1), 0);
    EXPECT_FALSE(DriverDetailsList->OnReportProgress);
    // An unknown kind ends with -1.
    EXPECT_EQ(Run("XlsNone", {"D1"}, March1, March1), -1);
    // With neither a LoadDriver callback nor the cache there is no source for the driver's days,
    // and the run ends with -1. The reset also leaves the global list empty for the tests that
    // follow.
    FRun.LoadDriver = nullptr;
    DriverDetailsList.reset();
    EXPECT_EQ(Run("XlsDrvSum", {"D1"}, March1, March1), -1);
}

} // namespace
} // namespace qelm::test
