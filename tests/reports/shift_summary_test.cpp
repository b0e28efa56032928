/*
 * Checks the monthly shift summary by printing it and reading the PDF's lines, word positions and
 * ink colours. The fixture sets up one driver, D1, with a profile and a range of card days, and
 * AddShift puts shifts and their closing rests into the same details the job looks up. Tests
 * adjust the returned shift or the shared profile before calling Print. Durations go in as minutes
 * and are expected as hours and minutes, so 510 minutes reads as 8:30.
 */
#include "archive/profiles_data.h"
#include "evaluation/driver_details.h"
#include "platform/rtl/date_time.h"
#include "startup/look_values.h"
#include "tests/controls/render.h"
#include "tests/reports/report_pdf_fixture.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

int DayOf(int year, int month, int day) {
    return int(EncodeDate(year, month, day));
}

class ShiftSummary : public test::TReportPdfFixture {
protected:
    void SetUp() override {
        TReportPdfFixture::SetUp();
        // Set before any print, since PrintWith copies it into the new preview.
        Orientation = 1;
        AddDriver("D1", "Doe", "John");
        Job.Drivers.Add("D1");
        Job.ReportKey = "DrvShifts";
        Profile.CheckNationalWorkingTime = 0;
        // The details point at the fixture's own profile, so a test can change a setting between
        // two prints without building the shifts again.
        Details("D1").Profile = &Profile;
        DataRange(DayOf(2015, 3, 1), DayOf(2015, 3, 31));
        Job.FromDate = Job.ToDate = DayOf(2015, 3, 15);
    }

    // Limits the days with card data, given as ordinary day numbers; the details store them
    // relative to FirstDayNumber.
    void DataRange(int first, int last) {
        Details("D1").FirstCardDay = first - FirstDayNumber;
        Details("D1").LastCardDay = last - FirstDayNumber;
    }

    // A shift of the day from the start minute, `minutes` long, with its closing rest.
    TShiftData2& AddShift(int day, int startMinute, int minutes, int driving, int work, int rest = 0,
                          int counted = -1) {
        // The shift is filed under the day it starts on, even when it ends on the next one.
        TDriverDay& d = Day("D1", day);
        // Minutes become fractions of a day: 1320 minutes for 510 minutes starts at 22:00 and ends
        // at 06:30 the next day.
        const double start = day + startMinute / 1440.0, end = start + minutes / 1440.0;
        auto shift = std::make_unique<TShiftData2>(&Profile, false, start, end, false, 0, 0, 0, 0, &d, &d);
        shift->SetActivitySums(driving, work, 0, 0, 0);
        TShiftData2& ref = *shift;
        // The details own the shift, while the day keeps a plain pointer to it.
        Details("D1").Shifts.push_back(std::move(shift));
        d.Shifts.push_back(&ref);
        if (rest > 0) {
            auto closing = std::make_unique<TRestData>(&Profile, end, end + rest / 1440.0, 0, &d, &d, false,
                                                       0, 0, false, 0, 0);
            closing->Minutes = rest;
            // A negative count means that the whole rest counts; 720 with 660 gives a rest of
            // 12:00 of which 11:00 count.
            closing->SetCounted(counted < 0 ? rest : counted);
            // The pointer is handed over before the move below empties closing. The rest follows
            // its shift in the list.
            ref.SetClosingRest(closing.get());
            Details("D1").Shifts.push_back(std::move(closing));
        }
        return ref;
    }

    TProfilesData Profile;
};

