#pragma once

// What the driver's and the vehicle's log list draw alike: the text state of a cell, the tree
// lines left of a row and the bands of the year and month rows.

#include "evaluation/act_list_entry.h"
#include "platform/ui/canvas.h"

namespace qelm {

inline constexpr TColor LogBandColor = 0xF0F0F0;
inline constexpr TColor LogSundayColor = 0xEBEBFF;

// One activity's time column of a day or totals row: its minutes, its colours, where its box starts
// and where its text ends; without TextShown the box stands without text.
struct TLogTimeCell {
    int Minutes = 0;
    TColor Color = 0;
    TColor TextColor = 0;
    int BoxX = 0;
    int Right = 0;
    bool TextShown = true;
};

// Text in the colour and style over what is drawn already.
void SetLogText(TCanvas& c, TColor color, TFontStyles style);
// The line from `top` down from row 0 on its own; a month or day line starts below its parent's box.
void DrawLogTreeLines(TCanvas& c, const TActTreeRows& rows, int row, const TRect& rect);
// The expander, the band and the caption; the totals are the list's own.
void DrawLogYearBand(TCanvas& c, bool expanded, int year, const TRect& rect);
void DrawLogMonthBand(TCanvas& c, bool expanded, int month, int year, const TRect& rect);

} // namespace qelm
