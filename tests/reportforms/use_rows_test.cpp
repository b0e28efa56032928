/*
 * Checks how the use of a vehicle by a driver is turned into list cells, seen from the driver's
 * card and from the vehicle. Each test builds a use record, passes it with its vehicle or driver
 * to UseCells() and compares the texts, the numeric keys and the status. The local time settings
 * are globals, so the tests on vehicles set them before they build cells and the fixture resets
 * them afterwards. The two views differ in their cell numbers and in how they treat missing values
 * and times.
 */
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "platform/rtl/date_time.h"
#include "reportforms/period_list_rows.h"
#include "startup/look_values.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Days with the time as a fraction: 06:00 adds 360 / 1440 = 0.25.
double At(int year, int month, int day, int hour = 0, int minute = 0) {
    return EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
}

class UseRows : public testing::Test {
protected:
    void SetUp() override {
        Vehicle.Nation = 0x0D;
        Vehicle.Registration = "B-XY 123";
        // One unit file is enough for the status "Active"; the status test removes it to get "No
        // data".
        Vehicle.VehicleUnitFiles.push_back({"M_A.DDD", 0});
    }
    void TearDown() override {
        // The settings outlive the fixture, so a leftover offset would shift the times in later
        // tests of the same process.
        UtcOffsetMinutes = 0;
        UseSummerTime = false;
    }
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    TVehicleData Vehicle{"013_B-XY123"};
};

TEST_F(UseRows, CellsAndKeysOfAUse) {
    UtcOffsetMinutes = 0;
    UseSummerTime = false;
    struct TCase {
        int From, To;
        double First, Last;
        std::array<std::string, 8> Texts; // cells 0-7
        // Both keys count minutes: 27:45 is 27 * 60 + 45 = 1665, and hours run on past 24. A
        // duration that cannot be formed has the key 0.
        std::int64_t DateKey, DurationKey;
    } cases[] = {
        {123456,
         124000,
         At(2026, 3, 2, 6, 0),
         At(2026, 3, 3, 9, 45),
         {"(D) B-XY 123", "02.03.2026", "06:00", "09:45", "27:45", "123 456", "124 000", "544"},
         std::lround(At(2026, 3, 2, 6, 0) * 1440),
         1665},
        {1000,
         900,
         At(2026, 3, 2, 6, 0),
         0,
         {"(D) B-XY 123", "02.03.2026", "06:00", "---", "---", "1 000", "900", "-100"},
         std::lround(At(2026, 3, 2, 6, 0) * 1440),
         0},
        {0,
         16777215,
         0,
         At(2026, 3, 3, 9, 45),
         {"(D) B-XY 123", "", "", "09:45", "---", "---", "---", "---"},
         0,
         0},
    };
    for (const TCase& c : cases) {
        const TCFileVehicleUseData use(Vehicle.Key, c.From, c.To, c.First, c.Last);
        const TUseCells cells = UseCells(use, Vehicle);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(cells.Texts[std::size_t(i)], c.Texts[std::size_t(i)]) << c.From << " cell " << i;
        EXPECT_EQ(cells.Keys[1], c.DateKey) << c.From;
        EXPECT_EQ(cells.Keys[4], c.DurationKey) << c.From;
    }
}

TEST_F(UseRows, TimesAreShownInLocalTime) {
    // One hour of offset plus one of summer time turn 05:30 into 07:30 in July. In January only
    // the offset counts, so 23:30 on the 15th becomes 00:30 on the 16th and the date cell moves
    // with it.
    UtcOffsetMinutes = 60;
    UseSummerTime = true;
    const TUseCells summer = UseCells(
        TCFileVehicleUseData(Vehicle.Key, 0, 0, At(2026, 7, 1, 5, 30), At(2026, 7, 1, 6, 0)), Vehicle);
    EXPECT_EQ(summer.Texts[2], "07:30");
    const TUseCells winter = UseCells(
        TCFileVehicleUseData(Vehicle.Key, 0, 0, At(2026, 1, 15, 23, 30), At(2026, 1, 16, 1, 0)), Vehicle);
    EXPECT_EQ(winter.Texts[1], "16.01.2026");
    EXPECT_EQ(winter.Texts[2], "00:30");
    EXPECT_EQ(winter.Texts[3], "02:00");
    EXPECT_DOUBLE_EQ(winter.FirstUse, At(2026, 1, 16, 0, 30));
}

