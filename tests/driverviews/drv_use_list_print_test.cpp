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
    int Print() {
        FPreview.Orientation = 1;
        FPreview.BeginDoc();
        FView.PrintPages(FPreview);
        FPreview.EndDoc();
        EXPECT_TRUE(FPreview.SaveToPdf(QString::fromStdString(File().string()), 1, FPreview.TotalPages()));
        return FPreview.TotalPages();
    }
    std::filesystem::path File() const { return FFolder.Path() / "use.pdf"; }
    QString PageText(int page) const {
        QString all;
        for (const std::string& line : test::PdfLines(File(), page))
            all += QString::fromStdString(line) + "\n";
        return all.simplified();
    }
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
    view.SetShowDriveTime(false);
    Print();
    // The table starts below the header; the Sunday is the table's first day.
    const int left = 100;
    int sundayTop = -1;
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

} // namespace
} // namespace qelm
