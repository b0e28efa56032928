// The four branch lists printed to a PDF and read back: positions in 0.1 mm, texts and colours.
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "tests/export/lists/company_list_fixture.h"

namespace qelm::test {
namespace {

const QColor TitleColor(222, 222, 238), Silver(192, 192, 192), DueSoon(255, 207, 0), White(255, 255, 255);

class CompanyLists : public TCompanyListFixture {
protected:
    // Padding to three digits keeps the names equally long and in number order as text, so Name001
    // is the first row and the highest number the last.
    void AddDrivers(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string n = QString::asprintf("%03d", i + 1).toStdString();
            AddDriver("D" + n, "Name" + n, "First", "B1");
        }
    }
    // Allows half a millimetre either way for rounding and glyph boxes; the exact measures are
    // pinned by the CompanyListLayout tests.
    bool Inside(int value, int expected) const { return std::abs(value - expected) <= 5; }
};

// Checks colours just inside and just outside each edge, so a block that is moved or resized fails
// on one side or the other.
TEST_F(CompanyLists, StaffListFrameTitleHeaderAndFirstRow) {
    AddDriver("D1", "Doe", "Jane", "B1").Division = "North";
    PrintBranch("B1", clkStaff);
    EXPECT_EQ(FPreview->PrintJobTitle, "Haulage Ltd - Staff list");
    // Title block 150-236, header cells 249-291 in their columns, texts from each left + 10.
    EXPECT_TRUE(Near(PixelAt(1200, 230), TitleColor));
    EXPECT_FALSE(Near(PixelAt(1200, 240), TitleColor));
    EXPECT_TRUE(Near(PixelAt(152, 152), TitleColor));
    EXPECT_TRUE(Near(PixelAt(1998, 152), TitleColor));
    EXPECT_FALSE(Near(PixelAt(146, 152), TitleColor));
    EXPECT_TRUE(Inside(RightOf("list"), 1990));
    EXPECT_TRUE(Inside(TopOf("list"), 165));
    EXPECT_TRUE(Inside(TopOf("09.03.2015"), 193));
    EXPECT_TRUE(Inside(LeftOf("Haulage"), 170));
    const int columns[][2] = {{150, 490}, {510, 850}, {870, 1170}, {1190, 1610}, {1630, 2000}};
    for (const auto& column : columns) {
        EXPECT_TRUE(Near(PixelAt(column[0] + 2, 251), Silver)) << column[0];
        EXPECT_TRUE(Near(PixelAt(column[1] - 2, 289), Silver)) << column[1];
        // Ten past a column's right edge falls in the middle of the 20 wide gap, or beyond the
        // frame for the last column.
        EXPECT_FALSE(Near(PixelAt(column[1] + 10, 270), Silver)) << column[1];
    }
    EXPECT_FALSE(Near(PixelAt(300, 296), Silver));
    EXPECT_TRUE(Inside(TopOf("Doe"), 305));
    EXPECT_TRUE(Inside(LeftOf("Doe"), 160));
    EXPECT_TRUE(Inside(LeftOf("Jane"), 520));
    EXPECT_TRUE(Inside(LeftOf("North"), 1640));
}

TEST_F(CompanyLists, StaffListPitchFollowsTheNumberOfRows) {
    const int table[][2] = {{59, 42}, {60, 39}, {65, 36}, {70, 33}, {77, 30}, {84, 28}};
    for (const auto& [count, pitch] : table) {
        // A fresh table per count keeps the drivers of the previous round out of the row total.
        // The first row must stay at 305 whatever the pitch.
        DriversTable = std::make_unique<TDriversTable>();
        AddDrivers(count);
        PrintBranch("B1", clkStaff);
        EXPECT_TRUE(Inside(TopOf("Name002") - TopOf("Name001"), pitch)) << count;
        EXPECT_TRUE(Inside(TopOf("Name001"), 305)) << count;
    }
}

TEST_F(CompanyLists, StaffListContinuesWithHeaderAndNoTitleBlock) {
    // At pitch 28 row 89 starts at 305 + 88 * 28 = 2769 and ends at 2797, inside the frame's
    // bottom of 2820. Row 90 would end at 2825, so it moves to a second page.
    AddDrivers(89);
    PrintBranch("B1", clkStaff);
    EXPECT_EQ(Pages(), 1);
    DriversTable = std::make_unique<TDriversTable>();
    AddDrivers(90);
    PrintBranch("B1", clkStaff);
    ASSERT_EQ(Pages(), 2);
    // Without the title block the header starts at 150 instead of 249, which lifts the first row
    // by 99, from 305 to 206.
    EXPECT_TRUE(Inside(TopOf("Name090", 2), 206));
    EXPECT_EQ(TopOf("Name089", 2), -1);
    EXPECT_TRUE(Near(PixelAt(152, 152, 2), Silver));
    EXPECT_FALSE(Near(PixelAt(1200, 230, 2), TitleColor));
}

TEST_F(CompanyLists, StaffListCellsFallBackAndFit) {
    TDriverData& mobileOnly = AddDriver("D1", "Abel", "Ann", "B1");
    // With only a mobile number set, the same number must appear in both phone columns, whose
    // texts start at 880 and 1200.
    mobileOnly.Mobile = "0170-555";
    AddDriver("D2", std::string(60, 'W'), "Bob", "B1");
    AddDriver("D3", "WWWW", "Cy", "B1");
    PrintBranch("B1", clkStaff);
    int seen = 0;
    for (const TPdfWord& w : Words())
        if (w.Text == "0170-555") {
            ++seen;
            EXPECT_TRUE(Inside(int(w.Box.left()), 880) || Inside(int(w.Box.left()), 1200)) << w.Box.left();
        }
    EXPECT_EQ(seen, 2);
    const QString longName = QString(60, 'W');
    bool cut = false;
    for (const TPdfWord& w : Words())
        if (w.Text.startsWith("WWWWW")) {
            cut = true;
            EXPECT_LT(w.Box.right(), 490);
            EXPECT_LT(w.Text.size(), 60);
        }
    EXPECT_TRUE(cut);
    EXPECT_NE(TopOf("WWWW"), -1);
}

TEST_F(CompanyLists, VehicleListDateCells) {
    struct TCase {
        double Date;
        QString Text;
        QColor Ink;
        bool Filled;
    };
    // Missing and past dates are red without a fill. Today up to 29 days ahead is black on the
    // warning colour, and from 30 days on the cell is plain.
    const TCase cases[] = {
        {0, "Unknown", QColor(255, 0, 0), false},
        {double(Monday - 1), "08.03.2015", QColor(255, 0, 0), false},
        {double(Monday), "09.03.2015", QColor(0, 0, 0), true},
        {double(Monday + 29), "07.04.2015", QColor(0, 0, 0), true},
        {double(Monday + 30), "08.04.2015", QColor(0, 0, 0), false},
    };
    for (const TCase& c : cases) {
        VehiclesTable = std::make_unique<TVehiclesTable>();
        TVehicleData& v = AddVehicle("V1", "AB-1", "B1");
        v.SetNextInspection(c.Date);
        // A date 40 days ahead keeps the neighbouring cell plain, so a fill found at 1362 could
        // only have spilled over from the inspection cell.
        v.SetNextSafetyCheck(Monday + 40);
        PrintBranch("B1", clkVehicles);
        // The search starts below 300 because the title block prints today's date too, and the
        // case for Monday would otherwise find that word.
        const TPdfWord w = WordBelow(c.Text, 300);
        ASSERT_FALSE(w.Text.isEmpty()) << c.Text.toStdString();
        EXPECT_TRUE(Inside(int(w.Box.center().x()), 1205)) << c.Text.toStdString();
        EXPECT_EQ(Near(PixelAt(1062, 307), DueSoon), c.Filled) << c.Text.toStdString();
        EXPECT_EQ(Near(PixelAt(1348, 345), DueSoon), c.Filled) << c.Text.toStdString();
        EXPECT_FALSE(Near(PixelAt(1362, 320), DueSoon));
        EXPECT_EQ(InkOf(w), c.Ink == QColor(255, 0, 0) ? 'r' : 'k') << c.Text.toStdString();
        EXPECT_EQ(InkOf("18.04.2015"), 'k');
    }
}

TEST_F(CompanyLists, VehicleListCalibrationCellAndInactiveVehicles) {
    TVehicleData& manualDigital = AddVehicle("V1", "AA-1", "B1");
    manualDigital.Manual = 1;
    manualDigital.SetNextCalibration(Monday + 100);
    TVehicleData& manualDate = AddVehicle("V2", "BB-2", "B1");
    manualDate.SetManualNextCalibration(Monday + 200);
    manualDate.SetActive(0);
    PrintBranch("B1", clkVehicles);
    EXPECT_EQ(FPreview->PrintJobTitle, "Haulage Ltd - Vehicle list");
    // This is Monday + 100, the calibration date of the vehicle marked as manual, which must not
    // be shown. The other vehicle's manual date, Monday + 200, is.
    EXPECT_EQ(TopOf("17.06.2015"), -1);
    // Inactive vehicles stay on this list, whereas the birthday list leaves inactive drivers out.
    EXPECT_NE(TopOf("BB-2"), -1);
    EXPECT_TRUE(Inside(int(Word("25.09.2015").Box.center().x()), 1840));
}

TEST_F(CompanyLists, LicenceListCells) {
    TDriverData& noNumber = AddDriver("D1", "Abel", "Ann", "B1");
    // The licence has already expired, and the cell is filled with black text, unlike a past date
    // in the vehicle list, which is red and unfilled.
    noNumber.SetLicenceExpiry(DayOf(2015, 2, 10));
    TDriverData& manual = AddDriver("D2", "Baker", "Bo", "B1");
    manual.CardLicenceNumber = "CARD1";
    manual.ManualLicenceNumber = "HAND2";
    manual.UseManualLicence = 1;
    // A check 150 days old is still in order and its cell stays white; at 151 days, as for the
    // next driver, it is filled.
    manual.LicenceChecks = {Monday - 150};
    TDriverData& checked = AddDriver("D3", "Cole", "Cy", "B1");
    checked.CardLicenceNumber = "CARD3";
    checked.LicenceChecks = {Monday - 151};
    PrintBranch("B1", clkLicences);
    EXPECT_EQ(FPreview->PrintJobTitle, "Haulage Ltd - Driving license list");
    EXPECT_EQ(InkOf("Unknown"), 'r');
    // With UseManualLicence set, the number entered by hand replaces the one from the card.
    EXPECT_NE(TopOf("HAND2"), -1);
    EXPECT_EQ(TopOf("CARD1"), -1);
    EXPECT_NE(TopOf("CARD3"), -1);
    // Rows 305, 347, 389: expiry filled on the first, checks white then filled.
    EXPECT_TRUE(Near(PixelAt(1552, 310), DueSoon));
    EXPECT_TRUE(Inside(RightOf("10.02.2015"), 1760));
    EXPECT_EQ(InkOf("10.02.2015"), 'k');
    EXPECT_TRUE(Near(PixelAt(1800, 352), White));
    EXPECT_TRUE(Near(PixelAt(1800, 394), DueSoon));
    // This date is Monday - 150, the check of the second driver.
    EXPECT_TRUE(Inside(RightOf("10.10.2014"), 1990));
    EXPECT_EQ(InkOf("Never"), 'r');
}

TEST_F(CompanyLists, BirthdayListMonthsAndRows) {
    AddDriver("D1", "Doe", "Jane", "B1").SetBirthDate(DayOf(1980, 3, 4));
    AddDriver("D2", "Roe", "Rick", "B1").SetBirthDate(DayOf(1975, 7, 20));
    AddDriver("D3", "Poe", "Pat", "B1").SetBirthDate(DayOf(1990, 3, 12));
    // Built directly so that no birth date is set; the list must leave this driver out.
    auto noBirthDate = std::make_unique<TDriverData>("D4");
    noBirthDate->SetFirstNames("Ned");
    noBirthDate->SetCompany("B1");
    DriversTable->Add(std::move(noBirthDate));
    AddDriver("D5", "Moe", "Max", "B1").SetActive(0);
    PrintBranch("B1", clkBirthdays);
    EXPECT_EQ(FPreview->PrintJobTitle, "Haulage Ltd - Birthday list");
    EXPECT_TRUE(Near(PixelAt(1200, 240), TitleColor));
    EXPECT_FALSE(Near(PixelAt(1200, 245), TitleColor));
    EXPECT_TRUE(Inside(TopOf("09.03.2015"), 196));
    // Five drivers print at the larger step of 38. A month without birthdays takes two steps, 296
    // to 372 to 448, and birthdays follow one step apart under their month, at 486 and 524.
    EXPECT_TRUE(Inside(TopOf("January"), 296));
    EXPECT_TRUE(Inside(LeftOf("January"), 350));
    EXPECT_TRUE(Inside(TopOf("February"), 372));
    EXPECT_TRUE(Inside(TopOf("March"), 448));
    EXPECT_TRUE(Inside(TopOf("04.03.1980"), 486));
    EXPECT_TRUE(Inside(LeftOf("04.03.1980"), 450));
    EXPECT_TRUE(Inside(LeftOf("Jane"), 750));
    EXPECT_TRUE(Inside(TopOf("12.03.1990"), 524));
    // Empty months are printed up to the last one with a birthday, here July, and none after it.
    for (const char* month : {"April", "May", "June", "July"})
        EXPECT_NE(TopOf(month), -1) << month;
    EXPECT_EQ(TopOf("August"), -1);
    EXPECT_EQ(TopOf("Ned"), -1);
    EXPECT_EQ(TopOf("Max"), -1);
}

TEST_F(CompanyLists, BirthdayListStepBySize) {
    // Up to 24 birthdays use 10 points and a step of 35 + 3 = 38; the 25th switches to 8 points
    // and 28 + 3 = 31.
    for (const auto& [count, step] : {std::pair{24, 38}, std::pair{25, 31}}) {
        DriversTable = std::make_unique<TDriversTable>();
        for (int i = 0; i < count; ++i)
            AddDriver("D" + std::to_string(100 + i), "S", "F" + std::to_string(100 + i), "B1")
                .SetBirthDate(DayOf(1980, 1, 1 + i));
        PrintBranch("B1", clkBirthdays);
        EXPECT_TRUE(Inside(TopOf("F101") - TopOf("F100"), step)) << count;
    }
}

TEST_F(CompanyLists, EmptyBranchPrintsTitleAndHeaderOnly) {
    PrintBranch("B1", clkStaff);
    EXPECT_EQ(Pages(), 1);
    EXPECT_TRUE(Near(PixelAt(1200, 230), TitleColor));
    EXPECT_TRUE(Near(PixelAt(152, 251), Silver));
    // A null branch must print without failing and without a title block, while a branch that
    // merely has no drivers keeps its title and header.
    TCompanyListPrintData noBranch(nullptr);
    noBranch.ListKind = clkStaff;
    PrintData(std::move(noBranch));
    EXPECT_FALSE(Near(PixelAt(1200, 230), TitleColor));
}

} // namespace
} // namespace qelm::test
