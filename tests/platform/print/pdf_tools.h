#pragma once
// Reading PDF files back with poppler's tools: pages, title, words with their boxes and pixels.
#include <QImage>
#include <QRectF>
#include <QString>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qelm::test {

struct TPdfWord {
    QString Text;
    QRectF Box; // in 0.1 mm from the page's top-left corner
};

int PdfPageCount(const std::filesystem::path& file);
std::string PdfTitle(const std::filesystem::path& file);
// The font list of pdffonts, one font a line.
std::string PdfFonts(const std::filesystem::path& file);
// The words of one page (1-based), from pdftotext -bbox.
std::vector<TPdfWord> PdfWords(const std::filesystem::path& file, int page);
// The text lines of one page as pdftotext -layout sets them.
std::vector<std::string> PdfLines(const std::filesystem::path& file, int page);
// The first of `lines` that holds all of `texts` in their order, or an empty text.
std::string FirstLineWith(const std::vector<std::string>& lines, std::span<const std::string> texts);
// One page rendered by pdftoppm at the resolution.
QImage PdfPageImage(const std::filesystem::path& file, int page, int dpi);
// Left edge in pixels of the first mostly black column in a row band; -1 when none.
int FirstDarkColumn(const QImage& image, int fromRow, int toRow);

} // namespace qelm::test
