/*
 * Draws documents into a TPrintPreview and checks them through its page images, its recorded pages
 * and PDF files saved from it. Drawing happens between BeginDoc and EndDoc, with NewPage between
 * sheets, and saving is expected to work only after EndDoc. Coordinates are in 0.1 mm, so an A4
 * sheet measures 2100 x 2970, and the tests choose image widths and resolutions that convert
 * easily from that. The PDF files are read back with the helpers of pdf_tools.
 */
#include "platform/print/print_preview.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/platform/print/test_pages.h"
#include "tests/support/temp_dir.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::TTempDir;

TEST(PrintPreview, EveryPageStartsWithTheDefaultCanvasAndFiresNewPage) {
    TPrintPreview preview;
    std::vector<int> pagesSeen;
    // Called for the first page by BeginDoc and for the second by NewPage. The checks inside
    // therefore also run after page one has changed its font, pen and brush, and fail if those
    // settings carry over.
    preview.OnNewPage = [&] {
        const TCanvas& c = preview.Canvas();
        EXPECT_EQ(c.Font.Name, "Tahoma");
        EXPECT_EQ(c.Font.Height, -28);
        EXPECT_EQ(c.Font.Color, clBlack);
        EXPECT_EQ(c.Pen.Color, clBlack);
        EXPECT_EQ(c.Pen.Width, 1);
        EXPECT_EQ(c.Brush.Style, bsClear);
        pagesSeen.push_back(preview.TotalPages());
    };
    preview.BeginDoc();
    preview.Canvas().Font.SetSize(6);
    // Heights are negative and in 0.1 mm: 6 points are 6 * 254 / 72 = 21.17, rounded to 21.
    EXPECT_EQ(preview.Canvas().Font.Height, -21);
    preview.Canvas().Pen.Width = 5;
    preview.Canvas().Brush = {clRed, bsSolid};
    preview.NewPage();
    preview.EndDoc();
    // The new page is already counted when the event fires, so the handler sees 1 and then 2.
    EXPECT_EQ(pagesSeen, (std::vector<int>{1, 2}));
    EXPECT_EQ(preview.TotalPages(), 2);
    EXPECT_EQ(preview.CurrentPage(), 1);
}

TEST(PrintPreview, PaperIsTheFixedA4SheetInBothOrientations) {
    TPrintPreview preview;
    EXPECT_EQ(preview.PaperSize(), QSize(2100, 2970));
    preview.Orientation = 1;
    EXPECT_EQ(preview.PaperSize(), QSize(2970, 2100));
    EXPECT_EQ(TPrintPreview::ConvertXY(10, 10, mmLoMetric, mmLoMetric).X, 10);
    // 254 units of 0.1 mm are one inch, which is 96 pixels on screen.
    EXPECT_EQ(TPrintPreview::ConvertXY(254, 0, mmLoMetric, mmPixel).X, 96);
}

TEST(PrintPreview, PageImageReplaysThePageOneToOne) {
    TPrintPreview preview;
    test::DrawTestPages(preview, 2);
    // A width of 2100 pixels gives one pixel per 0.1 mm, so the positions below are paper
    // coordinates.
    const QImage image = preview.PageImage(2, 2100);
    ASSERT_EQ(image.size(), QSize(2100, 2970));
    // Pixels at 205 and 295 are black while those at 195 and 305 are white, which pins the
    // square's sides near 200 and 300; 1095 and 1105 do the same for its lower edge.
    EXPECT_EQ(qGray(image.pixel(205, 1005)), 0);
    EXPECT_EQ(qGray(image.pixel(295, 1095)), 0);
    EXPECT_EQ(qGray(image.pixel(195, 1005)), 255);
    EXPECT_EQ(qGray(image.pixel(305, 1050)), 255);
    EXPECT_EQ(qGray(image.pixel(250, 1105)), 255);
}

