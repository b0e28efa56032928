#pragma once
// Colours as the program writes them: $00BBGGRR, red in the low byte.
#include <QColor>
#include <cstdint>

namespace qelm {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clGray = 0x808080;
// No colour: a background that is not filled.
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr int GetRValue(TColor c) {
    return int(c & 0xFF);
}
inline constexpr int GetGValue(TColor c) {
    return int((c >> 8) & 0xFF);
}
inline constexpr int GetBValue(TColor c) {
    return int((c >> 16) & 0xFF);
}
inline constexpr TColor RGB(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

// The one conversion between the program's colour values and Qt's.
inline QColor ToQColor(TColor c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline TColor FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}
inline TColor FromQRgb(QRgb c) {
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

} // namespace qelm
