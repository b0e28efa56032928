// The print form on a real queue: a cupsd of the test's own whose queue writes each job as a PDF.
#include "controls/zeq_button.h"
#include "controls/zeq_radio_button.h"
#include "tests/platform/print/cups_server.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/reports/print_form_fixture.h"

namespace qelm {
namespace {

// Each test starts a server of its own, so the PDFs it waits for and counts come from its own
// jobs.
class PrintFormOnQueue : public test::TPrintFormFixture {
protected:
    // Skipping inside SetUp keeps the test body from running, so a machine on which the server
    // cannot start reports a skip instead of a failure.
    void SetUp() override {
        TPrintFormFixture::SetUp();
        FServer = std::make_unique<test::TCupsServer>();
        if (!FServer->Failure().empty())
            GTEST_SKIP() << FServer->Failure();
    }

    // The page whose square the first page of a printed PDF shows.
    static int FirstPageShown(const std::filesystem::path& pdf) {
        // At 30 dpi the middle of the square, given in 0.1 mm, lies in row middle * 30 / 254,
        // since an inch has 254 such units. The two rows on either side absorb rounding.
        const QImage image = test::PdfPageImage(pdf, 1, 30);
        const int row = int((test::SquareTop + test::SquareSize / 2) * 30 / 254.0);
        return test::PageOfSquare(test::FirstDarkColumn(image, row - 2, row + 2), 30);
    }

    // The count and the title are captured by value because the form calls back after this
    // function has returned.
    static void Pages(TPrintForm& form, int count, const std::string& title = "Qelm square pages") {
        form.OnBuildPages = [count, title](TPrintPreview& preview) {
            preview.PrintJobTitle = title;
            test::DrawSquarePages(preview, count);
        };
    }

    std::unique_ptr<test::TCupsServer> FServer;
};

TEST_F(PrintFormOnQueue, ShowsTheQueueWithTypeAndLocationAndEnablesPrint) {
    TPrintForm form;
    RunExecute(form, 0, [&] {
        ASSERT_EQ(form.PrinterComboBox->count(), 2);
        EXPECT_EQ(form.PrinterComboBox->currentText(), "Qelm_PDF");
        EXPECT_EQ(form.PrinterComboBox->itemText(1), "Print to file (PDF)")
            << "the file target beside the queue";
        EXPECT_EQ(form.PTypLabel->Caption(), "Generic CUPS-PDF Printer (w/ options)");
        EXPECT_EQ(form.POrtLabel->Caption(), "Test room");
        EXPECT_TRUE(form.PrintButton->isEnabled());
    });
}

TEST_F(PrintFormOnQueue, PrintDirectFindsThePrinterIgnoringCaseElseTakesTheDefault) {
    // The first name differs from the queue's only in case, the second matches nothing; both must
    // end at Qelm_PDF.
    for (const char* name : {"qelm_pdf", "No such printer"}) {
        TPrintForm form;
        Pages(form, 2, std::string("Direct ") + name);
        EXPECT_TRUE(form.PrintDirect(nullptr, name, 0)) << name;
        EXPECT_EQ(form.CurrentPrinter(), "Qelm_PDF");
    }
    // The queue writes its files after PrintDirect has returned, hence the wait. The checks below
    // hold for either order of the two files.
    const auto pdfs = FServer->WaitForPdfs(2);
    ASSERT_EQ(pdfs.size(), 2u);
    for (const auto& pdf : pdfs) {
        EXPECT_EQ(test::PdfPageCount(pdf), 2);
        EXPECT_EQ(test::PdfTitle(pdf).rfind("(Direct ", 0), 0u) << test::PdfTitle(pdf);
    }
}

TEST_F(PrintFormOnQueue, EachCopyIsAJobOfItsOwn) {
    TPrintForm form;
    Pages(form, 1);
    EXPECT_TRUE(RunExecute(form, 0, [&] {
        form.AnzahlEdit->SetText("3");
        form.PrintButton->OnClick();
    }));
    const auto pdfs = FServer->WaitForPdfs(3);
    EXPECT_EQ(pdfs.size(), 3u);
    for (const auto& pdf : pdfs)
        EXPECT_EQ(test::PdfTitle(pdf), "(Qelm square pages)");
}

TEST_F(PrintFormOnQueue, ReversedPageRangePrintsInOrderAsOneJob) {
    TPrintForm form;
    Pages(form, 5);
    EXPECT_TRUE(RunExecute(form, 0, [&] {
        form.PageFromRB->SetChecked(true);
        // The indices count from 0, so this asks for pages 5 to 2. The form swaps the ends: the
        // job has the four pages 2 to 5 and starts with 2.
        form.FromCombo->setCurrentIndex(4);
        form.ToCombo->setCurrentIndex(1);
        form.PrintButton->OnClick();
    }));
    const auto pdfs = FServer->WaitForPdfs(1);
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(test::PdfPageCount(pdfs[0]), 4);
    EXPECT_EQ(FirstPageShown(pdfs[0]), 2);
}

TEST_F(PrintFormOnQueue, CurrentPageOnly) {
    TPrintForm form;
    Pages(form, 3);
    EXPECT_TRUE(RunExecute(form, 0, [&] {
        form.PrintPreview->SetCurrentPage(3);
        form.CurrentPageRB->SetChecked(true);
        form.PrintButton->OnClick();
    }));
    const auto pdfs = FServer->WaitForPdfs(1);
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(test::PdfPageCount(pdfs[0]), 1);
    EXPECT_EQ(FirstPageShown(pdfs[0]), 3);
}

} // namespace
} // namespace qelm
