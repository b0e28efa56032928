#pragma once
// A report fixture that reads its job's pages back: as page images, and as a PDF's text lines and
// words.
#include "tests/platform/print/pdf_tools.h"
#include "tests/reports/report_fixture.h"
#include <functional>
#include <string>
#include <vector>

namespace qelm::test {

class TReportPdfFixture : public TReportFixture {
protected:
    void SetUp() override;

    // The job rendered into a fresh preview in the orientation; the PDF of all its pages.
    void Print();
    // Pages drawn by the function instead of the job's builder.
    void PrintWith(const std::function<void(TPrintPreview&)>& draw);
    int Pages() const { return FPreview->TotalPages(); }
    QImage Page(int page = 1) const { return PageImage(*FPreview, page); }
    std::vector<std::string> Lines(int page = 1) const { return PdfLines(FPdf, page); }
    // The page's words joined by single blanks.
    std::string PageText(int page = 1) const;
    std::vector<TPdfWord> Words(int page = 1) const { return PdfWords(FPdf, page); }
    // The first line of the page holding the texts in this order; empty when none does.
    std::string LineWith(const std::vector<std::string>& texts, int page = 1) const;
    // The first word of the page with the text.
    TPdfWord Word(const QString& text, int page = 1) const;

    // The ink of a word's glyphs: 'r' red, 'b' blue, 'k' black, 'w' white, '?' none of them.
    char InkOf(const TPdfWord& word, int page = 1) const;
    char InkOf(const QString& text, int page = 1) const { return InkOf(Word(text, page), page); }

    int Orientation = 0;
    std::unique_ptr<TPrintPreview> FPreview;
    std::filesystem::path FPdf;
};

} // namespace qelm::test
