/*
 * Feeds driver D1 card insertions, removals and driving on one Monday, renders the trip list and
 * searches the text of the resulting PDF. SetUp fixes driver, vehicle, report key and orientation;
 * a test then adds its events through Use and AddActivity. The events must be in place before
 * RenderPdf, because LineWith, Word and Title look at the latest rendering.
 */
#include "tests/reports/list_report_fixture.h"

namespace qelm {
namespace {

using test::Monday;

class DriverTripsReport : public test::TListReportFixture {
protected:
    void SetUp() override {
        TListReportFixture::SetUp();
        AddDriver("D1", "Doe", "John");
        Job.Drivers.Add("D1");
        Job.ReportKey = "DrvTours";
        Job.Orientation = 1;
        AddVehicle("V1", "B-XY 1");
    }

    TDriverEventData& Use(std::uint8_t kind, int minute, int km) {
        TDriverEventData& e = Add(Day("D1", Monday), kind, minute);
        e.Value = km;
        e.VehicleKey = "V1";
        return e;
    }
};

TEST_F(DriverTripsReport, TripLineShowsDurationDrivingDistanceAndSpeed) {
    Use(dekCardIn, 600, 1000);
    // Two entries of 3600 s make 2:00 h of driving within a trip of 2:30 h. The speed divides by
    // the driving time: 150 km / 2 h = 75.0 km/h, not 150 / 2.5 = 60.
    AddActivity(Day("D1", Monday), dekDriving, 610, 3600);
    AddActivity(Day("D1", Monday), dekDriving, 680, 3600);
    Use(dekCardOut, 750, 1150);
    RenderPdf();
    EXPECT_EQ(Preview->PaperWidth(), 2970);
    EXPECT_NE(LineWith({"09.03.2015 - 10:00:00", "1000", "09.03.2015 - 12:30:00", "1150", "2:30 h", "2:00 h",
                        "150 km", "75.0 km/h", "(D) B-XY 1"}),
              "");
    EXPECT_EQ(Title(), "Trips of the driver - Doe John");
}

TEST_F(DriverTripsReport, OpenTripShowsUnknownRemovalAndDashes) {
    Use(dekCardIn, 360, 500);
    // A second insertion without a removal in between leaves the first trip open, hence its
    // dashes. The second trip has 60 km but no driving, and its speed is expected as 0.0.
    Use(dekCardIn, 540, 700);
    Use(dekCardOut, 600, 760);
    RenderPdf();
    EXPECT_NE(LineWith({"06:00:00", "500", "Unknown", "---", "---", "---", "---", "---", "(D) B-XY 1"}), "");
    EXPECT_NE(LineWith({"09:00:00", "700", "10:00:00", "760", "1:00 h", "0:00 h", "60 km", "0.0 km/h"}), "");
}

TEST_F(DriverTripsReport, HeaderHasTwoLevelsAndSpeedOnTwoLines) {
    Use(dekCardIn, 600, 1000);
    Use(dekCardOut, 660, 1010);
    RenderPdf();
    const auto inserted = Word("inserted"), ave = Word("Ave."), speed = Word("speed");
    ASSERT_TRUE(inserted && ave && speed);
    EXPECT_GT(speed->Box.top(), ave->Box.top() + 20);
    EXPECT_NEAR(speed->Box.center().x(), ave->Box.center().x(), 12);
    // The second header level carries "Time" once under "inserted" and once under "removed"; the
    // offset of 20 keeps words on the first level out of the count.
    int times = 0;
    for (const test::TPdfWord& w : Words())
        times += w.Text == "Time" && w.Box.top() > inserted->Box.top() + 20 ? 1 : 0;
    EXPECT_EQ(times, 2);
}

TEST_F(DriverTripsReport, UnprintedTripsLeaveTheHeaderAlone) {
    Use(dekCardOut, 300, 900); // an end before the first begin
    Use(dekCardIn, 360, 0);    // no start odometer
    Use(dekCardOut, 420, 80);
    Use(dekCardIn, 600, 1000); // still open
    RenderPdf();
    EXPECT_NE(LineWith({"Card inserted", "Card removed"}), "");
    EXPECT_EQ(LineWith({"km/h"}), "");
    EXPECT_EQ(LineWith({"---"}), "");
}

TEST_F(DriverTripsReport, NoTripGivesTheNoneTextWithoutHeader) {
    Use(dekCardIn, 600, 1000);
    RenderPdf();
    EXPECT_NE(LineWith({"No trips were found for this driver in the period from 09.03.2015 to 09.03.2015."}),
              "");
    EXPECT_EQ(LineWith({"Card inserted"}), "");
}

} // namespace
} // namespace qelm
