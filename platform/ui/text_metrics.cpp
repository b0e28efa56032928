#include "platform/ui/text_metrics.h"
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
        static std::map<std::tuple<std::string, int, TFontStyles>, TMeasured> cache;
        auto key = std::make_tuple(font.Name, font.Height, font.Style & (fsBold | fsItalic));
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

const TTextMetrics& TextMetrics() { return *CurrentMetrics; }

void SetTextMetrics(const TTextMetrics* metrics) { CurrentMetrics = metrics ? metrics : &FontFileMetrics; }

TFontMetrics WindowsFontMetrics(const TFont& font) {
    // Main thread only, as all drawing; the cache saves a font table lookup per text.
    static std::map<std::tuple<std::string, int, TFontStyles>, TFontMetrics> cache;
    auto key = std::make_tuple(font.Name, font.Height, font.Style & (fsBold | fsItalic));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, ComputeWindowsMetrics(font.ToQFont())).first;
    return it->second;
}

} // namespace qelm