// A period touching a month prints all of it: 20 March to 5 April gives full pages for March and
// April. The second print asks for January to June, but data from 10 March to 2 April limits it to
// the same two months.
TEST_F(ShiftSummary, OneWholeMonthPerPageWithinTheData) {
    DataRange(DayOf(2015, 1, 1), DayOf(2015, 12, 31));
    Job.FromDate = DayOf(2015, 3, 20);
    Job.ToDate = DayOf(2015, 4, 5);
    Print();
    ASSERT_EQ(Pages(), 2);
    EXPECT_NE(LineWith({"March 2015"}, 1), "");
    EXPECT_NE(LineWith({"01.03.2015 Su"}, 1), "");
    EXPECT_NE(LineWith({"31.03.2015 Tu"}, 1), "");
    EXPECT_NE(LineWith({"April 2015"}, 2), "");
    EXPECT_NE(LineWith({"30.04.2015 Th"}, 2), "");
    EXPECT_TRUE(FPreview->PrintJobTitle.starts_with("Summary of monthly shifts - Doe John"));

    DataRange(DayOf(2015, 3, 10), DayOf(2015, 4, 2));
    Job.FromDate = DayOf(2015, 1, 1);
    Job.ToDate = DayOf(2015, 6, 30);
    Print();
    ASSERT_EQ(Pages(), 2);
    EXPECT_NE(LineWith({"March 2015"}, 1), "");
    EXPECT_NE(LineWith({"April 2015"}, 2), "");
}

// 300 minutes of driving and 120 of work make 7:00. The end carries a star because it falls on the
// next day, whose own row must hold no times; the total then shows the shift a single time.
TEST_F(ShiftSummary, NightShiftStandsOnItsStartRowAndCountsOnce) {
    const int day = DayOf(2015, 3, 10);
    AddShift(day, 22 * 60, 510, 300, 120);
    Print();
    EXPECT_NE(LineWith({"10.03.2015 Tu", "22:00", "06:30*", "7:00", "5:00", "2:00"}), "");
    EXPECT_EQ(LineWith({"11.03.2015 We", ":"}), "");
    EXPECT_NE(LineWith({"Total:", "7:00", "5:00", "2:00", "0:00", "0:00", "7:00"}), "");
}

// The days have two, one, three and one shifts. At 40 units a shift, the second day starts 80
// below the first, the third 40 below the second and the fourth 120 below the third.
TEST_F(ShiftSummary, RowsGrowByFourMillimetresPerShift) {
    const int day = DayOf(2015, 3, 2);
    AddShift(day, 60, 60, 30, 30);
    AddShift(day, 120, 60, 30, 30);
    AddShift(day + 1, 180, 60, 30, 30);
    AddShift(day + 2, 240, 60, 30, 30);
    AddShift(day + 2, 300, 60, 30, 30);
    AddShift(day + 2, 360, 60, 30, 30);
    AddShift(day + 3, 420, 60, 30, 30);
    Print();
    auto top = [&](const char* text) { return Word(text).Box.top(); };
    EXPECT_NEAR(top("02:00") - top("01:00"), 40, 1);
    EXPECT_NEAR(top("03:00") - top("01:00"), 80, 1);
    EXPECT_NEAR(top("04:00") - top("03:00"), 40, 1);
    EXPECT_NEAR(top("07:00") - top("04:00"), 120, 1);
}

// Each pair sits on either side of a limit. 2700 minutes print as 45:00, and one more puts a > in
// front. A counted 660 stays black, while a counted 500, shown as (8:20), is red. Of the reduced
// rests, 600 minutes with number 2 is blue, and 601 with number 4 is red.
TEST_F(ShiftSummary, RestsShowTheirCountedPartInTheColourOfTheRule) {
    const int day = DayOf(2015, 3, 2);
    AddShift(day, 0, 60, 30, 30, 2700);
    AddShift(day + 1, 0, 60, 30, 30, 2701);
    AddShift(day + 2, 0, 60, 30, 30, 720, 660);
    AddShift(day + 3, 0, 60, 30, 30, 721, 500);
    AddShift(day + 4, 0, 60, 30, 30, 600).ReducedRestNo = 2;
    AddShift(day + 5, 0, 60, 30, 30, 601).ReducedRestNo = 4;
    Print();
    EXPECT_NE(LineWith({"02.03.2015", "45:00"}), "");
    EXPECT_NE(LineWith({"03.03.2015", ">45:00"}), "");
    EXPECT_NE(LineWith({"04.03.2015", "12:00", "(>11:00)"}), "");
    EXPECT_EQ(InkOf("12:00"), 'k');
    EXPECT_EQ(InkOf("(>11:00)"), 'k');
    EXPECT_EQ(InkOf("12:01"), 'k');
    EXPECT_EQ(InkOf("(8:20)"), 'r');
    EXPECT_EQ(InkOf("10:00"), 'b');
    EXPECT_EQ(InkOf("10:01"), 'r');
}

