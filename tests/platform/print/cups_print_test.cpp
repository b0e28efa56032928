// Printing on a real print queue: a cupsd of the test's own whose queue writes PDF files.
#include "platform/print/print_preview.h"
#include "platform/print/printers.h"
#include "tests/platform/print/cups_server.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/platform/print/test_pages.h"
#include <QPrinter>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(CupsPrinting, QueueListsWithTypeLocationAndAsDefault) {
    test::TCupsServer server;
    // A machine without root rights or the CUPS programs, or a server that did not come up, skips
    // the test instead of failing it.
    if (!server.Failure().empty())
        GTEST_SKIP() << server.Failure();
    // The argument is the label of the print-to-file entry, which comes after the real queue and
    // is the one with ToFile set.
    const auto printers = InstalledPrinters("In Datei drucken (PDF)");
    ASSERT_EQ(printers.size(), 2u);
    EXPECT_EQ(printers[0].Name, "Qelm_PDF");
    EXPECT_FALSE(printers[0].ToFile);
    EXPECT_EQ(printers[1].Name, "In Datei drucken (PDF)");
    EXPECT_TRUE(printers[1].ToFile);
    EXPECT_EQ(printers[0].MakeAndModel, "Generic CUPS-PDF Printer (w/ options)");
    EXPECT_EQ(printers[0].Location, "Test room");
    EXPECT_EQ(DefaultPrinterName(), "Qelm_PDF");
}

TEST(CupsPrinting, PageRangeGoesOutAsOneTitledJob) {
    test::TCupsServer server;
    if (!server.Failure().empty())
        GTEST_SKIP() << server.Failure();
    TPrintPreview preview;
    preview.PrintJobTitle = "Qelm range job";
    test::DrawTestPages(preview, 5);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName("Qelm_PDF");
    // Both ends of the range are included, so pages 2 to 5 make the four pages counted below.
    ASSERT_TRUE(preview.PrintPages(printer, 2, 5));
    // The queue's backend writes the PDF in a process of its own, so the file may appear only
    // after PrintPages has returned.
    const auto pdfs = server.WaitForPdfs(1);
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(test::PdfPageCount(pdfs[0]), 4);
    // Ghostscript keeps the PostScript string's parentheses in the title.
    EXPECT_EQ(test::PdfTitle(pdfs[0]), "(Qelm range job)");
    const QImage first = test::PdfPageImage(pdfs[0], 1, 30);
    // Positions are in 0.1 mm and an inch has 254 of them, so 30 / 254 turns them into pixels at
    // 30 dpi. The row runs through the middle of the square, and the band of two rows either side
    // absorbs rounding.
    const int row = int((test::SquareTop + test::SquareSize / 2) * 30 / 254.0);
    // The square's column tells which document page was drawn: the first sheet has to show page 2,
    // not page 1.
    EXPECT_EQ(test::PageOfSquare(test::FirstDarkColumn(first, row - 2, row + 2), 30), 2);
}

// A landscape job comes out on landscape sheets, upright as the preview shows it: a square in the
// top-left corner of the page stays there.
TEST(CupsPrinting, LandscapePagesComeOutUpright) {
    test::TCupsServer server;
    if (!server.Failure().empty())
        GTEST_SKIP() << server.Failure();
    TPrintPreview preview;
    preview.Orientation = 1;
    preview.BeginDoc();
    TCanvas& c = preview.Canvas();
    c.Brush = {clBlack, bsSolid};
    c.Pen.Style = psClear;
    c.Rectangle(200, 200, 500, 500);
    c.Brush.Style = bsClear;
    c.TextOut(200, 700, "Landscape page of the queue");
    preview.EndDoc();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName("Qelm_PDF");
    ASSERT_TRUE(preview.PrintPages(printer, 1, 1));
    const auto pdfs = server.WaitForPdfs(1);
    ASSERT_EQ(pdfs.size(), 1u);
    const QImage page = test::PdfPageImage(pdfs[0], 1, 30);
    EXPECT_GT(page.width(), page.height()) << "a portrait sheet";
    // Takes a place in 0.1 mm and looks up its pixel: 350, the middle of the square from 200 to
    // 500, becomes 350 * 30 / 254 = 41.
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x * 30 / 254, y * 30 / 254)) < 64; };
    EXPECT_TRUE(dark(350, 350)) << "the square left its corner";
    // The same distance from the right edge, about 2970 - 350 = 2620, must be blank; a page turned
    // by a quarter could bring the square there.
    EXPECT_FALSE(dark(page.width() * 254 / 30 - 350, 350));
}

} // namespace
} // namespace qelm
