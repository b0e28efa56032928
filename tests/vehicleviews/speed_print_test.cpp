/*
 * Prints the speed list into a preview, saves it as a PDF and reads words, positions and pixels
 * back from that file. The fixture fixes the time zone settings, and Print does the whole run from
 * the header data to the saved file, so a test only fills the list first. Positions are in tenths
 * of a millimetre. The last test looks at the preview's page itself, because a list with no room
 * for a graph must leave it blank.
 */
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "startup/look_values.h"
#include "tests/controls/render.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/temp_dir.h"
#include "tests/vehicleviews/speed_harness.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace qelm {
namespace {

const double Monday = EncodeDate(2021, 3, 1);

class SpeedPrint : public ::testing::Test {
protected:
    void SetUp() override {
        // These settings are global, so they are kept and put back in TearDown for the tests that
        // follow. An offset of 60 with summer time gives the Central European line in the header.
        FOffset = UtcOffsetMinutes;
        FSummer = UseSummerTime;
        UtcOffsetMinutes = 60;
        UseSummerTime = true;
    }
    void TearDown() override {
        UtcOffsetMinutes = FOffset;
        UseSummerTime = FSummer;
    }

    // The view's pages as a PDF.
    std::filesystem::path Print() {
        // Monday + 6 is the last day itself, so the header reads 01.03.2021 - 07.03.2021.
        H.List->SetPrintInfo(Monday, Monday + 6, "B-XY 123", "Branch North");
        TPrintPreview preview;
        preview.Orientation = 1;
        // Set before BeginDoc, so that the first page already has this orientation.
        preview.BeginDoc();
        H.List->PrintPages(preview);
        preview.EndDoc();
        const auto file =
            std::getenv("SPEED_PDF") ? std::filesystem::path(std::getenv("SPEED_PDF")) : Dir / "speed.pdf";
        EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(file.string()), 1, preview.TotalPages()));
        return file;
    }

    static std::string Text(const std::filesystem::path& file, int page) {
        std::string text;
        for (const std::string& line : test::PdfLines(file, page))
            text += line + "\n";
        return text;
    }

    // The words that are day labels, in page order.
    static std::vector<test::TPdfWord> DayWords(const std::filesystem::path& file, int page) {
        // The dates of the header's range have the same form as day labels; the limit of 400, 40
        // mm from the left, keeps them out of the count.
        std::vector<test::TPdfWord> days;
        for (const test::TPdfWord& word : test::PdfWords(file, page))
            if (QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4}$").match(word.Text).hasMatch() &&
                word.Box.left() < 400)
                days.push_back(word);
        return days;
    }

    test::TSpeedHarness H;
    test::TTempDir Dir;

private:
    int FOffset = 0;
    bool FSummer = false;
};

