// The printouts' measures without a page: pitch, columns, title block, sheet boxes.
#include "reports/company_list_layout.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// Each pair of entries straddles a threshold: 59 rows still get 42, 60 rows get 39. Past 84 rows
// the pitch stays at the line height of 28.
TEST(CompanyListLayout, PitchStepsDownWithTheRows) {
    const int table[][2] = {{0, 42},  {59, 42}, {60, 39}, {64, 39}, {65, 36}, {69, 36},
                            {70, 33}, {76, 33}, {77, 30}, {83, 30}, {84, 28}, {300, 28}};
    for (const auto& [rows, pitch] : table)
        EXPECT_EQ(RowPitch(28, rows), pitch) << rows;
}

TEST(CompanyListLayout, ColumnsAreTwoMillimetresApartAndTheLastEndsAtTheRight) {
    // Widths are in millimetres and results in tenths: 150 + 420 = 570, then a gap of 20 puts the
    // next column at 590. Four widths give five columns, the last taking what remains up to 2000.
    const int widths[] = {42, 42, 50, 22};
    const std::vector<TColumn> columns = LayColumns(150, 2000, widths);
    const int expected[][2] = {{150, 570}, {590, 1010}, {1030, 1530}, {1550, 1770}, {1790, 2000}};
    ASSERT_EQ(columns.size(), 5u);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].Left, expected[i][0]);
        EXPECT_EQ(columns[i].Right, expected[i][1]);
    }
}

TEST(CompanyListLayout, FrameTitleStepAndHeights) {
    EXPECT_EQ(LineHeight(8), 28);
    EXPECT_EQ(LineHeight(10), 35);
    struct TCase {
        int Kind, Left, Step, TitleBottom;
    };
    // The title bottom is 150 + 2 * step + 30, so a step of 28 gives 236, 31 gives 242 and 36
    // gives 252.
    const TCase cases[] = {{clkStaff, 150, 28, 236},        {clkVehicles, 150, 28, 236},
                           {clkLicences, 150, 28, 236},     {clkBirthdays, 250, 31, 242},
                           {clkDriverSheets, 250, 36, 252}, {clkOneVehicle, 250, 36, 252}};
    for (const TCase& c : cases) {
        const TRect frame = ListFrame(2100, 2970, c.Kind);
        EXPECT_EQ(frame.Left, c.Left) << c.Kind;
        EXPECT_EQ(frame.Top, 150);
        EXPECT_EQ(frame.Right, 2000);
        EXPECT_EQ(frame.Bottom, 2820);
        EXPECT_EQ(TitleStep(c.Kind, 28), c.Step) << c.Kind;
        EXPECT_EQ(TitleBlock(frame, c.Step).Bottom, c.TitleBottom) << c.Kind;
    }
    EXPECT_EQ(BirthdayPoints(24), 10);
    EXPECT_EQ(BirthdayPoints(25), 8);
}

TEST(CompanyListLayout, SheetStepsAndPhotoBoxes) {
    const TSheetMeasures driver = SheetMeasures(false, 28, 2000, 309);
    EXPECT_EQ(driver.Line, 36);
    EXPECT_EQ(driver.Bar, 36);
    EXPECT_EQ(driver.TitleGap, 46);
    EXPECT_EQ(driver.SectionGap, 70);
    // The driver's photo is upright, 500 by 670, and the vehicle's lies flat, 670 by 500. Both end
    // at the right edge 2000, while their frames reach 30 beyond it.
    EXPECT_EQ(driver.Photo, (TRect{1500, 309, 2000, 979}));
    EXPECT_EQ(driver.Frame, (TRect{1470, 279, 2030, 999}));
    const TSheetMeasures vehicle = SheetMeasures(true, 28, 2000, 309);
    EXPECT_EQ(vehicle.SectionGap, 56);
    EXPECT_EQ(vehicle.Photo, (TRect{1330, 309, 2000, 809}));
    EXPECT_EQ(vehicle.Frame, (TRect{1300, 279, 2030, 839}));
}

TEST(CompanyListLayout, RemarkBoxRoundsUpToWholeLines) {
    // 820 units hold 24 whole lines of 34 and a rest, so the box gets 25.
    EXPECT_EQ(RemarkBoxHeight(2000, 2820, 34), 34 * 25);
    // An exact fit of one line still gets a second, so the box passes the frame's bottom by at
    // most one line, up to 2854.
    EXPECT_EQ(RemarkBoxHeight(2786, 2820, 34), 68);
    EXPECT_LT(2000 + RemarkBoxHeight(2000, 2820, 34), 2860);
}

} // namespace
} // namespace qelm
