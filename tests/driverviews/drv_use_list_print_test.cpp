/*
 * Prints a driver's use list through a print preview, saves it as a PDF and checks page count,
 * header text, column edges and row lines. Tests add days to the fixture first, then call Load,
 * which builds the data and hands it to the view, then Print, which writes the file that PageText
 * reads back. PagePixel looks at the preview's own page instead. The time zone settings are
 * globals that count at printing, so a test may change them between Load and Print.
 */
#include "driverviews/drv_use_list.h"
#include "evaluation/driver_day.h"
#include "platform/print/print_preview.h"
#include "startup/look_values.h"
#include "tests/driverviews/driver_fixture.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::DayOf;

class DrvUseListPrint : public ::testing::Test {
protected:
    // Both settings are globals that outlive the test, so a changed time zone would carry over
    // into the next one's header.
    ~DrvUseListPrint() override {
        UtcOffsetMinutes = 0;
        UseSummerTime = false;
    }
    TDrvUseList& Load() {
        FFixture.Build();
        FView.OnGetVehicleColor = [](std::string&, bool& shown, TColor& color) {
            shown = true;
            color = 0x00FF00;
        };
        FView.SetDriverData(FFixture.Driver, FFixture.Details, DayOf(2014, 3, 3), DayOf(2014, 4, 30), true);
        FView.RefreshSegments();
        FView.SetPrintInfo(DayOf(2014, 3, 3), DayOf(2014, 4, 30), "Jana", "Novak", "Fast Haulage");
        return FView;
    }
    // TotalPages is read after EndDoc has closed the document. The file name is fixed, so a second
    // Print in one test replaces what PageText sees.
    int Print() {
        FPreview.Orientation = 1;
        FPreview.BeginDoc();
        FView.PrintPages(FPreview);
        FPreview.EndDoc();
        EXPECT_TRUE(FPreview.SaveToPdf(QString::fromStdString(File().string()), 1, FPreview.TotalPages()));
        return FPreview.TotalPages();
    }
    std::filesystem::path File() const { return FFolder.Path() / "use.pdf"; }
    // simplified() turns line breaks and runs of blanks into single blanks, so a search can match
    // across lines and " 1 " finds a day number standing alone.
    QString PageText(int page) const {
        QString all;
        for (const std::string& line : test::PdfLines(File(), page))
            all += QString::fromStdString(line) + "\n";
        return all.simplified();
    }
    // The page is rendered PaperWidth pixels wide, so a pixel is one print unit, 0.1 mm. QRgb
    // keeps red in its high byte, TColor in its low one: 0xE8E8FF is red 0xFF with green and blue
    // 0xE8, a light red.
    TColor PagePixel(int x, int y) const {
        const QRgb p = FPreview.PageImage(1, FPreview.PaperWidth()).pixel(x, y);
        return TColor(qRed(p)) | TColor(qGreen(p)) << 8 | TColor(qBlue(p)) << 16;
    }

    test::TTempDir FFolder;
    test::TDriverFixture FFixture;
    TDrvUseList FView{nullptr};
    TPrintPreview FPreview;
};

TEST_F(DrvUseListPrint, OnlyExpandedVisibleMonthsPrint) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    FFixture.AddDay(DayOf(2014, 4, 4), {{0, 0}});
    TDrvUseList& view = Load();
    EXPECT_TRUE(view.CanPrint());
    EXPECT_EQ(Print(), 2);
    view.CollapseYear(0);
    EXPECT_FALSE(view.CanPrint()) << "the months stay expanded under a collapsed year";
    view.ExpandYear(0);
    view.CollapseMonths();
    EXPECT_FALSE(view.CanPrint());
}

TEST_F(DrvUseListPrint, HeaderNamesTheMonthDriverAndTimeZone) {
    FFixture.AddDay(DayOf(2014, 3, 1), {{0, 0}});
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}, {0, 600}});
    Load();
    UtcOffsetMinutes = 60;
    UseSummerTime = true;
    ASSERT_EQ(Print(), 1);
    const QString text = PageText(1);
    for (const char* part : {"Driver activities", "March 2014", "Jana Novak", "Fast Haulage",
                             "Time zone used: Central European Standard and Summer Time"})
        EXPECT_TRUE(text.contains(part)) << part;
    EXPECT_TRUE(text.contains(" 1 ")) << "day 1 lies before the displayed interval but has data";
    UtcOffsetMinutes = 180;
    Print();
    EXPECT_FALSE(PageText(1).contains("Time zone used"));
}