// A placed image lands where the canvas's transformation puts it, on screen and in a PDF, and stays
// out of the page's recording.
TEST(PrintPreview, PlacedImageReplaysAtItsPlaceOutsideTheRecording) {
    TTempDir dir;
    TPrintPreview preview;
    preview.BeginDoc();
    QImage red(40, 30, QImage::Format_RGB888);
    red.fill(Qt::red);
    preview.Canvas().Painter().translate(100, 50);
    preview.PlaceImage(QRect(500, 600, 400, 300), red); // 600..1000 x 650..950 on the paper
    preview.EndDoc();
    // The raw pixels alone take 40 * 30 * 3 = 3600 bytes, so a recording below 1000 cannot hold
    // them as they are.
    EXPECT_LT(preview.Page(1).size(), 1000u);
    // Loose limits, because scaling and PDF rendering may blend the colour a little.
    const auto isRed = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60; };
    const QImage image = preview.PageImage(1, 2100);
    EXPECT_TRUE(isRed(image.pixel(610, 660)));
    EXPECT_TRUE(isRed(image.pixel(990, 940)));
    EXPECT_FALSE(isRed(image.pixel(590, 800)));
    EXPECT_FALSE(isRed(image.pixel(800, 960)));
    const auto file = dir / "placed.pdf";
    ASSERT_TRUE(preview.SaveToPdf(QString::fromStdString(file.string()), 1, 1));
    const QImage pdf = test::PdfPageImage(file, 1, 30); // 30 / 254 pixels per 0.1 mm
    // Pixel 95 is 95 * 254 / 30 = 804 on the paper, inside the image both ways. Pixel 65 is 550,
    // left of its edge at 600, and pixel 116 is 982, below its end at 950.
    EXPECT_TRUE(isRed(pdf.pixel(95, 95)));
    EXPECT_FALSE(isRed(pdf.pixel(65, 95)));
    EXPECT_FALSE(isRed(pdf.pixel(95, 116)));
}

TEST(PrintPreview, PdfHoldsThePageRangeOnFullA4Pages) {
    TTempDir dir;
    TPrintPreview preview;
    preview.Orientation = 1;
    preview.PrintJobTitle = "Range test";
    test::DrawTestPages(preview, 5);
    const auto file = dir / "range.pdf";
    ASSERT_TRUE(preview.SaveToPdf(QString::fromStdString(file.string()), 2, 4));
    EXPECT_EQ(test::PdfPageCount(file), 3);
    EXPECT_EQ(test::PdfTitle(file), "Range test");
    for (int page = 1; page <= 3; ++page) {
        const QImage image = test::PdfPageImage(file, page, 30);
        ASSERT_EQ(image.width(), 351); // 297 mm at 30 dpi: landscape, not shrunk or grown
        const int row = int((test::SquareTop + test::SquareSize / 2) * 30 / 254.0);
        // The PDF starts with document page 2, so each sheet shows the square of the page one
        // higher than its own number.
        EXPECT_EQ(test::PageOfSquare(test::FirstDarkColumn(image, row - 2, row + 2), 30), page + 1);
    }
}

TEST(PrintPreview, ZoomStaysWithinItsBoundsAndFitsThePage) {
    TPrintPreview preview;
    // Fitting depends on the size of the viewport, so the window gets a known size and is shown
    // first.
    preview.resize(600, 400);
    preview.show();
    preview.ZoomMin = 10;
    preview.ZoomMax = 300;
    preview.SetZoom(999);
    EXPECT_EQ(preview.Zoom(), 300);
    preview.SetZoom(5);
    EXPECT_EQ(preview.Zoom(), 10);
    test::DrawTestPages(preview, 1);
    preview.SetZoomState(zsZoomToFit);
    EXPECT_EQ(preview.ZoomState(), zsZoomToFit);
    const int fit = preview.Zoom();
    // The sheet's height in screen pixels at the chosen zoom: 2970 * 96 / 254 is about 1122 at 100
    // percent, so a zoom of 30 would need about 337.
    EXPECT_LE(2970 * 96 / 254.0 * fit / 100, preview.viewport()->height());
    preview.SetZoomState(zsZoomToWidth);
    // The window is wider than high and the page higher than wide, so filling the width takes a
    // larger zoom than showing the whole page.
    EXPECT_GT(preview.Zoom(), fit);
}

TEST(PrintPreview, PrintingIsRefusedWhileTheDocumentIsOpen) {
    TTempDir dir;
    TPrintPreview preview;
    preview.BeginDoc();
    EXPECT_FALSE(preview.SaveToPdf(QString::fromStdString((dir / "open.pdf").string()), 1, 1));
    preview.EndDoc();
    // The same document is saved once it is closed, which shows that the refusal above came from
    // the open state alone.
    EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString((dir / "done.pdf").string()), 1, 1));
}

} // namespace
} // namespace qelm
