/*
 * Checks three vehicle reports, on overspeedings, trips without a driver card, and faults and
 * events, along with the fitting of text into a table column. The fixture registers one driver and
 * one vehicle, V1, and selects the overspeeding report; other tests switch Job.ReportKey before
 * rendering. Entries are added for V1 by minute of the day and length in seconds, then RenderPdf
 * prints the job, and the tests read back lines, word boxes and page pixels. Several tests render
 * twice, with a change to the data in between.
 */
#include "platform/print/print_preview.h"
#include "reports/overspeed_report.h"
#include "reports/report_table.h"
#include "tests/controls/render.h"
#include "tests/reports/list_report_fixture.h"
#include <QRegularExpression>

namespace qelm {
namespace {

using test::Monday;
using test::TodayNumber;

class VehicleReports : public test::TListReportFixture {
protected:
    void SetUp() override {
        TListReportFixture::SetUp();
        AddDriver("D1", "Doe", "John");
        AddVehicle("V1", "B-XY 1");
        Job.Vehicles.Add("V1");
        Job.ReportKey = "VehSpd";
    }

    // Files an overspeeding of V1 with fixed speeds, so tests vary just its time, length and card.
    // A length of 0 stands for one without an end.
    TVehicleEventData& Overspeed(int dayNumber, int minute, int seconds, const std::string& card = "D1") {
        TVehicleEventData& e = AddVehicleEntry("V1", dayNumber, vekOverspeedBegin, minute, seconds);
        e.DriverSlotCard = card;
        e.MaxSpeed = 104;
        e.AverageSpeed = 93;
        return e;
    }

    TVehicleEventData& Entry(int kind, int minute, int seconds, int dayNumber = Monday) {
        return AddVehicleEntry("V1", dayNumber, kind, minute, seconds);
    }

