/*
 * Checks what the branch page's employee and vehicle rows show for a given record. Two
 * table-driven tests each build a fresh record per case, change a field or two and compare one
 * cell's text and sort value with the expected pair. A third test puts records into list items and
 * then refills one of them, to see that colour, marks and column count survive. No window or table
 * is involved.
 */
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/list_view_item.h"
#include "mainwindow/lists/branch_list_rows.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

#include <functional>

namespace qelm {
namespace {

// A day number. A time of day is the fraction, so March1st2020 + 0.75 is still 1 March, and the
// cell is expected to sort by the whole day, 43891.
constexpr double March1st2020 = 43891;

// One change to an otherwise empty driver and the one cell it is checked in. Sort stays 0 for
// columns that hold no date and for dates that are unset.
struct TCellCase {
    const char* Name;
    std::function<void(TDriverData&)> Set;
    int Column;
    std::string Text;
    std::int64_t Sort;
};

TEST(BranchListRows, EmployeeColumnsShowTheRecordsFieldsAndSortDatesByDay) {
    const TCellCase cases[] = {
        {"full time", [](TDriverData& d) { d.Status = 1; }, 4, "Full time", 0},
        {"status unset", [](TDriverData& d) { d.Status = 0; }, 4, "", 0},
        {"unknown status", [](TDriverData& d) { d.Status = 9; }, 4, "", 0},
        {"licence on the card", [](TDriverData& d) { d.CardLicenceNumber = "B123"; }, 7, "Yes", 0},
        {"licence typed in", [](TDriverData& d) { d.ManualLicenceNumber = "M77"; }, 7, "Yes", 0},
        {"no licence", [](TDriverData&) {}, 7, "Unknown", 0},
        {"token written", [](TDriverData& d) { d.LicenceTokenId = "04A1"; }, 10, "Yes", 0},
        {"no token", [](TDriverData&) {}, 10, "No", 0},
        {"entry date", [](TDriverData& d) { d.SetEntryDate(March1st2020 + 0.75); }, 5, "01.03.2020", 43891},
        {"no entry date", [](TDriverData&) {}, 5, "", 0},
        {"licence valid to", [](TDriverData& d) { d.SetLicenceExpiry(March1st2020); }, 8, "01.03.2020",
         43891},
        {"licence checked",
         [](TDriverData& d) {
             // Of the two checks the cell shows 43891, which is both the later day and the last
             // entry in the list.
             d.LicenceChecks = {43000, 43891};
         },
         9, "01.03.2020", 43891},
        {"position and division", [](TDriverData& d) { d.Division = "North"; }, 3, "North", 0},
    };
    for (const TCellCase& c : cases) {
        TDriverData driver("D1");
        driver.Surname = "Adler";
        c.Set(driver);
        const std::vector<TRowCell> cells = BranchDriverCells(driver);
        // Stops the test here if the count is off, because the lookups below index by c.Column,
        // which goes up to 10.
        ASSERT_EQ(cells.size(), 11u);
        EXPECT_EQ(cells[0].Text, "Adler");
        EXPECT_EQ(cells[std::size_t(c.Column)].Text, c.Text) << c.Name;
        EXPECT_EQ(cells[std::size_t(c.Column)].Sort, c.Sort) << c.Name;
    }
}

struct TVehicleCase {
    const char* Name;
    std::function<void(TVehicleData&)> Set;
    int Column;
    std::string Text;
    std::int64_t Sort;
};

TEST(BranchListRows, VehicleColumnsShowTypeTachographAndTheCalibrationInForce) {
    // For the tachograph column the flag AnalogueTachograph counts only on a manual record without
    // unit files: the same value 1 reads "Digital" on a record that is not manual or that has a
    // unit file, and "Analog" otherwise. A manual record with neither reads "None".
    const TVehicleCase cases[] = {
        {"transporter", [](TVehicleData& v) { v.VehicleType = 6; }, 1, "Transporter", 0},
        {"unknown type", [](TVehicleData& v) { v.VehicleType = 12; }, 1, "", 0},
        {"from a vehicle unit", [](TVehicleData& v) { v.AnalogueTachograph = 1; }, 3, "Digital", 0},
        {"manual with unit files",
         [](TVehicleData& v) {
             v.Manual = 1;
             v.AnalogueTachograph = 1;
             v.VehicleUnitFiles.push_back({"M_1.ddd", 1});
         },
         3, "Digital", 0},
        {"manual analogue",
         [](TVehicleData& v) {
             v.Manual = 1;
             v.AnalogueTachograph = 1;
         },
         3, "Analog", 0},
        {"manual without tachograph", [](TVehicleData& v) { v.Manual = 1; }, 3, "None", 0},
        {"typed calibration when the unit's is unset",
         [](TVehicleData& v) { v.SetManualNextCalibration(March1st2020); }, 6, "01.03.2020", 43891},
        {"the unit's calibration first",
         [](TVehicleData& v) {
             // Both dates are set, so the result shows which one wins: the typed 43000 gives way
             // to the unit's 43891.
             v.SetManualNextCalibration(43000);
             v.SetNextCalibration(March1st2020);
         },
         6, "01.03.2020", 43891},
        {"no inspection", [](TVehicleData&) {}, 4, "", 0},
    };
    for (const TVehicleCase& c : cases) {
        TVehicleData vehicle("V1");
        c.Set(vehicle);
        const std::vector<TRowCell> cells = BranchVehicleCells(vehicle);
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_EQ(cells[std::size_t(c.Column)].Text, c.Text) << c.Name;
        EXPECT_EQ(cells[std::size_t(c.Column)].Sort, c.Sort) << c.Name;
    }
}

TEST(BranchListRows, ManualRecordsAreGreyAndMarkedAndARefillKeepsTheMarks) {
    TDriverData manual("M1");
    manual.Manual = 1;
    manual.Surname = "Hand";
    TDriverData card("C1");
    // The rows belong to no list; a null owner is enough to fill them and read their texts, colour
    // and key.
    TListViewItem manualRow(nullptr, ""), cardRow(nullptr, "");
    SetUpBranchDriverRow(manualRow, manual);
    SetUpBranchDriverRow(cardRow, card);
    EXPECT_EQ(manualRow.Key, "M1");
    EXPECT_TRUE(manualRow.UserFlag3);
    EXPECT_EQ(manualRow.Color(), ManualBranchRowColor);
    EXPECT_FALSE(cardRow.UserFlag3);
    EXPECT_EQ(cardRow.Color(), TColor(0xFFFFFF));

    // Changes to the record reach the row only through the refill. The birth date was unset at
    // first, so column 6 must now carry 43891 as its sort value.
    manual.Surname = "Renamed";
    manual.SetBirthDate(March1st2020);
    FillCompanyDriverItem(&manualRow, &manual);
    EXPECT_EQ(manualRow.Texts().Count(), 11) << "rewritten in place, no columns added";
    EXPECT_EQ(manualRow.Texts()[0], "Renamed");
    EXPECT_EQ(manualRow.Texts().Objects(6), 43891);
    // The search text is held in lower case and has to follow the new surname.
    EXPECT_NE(manualRow.SearchText().find("renamed"), std::string::npos);
    EXPECT_EQ(manualRow.Color(), ManualBranchRowColor);
    // A null row or a null record is ignored, and the row keeps the texts it had.
    FillCompanyDriverItem(nullptr, &manual);
    FillCompanyDriverItem(&manualRow, nullptr);
    EXPECT_EQ(manualRow.Texts()[0], "Renamed");
}

} // namespace
} // namespace qelm
