/*
 * Renders the two summaries of out-of-scope activities, one for a driver and one for a vehicle,
 * and checks rows, numbering, names and header positions. SetUp prepares the driver's report;
 * UseVehicleReport switches the same job to the vehicle's. OutOfScope and VehicleOutOfScope add
 * the flagged entries to the matching day model, and RenderPdf must follow them. Row texts are
 * matched in the PDF's lines, positions through its words and the page image.
 */
#include "tests/controls/render.h"
#include "tests/reports/list_report_fixture.h"
#include <QRegularExpression>
#include <cmath>
#include <set>

namespace qelm {
namespace {

using test::Monday;

class OutOfScopeReports : public test::TListReportFixture {
protected:
    void SetUp() override {
        TListReportFixture::SetUp();
        AddDriver("D1", "Doe", "John");
        Job.Drivers.Add("D1");
        Job.ReportKey = "DrvOff";
        AddVehicle("V1", "B-XY 1");
    }

    TDriverEventData& OutOfScope(int dayNumber, std::uint8_t kind, int minute, int seconds) {
        TDriverEventData& e = AddActivity(Day("D1", dayNumber), kind, minute, seconds);
        e.OutOfScope = true;
        // A default that a test can replace through the returned reference.
        e.VehicleKey = "V1";
        return e;
    }

    TVehicleEventData& VehicleOutOfScope(int minute, const std::string& card, bool coDriver = false) {
        TVehicleEventData& e = AddVehicleEntry("V1", Monday, vekDriving, minute, 600, coDriver);
        e.OutOfScope = true;
        // The card is set for co-driver entries as well, so their absence from the report is due
        // to the slot and not to a missing driver.
        e.DriverSlotCard = card;
        return e;
    }

