#pragma once
// How wide and high texts are. The program lays out by Windows' metrics: the
// height is ascent plus descent from the font file's usWinAscent/usWinDescent.
// Layout tests replace the measuring with fixed metrics.
#include "platform/ui/font.h"
#include <QString>

namespace qelm {

struct TFontMetrics {
    int Ascent = 0;
    int Descent = 0;
    int Height() const { return Ascent + Descent; }
};

class TTextMetrics {
public:
    virtual ~TTextMetrics() = default;
    virtual TFontMetrics Metrics(const TFont& font) const = 0;
    virtual int TextWidth(const TFont& font, const QString& text) const = 0;
};

// Every character CharWidth wide, every font Ascent + Descent high.
class TFixedTextMetrics : public TTextMetrics {
public:
    TFixedTextMetrics(int charWidth, int ascent, int descent)
        : FCharWidth(charWidth), FMetrics{ascent, descent} {}
    TFontMetrics Metrics(const TFont&) const override { return FMetrics; }
    int TextWidth(const TFont&, const QString& text) const override { return FCharWidth * int(text.size()); }

private:
    int FCharWidth;
    TFontMetrics FMetrics;
};

// The metrics in force; by default those of the font files.
const TTextMetrics& TextMetrics();
// nullptr restores the font files' metrics. The caller keeps the object alive.
void SetTextMetrics(const TTextMetrics* metrics);

// Metrics of the font files as Windows computes them.
TFontMetrics WindowsFontMetrics(const TFont& font);
// The average character width (OS/2 xAvgCharWidth) at the font's pixel size of the face the font
// names, 0 when unknown, and the width class of the file drawn as a QFont stretch: Qt's stretch counts
// from that file's own width.
struct TNaturalWidth {
    double Average = 0;
    int Stretch = 100;
};
TNaturalWidth NaturalWidth(const QFont& font);

} // namespace qelm