    // A pattern can tie a number to the start of a line, which a search for plain texts cannot; it
    // is used to show that a row is absent.
    bool HasLineMatching(const char* pattern) const {
        const QRegularExpression re(pattern);
        for (const std::string& line : Lines())
            if (re.match(QString::fromStdString(line)).hasMatch())
                return true;
        return false;
    }
};

// The period is asked to run five days past today, but both the header and the sentence stop at
// today. The box spans rows 150 to 241; with a company line it reaches 272, which is 31 units
// more.
TEST_F(VehicleReports, HeaderBoxIsTallerWithABranchAndThePeriodEndsToday) {
    Job.ToDate = TodayNumber + 5;
    Overspeed(Monday, 480, 75);
    RenderPdf();
    EXPECT_EQ(test::BoundsOf(PageImage(*Preview, 1), 0xEEDEDE), QRect(QPoint(250, 150), QPoint(1999, 241)));
    EXPECT_NE(LineWith({"Vehicle overspeedings"}), "");
    EXPECT_NE(LineWith({"Registration number:", "(D) B-XY 1", "Vehicle overspeedings"}), "");
    EXPECT_NE(LineWith({"Chassis number:", "09.03.2015 - 08.04.2015"}), "");
    EXPECT_TRUE(PageText().contains("from 09.03.2015 to 08.04.2015.")) << PageText().toStdString();
    EXPECT_EQ(Title(), "Vehicle overspeedings - (D) B-XY 1");
    AddBranch("FM1", "North depot");
    // The branch shows up once the vehicle refers to it, so the second render needs this as well
    // as the table entry.
    VehiclesTable->Find("V1")->SetCompany("FM1");
    RenderPdf();
    EXPECT_EQ(test::BoundsOf(PageImage(*Preview, 1), 0xEEDEDE), QRect(QPoint(250, 150), QPoint(1999, 272)));
    EXPECT_NE(LineWith({"Company:", "North depot", "Vehicle overspeedings"}), "");
}

// 300 wide letters cannot fit the header. The first check proves that the text is printed at all;
// the second finds nothing dark to the right of 1999, where the header box ends.
TEST_F(VehicleReports, ALongChassisNumberEndsAtTheContentEdge) {
    VehiclesTable->Find("V1")->ChassisNumber = std::string(300, 'W');
    Overspeed(Monday, 480, 75);
    RenderPdf();
    const QImage page = PageImage(*Preview, 1);
    EXPECT_FALSE(
        test::BoundsWhere(page, test::Darkish, QRect(QPoint(1000, 190), QPoint(1999, 225))).isEmpty());
    EXPECT_TRUE(
        test::BoundsWhere(page, test::Darkish, QRect(QPoint(2000, 150), QPoint(page.width() - 1, 241)))
            .isEmpty());
}

// The begin decides whether an entry belongs to the period. The first one starts at 23:50 on the
// day before and lasts 20 minutes into Monday, yet it is left out. The last day counts in full,
// and 3725 seconds print as 1:02:05.
TEST_F(VehicleReports, OverspeedingsOfThePeriodWithTheirDurations) {
    Job.FromDate = Monday;
    Job.ToDate = Monday + 1;
    Overspeed(Monday - 1, 1430, 1200); // began before the period
    Overspeed(Monday, 480, 0);         // no end
    Overspeed(Monday + 1, 600, 3725);  // on the period end
    RenderPdf();
    EXPECT_NE(LineWith({"1", "09.03.2015", "08:00", "0:00:00", "104 km/h", "93 km/h", "Doe, John"}), "");
    EXPECT_NE(LineWith({"2", "10.03.2015", "10:00", "1:02:05"}), "");
    EXPECT_EQ(LineWith({"08.03.2015"}), "");
}

// D1's group comes first although D2 has the earliest entry. Within a group the entries go by
// time, and the numbers run on from one group to the next.
TEST_F(VehicleReports, GroupsByDriverKeyEachWithItsHeadingRow) {
    AddDriver("D2", "Roe", "Jane");
    Overspeed(Monday, 400, 60, "D2");
    Overspeed(Monday, 500, 60, "D1");
    Overspeed(Monday, 600, 60, "D2");
    RenderPdf();
    EXPECT_EQ(LinesWith("Maximum"), 2);
    EXPECT_NE(LineWith({"1", "08:20", "Doe, John"}), "");
    EXPECT_NE(LineWith({"2", "06:40", "Roe, Jane"}), "");
    EXPECT_NE(LineWith({"3", "10:00", "Roe, Jane"}), "");
    const auto doe = Word("Doe,");
    ASSERT_TRUE(doe);
    // Starts above any real position, so the loop ends with the nearest heading below the first
    // group's row.
    double heading2 = 1e9;
    for (const test::TPdfWord& w : Words())
        if (w.Text == "Maximum" && w.Box.top() > doe->Box.top())
            heading2 = std::min(heading2, w.Box.top());
    // One empty line, then the heading row with its text (46 - 31) / 2 below the cell's top.
    EXPECT_NEAR(heading2 - doe->Box.top(), 2 * 31 + 7, 3);
}

// A key found in the drivers table gives the name. For an unknown key with the 012_ prefix, the
// rest of it is shown as the card number; the other unknown keys and the empty one give the bare
// text.
TEST_F(VehicleReports, DriverCellsOfUnknownCards) {
    const std::pair<const char*, const char*> cases[] = {
        {"D20000000000000000", "Unknown driver"},
        {"D10000000000000000", "Unknown driver"},
        {"", "Unknown driver"},
        {"012_D1000000000001", "Unknown driver, Driver card: D1000000000001"},
        {"D1", "Doe, John"},
    };
    for (auto [key, text] : cases)
        EXPECT_EQ(OverspeedDriverText(key), text) << key;
    Overspeed(Monday, 480, 60, "012_D1000000000001");
    RenderPdf();
    EXPECT_NE(LineWith({"Unknown driver, Driver card: D1000000000001"}), "");
}

// The first key decides: V9 is not in the table, so a single page comes out even though V1, second
// in the list, has an entry. The title then ends in a time of the form 2015-03-09-08-00-00 in
// place of a registration.
TEST_F(VehicleReports, UnknownFirstKeyGivesOnePageTitledWithTheTime) {
    Job.Vehicles.Clear();
    Job.Vehicles.Add("V9");
    Job.Vehicles.Add("V1");
    Overspeed(Monday, 480, 60);
    EXPECT_EQ(RenderPdf(), 1);
    EXPECT_TRUE(QRegularExpression("^Vehicle overspeedings - \\d{4}(-\\d\\d){5}$")
                    .match(QString::fromStdString(Title()))
                    .hasMatch())
        << Title();
}

// The bytes FF and FE cannot occur in UTF-8; the expected EF BF BD is the encoding of the
// replacement character U+FFFD.
TEST_F(VehicleReports, InvalidUtf8PrintsReplacementCharacters) {
    VehiclesTable->Find("V1")->Registration = "B-\xff\xfe 1";
    Overspeed(Monday, 480, 60);
    // A period that ends before it starts holds no entries, so the text for an empty report is
    // expected despite the overspeeding above.
    Job.ToDate = Monday - 1; // before the start
    RenderPdf();
    EXPECT_NE(LineWith({"B-\xEF\xBF\xBD"}), "");
    EXPECT_NE(LineWith({"No exceeds of the maximum allowed speed"}), "");
}

// The two trips last 600 and 900 seconds: 1500 in total is 0h25m00s, and the average of 750 is
// 0h12m30s. Both a card key of this form and no card at all count as driving without a card.
TEST_F(VehicleReports, NoCardTripsUseTheirOwnPitchAndHeading) {
    Job.ReportKey = "VehNoCard";
    Entry(vekDriving, 480, 600).DriverSlotCard = "D20000000000000000";
    Entry(vekDriving, 540, 900);
    RenderPdf();
    EXPECT_NE(LineWith({"Trips of a vehicle without a valid driver card"}), "");
    EXPECT_NE(LineWith({"Total driving time:", "0h25m00s"}), "");
    EXPECT_NE(LineWith({"Average trip duration:", "0h12m30s"}), "");
    const auto rows = Words();
    std::vector<double> tops;
    // The limits keep to the number column below the header, so that a 1 or 2 printed elsewhere is
    // not taken for a row number.
    for (const test::TPdfWord& w : rows)
        if ((w.Text == "1" || w.Text == "2") && w.Box.left() < 400 && w.Box.top() > 300)
            tops.push_back(w.Box.top());
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_NEAR(tops[1] - tops[0], 33, 1);
    // The number column's cell, left of its heading.
    const auto no = Word("No.");
    ASSERT_TRUE(no);
    // A narrow strip just inside the table's left edge, starting 30 units above the heading's
    // text, so the grey found in it is the cell's fill and not its letters.
    const QRect area(251, int(no->Box.top()) - 30, 10, 90);
    const QRect heading = test::BoundsOf(PageImage(*Preview, 1), 0xC0C0C0, area);
    EXPECT_EQ(heading.height(), 42);
    EXPECT_NE(LineWith({"1", "09.03.2015 - 08:00:00", "09.03.2015 - 08:10:00", "0:10:00",
                        "Driving activity without driver information"}),
              "");
}

// Three of the six entries are listed: the event of type 4, the drive at the same time, and the
// one that runs over midnight. The drive marked out of scope, the one with a card and the event of
// type 9 are left out.
TEST_F(VehicleReports, NoCardTripsListEventsAndDrivingWithoutCard) {
    Job.ReportKey = "VehNoCard";
    Entry(vekEventBegin, 480, 600).EventType = 4;
    Entry(vekDriving, 480, 600);
    Entry(vekDriving, 500, 600).OutOfScope = true;
    Entry(vekDriving, 520, 600).DriverSlotCard = "012_D1000000000001";
    Entry(vekEventBegin, 540, 600).EventType = 9;
    Entry(vekDriving, 1430, 1200);
    RenderPdf();
    EXPECT_NE(LineWith({"1", "08:00:00", "08:10:00", "Recorded Event"}), "");
    EXPECT_NE(LineWith({"2", "08:00:00", "08:10:00", "Driving activity"}), "");
    EXPECT_NE(LineWith({"3", "09.03.2015 - 23:50:00", "10.03.2015 - 00:10:00", "0:20:00"}), "");
    EXPECT_FALSE(HasLineMatching("^\\s*4\\s"));
    // The event's time is part of the total: 10 + 10 + 20 minutes.
    EXPECT_NE(LineWith({"Total driving time:", "0h40m00s"}), "");
}

// A drive with D1's card leaves nothing to list. Adding one without a card gives a single row, and
// the totals are left out for it.
TEST_F(VehicleReports, NoCardTripsOfOneEntryOrNone) {
    Job.ReportKey = "VehNoCard";
    Entry(vekDriving, 480, 600).DriverSlotCard = "D1";
    RenderPdf();
    EXPECT_NE(LineWith({"No trips without a driver card"}), "");
    Entry(vekDriving, 540, 600);
    RenderPdf();
    // "from  %s": the text's two blanks stand as they are.
    EXPECT_TRUE(PageText().contains("from 09.03.2015 to 09.03.2015:"));
    const auto from = Word("from"), to = Word("to");
    ASSERT_TRUE(from && to);
    double afterFrom = 0, afterTo = 0;
    // The period's two dates are the same text, so they are told apart by position: on the line of
    // "from", the one left of "to" is the start.
    for (const test::TPdfWord& w : Words())
        if (w.Text == "09.03.2015" && std::abs(w.Box.top() - from->Box.top()) < 2) {
            if (w.Box.left() < to->Box.left())
                afterFrom = w.Box.left() - from->Box.right();
            else
                afterTo = w.Box.left() - to->Box.right();
        }
    // Two blanks against one should make the first gap about twice as wide; 1.6 leaves room for
    // rounding.
    EXPECT_GT(afterFrom, afterTo * 1.6);
    EXPECT_EQ(LineWith({"Total driving time"}), "");
    EXPECT_NE(LineWith({"1", "09:00:00"}), "");
}

// All three faults last 120 seconds, but type 52 is printed without a duration, while 53 and 200
// show 0:02:00. The period appears on two lines of the output.
TEST_F(VehicleReports, FaultsAndEventsWithTheirDurations) {
    Job.ReportKey = "VehError";
    Job.FromDate = Monday - 8; // 2015-03-01
    Job.ToDate = Monday + 22;  // 2015-03-31
    Entry(vekFaultBegin, 480, 120).FaultType = 52;
    Entry(vekFaultBegin, 500, 120).FaultType = 53;
    Entry(vekFaultBegin, 520, 120).FaultType = 200;
    RenderPdf();
    EXPECT_EQ(LinesWith("01.03.2015 - 31.03.2015"), 2);
    EXPECT_NE(LineWith({"1", "09.03.2015 - 08:00:00", "Downloading fault"}), "");
    EXPECT_EQ(LineWith({"08:00:00", "0:02:00"}), "");
    EXPECT_NE(LineWith({"2", "08:20:00", "0:02:00"}), "");
    EXPECT_NE(LineWith({"3", "08:40:00", "0:02:00", "Vendor speci"}), "");
}

// The listed codes print no duration although the entry has one of 120 seconds; 9 is the
// counter-example that does.
TEST_F(VehicleReports, ShortEventCodesHaveNoDuration) {
    Job.ReportKey = "VehError";
    for (int code : {5, 6, 19, 34, 52, 64, 9}) {
        // Drops the previous code's event, so each render holds just one.
        VehicleDetailsByKey.clear();
        Entry(vekEventBegin, 480, 120).EventType = std::uint8_t(code);
        RenderPdf();
        EXPECT_EQ(LineWith({"08:00:00", "0:02:00"}) != "", code == 9) << code;
    }
}

// The fault is added first, yet the event must get number 1, so rows with equal times do not
// simply keep the order of entry.
TEST_F(VehicleReports, EventBeforeFaultInTheSameSecond) {
    Job.ReportKey = "VehError";
    Entry(vekFaultBegin, 480, 60).FaultType = 53;
    Entry(vekEventBegin, 480, 60).EventType = 9;
    RenderPdf();
    EXPECT_NE(LineWith({"1", "08:00:00", "Motion data error"}), "");
    EXPECT_NE(LineWith({"2", "08:00:00"}), "");
}

// The vehicle has data in the period, but a drive is neither a fault nor an event, so the sentence
// replaces the table and its heading.
TEST_F(VehicleReports, NeitherFaultsNorEventsGiveTheNoneText) {
    Job.ReportKey = "VehError";
    Entry(vekDriving, 480, 600);
    RenderPdf();
    EXPECT_NE(LineWith({"did not record any faults or events in the period from 09.03.2015 to 09.03.2015."}),
              "");
    EXPECT_EQ(LineWith({"Faults and Events"}), "");
}

// Pins the cut from both sides in a column 300 wide: the result is a beginning of the text that
// fits, and one more character would be too wide.
TEST(ReportTable, FittedTextEndsAtTheLastCharacterThatFits) {
    TPrintPreview preview;
    preview.BeginDoc();
    TReportTable table(preview);
    table.AddAt({"Text"}, 0, 300);
    const QString text = "Security breach attempt with a very long description that does not fit";
    const QString fitted = table.Fitted(0, text);
    EXPECT_TRUE(text.startsWith(fitted));
    EXPECT_LE(preview.Canvas().TextWidth(fitted), 300);
    EXPECT_GT(preview.Canvas().TextWidth(text.left(fitted.size() + 1)), 300);
    preview.EndDoc();
}

} // namespace
} // namespace qelm
