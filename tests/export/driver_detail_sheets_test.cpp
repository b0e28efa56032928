/*
 * Checks the two detail sheets of a driver: the list of activities and the list of shifts. The
 * helpers put activities, shifts and closing rests straight into the driver's days, Run exports a
 * period, and Only reads back the single sheet. Rows start at row 7 below the headings in row 6.
 * Dates are whole day numbers, and times and durations are fractions of a day, so 1800 seconds are
 * 1800 / 86400.
 */
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_event.h"
#include "evaluation/shift_rest.h"
#include "tests/export/workbook_fixture.h"

namespace qelm::test {
namespace {

const int March2 = 42065;

class DetailSheets : public TWorkbookFixture {
protected:
    void SetUp() override {
        TWorkbookFixture::SetUp();
        AddDriver("D1", "Doe", "John");
    }
    TDriverEventData& Activity(int day, std::uint8_t kind, int minute, int seconds) {
        auto entry = std::make_unique<TDriverEventData>();
        entry->Kind = kind;
        entry->IsActivity = true;
        entry->StartMinute = minute;
        entry->DurationSeconds = seconds;
        TDriverDay& d = Day("D1", day);
        // Starting at 100000 keeps the keys at six digits, so their order as text is also the
        // order of adding; plain numbers would put "10" before "9". The current count makes them
        // unique within the day.
        return d.AddEntry(std::to_string(100000 + d.Events.size()), std::move(entry), false);
    }
    // A shift of the day from start to end minutes (from midnight of the day), ended by a rest.
    TShiftData2& Shift(int day, int start, int end, int restMinutes, int counted) {
        TDriverDay& d = Day("D1", day);
        // An end above 1440 falls on a later day: 26 * 60 is 02:00 on the next one. The day and
        // the shift keep raw pointers, while FShifts and FRests own the objects, which stay in
        // place when the vectors grow.
        FShifts.push_back(std::make_unique<TShiftData2>(nullptr, false, day + start / 1440.0,
                                                        day + end / 1440.0, false, 0, 0, 0, 0, &d, &d));
        const double restEnd = day + (end + restMinutes) / 1440.0;
        FRests.push_back(std::make_unique<TRestData>(nullptr, day + end / 1440.0, restEnd, 0, &d, &d, false,
                                                     0, 0, false, 0, 0));
        // The counted minutes are set apart from the length of the rest, so a test can make the
        // two differ.
        FRests.back()->SetCounted(counted);
        FShifts.back()->SetClosingRest(FRests.back().get());
        d.Shifts.push_back(FShifts.back().get());
        return *FShifts.back();
    }
    TReadSheet Only() {
        auto sheets = Sheets();
        EXPECT_EQ(sheets.size(), 1u);
        return sheets.at(0);
    }
    std::vector<std::unique_ptr<TShiftData2>> FShifts;
    std::vector<std::unique_ptr<TRestData>> FRests;
};

TEST_F(DetailSheets, ActivitiesNameKindSlotCardAndVehicle) {
    auto vehicle = std::make_unique<TVehicleData>("V1");
    vehicle->Registration = "AB 123";
    VehiclesTable->Add(std::move(vehicle));
    Activity(March2, 0, 0, 1800).VehicleKey = "V1";
    // The same kind as the entry before it: 1800 seconds are named Rest, 59 seconds Break.
    Activity(March2, 0, 30, 59);
    TDriverEventData& byHand = Activity(March2, 3, 31, 600);
    // CrewOrKnown is read together with CardNotInserted. Without a card it marks an entry added by
    // hand, and the single and slot columns stay empty; with a card inserted, as in the crew entry
    // below, it means that the driver was not alone.
    byHand.CrewOrKnown = byHand.CardNotInserted = true;
    Activity(March2, 2, 41, 600).CardNotInserted = true;
    TDriverEventData& crew = Activity(March2, 1, 51, 600);
    crew.CrewOrKnown = true;
    crew.CoDriverSlot = 1;
    Activity(March2, 0, 61, 60).VehicleKey = "V9";
    ASSERT_EQ(Run("XlsDrvAct", {"D1"}, March2, March2), 0);
    const TReadSheet sheet = Only();
    EXPECT_EQ(sheet.Cell("H6")->Text, "Vehicle");
    EXPECT_EQ(sheet.Cell("A7")->Number, March2);
    EXPECT_EQ(sheet.Cell("D7")->Text, "Rest");
    EXPECT_DOUBLE_EQ(sheet.Cell("C7")->Number, 1800 / 86400.0);
    EXPECT_EQ(sheet.Cell("H7")->Text, "() AB 123");
    EXPECT_EQ(sheet.Cell("D8")->Text, "Break");
    EXPECT_DOUBLE_EQ(sheet.Cell("B8")->Number, 30 / 1440.0);
    const struct {
        int Row;
        const char *Kind, *Single, *Slot, *Card;
    } rows[] = {
        {9, "Driving", nullptr, nullptr, "No - manually added"},
        {10, "Work", "Yes", "Driver", "No"},
        {11, "Availability", "No", "Co-driver", "Yes"},
    };
    for (const auto& r : rows) {
        const std::string n = std::to_string(r.Row);
        EXPECT_EQ(sheet.Cell("D" + n)->Text, r.Kind);
        // Spelling out std::pair in the first element gives the list its element type; the other
        // two convert to it.
        for (const auto& [column, text] : {std::pair{"E", r.Single}, {"F", r.Slot}, {"G", r.Card}}) {
            // A null text expects no cell at all. Where a text is expected, a missing cell is
            // compared as "(none)" instead of being dereferenced.
            const TReadCell* cell = sheet.Cell(column + n);
            if (text)
                EXPECT_EQ(cell ? cell->Text : "(none)", text) << column << n;
            else
                EXPECT_EQ(cell, nullptr) << column << n;
        }
    }
    EXPECT_EQ(sheet.Cell("H12"), nullptr); // a vehicle key the table does not know
}

TEST_F(DetailSheets, ShiftsKeepWholeDaysAndTheirClosingRest) {
    Shift(March2, 0, 26 * 60, 660, 540).DrivingMinutes = 300;
    // This rest of 6000 minutes leaves the rest length in column L empty, while its counted 660
    // minutes still appear in column M.
    Shift(March2 + 2, 60, 24 * 60 + 60, 6000, 660);
    Shift(March2 + 10, 0, 60, 660, 660); // a day outside the period
    ASSERT_EQ(Run("XlsDrvShf", {"D1"}, March2, March2 + 5), 0);
    const TReadSheet sheet = Only();
    EXPECT_EQ(sheet.Cell("A6")->Text, "Shift start date");
    EXPECT_EQ(sheet.Cell("A7")->Number, March2);
    EXPECT_EQ(sheet.Cell("C7")->Number, March2 + 1);
    // A time added to a day number near 42065 loses some of its last digits, hence a tolerance
    // instead of an exact comparison.
    EXPECT_NEAR(sheet.Cell("D7")->Number * 1440, 120, 1e-6);
    EXPECT_NEAR(sheet.Cell("E7")->Number * 1440, 26 * 60, 1e-6);
    EXPECT_EQ(sheet.Cell("E7")->NumberFormat, "[hh]:mm");
    EXPECT_EQ(sheet.Cell("F7")->Text, "No");
    EXPECT_NEAR(sheet.Cell("H7")->Number * 1440, 300, 1e-6);
    EXPECT_EQ(sheet.Cell("I7")->Number, 0); // written also when 0
    EXPECT_NEAR(sheet.Cell("L7")->Number * 1440, 660, 1e-6);
    EXPECT_NEAR(sheet.Cell("M7")->Number * 1440, 540, 1e-6);
    EXPECT_NEAR(sheet.Cell("E8")->Number * 1440, 24 * 60, 1e-6);
    EXPECT_EQ(sheet.Cell("L8"), nullptr);
    EXPECT_NEAR(sheet.Cell("M8")->Number * 1440, 660, 1e-6);
    EXPECT_EQ(sheet.Cell("A9"), nullptr);
}

} // namespace
} // namespace qelm::test
