#pragma once

// What the 24-hour views (the use list and the shift list) share of their rows: year "2", month
// "1", scale "x" and day "|" rows with their heights and hit boxes, the tree lines, the year and
// month bands, the hour scale and grid, a day's frame and the hint line of a bar symbol.

#include "activityviews/expander.h"
#include "activityviews/use_list_borders.h"
#include "driverviews/use_list_symbols.h"
#include "evaluation/driver_act_list.h"
#include "platform/ui/canvas.h"

#include <functional>
#include <string>

namespace qelm {

class TDriverDay;
class TDriverEventData;

// Years, months and scales 32, days 16, an empty key `defaultHeight`; hidden nodes and other kinds 0.
int BarRowHeight(const TActTreeRows& rows, int row, int defaultHeight);

// The part of the view the scroll box shows, horizontally.
struct TBarWindow {
    int Left = 0;
    int Width = 0;
};

void DrawBarTreeLines(TCanvas& c, const TActTreeRows& rows, int row, const TRect& r);
// The same for a row of any tree: `afterYear` for a month row right under its year row.
void DrawBarTreeLines(TCanvas& c, bool firstRow, char kind, bool afterYear, const TRect& r);
// The tree lines of a driver tree's row and the band of a year or month row; false for the rows
// the view draws itself.
bool DrawBarTreeRow(TCanvas& c, const TActTreeRows& rows, int row, const TRect& r);
void DrawBarYearBand(TCanvas& c, bool expanded, int year, const TRect& r);
void DrawBarMonthBand(TCanvas& c, bool expanded, int month, int year, const TRect& r);
// The ticks and labels of the hour scale at the zoom step, its base line excluded.
void DrawHourScale(TCanvas& c, int step, int l, int t, int bottom, TBarWindow window);
// The boxes of a month's scale row beside the hour scale: the distance box and, with the bars in
// the activities' colours, the first `sums` boxes of driving, work, availability, break and unknown
// time with their titles; the texts in the view's font.
void DrawScaleSumBoxes(TCanvas& c, const TFont& font, int sums, bool coloured, int l, int t, int bottom);
// The hour lines of a day row and, inside the window, the finer lines of the zoom step.
void DrawHourGrid(TCanvas& c, int step, int l, int t, int bottom, TBarWindow window);
// The day and weekday boxes, the Sunday shade of the bar (clipped to the window), the base and
// column lines and the day's texts; on a Sunday the day of month red, the weekday too when asked.
void DrawBarDayFrame(TCanvas& c, const TDriverDay& day, int l, int t, int bottom, TBarWindow window,
                     bool redWeekday);
void DrawBarDayFrame(TCanvas& c, int dayOfMonth, int dayOfWeek, int l, int t, int bottom, TBarWindow window,
                     bool redWeekday);

// An activity's segment from x1 to x2 on a day's bar, clipped to the window; the width that shows.
// The pen and the brush are left in the colour.
int DrawBarSegment(TCanvas& c, TColor color, int x1, int x2, const TRect& r, TBarWindow window);

// The symbol or flag of a day entry on the bar that starts at barLeft, at the zoom step in force.
void DrawBarSymbol(TCanvas& c, const TDriverEventData& entry, const TUseListSections& sections, int barLeft,
                   int minuteX, int top);

// The hint line of an entry that a bar symbol stands for; empty for a country without a flag.
std::string BarSymbolHintLine(const TDriverEventData& entry);

} // namespace qelm
