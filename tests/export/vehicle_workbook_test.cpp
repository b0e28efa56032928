/*
 * Exports one vehicle to an Excel workbook and reads the cells back. Most tests put day totals and
 * events straight into the vehicle's details, which the export fetches through the LoadVehicle
 * callback; the last one builds a unit file and loads it, so the reading of the file is covered
 * too. The data rows start below a heading block, at row 6 for the daily totals and row 7 for the
 * activities. A cell that was not written is read back as null, and the tests use this to prove
 * that something was left out.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_details.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vehicle_event.h"
#include "platform/rtl/date_time.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/export/workbook_fixture.h"
#include "tests/fixtures/vu_image_builder.h"

namespace qelm::test {
namespace {

// A day number, not a date text: the daily totals show it as 02.03.2015.
const int March2 = 42065;

class VehicleWorkbook : public TWorkbookFixture {
protected:
    void SetUp() override {
        TWorkbookFixture::SetUp();
        auto vehicle = std::make_unique<TVehicleData>("V1");
        vehicle->Registration = "AB 123";
        VehiclesTable->Add(std::move(vehicle));
        AddDriver("D1", "Doe", "John");
        // The export gets a pointer to the fixture's own Details and must not delete it. Any key
        // but V1 gives null.
        FRun.LoadVehicle = [this](const std::string& key, int, int) -> TVehicleDetailsData* {
            return key == "V1" ? &Details : nullptr;
        };
    }
    TVehicleDay& Day(int day) { return *Details.DayOf(day); }
    // Puts an event at the end of the driver's or the co-driver's list for the day. The keys count
    // up from 10000 in each list, so "10000", "10001" and so on sort as text in the order they
    // were added. The returned reference points to the event itself, which the list entry owns, so
    // callers can fill in further fields after the call.
    TVehicleEventData& Add(int day, int kind, int minute, int seconds = 0, bool coDriver = false) {
        auto entry = std::make_unique<TVehicleEventData>();
        entry->SetKind(std::uint8_t(kind));
        entry->StartMinute = minute;
        entry->DurationSeconds = seconds;
        entry->IsActivity = kind <= vekUnknown;
        TVehicleEventList& list = coDriver ? Day(day).CoDriverEvents : Day(day).DriverEvents;
        list.push_back({std::to_string(10000 + list.size()), std::move(entry)});
        return *list.back().Event;
    }
    int Run(const std::string& kind) {
        FRun.Kind = kind;
        FRun.Keys = {"V1"};
        FRun.FromDay = FRun.ToDay = March2;
        return ExportVehicleWorkbook(FRun, FileName);
    }
    // Fails the test if there is more than one sheet. With none, at() throws, so no test goes on
    // with an empty sheet.
    TReadSheet Only() {
        auto sheets = Sheets();
        EXPECT_EQ(sheets.size(), 1u);
        return sheets.at(0);
    }
    // Declared before Details, which is constructed with it; members are constructed in this
    // order.
    TVehicleFileFolder Folder;
    TVehicleDetailsData Details{"V1", Folder, TTimeZone{60, true}};
};

TEST_F(VehicleWorkbook, DailyTotalsLeaveZeroDistanceEmpty) {
    Day(March2).DriveMinutes = 90;
    ASSERT_EQ(Run("XlsVehSum"), 0);
    const TReadSheet sheet = Only();
    EXPECT_EQ(sheet.Name, "AB 123");
    EXPECT_EQ(sheet.Cell("A1")->Text, "Registration number:");
    EXPECT_EQ(sheet.Cell("C1")->Text, "AB 123");
    EXPECT_EQ(sheet.Cell("C2")->Text, "not assigned");
    EXPECT_EQ(sheet.Cell("C3")->Text, "02.03.2015 - 02.03.2015");
    EXPECT_EQ(sheet.Cell("F5")->Text, "Distance");
    EXPECT_EQ(sheet.Cell("A6")->Number, March2);
    // Times are stored as fractions of a day, so 90 minutes are 90 / 1440 = 0.0625.
    EXPECT_DOUBLE_EQ(sheet.Cell("B6")->Number, 90 / 1440.0);
    EXPECT_EQ(sheet.Cell("F6"), nullptr);
}

// One day with six driver entries at rising minutes and one for the co-driver. D1 is a known
// driver and D9 is not, and the two event types 5 and 7 are there because the export words them
// differently.
class VehicleRecords : public VehicleWorkbook {
protected:
    void SetUp() override {
        VehicleWorkbook::SetUp();
        Add(March2, vekDriving, 0, 600).DriverSlotCard = "D1";
        Add(March2, vekOdometer, 10).Value = 123456;
        Add(March2, vekEventBegin, 20).EventType = 5;
        Add(March2, vekEventBegin, 30).EventType = 7;
        Add(March2, vekFaultEnd, 40);
        Add(March2, vekCardIn, 50).DriverSlotCard = "D9";
        Add(March2, vekWork, 60, 60, true);
    }
};

// Of the seven entries only the driving is left: the other five of the driver need an option, and
// the work belongs to the co-driver.
TEST_F(VehicleRecords, OnlyActivitiesWithAllOptionsClear) {
    ASSERT_EQ(Run("XlsVehAct"), 0);
    const TReadSheet sheet = Only();
    EXPECT_EQ(sheet.Cell("D7")->Text, "Driving");
    EXPECT_EQ(sheet.Cell("F7")->Text, "Yes");
    EXPECT_EQ(sheet.Cell("G7")->Text, "Yes");
    EXPECT_EQ(sheet.Cell("H7")->Text, "John Doe");
    EXPECT_EQ(sheet.Cell("A8"), nullptr); // no records, no co-driver slot
}

// The rows keep the order of the minutes: driving in row 7, the odometer in 8, the two events in 9
// and 10, the fault in 11 and the card in 12. The co-driver's work stays out even now, so row 13
// is empty.
TEST_F(VehicleRecords, ChosenRecordsFollowTheActivities) {
    FRun.ExportOdometers = FRun.ExportCardEvents = FRun.ExportFaults = true;
    ASSERT_EQ(Run("XlsVehAct"), 0);
    const TReadSheet sheet = Only();
    EXPECT_EQ(sheet.Cell("D8")->Text, "Odometer value");
    EXPECT_EQ(sheet.Cell("E8")->Number, 123456);
    for (const char* ref : {"C8", "F8", "G8", "H8"})
        EXPECT_EQ(sheet.Cell(ref), nullptr) << ref;
    EXPECT_EQ(sheet.Cell("D9")->Text, "Event");
    // Compares only the last four characters, so the wording before the type number is free to
    // change.
    EXPECT_EQ(sheet.Cell("H9")->Text.substr(sheet.Cell("H9")->Text.size() - 4), " (5)");
    EXPECT_EQ(sheet.Cell("D10")->Text, "Event begin");
    EXPECT_EQ(sheet.Cell("D11")->Text, "Fault end");
    EXPECT_EQ(sheet.Cell("C11"), nullptr);
    EXPECT_EQ(sheet.Cell("D12")->Text, "Card inserted");
    // D9 is not in the drivers table, so there is no name to show.
    EXPECT_EQ(sheet.Cell("H12"), nullptr);
    EXPECT_EQ(sheet.Cell("A13"), nullptr);
}

// The readings a downloaded unit file holds, as the vehicle's log list shows them: the reading of a
// place entry and the midnight reading that ends the day.
TEST_F(VehicleWorkbook, OdometerRowsShowTheReadingsOfTheUnitFile) {
    TVuImageBuilder builder;
    builder.Contents.Days.resize(2);
    TVuDay& first = builder.Contents.Days[0];
    first.Date = TimeRealOf(2021, 3, 1);
    first.OdometerMidnight = 265900;
    first.Changes = {ChangeWord(0, 0), ChangeWord(3, 420), ChangeWord(0, 600)};
    first.Places.push_back({{}, TimeRealOf(2021, 3, 1, 8, 0), 0, 0x0D, 0, 265653});
    TVuDay& second = builder.Contents.Days[1];
    second.Date = TimeRealOf(2021, 3, 2);
    second.OdometerMidnight = 266100;
    second.Changes = {ChangeWord(0, 0)};
    // The file must be in the folder before Load, which reads the details from it.
    Folder.AddFile("V1", "M_V1.DDD", builder.Build());
    ASSERT_TRUE(Details.Load());
    FRun.Kind = "XlsVehAct";
    // The request is filled in by hand because Run always asks for March2.
    FRun.Keys = {"V1"};
    FRun.FromDay = FRun.ToDay = int(EncodeDate(2021, 3, 1));
    FRun.ExportOdometers = true;
    ASSERT_EQ(ExportVehicleWorkbook(FRun, FileName), 0);
    std::vector<double> readings;
    const TReadSheet sheet = Only();
    for (int row = 7; sheet.Cell("A" + std::to_string(row)); ++row)
        if (sheet.Cell("D" + std::to_string(row))->Text == "Odometer value")
            readings.push_back(sheet.Cell("E" + std::to_string(row))->Number);
    // The place entry at 08:00 comes before the midnight reading of the same day. The 266100 of
    // the second day lies outside the exported range and must not appear.
    EXPECT_EQ(readings, (std::vector<double>{265653, 265900}));
}

} // namespace
} // namespace qelm::test
