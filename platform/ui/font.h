#pragma once
// A font as the program describes it: name, height in pixels (negative: the em
// height) or size in points at its pixels per inch, style, colour and character set.
#include "platform/ui/color.h"
#include <QFont>
#include <string>

namespace qelm {

enum TFontStyle : unsigned { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

inline constexpr int ScreenPixelsPerInch = 96;
inline constexpr int DEFAULT_CHARSET = 1;

class TFont {
public:
    std::string Name = "Tahoma";
    int Height = -11; // Windows' lfHeight: negative values give the em height in pixels
    TFontStyles Style = 0;
    TColor Color = clBlack;
    int Charset = DEFAULT_CHARSET;
    int Escapement = 0; // tenths of a degree, counter-clockwise
    // Windows' lfWidth: the average character width in pixels to narrow or widen to; 0 is natural.
    int Width = 0;
    // Points map to pixels at this resolution: 96 on screen, 254 on pages drawn in 0.1 mm.
    int PixelsPerInch = ScreenPixelsPerInch;

    TFont() = default;
    TFont(std::string name, int size, TFontStyles style = 0, TColor color = clBlack);

    // Points as the class library computes them: MulDiv with rounding.
    int Size() const;
    void SetSize(int points);
    bool IsBold() const { return (Style & fsBold) != 0; }

    QFont ToQFont() const;
    friend bool operator==(const TFont&, const TFont&) = default;
};

} // namespace qelm
