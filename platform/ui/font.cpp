/*
 * Converts between points and pixel heights, and builds the QFont that a TFont stands for.
 */
#include "platform/ui/font.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {
int MulDiv(int a, int b, int c) { return int(std::lround(double(a) * b / c)); }
} // namespace

TFont::TFont(std::string name, int size, TFontStyles style, TColor color)
    : Name(std::move(name)), Style(style), Color(color) {
    SetSize(size);
}

int TFont::Size() const {
    return -MulDiv(Height, 72, PixelsPerInch);
}

void TFont::SetSize(int points) {
    // Stored negative, as an em height: 8 points at 96 per inch is 10.67, so Height is -11, and
    // Size() turns that back into 8.25, rounded to 8.
    Height = -MulDiv(points, PixelsPerInch, 72);
}

QFont TFont::ToQFont() const {
    QFont f(ToQString(Name));
    // A positive height counts the internal leading as well; the em is about 82 % of it.
    int px = Height < 0 ? -Height : int(std::lround(Height * 0.82));
    // Height 0 would give a pixel size of 0, which QFont does not accept.
    f.setPixelSize(std::max(px, 1));
    f.setBold(IsBold());
    f.setItalic((Style & fsItalic) != 0);
    f.setUnderline((Style & fsUnderline) != 0);
    f.setStrikeOut((Style & fsStrikeOut) != 0);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    // Comes after size, bold and italic, since NaturalWidth measures the font as set so far. With
    // an average of 6 at stretch 100, a Width of 5 gives stretch 83.
    if (Width > 0)
        if (const TNaturalWidth natural = NaturalWidth(f); natural.Average > 0)
            f.setStretch(std::clamp(int(std::lround(natural.Stretch * Width / natural.Average)), 1, 4000));
    return f;
}

} // namespace qelm
