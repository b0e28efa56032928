/*
 * Runs poppler's command line tools on a PDF and turns their output into numbers, texts, word
 * boxes and images that tests can compare. Run starts a command and collects what it prints, and
 * the readers of title, page count, fonts, words and lines pick their answer out of that text.
 * PdfPageImage goes through a temporary PNG file instead. FirstDarkColumn and FirstLineWith then
 * search such images and lines without starting a program.
 */
#include "tests/platform/print/pdf_tools.h"
#include <QFile>
#include <QRegularExpression>
#include <array>
#include <cstdio>
#include <unistd.h>

namespace qelm::test {

namespace fs = std::filesystem;

namespace {

// A tool that is absent or fails prints nothing here, so callers see an empty text: a page count
// of 0, no words, no lines.
std::string Run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        std::array<char, 4096> buffer;
        while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
            output.append(buffer.data(), n);
        pclose(pipe);
    }
    return output;
}

std::string Quoted(const fs::path& file) {
    return "'" + file.string() + "'";
}

QString InfoField(const fs::path& file, const char* name) {
    const QString info = QString::fromStdString(Run("pdfinfo " + Quoted(file)));
    // MultilineOption lets ^ and $ match at each line of the pdfinfo output, so "Pages:
    // 4" yields "4" wherever it stands. Without a match the capture is empty.
    QRegularExpression re(QString("^%1:\\s*(.*)$").arg(name), QRegularExpression::MultilineOption);
    return re.match(info).captured(1).trimmed();
}

} // namespace

int PdfPageCount(const fs::path& file) {
    return InfoField(file, "Pages").toInt();
}

std::string PdfTitle(const fs::path& file) {
    return InfoField(file, "Title").toStdString();
}

std::string PdfFonts(const fs::path& file) {
    return Run("pdffonts " + Quoted(file));
}

std::vector<TPdfWord> PdfWords(const fs::path& file, int page) {
    const std::string p = std::to_string(page);
    const QString html =
        QString::fromStdString(Run("pdftotext -bbox -f " + p + " -l " + p + " " + Quoted(file) + " -"));
    // pdftotext gives points of 1/72 inch and an inch has 254 units of 0.1 mm, so 36 points become
    // 127.
    constexpr double UnitsPerPoint = 254.0 / 72.0;
    std::vector<TPdfWord> words;
    // The raw string needs the delimiter "re" because the pattern itself contains )" and would end
    // a plain one there.
    QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * UnitsPerPoint,
                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * UnitsPerPoint);
        QString text = m.captured(5);
        text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
        words.push_back({text, box});
    }
    return words;
}

std::vector<std::string> PdfLines(const fs::path& file, int page) {
    const std::string p = std::to_string(page);
    const std::string text = Run("pdftotext -layout -f " + p + " -l " + p + " " + Quoted(file) + " -");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text closed by a line feed counts as a line: "a\nb\n" gives two. What follows the last
    // one, such as the form feed pdftotext puts after a page, is dropped.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

QImage PdfPageImage(const fs::path& file, int page, int dpi) {
    const std::string p = std::to_string(page);
    // The process id keeps test programs running side by side from overwriting each other's image.
    const fs::path out = fs::temp_directory_path() / ("qelm_pdfpage_" + std::to_string(::getpid()));
    // With -singlefile the tool adds just ".png" to the name and no page number, so the file can
    // be found below.
    Run("pdftoppm -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " -singlefile -png " + Quoted(file) +
        " " + Quoted(out));
    QImage image(QString::fromStdString(out.string() + ".png"));
    // The image has been read into memory by now, so the file can go. If nothing was rendered, the
    // returned image is null.
    QFile::remove(QString::fromStdString(out.string() + ".png"));
    return image;
}

int FirstDarkColumn(const QImage& image, int fromRow, int toRow) {
    for (int x = 0; x < image.width(); ++x) {
        int dark = 0;
        for (int y = fromRow; y <= toRow && y < image.height(); ++y)
            dark += qGray(image.pixel(x, y)) < 100;
        // More than half of the band has to be dark: 3 of 5 rows for a band from row - 2 to row +
        // 2. Rows below the image count as not dark.
        if (dark * 2 > toRow - fromRow + 1)
            return x;
    }
    return -1;
}

std::string FirstLineWith(const std::vector<std::string>& lines, std::span<const std::string> texts) {
    for (const std::string& line : lines) {
        std::size_t at = 0;
        bool all = true;
        for (const std::string& t : texts) {
            at = line.find(t, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            // The next search starts behind this hit, so order matters: "b", "a" is found in "a b
            // a" but not in "a b".
            at += t.size();
        }
        if (all)
            return line;
    }
    return {};
}

} // namespace qelm::test
