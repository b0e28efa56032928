#pragma once
// The calculator's pictures, drawn in code at their fixed sizes: the body, the 24 key pictures
// (normal image above, highlighted below), the glyph strips of both displays, the entry cursor
// and the two mode indicators, and the window's outline.
#include <QImage>
#include <QPolygon>
#include <QRect>

namespace qelm {

inline constexpr int CalcWidth = 286;
inline constexpr int CalcHeight = 475;
inline constexpr QRect ResultBox{31, 43, 224, 43};
inline constexpr QRect MemoryBox{23, 180, 112, 18};
inline constexpr QRect SexBox{90, 30, 65, 10};
inline constexpr QRect DecBox{156, 30, 38, 8};
// The displays' background, RGB 121, 168, 136.
inline constexpr QRgb DisplayColor = 0xFF79A888;

struct TCalcKeyPlace {
    int Left, Top, Width, PictureHeight;
    const char* Label;
};

// By key number (9999 less the identifier).
const TCalcKeyPlace& CalcKeyPlace(int key);

QImage CalcBodyPicture();
QImage CalcKeyPicture(int key);
// 16 cells stacked: 0-9, ":", "-", "E", "r", "o" and the decimal point; large 14 x 36, small 7 x 18.
QImage CalcGlyphStrip(bool large);
// The cell of a character; any other character uses the digit 0.
int CalcGlyphCell(char c);
// 13 x 8: the cursor above, its background below.
QImage CalcCursorPicture();
QImage CalcSexPicture();
QImage CalcDecPicture();
// The 41 corners of the window's outline, filled odd-even.
QPolygon CalcOutline();

} // namespace qelm
