#pragma once
// Colours and pictures shared by the remaining-times panel and its printout.
#include "platform/ui/bitmap.h"
#include "platform/ui/color.h"

#include <array>

namespace qelm {

class TCanvas;

inline constexpr TColor RemFrameColor = RGB(0x1A, 0x46, 0x96);
inline constexpr TColor RemTrackColor = RGB(0xE6, 0xEE, 0xFC);
inline constexpr TColor RemHeadingColor = RGB(0xDD, 0xDD, 0xDD);
inline constexpr TColor RemWeekColor = RGB(0x9C, 0xBD, 0xF4);
inline constexpr TColor RemAverageColor = RGB(0x42, 0x85, 0xEA);
inline constexpr TColor RemPrintBandColor = RGB(0xDE, 0xDF, 0xEE);
// By bar: very serious, serious, minor, not classified.
inline constexpr std::array<TColor, 4> RemGradeColors = {RGB(0x4D, 0x17, 0x17), RGB(0x9B, 0x2D, 0x2D),
                                                         RGB(0xD0, 0x5C, 0x5C), RGB(0xE7, 0xA9, 0xA9)};

struct TRemBitmaps {
    TBitmap BarShading, BarOverShading, MarkerTop, MarkerBottom, PrintMarkerTop, PrintMarkerBottom;
};

// Built on first use.
const TRemBitmaps& RemBitmaps();

// Text ending at x.
void RemTextRight(TCanvas& c, int x, int y, const QString& text);
// Text centred on x.
void RemTextCentred(TCanvas& c, int x, int y, const QString& text);
void RemFill(TCanvas& c, int left, int top, int right, int bottom, TColor color);

} // namespace qelm
