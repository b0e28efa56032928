/*
 * Checks the blank form for manual entries, first the layout arithmetic alone and then the printed
 * pages. The layout test needs no job; the others put vehicles into the table and their keys into
 * Job.Vehicles before they render. Page count, title and texts then show which keys led to a form.
 */
#include "reports/manual_entry_form.h"
#include "tests/controls/render.h"
#include "tests/reports/list_report_fixture.h"

namespace qelm {
namespace {

class ManualEntryForm : public test::TListReportFixture {
protected:
    void SetUp() override {
        TListReportFixture::SetUp();
        Job.ReportKey = "VehMan";
        Job.Orientation = 1;
    }
};

TEST(ManualEntryLayout, RowsCellsAndQuarterLinesOfALandscapePage) {
    const TManualEntryLayout l(10, 2970);
    EXPECT_EQ(l.Pen, 3);
    EXPECT_EQ(l.RowTop(1), 500);
    EXPECT_EQ(l.RowTop(2), 557);
    // Rows are 57 units apart: 500 + 12 * 57 = 1184.
    EXPECT_EQ(l.RowTop(13), 1184);
    // Neighbouring cells overlap by the pen width of 3, for instance 1150 - 1147, so that they
    // share one border line.
    const int expected[][2] = {{250, 1150}, {1147, 1697}, {1694, 2244}, {2241, 2720}};
    for (int cell = 1; cell <= 4; ++cell) {
        EXPECT_EQ(l.HeaderCell(1, cell).Left, expected[cell - 1][0]) << cell;
        EXPECT_EQ(l.HeaderCell(1, cell).Right, expected[cell - 1][1]) << cell;
    }
    // The grid runs from 650 to the right edge at 2720: 2070 / 48 = 43.125. The positions are
    // rounded one by one from the exact product, so the error stays within 0.5 and does not add
    // up.
    EXPECT_DOUBLE_EQ(l.QuarterWidth(), 43.125);
    for (int i : {0, 1, 3, 47, 48})
        EXPECT_NEAR(l.GridLineX(i), 650 + i * 43.125, 0.5) << i;
}

TEST_F(ManualEntryForm, OnePagePerKnownVehicleAndTheTitleOnce) {
    EXPECT_EQ(RenderPdf(), 1);
    EXPECT_EQ(Title(), "Untitled");
    Job.Vehicles.Add("UNKNOWN");
    EXPECT_EQ(RenderPdf(), 1);
    EXPECT_EQ(Title(), "Untitled");
    EXPECT_EQ(PageText(), "");
    AddVehicle("V1", "B-XY 1");
    Job.Vehicles.Add("V1");
    Job.Vehicles.Add("ALSO-UNKNOWN");
    // One known vehicle among three keys gives one page, but the title carries the time stamp and
    // not the vehicle's name, which appears when a single key is selected.
    EXPECT_EQ(RenderPdf(), 1);
    EXPECT_EQ(Title(), "Manual Entry Form - 2015-04-08-12-00-00");
    Job.Vehicles.Clear();
    AddVehicle("V2", "M-AB 2");
    AddVehicle("V3", "АВ 1234");
    for (const char* key : {"V1", "V2", "V3"})
        Job.Vehicles.Add(key);
    EXPECT_EQ(RenderPdf(), 3);
    const char* names[] = {"(D) B-XY 1", "(D) M-AB 2", "(D) АВ 1234"};
    for (int page = 1; page <= 3; ++page)
        EXPECT_NE(LineWith({names[page - 1]}, page), "") << page;
    Job.Vehicles.Clear();
    Job.Vehicles.Add("V2");
    RenderPdf();
    EXPECT_EQ(Title(), "Manual Entry Form - (D) M-AB 2");
}

TEST_F(ManualEntryForm, TitleBarTextsAndPictograms) {
    AddVehicle("V1", "B-XY 7");
    Job.Vehicles.Add("V1");
    RenderPdf();
    const QImage page = PageImage(*Preview, 1);
    // The search stops at row 480 so that areas of the same grey further down cannot widen the
    // result.
    EXPECT_EQ(test::BoundsOf(page, 0xE1E1E1, QRect(0, 0, 2970, 480)),
              QRect(QPoint(250, 250), QPoint(2719, 399)));
    const std::optional<test::TPdfWord> one = Word("1");
    ASSERT_TRUE(one.has_value());
    EXPECT_NEAR(one->Box.center().x(), 801, 8);
    for (const char* text : {"1. Surname, First name(s)", "2. Registration number", "Manual Entry Form No.",
                             "8. Driving start place:", "9. Driving end place:", "Remarks and signature",
                             "10. Odometer value", "at start of driving:", "total distance:", "Explanations:",
                             "5. = Rests and breaks", "7. = Other times of working"})
        EXPECT_TRUE(PageText().contains(text)) << text;
}

} // namespace
} // namespace qelm
