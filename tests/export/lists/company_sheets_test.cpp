// The driver and vehicle master-data sheets printed to a PDF and read back.
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "tests/export/lists/company_list_fixture.h"

namespace qelm::test {
namespace {

const QColor SectionGrey(208, 208, 208), White(255, 255, 255), TitleColor(222, 222, 238);

class CompanySheets : public TCompanyListFixture {
protected:
    bool Inside(int value, int expected) const { return std::abs(value - expected) <= 5; }
    void PrintDriver(const TDriverData& driver) { PrintData(TCompanyListPrintData::CreateForDriver(driver)); }
    void PrintVehicle(const TVehicleData& vehicle) {
        PrintData(TCompanyListPrintData::CreateForVehicle(vehicle));
    }
    std::string Text(int page = 1) const { return PageText(page); }
};

TEST_F(CompanySheets, DriverSheetSectionsAndFields) {
    TDriverData& d = AddDriver("D1", "Doe", "Jane", "B1");
    d.Title = 1;
    d.VacationDays = 0;
    PrintDriver(d);
    EXPECT_EQ(FPreview->PrintJobTitle, "Haulage Ltd - Master data");
    EXPECT_TRUE(Near(PixelAt(1200, 245), TitleColor));
    EXPECT_TRUE(Near(PixelAt(252, 311), SectionGrey));
    EXPECT_TRUE(Near(PixelAt(1998, 343), SectionGrey));
    EXPECT_FALSE(Near(PixelAt(1200, 348), SectionGrey));
    EXPECT_TRUE(Inside(LeftOf("Person"), 260));
    EXPECT_EQ(InkOf("Person"), 'k');
    EXPECT_TRUE(Inside(TopOf("Title:"), 355));
    EXPECT_TRUE(Inside(TopOf("First"), 391));
    EXPECT_TRUE(Inside(TopOf("Surname:"), 427));
    EXPECT_TRUE(Inside(TopOf("Birth"), 463));
    EXPECT_TRUE(Inside(TopOf("Preferred"), 499));
    EXPECT_TRUE(Inside(TopOf("Personnel"), 569));
    EXPECT_TRUE(Inside(TopOf("Lakeside"), 201));
    EXPECT_TRUE(HasLine("Title:", "Ms."));
    EXPECT_FALSE(HasLine("Vacation days:", "0"));
    // Values stand 50 right of the colons, all in one column; the widest label begins at 300.
    const int valueLeft = LeftOf("Ms.");
    const TPdfWord title = Word("Title:");
    EXPECT_TRUE(Inside(valueLeft, int(title.Box.right()) + 50 - 8)) << valueLeft << " " << title.Box.right();
    for (const TPdfWord& w : Words()) {
        if (w.Text == "Jane" && w.Box.top() > 300) {
            EXPECT_TRUE(Inside(int(w.Box.left()), valueLeft));
        }
    }
    EXPECT_TRUE(Inside(LeftOf("Vocational"), 300));
}

TEST_F(CompanySheets, DriverTitleMrAndNoBranch) {
    TDriverData& d = AddDriver("D1", "Doe", "Jon", "XX");
    PrintDriver(d);
    EXPECT_EQ(FPreview->PrintJobTitle, "Master data");
    EXPECT_TRUE(HasLine("Title:", "Mr."));
    EXPECT_EQ(TopOf("Lakeside"), -1);
}

TEST_F(CompanySheets, DriverPhotoOnlyFromJpeg) {
    TDriverData& d = AddDriver("D1", "Doe", "Jane", "B1");
    SavePhoto("D1", QColor(20, 120, 40));
    PrintDriver(d);
    EXPECT_TRUE(Near(PixelAt(1750, 640), QColor(20, 120, 40)));
    EXPECT_TRUE(Near(PixelAt(1480, 590), White));
    SavePhoto("D1", QColor(20, 120, 40), false);
    PrintDriver(d);
    EXPECT_FALSE(Near(PixelAt(1750, 640), QColor(20, 120, 40)));
    EXPECT_TRUE(Near(PixelAt(1480, 590), SectionGrey));
}

TEST_F(CompanySheets, VehiclePhotoFillsItsBox) {
    TVehicleData& v = AddVehicle("V1", "AB-1", "B1");
    SavePhoto("V1", QColor(200, 30, 30));
    PrintVehicle(v);
    EXPECT_TRUE(Near(PixelAt(1335, 314), QColor(200, 30, 30)));
    EXPECT_TRUE(Near(PixelAt(1995, 804), QColor(200, 30, 30)));
    EXPECT_FALSE(Near(PixelAt(1995, 815), QColor(200, 30, 30)));
}

TEST_F(CompanySheets, VehicleSectionsByKind) {
    struct TCase {
        std::uint8_t Manual, Analogue;
        const char* Tachograph;
        bool UnitSections;
    };
    const TCase cases[] = {{1, 1, "Analog", false}, {1, 0, "None", false}, {0, 0, "Digital", true}};
    for (const TCase& c : cases) {
        VehiclesTable = std::make_unique<TVehiclesTable>();
        TVehicleData& v = AddVehicle("V1", "AB-1", "B1");
        v.Manual = c.Manual;
        v.AnalogueTachograph = c.Analogue;
        PrintVehicle(v);
        const std::string text = Text();
        EXPECT_TRUE(HasLine("Tachograph:", c.Tachograph)) << c.Tachograph;
        EXPECT_EQ(text.find("Manufacturer name") != std::string::npos, c.UnitSections) << c.Tachograph;
        EXPECT_EQ(text.find("Pairing date") != std::string::npos, c.UnitSections) << c.Tachograph;
    }
}

TEST_F(CompanySheets, VehicleValues) {
    TVehicleData& v = AddVehicle("V1", "AB-1", "B1");
    v.PurchaseOdometer = 0;
    v.LastCalibration = DayOf(2014, 6, 2);
    v.WorkshopName = "Fixit";
    v.UnitSerialNumber = "0123456789ABCDEF";
    PrintVehicle(v);
    EXPECT_TRUE(HasLine("Odometer at buying:", "0"));
    // Two blanks between the date and the workshop: twice the gap between two words of a label.
    const TPdfWord date = Word("02.06.2014"), workshop = Word("(Fixit)");
    const TPdfWord last = WordBelow("Last", 300), calibration = WordBelow("calibration:", 300);
    const double blank = calibration.Box.left() - last.Box.right();
    EXPECT_NEAR(workshop.Box.left() - date.Box.right(), 2 * blank, 4);
    EXPECT_TRUE(HasLine("Serial number:", "01234567"));
    v.PurchaseOdometer = -1;
    PrintVehicle(v);
    EXPECT_TRUE(LineWith({"Odometer at buying:"}).find_first_of("0123456789") == std::string::npos);
}

TEST_F(CompanySheets, RemarkBreaksLinesAndStopsAboveTheFooter) {
    TDriverData& d = AddDriver("D1", "Doe", "Jane", "B1");
    d.Remark = "alpha part\\nbeta part";
    PrintDriver(d);
    EXPECT_GT(TopOf("beta"), TopOf("alpha"));
    EXPECT_TRUE(Inside(LeftOf("alpha"), LeftOf("beta")));
    EXPECT_TRUE(Inside(LeftOf("alpha"), 300));
    std::string remark;
    for (int i = 0; i < 300; ++i)
        remark += "line" + std::to_string(i) + "\\n";
    d.Remark = remark;
    PrintDriver(d);
    EXPECT_EQ(Pages(), 1);
    for (const TPdfWord& w : Words())
        EXPECT_LT(w.Box.bottom(), 2860) << w.Text.toStdString();
}

TEST_F(CompanySheets, OneLongParagraphIsCutAtTheBottomOfTheBox) {
    TDriverData& d = AddDriver("D1", "Doe", "Jane", "B1");
    for (int i = 1; i <= 500; ++i)
        d.Remark += "w" + std::to_string(1000 + i) + " ";
    ASSERT_EQ(d.Remark.size(), 3000u);
    PrintDriver(d);
    EXPECT_EQ(Pages(), 1);
    std::vector<TPdfWord> printed;
    for (const TPdfWord& w : Words())
        if (w.Text.startsWith('w'))
            printed.push_back(w);
    ASSERT_FALSE(printed.empty()) << "the paragraph prints as far as it fits";
    EXPECT_LT(printed.size(), 500u);
    for (std::size_t i = 0; i < printed.size(); ++i)
        EXPECT_EQ(printed[i].Text.toStdString(), "w" + std::to_string(1001 + i)) << "the words in order";
    EXPECT_LT(printed.back().Box.bottom(), 2860);
    EXPECT_GT(printed.back().Box.bottom(), 2760) << "down to the last line of the box";
}

TEST_F(CompanySheets, BranchSheetsOnePagePerRecord) {
    AddDriver("D1", "Zeta", "Zoe", "B1");
    AddDriver("D2", "alpha", "Al", "B1");
    AddDriver("D3", "Mu", "Max", "B1");
    PrintBranch("B1", clkDriverSheets);
    ASSERT_EQ(Pages(), 3);
    const char* order[] = {"alpha,", "Mu,", "Zeta,"};
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(Inside(TopOf(order[page - 1], page), 165)) << page;
        EXPECT_TRUE(Near(PixelAt(1200, 245, page), TitleColor)) << page;
    }
    AddVehicle("V2", "BB-2", "B1");
    AddVehicle("V1", "AA-1", "B1");
    PrintBranch("B1", clkVehicleSheets);
    ASSERT_EQ(Pages(), 2);
    EXPECT_TRUE(Inside(TopOf("AA-1", 1), 165));
    EXPECT_TRUE(Inside(TopOf("BB-2", 2), 165));
}

TEST_F(CompanySheets, EmptyBranchAndVehicleWithoutBranch) {
    AddBranch("B2", "Empty");
    PrintBranch("B2", clkDriverSheets);
    EXPECT_EQ(Pages(), 1);
    EXPECT_TRUE(Words().empty());
    TVehicleData& v = AddVehicle("V1", "AB-1", "");
    PrintVehicle(v);
    EXPECT_EQ(FPreview->PrintJobTitle, "Master data");
    int names = 0;
    for (const TPdfWord& w : Words())
        names += w.Text == "AB-1" && w.Box.top() < 300;
    EXPECT_EQ(names, 1);
}

} // namespace
} // namespace qelm::test