TEST_F(SpeedPrint, EmptyListGivesOnePageWithHeaderAndRuler) {
    H.Fill({}, 80);
    const auto file = Print();
    EXPECT_EQ(test::PdfTitle(file), "Speed data");
    ASSERT_EQ(test::PdfPageCount(file), 1);
    const std::string text = Text(file, 1);
    // The 12 stands for the ruler, which is printed even without a day.
    for (const char* part : {"Speed data", "01.03.2021 - 07.03.2021", "B-XY 123", "Branch North",
                             "Time zone used: Central European Standard and Summer Time", "12"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST_F(SpeedPrint, RowsFortyOneMillimetresApartOnPagesOfTheirOwn) {
    std::vector<std::unique_ptr<TSpeedDay>> days;
    std::vector<const TSpeedDay*> items;
    for (int i = 0; i < 7; ++i) {
        days.push_back(test::MakeSpeedDay(Monday + i, 50));
        items.push_back(days.back().get());
    }
    H.Fill(items, 80);
    const auto file = Print();
    const int pages = test::PdfPageCount(file);
    // Seven rows at 410 come to 2870, more than the page height of 2100.
    ASSERT_GE(pages, 2);
    int rows = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::vector<test::TPdfWord> dayWords = DayWords(file, page);
        ASSERT_FALSE(dayWords.empty()) << page;
        // Starts at the second label, since distances count only within one page.
        for (std::size_t i = 1; i < dayWords.size(); ++i)
            EXPECT_NEAR(dayWords[i].Box.top() - dayWords[i - 1].Box.top(), 410, 1) << page;
        // The last row's bottom, 1 mm above its label's top plus 40 mm, stays inside the page rectangle.
        EXPECT_LE(dayWords.back().Box.top() - 10 + 400, 2100 - 100 + 1) << page;
        EXPECT_NE(Text(file, page).find("Speed data"), std::string::npos) << page;
        EXPECT_NE(Text(file, page).find("Time zone used"), std::string::npos) << page;
        rows += int(dayWords.size());
    }
    // No day may be lost or printed twice where a page ends.
    EXPECT_EQ(rows, 7);
}

TEST_F(SpeedPrint, SpeedLabelsAndStatisticsOfTheRangeOnScreen) {
    auto day = test::MakeSpeedDay(Monday);
    // Within 06:00 to 18:00 lie 3600 s at 70, 600 s at 110 and 1000 s at 95. The last run starts
    // at 70000 s, about 19:27, and so falls outside.
    test::SetSpeeds(*day, 36000, 39599, 70);
    test::SetSpeeds(*day, 43200, 43799, 110);
    test::SetSpeeds(*day, 50000, 50999, 95);
    test::SetSpeeds(*day, 70000, 70999, 100);
    H.Fill({day.get()}, 85);
    H.List->ZoomInAt(130 + 720); // noon in the middle: 06:00 to 18:00 on screen
    ASSERT_EQ(H.List->AxisTop(), 120);
    const auto file = Print();

    std::set<std::string> labels;
    QRectF red;
    for (const test::TPdfWord& word : test::PdfWords(file, 1)) {
        // The speed labels stand in a strip 24 to 30 mm right of the 10 mm margin; asking for a
        // number above 0 drops other words.
        const double left = 100 + 240, right = 100 + 300;
        if (word.Box.left() >= left && word.Box.right() <= right + 2 && word.Text.toInt() > 0) {
            labels.insert(word.Text.toStdString());
            if (word.Text == "85")
                red = word.Box;
        }
    }
    // 80 and 90 are missing because they would crowd the threshold's 85.
    EXPECT_EQ(labels, (std::set<std::string>{"10", "20", "30", "40", "50", "60", "70", "85", "100", "110"}));
    ASSERT_FALSE(red.isNull());
    // At 254 dpi a pixel is a tenth of a millimetre, so the word's box can be used on the image as
    // it is.
    const QImage page = test::PdfPageImage(file, 1, 254);
    EXPECT_FALSE(test::BoundsWhere(page, test::Reddish, red.toRect()).isNull());

    const std::array<std::string, 6> expected = SpeedStatisticTexts(H.List->IntervalStatistics(0));
    // 3600 + 600 + 1000 = 5200 s, which is 1:26:40.
    EXPECT_EQ(expected[0], "1:26:40"); // the run after 18:00 is not on screen
    const std::string text = Text(file, 1);
    for (const std::string& value : expected)
        EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
}

} // namespace
} // namespace qelm

namespace qelm {
namespace {

// The pages of a document whose callback draws nothing.
int EmptyPageSize() {
    TPrintPreview preview;
    preview.BeginDoc();
    preview.EndDoc();
    return int(preview.Page(1).size());
}

// Unlike an empty list, which still prints header and ruler, this prints neither; only the job
// title is set. The page must be as long as one on which nothing was drawn.
TEST(SpeedPrintNothingShown, GraphNarrowerThanAColumnPrintsNothing) {
    test::TSpeedHarness h(100);
    auto day = test::MakeSpeedDay(EncodeDate(2021, 3, 1), 90);
    h.Fill({day.get()}, 80);
    TPrintPreview preview;
    preview.Orientation = 1;
    preview.BeginDoc();
    h.List->PrintPages(preview);
    preview.EndDoc();
    EXPECT_EQ(preview.PrintJobTitle, "Speed data");
    ASSERT_EQ(preview.TotalPages(), 1);
    EXPECT_EQ(int(preview.Page(1).size()), EmptyPageSize());
}

} // namespace
} // namespace qelm