    void UseVehicleReport() {
        Job.ReportKey = "VehOff";
        Job.Vehicles.Add("V1");
    }
};

TEST_F(OutOfScopeReports, RoundedMinutesDecideDurationAndBreakOrRest) {
    struct TCase {
        int Seconds;
        const char* Pattern;
    };
    // 59:31 rounds up to 60 minutes and is a rest, while 59:30 stays at 59 and is a break. With 0
    // seconds the pattern goes straight from the time to the word, as no duration is printed.
    const TCase cases[] = {
        {59 * 60 + 31, "08:00\\s+1:00\\s+Rest\\s"},
        {59 * 60 + 30, "08:00\\s+0:59\\s+Break\\s"},
        {0, "08:00\\s+Break\\s"},
    };
    for (const TCase& c : cases) {
        // Removes the previous case's day; otherwise its entry at 08:00 would be printed too and
        // could match in place of the new one.
        DetailsByKey.clear();
        OutOfScope(Monday, dekRest, 480, c.Seconds);
        RenderPdf();
        const QRegularExpression re(c.Pattern);
        bool found = false;
        for (const std::string& line : Lines())
            found = found || re.match(QString::fromStdString(line)).hasMatch();
        EXPECT_TRUE(found) << c.Seconds;
    }
}

TEST_F(OutOfScopeReports, EveryDayOpensWithItsHeadingRow) {
    for (int d = 0; d < 3; ++d)
        for (int minute : {480, 600})
            OutOfScope(Monday + d, dekDriving, minute, 1800);
    AddActivity(Day("D1", Monday + 1), dekDriving, 700, 600); // in scope: not listed
    Job.ToDate = Monday + 2;
    RenderPdf();
    EXPECT_NE(LineWith({"The following activities out of scope"}), "");
    // Three days give three heading rows. The introductory sentence has "activities", which does
    // not contain "Activity" and so adds nothing to the count.
    EXPECT_EQ(LinesWith("Activity"), 3);
    // Numbers run on over the days: with two rows a day, the second row of the third day is number
    // 6.
    EXPECT_NE(LineWith({"6", "11.03.2015", "10:00", "0:30", "Driving", "(D) B-XY 1"}), "");
    EXPECT_EQ(LinesWith("Driving"), 6);
}

TEST_F(OutOfScopeReports, HundredTwentyNumbersEndAtOneEdge) {
    for (int i = 0; i < 120; ++i)
        OutOfScope(Monday, dekWork, i * 10, 300);
    const int pages = RenderPdf();
    std::set<int> seen;
    std::set<long> rights;
    for (int page = 1; page <= pages; ++page)
        for (const test::TPdfWord& w : Words(page))
            if (w.Box.left() < 400 && w.Text.toInt() >= 1) {
                seen.insert(w.Text.toInt());
                // Numbers of one, two and three digits must end at the same x, so the right edges
                // are collected over all pages and may differ by no more than the rounding of 1.
                rights.insert(std::lround(w.Box.right()));
            }
    EXPECT_EQ(seen.size(), 120u);
    ASSERT_FALSE(rights.empty());
    EXPECT_LE(*rights.rbegin() - *rights.begin(), 1);
}

TEST_F(OutOfScopeReports, VehicleNamesThatCannotBeShownAreUnknown) {
    AddVehicle("V2", "????");
    // Two ways to end up without a name: V2 has a record whose registration is just question
    // marks, and V9 has no record at all.
    OutOfScope(Monday, dekDriving, 480, 600).VehicleKey = "V2";
    OutOfScope(Monday, dekDriving, 500, 600).VehicleKey = "V9";
    RenderPdf();
    EXPECT_NE(LineWith({"08:00", "Driving", "Unknown"}), "");
    EXPECT_NE(LineWith({"08:20", "Driving", "Unknown"}), "");
    EXPECT_EQ(LineWith({"????"}), "");
}

TEST_F(OutOfScopeReports, VehicleReportNamesTheDriversOfTheDriverSlotOnly) {
    UseVehicleReport();
    VehicleOutOfScope(480, "D1");
    // A card that matches no driver in the table keeps its row, with "Unknown" in place of the
    // name.
    VehicleOutOfScope(540, "012_D1000000000001");
    VehicleOutOfScope(600, "D1", true);
    RenderPdf();
    EXPECT_NE(LineWith({"1", "08:00", "0:10", "Driving", "Doe, John"}), "");
    EXPECT_NE(LineWith({"2", "09:00", "0:10", "Driving", "Unknown"}), "");
    EXPECT_EQ(LineWith({"10:00"}), "");
    EXPECT_EQ(Title(), "Summary of out-of-scope-activities (Tacho off) - (D) B-XY 1");
    EXPECT_NE(LineWith({"Registration number:", "(D) B-XY 1"}), "");
    EXPECT_NE(LineWith({"Chassis number:", "WDB9634031L000001"}), "");
}

TEST_F(OutOfScopeReports, CoDriverActivitiesAloneAreNotCounted) {
    UseVehicleReport();
    VehicleOutOfScope(600, "D1", true);
    // The job's own count has to agree with the printed result, so the co-driver's entry is
    // missing from both.
    EXPECT_EQ(Job.CountVehicleOutOfScopeActivities(VehicleDetails("V1"), Monday, Monday), 0);
    RenderPdf();
    EXPECT_NE(LineWith({"No activities out of scope"}), "");
    EXPECT_EQ(LineWith({"Activity"}), "");
}

TEST_F(OutOfScopeReports, VehicleWithoutBranchNameKeepsTheNoteThreeLinesBelowTheFirst) {
    UseVehicleReport();
    VehicleOutOfScope(480, "D1");
    RenderPdf();
    EXPECT_EQ(test::BoundsOf(PageImage(*Preview, 1), 0xEEDEDE), QRect(QPoint(250, 150), QPoint(1999, 241)));
    // Word returns a copy, so this position survives the second rendering, which overwrites the
    // PDF.
    const auto note = Word("(Time");
    ASSERT_TRUE(note);
    AddBranch("FM1", "North depot");
    VehiclesTable->Find("V1")->SetCompany("FM1");
    RenderPdf();
    // The branch adds one line to the box: 241 + 31 = 272.
    EXPECT_EQ(test::BoundsOf(PageImage(*Preview, 1), 0xEEDEDE), QRect(QPoint(250, 150), QPoint(1999, 272)));
    const auto withBranch = Word("(Time");
    ASSERT_TRUE(withBranch);
    EXPECT_NEAR(note->Box.top(), withBranch->Box.top(), 1);
    // The note's place allows for three lines whether or not the branch is there: 150 + 15 + 93 +
    // 20 = 278.
    EXPECT_NEAR(note->Box.top(), 150 + 15 + 3 * 31 + 20, 8);
}

TEST_F(OutOfScopeReports, PeriodEndingBeforeItsStartPrintsTheNoneText) {
    OutOfScope(Monday, dekDriving, 480, 600);
    // The start now lies one day after the end, so no day belongs to the period, not even the
    // Monday that has an activity.
    Job.FromDate = Monday + 1;
    Job.ToDate = Monday;
    RenderPdf();
    EXPECT_NE(LineWith({"No activities out of scope"}), "");
}

} // namespace
} // namespace qelm
