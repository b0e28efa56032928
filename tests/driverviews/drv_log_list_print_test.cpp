/*
 * Prints the driver log list through TPrintPreview into a PDF and reads words and their boxes back
 * to check the header, totals, page breaks, notes and speeds. Tests add days, may attach a header
 * strip, then call Load and Print; the PDF readers see what the latest Print wrote, so they come
 * after it. One test leaves the PDF out and looks at the pixels of an activity bar.
 */
#include "activityviews/log_list_header.h"
#include "archive/profiles_data.h"
#include "driverviews/drv_log_list.h"
#include "evaluation/driver_day.h"
#include "evaluation/infringement.h"
#include "platform/print/print_preview.h"
#include "platform/ui/bitmap.h"
#include "startup/look_values.h"
#include "tests/driverviews/driver_fixture.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::DayOf;

class DrvLogListPrint : public ::testing::Test {
protected:
    // An offset of 60 minutes with summer time makes the page header name Central European time.
    // Both variables are global, so the destructor puts 0 and false back for the tests that run
    // afterwards.
    DrvLogListPrint() {
        UtcOffsetMinutes = 60;
        UseSummerTime = true;
    }
    ~DrvLogListPrint() override {
        UtcOffsetMinutes = 0;
        UseSummerTime = false;
    }
    // Call it after the days have been added: Build makes the activity tree from them, and
    // SetDriverData then hands the details to the view.
    TDrvLogList& Load() {
        FFixture.Build();
        FView.SetDriverData(FFixture.Driver, FFixture.Details, DayOf(2014, 1, 1), DayOf(2014, 12, 31), true);
        FView.SetPrintInfo(DayOf(2014, 1, 1), DayOf(2014, 12, 31), "Jana", "Novak", "Fast Haulage");
        return FView;
    }
    // The pages in landscape as a PDF; the page count.
    int Print() {
        // The orientation is set before BeginDoc, and the page count is read after EndDoc. The
        // checks are non-fatal EXPECTs, so the count is returned even if the title or the save is
        // wrong.
        TPrintPreview preview;
        preview.Orientation = 1;
        preview.BeginDoc();
        FView.PrintPages(preview);
        preview.EndDoc();
        EXPECT_EQ(preview.PrintJobTitle, "Driver activities");
        EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(File().string()), 1, preview.TotalPages()));
        return preview.TotalPages();
    }
    std::filesystem::path File() const { return FFolder / "log.pdf"; }
    QString PageText(int page) const { return QString::fromStdString(Join(test::PdfLines(File(), page))); }
    // Each printed line keeps its own line break, so contains does not find a phrase that wraps in
    // the print.
    static std::string Join(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }

    // Members are destroyed in reverse order, so FView goes first, while the details it was given
    // and the strip its Header may point to still exist. Keep FView last when adding something it
    // refers to.
    test::TTempDir FFolder;
    test::TDriverFixture FFixture;
    TXeltLogListHeader FStrip{nullptr};
    TDrvLogList FView{nullptr};
};

TEST_F(DrvLogListPrint, PageHeaderAndTotalsBlock) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}});
    FView.Header = &FStrip;
    Load();
    ASSERT_EQ(Print(), 1);
    // title and name point into this vector, so it must stay unchanged while they are in use.
    const std::vector<test::TPdfWord> words = test::PdfWords(File(), 1);
    const test::TPdfWord* title = nullptr;
    const test::TPdfWord* name = nullptr;
    for (const test::TPdfWord& w : words) {
        if (w.Text == "(Drivers)")
            title = &w;
        if (w.Text == "Jana")
            name = &w;
    }
    ASSERT_NE(title, nullptr);
    ASSERT_NE(name, nullptr);
    // "(Drivers)" is the last word of the page title, so its right edge is that of the title,
    // while "Jana" opens the name at the left margin.
    EXPECT_NEAR(title->Box.right(), 2860, 6);
    EXPECT_NEAR(name->Box.left(), 120, 4);
    const QString text = PageText(1);
    EXPECT_TRUE(text.contains("Time zone used: Central European Standard and Summer Time"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Fast Haulage"));
    EXPECT_TRUE(text.contains("Total:"));
    EXPECT_TRUE(text.contains("Driving time"));
}

TEST_F(DrvLogListPrint, NoZoneLineForOtherOffsetsNorTotalsWithoutAStrip) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}});
    // Replaces the 60 set by the constructor; the print names no zone for 180. Header stays unset
    // here, which is why the totals are missing too.
    UtcOffsetMinutes = 180;
    Load();
    Print();
    const QString text = PageText(1);
    EXPECT_FALSE(text.contains("Time zone"));
    EXPECT_FALSE(text.contains("Total:"));
    EXPECT_TRUE(text.contains("04.03.2014"));
}

TEST_F(DrvLogListPrint, CollapsedYearsPrintTheirBandsOnly) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}});
    TDrvLogList& view = Load();
    view.CollapseAll();
    Print();
    const QString text = PageText(1);
    EXPECT_TRUE(text.contains("2014"));
    // Driving from minute 480 to midnight is 960 minutes, or 16:00 h.
    EXPECT_TRUE(text.contains("16:00 h"));
    EXPECT_FALSE(text.contains("March"));
    EXPECT_FALSE(text.contains("04.03.2014"));
}

