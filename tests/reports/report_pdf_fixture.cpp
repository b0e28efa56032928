/*
 * Prints a job or a custom drawing to a PDF in the test's folder and reads text and colours back.
 * PrintWith leaves both the preview and the file behind: the text helpers read the file, while
 * InkOf takes a word's box from the PDF and samples the preview's page image there. A print must
 * therefore come before any of these queries.
 */
#include "tests/reports/report_pdf_fixture.h"

namespace qelm::test {

void TReportPdfFixture::SetUp() {
    TReportFixture::SetUp();
    FPdf = FDir / "job.pdf";
}

void TReportPdfFixture::Print() {
    PrintWith([&](TPrintPreview& preview) { Job.BuildPages(preview); });
}

void TReportPdfFixture::PrintWith(const std::function<void(TPrintPreview&)>& draw) {
    // A new preview for each print keeps pages of an earlier one out of the count. Orientation is
    // copied here, so a test has to set it before printing.
    FPreview = std::make_unique<TPrintPreview>();
    FPreview->Orientation = Orientation;
    FPreview->BeginDoc();
    draw(*FPreview);
    FPreview->EndDoc();
    ASSERT_TRUE(FPreview->SaveToPdf(QString::fromStdString(FPdf.string()), 1, FPreview->TotalPages()));
}

std::string TReportPdfFixture::LineWith(const std::vector<std::string>& texts, int page) const {
    return FirstLineWith(Lines(page), texts);
}

std::string TReportPdfFixture::PageText(int page) const {
    QStringList words;
    for (const TPdfWord& w : Words(page))
        words << w.Text;
    return words.join(' ').toStdString();
}

TPdfWord TReportPdfFixture::Word(const QString& text, int page) const {
    for (const TPdfWord& w : Words(page))
        if (w.Text == text)
            return w;
    // The empty word makes InkOf answer '?'.
    return {};
}

char TReportPdfFixture::InkOf(const TPdfWord& word, int page) const {
    if (word.Text.isEmpty())
        return '?';
    const QImage image = Page(page);
    int counts[4] = {};
    // Clipping to the image keeps the pixel reads below within bounds.
    const QRect box = word.Box.toAlignedRect().intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // Pixels between these thresholds, such as the blended edges of glyphs, count for no
            // ink.
            counts[0] += r > 200 && g < 60 && b < 60;
            counts[1] += b > 200 && r < 60 && g < 60;
            counts[2] += r < 60 && g < 60 && b < 60;
            counts[3] += r > 240 && g > 240 && b > 240;
        }
    const char inks[] = {'r', 'b', 'k'};
    int best = 0;
    // White stays out of this contest, as a page's white ground would outnumber the glyphs; it is
    // the answer when no ink has more than 3 pixels.
    for (int i = 1; i < 3; ++i)
        best = counts[i] > counts[best] ? i : best;
    if (counts[best] > 3)
        return inks[best];
    return counts[3] > 3 ? 'w' : '?';
}

} // namespace qelm::test