// 560 minutes of driving print as 9:20 in blue with extension number 1, and 561 as 9:21 in red
// with number 3. The working times are 400 + 300 = 11:40 and, for the night shift, 300 + 200 =
// 8:20.
TEST_F(ShiftSummary, DrivingAndWorkingTimeColours) {
    const int day = DayOf(2015, 3, 2);
    AddShift(day, 0, 600, 560, 10).ExtendedDriveNo = 1;
    AddShift(day + 1, 0, 600, 561, 10).ExtendedDriveNo = 3;
    AddShift(day + 2, 0, 720, 400, 300).SetActivitySums(400, 300, 0, 0, 20);
    TShiftData2& night = AddShift(day + 3, 0, 600, 300, 200);
    night.SetActivitySums(300, 200, 0, 0, 10);
    night.Night = true;
    Print();
    EXPECT_EQ(InkOf("9:20"), 'b');
    EXPECT_EQ(InkOf("9:21"), 'r');
    EXPECT_EQ(InkOf("11:40"), 'k');
    EXPECT_EQ(InkOf("8:20"), 'k');
    // The same shifts are printed again; this switch alone turns 11:40 red and 8:20 blue.
    Profile.CheckNationalWorkingTime = 1;
    Print();
    EXPECT_EQ(InkOf("11:40"), 'r');
    EXPECT_EQ(InkOf("8:20"), 'b');
    EXPECT_NE(LineWith({"05.03.2015", "N"}), "");
}

// The line shows 300 + 200 + 60 = 560 minutes, or 9:20. In the total row the first figure includes
// the hour of availability as well, but the last one is 300 + 200 = 500 minutes, or 8:20.
TEST_F(ShiftSummary, AvailabilityCountsAsWorkOnTheLineButNotInTheTotal) {
    Profile.AvailabilityIsWork = 1;
    AddShift(DayOf(2015, 3, 2), 0, 600, 300, 200).SetActivitySums(300, 200, 60, 60, 0);
    Print();
    EXPECT_NE(LineWith({"02.03.2015", "9:20"}), "");
    EXPECT_NE(LineWith({"Total:", "9:20", "5:00", "3:20", "1:00", "0:00", "8:20"}), "");
}

// 62 shifts at 40 units each need 2480, more than the 2000 down to which a page may be filled, so
// the month runs on to a second page. That page repeats the column headings but not the month's
// title.
TEST_F(ShiftSummary, AMonthOfTwoShiftsADayGoesOnBelowTheHeaderRow) {
    for (int day = DayOf(2015, 3, 1); day <= DayOf(2015, 3, 31); ++day) {
        AddShift(day, 300, 240, 200, 40);
        AddShift(day, 720, 240, 200, 40);
    }
    Print();
    ASSERT_EQ(Pages(), 2);
    for (int page = 1; page <= 2; ++page) {
        const QImage image = Page(page);
        EXPECT_LE(test::BoundsOfOther(image, clWhite, image.rect()).bottom(), 2000) << page;
    }
    EXPECT_NE(LineWith({"Date", "Activities", "Begin", "End"}, 2), "");
    EXPECT_NE(LineWith({"31.03.2015 Tu"}, 2), "");
    EXPECT_EQ(LineWith({"March 2015"}, 2), "");
    EXPECT_NE(LineWith({"Total:"}, 2), "");
}

} // namespace
} // namespace qelm
