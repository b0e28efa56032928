/*
 * Prints the vehicle activity list through a print preview into a PDF in a temporary folder and
 * checks the text or pixels read back from it. Load fills the list and Print writes the file, so
 * the readers PageText, PdfWords and PdfPageImage only make sense after Print. A second Print in a
 * test writes to the same path, and later reads see the new pages.
 */
#include "activityviews/log_list_header.h"
#include "evaluation/vehicle_day.h"
#include "platform/print/print_preview.h"
#include "startup/look_values.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/temp_dir.h"
#include "tests/vehicleviews/veh_log_fixture.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::VehDay;

class VehLogPrint : public ::testing::Test {
protected:
    // The offset and the summer time flag are globals, so they go back to UTC here; otherwise a
    // zone set by one test would leak into the next.
    ~VehLogPrint() override {
        UtcOffsetMinutes = 0;
        UseSummerTime = false;
    }
    VehLogPrint() { F.Metrics.reset(); }
    // The tests add their days before this call. The header is attached before the vehicle data is
    // set.
    TVehLogList& Load() {
        F.Load();
        F.View->Header = &Strip;
        F.View->SetVehicleData(F.Vehicle, F.Details, VehDay(2014, 1, 1), VehDay(2014, 12, 31), true);
        F.View->SetPrintInfo(0, 0, "B-XY 123", "Fast Haulage");
        return *F.View;
    }
    // Checks use EXPECT, not ASSERT, because the method must still return the page count to its
    // caller.
    int Print() {
        TPrintPreview preview;
        preview.Orientation = 1;
        preview.BeginDoc();
        F.View->PrintPages(preview);
        preview.EndDoc();
        EXPECT_EQ(preview.PrintJobTitle, "Vehicle activities");
        EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(File().string()), 1, preview.TotalPages()));
        return preview.TotalPages();
    }
    std::filesystem::path File() const { return Folder.Path() / "log.pdf"; }
    std::string PageText(int page) const {
        std::string all;
        for (const std::string& line : test::PdfLines(File(), page))
            all += line + "\n";
        return all;
    }

    test::TTempDir Folder;
    test::TVehLogFixture F;
    TXeltLogListHeader Strip{nullptr};
};

TEST_F(VehLogPrint, CollapsedYearsPrintHeaderTotalsAndOneRowEach) {
    // A pair is the start minute and the activity code, and an activity lasts until the next pair
    // or midnight. Driving from minute 360 to 1440 is 1080 minutes, the "18:00 h" looked for
    // below.
    F.AddDay(VehDay(2014, 3, 4), {{0, 0}, {360, 3}});
    UtcOffsetMinutes = 60;
    UseSummerTime = false;
    Load().CollapseAll();
    ASSERT_EQ(Print(), 1);
    const std::string text = PageText(1);
    for (const char* part : {"Activity data (Vehicle)", "B-XY 123", "Fast Haulage",
                             "Time zone used: Central European Standard Time", "Total:", "2014", "18:00 h"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // No month name on the page shows that the rows under the year stayed closed.
    EXPECT_EQ(text.find("March"), std::string::npos);
    UtcOffsetMinutes = 180;
    Print();
    EXPECT_EQ(PageText(1).find("Time zone used"), std::string::npos);
}

TEST_F(VehLogPrint, ARowThatDoesNotFitStartsTheNextPage) {
    // 3 to 9 March gives seven days, the 7 in the scale count at the end.
    for (int day = VehDay(2014, 3, 3); day <= VehDay(2014, 3, 9); ++day)
        F.AddDay(day, {{0, 0}, {360, 3}, {630, 0}, {700, 2}});
    Load().ExpandAll();
    const int pages = Print();
    ASSERT_GT(pages, 1);
    for (int page = 2; page <= pages; ++page)
        EXPECT_NE(PageText(page).find("Activity data (Vehicle)"), std::string::npos) << page;
    // Every scale row prints whole: 0 to 23 and 0 once per printed diagram.
    int scales = 0;
    for (int page = 1; page <= pages; ++page)
        for (const test::TPdfWord& word : test::PdfWords(File(), page))
            scales += word.Text == "23" ? 1 : 0;
    // Two diagrams for each of the seven days make 14 scales, each with a single "23".
    EXPECT_EQ(scales, 7 * 2);
}

TEST_F(VehLogPrint, SelectionAndTheLastMinuteOfTheDay) {
    TVehicleDay& day = F.AddDay(VehDay(2014, 3, 4), {{0, 0}, {360, 3}}, {{0, 3}});
    (void)day;
    Load();
    F.ExpandOnly(VehDay(2014, 3, 4));
    vehact::TActListDay& node = *F.Details.ActListData.DayNode(VehDay(2014, 3, 4));
    // One row is selected in each block, straight on the nodes and without a click: the driver's
    // driving from 06:00 and the co-driver's only entry.
    node.Rows[1]->Selected = true;
    node.CoRows[0]->Selected = true;
    F.View->SetShowDiagrams(false);
    ASSERT_EQ(Print(), 1);
    const QImage page = test::PdfPageImage(File(), 1, 254);
    int selected = 0;
    // Counts hits on a coarse grid instead of measuring the area; the second count uses the same
    // steps, so the two can be compared.
    for (int y = 0; y < page.height(); y += 4)
        for (int x = 0; x < page.width(); x += 40)
            selected += page.pixel(x, y) == qRgb(210, 223, 255) ? 1 : 0;
    EXPECT_GT(selected, 0);
    F.View->SetShowCoDrivers(false);
    Print();
    const QImage driverOnly = test::PdfPageImage(File(), 1, 254);
    int selectedDriverOnly = 0;
    for (int y = 0; y < driverOnly.height(); y += 4)
        for (int x = 0; x < driverOnly.width(); x += 40)
            selectedDriverOnly += driverOnly.pixel(x, y) == qRgb(210, 223, 255) ? 1 : 0;
    EXPECT_EQ(selected, selectedDriverOnly) << "the co-driver block shows no selection";
}

} // namespace
} // namespace qelm
