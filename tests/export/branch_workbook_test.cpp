/*
 * Exports workbooks with one sheet per branch and reads them back to check names, rows, links and
 * widths. The fixture fills the company, driver and vehicle tables, and Export passes a kind and a
 * list of branch keys to ExportBranchWorkbook. Sheets come in the order of the keys, with a title
 * in row 1, column headings in row 2 and records from row 3 on.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_details.h"
#include "tests/export/workbook_fixture.h"

namespace qelm::test {
namespace {

class BranchWorkbook : public TWorkbookFixture {
protected:
    void Branch(const std::string& id, const std::string& name) {
        auto branch = std::make_unique<TCompanyData>(id);
        branch->Name = name;
        CompanyTable->Add(std::move(branch));
    }
    // Records here are never saved to files.
    TDriverData& Driver(const std::string& key, const std::string& surname, const std::string& branch) {
        TDriverData& driver = AddDriver(key, surname, "A");
        driver.Anonymized = true;
        driver.SetCompany(branch);
        return driver;
    }
    TVehicleData& Vehicle(const std::string& key, const std::string& registration,
                          const std::string& branch) {
        auto record = std::make_unique<TVehicleData>(key);
        record->Anonymized = true;
        record->Registration = registration;
        // The table takes ownership of the record, so the branch is set through the pointer that
        // Add returns.
        TVehicleData& vehicle = *VehiclesTable->Add(std::move(record));
        vehicle.SetCompany(branch);
        return vehicle;
    }
    bool Export(const std::string& kind, std::vector<std::string> branches) {
        FRun.Kind = kind;
        FRun.Keys = std::move(branches);
        return ExportBranchWorkbook(FRun, FileName);
    }
};

TEST_F(BranchWorkbook, VehiclesGoToTheSheetOfTheirBranch) {
    Branch("B1", "North");
    Branch("B2", "South");
    Vehicle("V1", "N-1", "B1").PurchaseOdometer = -1;
    Vehicle("V2", "N-2", "B1").SetActive(0);
    Vehicle("V3", "S-1", "B2").PurchaseOdometer = 0;
    // B9 is not in the company table. It still takes a place in the workbook, as an empty sheet
    // named after its position, Sheet3.
    ASSERT_TRUE(Export("XlsCmpVeh", {"B1", "B2", "B9"}));
    EXPECT_EQ(UnzipTest(FileName), 0);
    const auto sheets = Sheets();
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].Name, "North");
    EXPECT_EQ(sheets[0].Cell("A1")->Text, "Vehicle");
    EXPECT_EQ(sheets[0].Cell("A2")->Text, "Registration number");
    EXPECT_TRUE(sheets[0].Cell("A2")->Bold);
    EXPECT_EQ(sheets[0].Cell("M2")->Text, "External height (cm)");
    EXPECT_EQ(sheets[0].Cell("A3")->Text, "N-1");
    EXPECT_EQ(sheets[0].Cell("I3"), nullptr);
    EXPECT_EQ(sheets[0].Cell("A4")->Text, "N-2"); // inactive vehicles are listed
    EXPECT_EQ(sheets[0].Cell("L3")->Text, "Digital");
    EXPECT_EQ(sheets[1].Name, "South");
    EXPECT_EQ(sheets[1].Cell("A3")->Text, "S-1");
    // An odometer of 0 is a value and is written; -1 above stands for none and leaves the cell
    // out.
    EXPECT_EQ(sheets[1].Cell("I3")->Number, 0);
    EXPECT_EQ(sheets[1].Cell("A4"), nullptr);
    EXPECT_EQ(sheets[2].Name, "Sheet3");
    EXPECT_TRUE(sheets[2].Cells.empty());
}

TEST_F(BranchWorkbook, DriversAreActiveSortedAndLinked) {
    Branch("B1", "North");
    Branch("B2", "Empty");
    TDriverData& miller = Driver("D1", "Miller", "B1");
    miller.Email = miller.Street = "miller.north.branch@example.com"; // a text cell as wide as the address
    // The lower case name checks that sorting ignores case: by character codes "baker" would come
    // after "Miller".
    Driver("D2", "baker", "B1");
    // Inactive drivers are left out, whereas the vehicle export lists inactive vehicles.
    Driver("D3", "Adams", "B1").SetActive(0);
    Driver("D4", "Carter", "B1").SetBirthDate(42064);
    ASSERT_TRUE(Export("XlsCmpDrv", {"B1", "B2"}));
    const auto sheets = Sheets();
    ASSERT_EQ(sheets.size(), 2u);
    const TReadSheet& north = sheets[0];
    EXPECT_EQ(north.Cell("C3")->Text, "baker");
    EXPECT_EQ(north.Cell("C4")->Text, "Carter");
    EXPECT_EQ(north.Cell("D4")->Number, 42064);
    EXPECT_EQ(north.Cell("D4")->NumberFormat, "DD.MM.YYYY");
    EXPECT_EQ(north.Cell("C5")->Text, "Miller");
    EXPECT_EQ(north.Cell("C6"), nullptr);
    EXPECT_EQ(north.Cell("A3")->Text, "Mr.");
    EXPECT_EQ(north.Cell("S2")->Text, "E-mail");
    // The link is written for drivers without an address too, with the bare "mailto:" as its
    // target.
    EXPECT_EQ(north.Links, (std::vector<std::string>{
                               "S3=mailto:", "S4=mailto:", "S5=mailto:miller.north.branch@example.com"}));
    EXPECT_EQ(north.Cell("S5")->Text, "miller.north.branch@example.com");
    ASSERT_NE(north.Cell("S3"), nullptr) << "a link cell without an address";
    EXPECT_EQ(north.Cell("S3")->Text, "");
    // Column 19 is S and column 13 is M. Fitting S to the link target would make it wider by the
    // seven characters of "mailto:".
    EXPECT_EQ(north.Widths.at(19), north.Widths.at(13)) << "the column fits the address, not its target";
    // A known branch without drivers keeps its title and headings, unlike the unknown branch in
    // the vehicle test.
    const TReadSheet& empty = sheets[1];
    EXPECT_EQ(empty.Cell("A1")->Text, "Person");
    EXPECT_EQ(empty.Cell("AF2")->Text, "Valid to");
    EXPECT_EQ(empty.Cell("A3"), nullptr);
    // A kind of the driver export is refused here.
    EXPECT_FALSE(Export("XlsDrvSum", {"B1"}));
}

} // namespace
} // namespace qelm::test
