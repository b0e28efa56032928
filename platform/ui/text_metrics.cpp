#include "platform/ui/text_metrics.h"
#include "platform/ui/app_fonts.h"
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QtEndian>
#include <cmath>
#include <map>
#include <tuple>

namespace qelm {

namespace {

class TFontFileMetrics : public TTextMetrics {
public:
    TFontMetrics Metrics(const TFont& font) const override { return WindowsFontMetrics(font); }
    int TextWidth(const TFont& font, const QString& text) const override {
        // Main thread only, as all drawing. Pages measure the same few texts thousands of times, and
        // shaping a text costs far more than looking it up.
        struct TMeasured {
            QFontMetrics Metrics;
            QHash<QString, int> Widths;
        };
        static std::map<std::tuple<std::string, int, TFontStyles, int>, TMeasured> cache;
        auto key = std::make_tuple(font.Name, font.Height, font.Style & (fsBold | fsItalic), font.Width);
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.emplace(key, TMeasured{QFontMetrics(font.ToQFont()), {}}).first;
        TMeasured& measured = it->second;
        if (auto width = measured.Widths.constFind(text); width != measured.Widths.cend())
            return *width;
        if (measured.Widths.size() > 20000)
            measured.Widths.clear();
        const int width = measured.Metrics.horizontalAdvance(text);
        measured.Widths.insert(text, width);
        return width;
    }
};

const TFontFileMetrics FontFileMetrics;
const TTextMetrics* CurrentMetrics = &FontFileMetrics;

TFontMetrics ComputeWindowsMetrics(const QFont& qfont) {
    QRawFont raw = QRawFont::fromFont(qfont);
    QByteArray os2 = raw.fontTable("OS/2");
    double px = qfont.pixelSize();
    if (!raw.isValid() || os2.size() < 78 || raw.unitsPerEm() <= 0) {
        QFontMetrics fm(qfont);
        return {fm.ascent(), fm.descent()};
    }
    auto word = [&](int offset) { return qFromBigEndian<quint16>(os2.constData() + offset); };
    double upem = raw.unitsPerEm();
    return {int(std::lround(word(74) * px / upem)), int(std::lround(word(76) * px / upem))};
}

} // namespace

TNaturalWidth NaturalWidth(const QFont& font) {
    // Main thread only; narrowed fonts ask for it each time they are turned into a QFont.
    static std::map<std::tuple<QString, int, bool, bool>, TNaturalWidth> cache;
    const auto key = std::make_tuple(font.family(), font.pixelSize(), font.bold(), font.italic());
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    TNaturalWidth width;
    if (raw.isValid() && os2.size() >= 8 && raw.unitsPerEm() > 0) {
        // Layouts give average widths against the face they name, not against its stand-in.
        const double em = SubstitutedFaceAverageWidth(font.family());
        width.Average =
            font.pixelSize() * (em > 0 ? em : qFromBigEndian<qint16>(os2.constData() + 2) / raw.unitsPerEm());
        // usWidthClass 1..9 as QFont::Stretch.
        constexpr int stretches[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
        const int widthClass = qFromBigEndian<quint16>(os2.constData() + 6);
        if (widthClass >= 1 && widthClass <= 9)
            width.Stretch = stretches[widthClass - 1];
    }
    return cache.emplace(key, width).first->second;
}

const TTextMetrics& TextMetrics() { return *CurrentMetrics; }

void SetTextMetrics(const TTextMetrics* metrics) { CurrentMetrics = metrics ? metrics : &FontFileMetrics; }

TFontMetrics WindowsFontMetrics(const TFont& font) {
    // Main thread only, as all drawing; the cache saves a font table lookup per text.
    static std::map<std::tuple<std::string, int, TFontStyles, int>, TFontMetrics> cache;
    auto key = std::make_tuple(font.Name, font.Height, font.Style & (fsBold | fsItalic), font.Width);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, ComputeWindowsMetrics(font.ToQFont())).first;
    return it->second;
}

} // namespace qelm