TEST_F(DrvUseListPrint, BarsSpanTheirColumnsInTheDaysColours) {
    FFixture.AddDay(DayOf(2014, 3, 9), {{0, 0}, {3, 0}});
    FFixture.AddDay(DayOf(2014, 3, 10), {{0, 0}, {3, 0}});
    TDrvUseList& view = Load();
    view.CollapseMonth(view.Rows.size() > 4 ? 4 : 1);
    // Both days are driven from minute 0, so the drive bars would cover the box fill that is
    // measured here.
    view.SetShowDriveTime(false);
    Print();
    // The table starts below the header; the Sunday is the table's first day.
    const int left = 100;
    int sundayTop = -1;
    // Scans down a column inside the bar for the first pixel in the Sunday's colour, so the
    // header's exact height need not be known.
    for (int y = 300; y < 800 && sundayTop < 0; ++y)
        if (PagePixel(left + 112 + 200, y) == 0xE8E8FFu)
            sundayTop = y;
    ASSERT_GT(sundayTop, 0);
    const int y = sundayTop + 10;
    EXPECT_EQ(PagePixel(left + 113, y), 0xE8E8FFu);
    EXPECT_EQ(PagePixel(left + 2178, y), 0xE8E8FFu);
    EXPECT_NE(PagePixel(left + 2185, y), 0xE8E8FFu);
    EXPECT_EQ(PagePixel(left + 300, y + 42), 0xF0F0F0u) << "the Monday";
}

// The row lines of the distance boxes lie where those of the day columns lie (a second line beside
// them showed as a dark border), and a sum keeps clear of its box's right line.
TEST_F(DrvUseListPrint, DistanceBoxesShareTheRowLinesAndSumsKeepClearOfTheirLines) {
    for (int d = 3; d <= 9; ++d)
        FFixture.AddDay(DayOf(2014, 3, d), {{0, 0}, {3, 420}, {0, 900}}).Distance = 420 + d;
    TDriverDay& unknown = FFixture.AddDay(DayOf(2014, 3, 10), {{0, 0}});
    // The day's 1440 minutes of rest become unknown time, which prints as 24:00 in the unknown
    // column.
    std::swap(unknown.UnknownMinutes, unknown.RestMinutes);
    Load();
    ASSERT_EQ(Print(), 1);
    const QImage page = FPreview.PageImage(1, FPreview.PaperWidth());
    // From the middle of the first day's row, below the scale row.
    const auto linesAt = [&](int x) {
        std::vector<int> rows;
        for (int y = 470; y < 1200; ++y)
            if (qRed(page.pixel(x, y)) < 0xC0)
                rows.push_back(y);
        return rows;
    };
    // The table's left edge is 10 mm in; the day column and the distance box start at 0 and 2200.
    const std::vector<int> dayColumn = linesAt(100 + 4), distanceBox = linesAt(100 + 2204);
    // Without this, two empty lists would compare equal and the test would pass on a blank page.
    ASSERT_GT(dayColumn.size(), 8u);
    EXPECT_EQ(distanceBox, dayColumn);

    // The unknown sum's box runs from 2665 to 2757; only the unknown day fills it. The PDF's glyphs
    // are wider than the preview's.
    const QImage pdf = test::PdfPageImage(File(), 1, 254);
    int inkRight = 0;
    for (int y = 470; y < 1200; ++y)
        for (int x = 100 + 2668; x < 100 + 2755; ++x)
            if (qGray(pdf.pixel(x, y)) < 0x60)
                inkRight = std::max(inkRight, x);
    ASSERT_GT(inkRight, 0) << "no unknown sum printed";
    // The box's right line is at 2857, so the last ink may lie at 2847 at most, 1 mm clear of it.
    // The scan stops at 2854 to leave the line itself out.
    EXPECT_GE(100 + 2757 - inkRight, 10) << "the 24:00 touches the line";
}

} // namespace
} // namespace qelm
