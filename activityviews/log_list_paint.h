#pragma once

// What the driver's and the vehicle's log list draw alike: the text state of a cell, the tree
// lines left of a row and the bands of the year and month rows.

#include "activityviews/view_canvas.h"
#include "evaluation/act_list_entry.h"
#include "platform/ui/canvas.h"

#include <array>
#include <utility>
#include <vector>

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

// The five time cells in the order of the columns (driving, break, work, availability, unknown) in
// the activities' colours: their minutes, where each share box starts and where each text ends.
std::vector<TLogTimeCell> LogTimeCells(const std::array<int, 5>& minutes, const std::array<int, 5>& boxLefts,
                                       const std::array<int, 5>& rights);

// A day's totals columns: on a closed day white between the columns, from captionEnd (where the
// caption ends) to the row's end; on an open day each time cell with minutes in its colour.
template <class TColumns>
void DrawLogDayBack(TCanvas& c, const TColumns& k, int captionEnd, bool expanded,
                    const std::vector<TLogTimeCell>& cells, const TRect& rect) {
    if (expanded) {
        for (const TLogTimeCell& cell : cells)
            if (cell.Minutes > 0)
                Fill(c, cell.Color, {cell.BoxX - 2, rect.Top, cell.Right + 2, rect.Bottom});
        return;
    }
    const std::pair<int, int> gaps[] = {
        {captionEnd, k.DistanceX - 8},      {k.DistanceRight + 8, k.DrivingX - 8},
        {k.DrivingRight + 8, k.BreakX - 8}, {k.BreakRight + 8, k.WorkX - 8},
        {k.WorkRight + 8, k.AvailX - 8},    {k.AvailRight + 8, k.UnknownX - 8},
        {k.UnknownRight + 8, k.IconsX - 1}, {k.IconsRight + 1, rect.Right}};
    for (const auto& [left, right] : gaps)
        Fill(c, clWhite, {left, rect.Top, right, rect.Bottom});
}

// The hour labels above a day's diagram whose midnight stands at x0, 30 pixels an hour, and the
// ticks at the band's foot; the labels in their colour.
void DrawLogHourScale(TCanvas& c, int x0, TColor labels, const TRect& rect);
// The ticks at the top of the band below the diagram.
void DrawLogHourTicks(TCanvas& c, int x0, const TRect& rect);

// Text in the colour and style over what is drawn already.
void SetLogText(TCanvas& c, TColor color, TFontStyles style);
// The line from `top` down from row 0 on its own; a month or day line starts below its parent's box.
void DrawLogTreeLines(TCanvas& c, const TActTreeRows& rows, int row, const TRect& rect);
// The expander, the band and the caption; the totals are the list's own.
void DrawLogYearBand(TCanvas& c, bool expanded, int year, const TRect& rect);
void DrawLogMonthBand(TCanvas& c, bool expanded, int month, int year, const TRect& rect);

} // namespace qelm