TEST_F(UseRows, StatusByActivityAndUnitFiles) {
    const TCFileVehicleUseData use(Vehicle.Key, 0, 0, At(2026, 3, 2), At(2026, 3, 2, 1, 0));
    EXPECT_EQ(UseCells(use, Vehicle).Texts[8], "Active");
    EXPECT_EQ(UseCells(use, Vehicle).Status, usActive);
    Vehicle.VehicleUnitFiles.clear();
    EXPECT_EQ(UseCells(use, Vehicle).Texts[8], "No data");
    EXPECT_EQ(UseCells(use, Vehicle).Status, usNoData);
    // The unit files are still gone here, so being inactive outranks having no data.
    Vehicle.SetActive(0);
    EXPECT_EQ(UseCells(use, Vehicle).Texts[8], "Inactive");
    EXPECT_EQ(UseCells(use, Vehicle).Status, usInactive);
}

// A card insertion seen from the vehicle: the driver's two name cells, "---" for a missing
// insertion, and 16777215 is a reading like any other.
TEST_F(UseRows, CellsOfACardInsertion) {
    TDriverData driver("013_D1");
    driver.Surname = "Mustermann";
    driver.FirstNames = "Erika";
    driver.CardFiles.push_back({"C_A.DDD", 0});
    struct TCase {
        int Inserted, Withdrawn;
        double In, Out;
        std::array<std::string, 9> Texts; // cells 1-9
    } cases[] = {
        {16777000,
         16777215,
         At(2026, 3, 2, 6, 0),
         At(2026, 3, 3, 9, 45),
         {"Erika", "02.03.2026", "06:00", "09:45", "27:45", "16 777 000", "16 777 215", "215", "Active"}},
        {0, 500, 0, At(2026, 3, 3, 9, 45), {"Erika", "---", "---", "09:45", "---", "---", "500", "---", "Active"}},
        {500, 0, At(2026, 3, 2, 6, 0), 0, {"Erika", "02.03.2026", "06:00", "---", "---", "500", "---", "---", "Active"}},
    };
    // The first name takes an extra cell, so everything from the date on sits one place later than
    // in the vehicle rows. The distance is 16777215 - 16777000 = 215; a reading of 0 shows as
    // "---" and leaves no distance.
    for (const TCase& c : cases) {
        const TMFileDriverUseData use(driver.Key, c.Inserted, c.Withdrawn, c.In, c.Out, 0, 0);
        const TUseCells cells = UseCells(use, driver);
        // Stops the test on a wrong size, because the loop below indexes up to cell 9.
        ASSERT_EQ(cells.Texts.size(), 10u);
        EXPECT_EQ(cells.Texts[0], "Mustermann");
        EXPECT_EQ(cells.RecordKey, "013_D1");
        for (std::size_t i = 1; i < 10; ++i)
            EXPECT_EQ(cells.Texts[i], c.Texts[i - 1]) << c.Inserted << " cell " << i;
    }
    const TMFileDriverUseData use(driver.Key, 1, 2, At(2026, 3, 2), At(2026, 3, 2, 1, 0), 0, 0);
    // Cell 8 is the distance in this view, 2 - 1 = 1.
    EXPECT_EQ(UseCells(use, driver).Keys[8], 1);
    EXPECT_DOUBLE_EQ(UseCells(use, driver).FirstUse, At(2026, 3, 2)); // stored in local time
    driver.CardFiles.clear();
    EXPECT_EQ(UseCells(use, driver).Status, usNoData);
    // As for vehicles, inactive wins although the card files are already cleared.
    driver.SetActive(0);
    EXPECT_EQ(UseCells(use, driver).Texts[9], "Inactive");
}

TEST(GroupedDigits, GroupsOfThree) {
    // Groups are counted from the right: 999 gets no gap, 1000 gets one, and a minus sign stays in
    // front of the first group.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {16777215, "16 777 215"}, {-1234, "-1 234"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GroupedDigits(value), text);
}

} // namespace
} // namespace qelm