TEST_F(DrvLogListPrint, PageBreaksRepeatTheHeaderButNotTheTotals) {
    for (int d = 0; d < 40; ++d)
        FFixture.AddDay(DayOf(2014, 3, 1) + d, {{0, 0}, {3, 360}, {0, 630}, {2, 900}});
    FView.Header = &FStrip;
    TDrvLogList& view = Load();
    view.ExpandAll();
    const int pages = Print();
    ASSERT_GT(pages, 2);
    // Starts at 2 because the first page is the one that carries the totals.
    for (int page = 2; page <= pages; ++page) {
        const QString text = PageText(page);
        EXPECT_TRUE(text.contains("Activity data (Drivers)")) << page;
        EXPECT_FALSE(text.contains("Total:")) << page;
    }
    // With more than two pages in all, page 2 is followed by another, so its lowest word shows
    // where the list was broken. y grows downwards on a page 2100 units high.
    const std::vector<test::TPdfWord> words = test::PdfWords(File(), 2);
    double lowest = 0;
    for (const test::TPdfWord& w : words)
        lowest = std::max(lowest, w.Box.bottom());
    EXPECT_LE(lowest, 2100 - 100) << "nothing below the bottom margin";
}

TEST_F(DrvLogListPrint, BarPixelsFromStartUpToTheEnd) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 1380}});
    Load();
    // One pixel stands for one minute. A segment includes its start and excludes its end: with
    // driving from 1380, pixel 1379 is still break, 1380 is driving, and 1439 is the last minute
    // of the day.
    TBitmap bar(1440, 1);
    const TActListDay& node = *FFixture.Details.ActivityTree->DayNode(day.DayNumber);
    for (const auto& activity : node.Rows)
        FView.PaintBarPixels(bar, *activity);
    EXPECT_EQ(bar.Pixel(1379, 0), BreakColor);
    EXPECT_EQ(bar.Pixel(1380, 0), DriveColor);
    EXPECT_EQ(bar.Pixel(1439, 0), DriveColor);
    FView.SetShowDriveTime(false);
    // A fresh bitmap keeps the earlier driving pixels out of the result; minute 1400 lies inside
    // the driving segment that is now switched off.
    TBitmap hidden(1440, 1);
    FView.PaintBarPixels(hidden, *node.Rows[1]);
    EXPECT_EQ(hidden.Pixel(1400, 0), clWhite);
}

TEST_F(DrvLogListPrint, NotesInfringementsAndDistances) {
    TProfilesData profile;
    FFixture.Details.Profile = &profile;
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}});
    TDriverEventData& note = FFixture.AddEntry(day, dekInformation, 500);
    note.EventType = 8;
    // Minute 600 prints as 10:00:00, the text searched for below, and 1800 seconds are the 30
    // minutes passed to InfringementDetailLines.
    TDriverEventData& infringement = FFixture.AddEntry(day, dekInfringement, 600, 1800);
    infringement.InfringementType = 1;
    // The fractions are parts of a day: 0.25 is 06:00 and 0.6 is 14:24.
    infringement.InfringementStart = DayOf(2014, 3, 4) + 0.25;
    infringement.InfringementEnd = DayOf(2014, 3, 4) + 0.6;
    TDriverEventData& distance = FFixture.AddEntry(day, dekDistance, 700, 0);
    distance.Distance = 50;
    // A distance of 59 over 3600 seconds, one hour, prints as 59 km/h; the entry before it has no
    // duration and so no speed.
    TDriverEventData& moving = FFixture.AddEntry(day, dekDistance, 710, 3600);
    moving.Distance = 59;
    TDrvLogList& view = Load();
    view.ExpandAll();
    const int noteRow = [&] {
        // The key is tested before the cast, because other rows hold other node types. The entry's
        // address identifies the note even if rows are added around it.
        for (int i = 0; i < int(view.Rows.size()); ++i)
            if (view.Rows[i].Key[0] == '|' &&
                static_cast<const TActListActivity*>(view.Rows[i].Node)->Entry == &note)
                return i;
        return -1;
    }();
    ASSERT_GE(noteRow, 0);
    EXPECT_EQ(view.PrintRowHeight(noteRow), 32);
    Print();
    const QString text = PageText(1);
    std::vector<std::string> lines;
    InfringementDetailLines(profile, 1, 30, infringement.InfringementStart, infringement.InfringementEnd, 0,
                            &lines);
    ASSERT_FALSE(lines.empty());
    // Compares the first three words of each expected line, so a wrap further along in the print
    // does no harm.
    for (const std::string& line : lines)
        EXPECT_TRUE(text.contains(QString::fromStdString(line).section(' ', 0, 2))) << line;
    EXPECT_TRUE(text.contains("59 km/h")) << "truncated, not rounded";
    EXPECT_EQ(text.count("km/h"), 1) << "a zero-length distance prints no speed";
    const std::vector<test::TPdfWord> words = test::PdfWords(File(), 1);
    // 0 stands for not found. A missing infringement would make the difference below negative and
    // fail that check, so asserting noteTop is enough.
    double noteTop = 0, infringementTop = 0;
    for (const test::TPdfWord& w : words) {
        if (w.Text == "Hint:")
            noteTop = w.Box.top();
        if (w.Text == "10:00:00")
            infringementTop = w.Box.top();
    }
    ASSERT_GT(noteTop, 0);
    EXPECT_GE(infringementTop - noteTop, 2 * 33 - 2) << "the note takes two lines";
}

} // namespace
} // namespace qelm
