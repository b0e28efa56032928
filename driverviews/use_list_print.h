#pragma once

// The page layout and print steps the driver and the vehicle use lists share on paper: the month's
// header band, the scale row, each day's frame, labels, sums and bar, and the colour legend. Each
// view fills in only its own activities, marks, sums and legend names.

#include "driverviews/use_list_symbols.h"
#include "platform/ui/canvas.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qelm {

class TBitmap;
class TFont;
class TPrintPreview;

struct TUsePrintLayout {
    TRect Area;
    TRect R;
    int M = 10;
    int Line = 0; // c: the header's line height
    int H = 0;    // a table row
    int Y = 0;
    int BarRight = 0;
    int HourWidth = 0;
    int KmLeft = 0;
    int KmRight = 0;
    // Time sums beside the distance: none when the bars are coloured by vehicle or driver.
    int SumCount = 0;
    // The two views were drawn with slightly different rules; this keeps each page as it was.
    bool BarEndTick = false;
    std::vector<std::pair<std::string, TColor>> Legend;
};

inline constexpr TColor UsePrintHourLineColor = 0xC0C0C0;
inline constexpr TColor UsePrintBoxColor = 0xF0F0F0;
inline constexpr TColor UsePrintSundayColor = 0xE8E8FF;
inline constexpr int UsePrintBarLeft = 112;
inline constexpr int UsePrintSumWidth = 93;

// The language text by number as a QString.
QString UsePrintText(int number);

// Sets the job title and the first page's font and area.
void StartUsePrint(TPrintPreview& preview, TUsePrintLayout& p, const TFont& font, int title);
void NewUsePrintPage(TPrintPreview& preview, TUsePrintLayout& p);
void PrintUseMonthHeader(TCanvas& c, TUsePrintLayout& p, int title, int month, int year,
                         const std::string& names, const std::string& company);
// Places the table below the header; the row height differs between the views.
void StartUseMonthTable(TUsePrintLayout& p, int rowHeight, int barRight, int sumCount);
void PrintUseScaleRow(TCanvas& c, TUsePrintLayout& p);

struct TUsePrintDay {
    int DayOfMonth = 0;
    int DayOfWeek = 0;
    bool HasData = false;
    QString Distance; // empty: nothing in the distance column
    std::array<int, 5> Sums{};
};

// One day's row; `printBar` draws the bar on the row's background.
void PrintUseDay(TCanvas& c, TUsePrintLayout& p, const TUsePrintDay& day,
                 const std::function<void(TColor background)>& printBar);

// Remembers a legend entry the first time its key shows in a bar.
void AddUseLegendEntry(TUsePrintLayout& p, const std::string& key, TColor color);
// The minutes from `from` up to `to` on a one-pixel-a-minute strip.
void PaintUseStrip(TBitmap& strip, int from, int to, TColor color);
// The strip's minute in bar pixels.
int UseBarX(int minute, int barWidth);
void DrawUseBarSymbol(TBitmap& bar, const TBarSymbol& symbol, int minute, int barWidth);
// Stretches the strip painted by `paintStrip` over the bar, lets `paintBar` add symbols, and draws it.
void PrintUseBar(TCanvas& c, const TUsePrintLayout& p, TColor background,
                 const std::function<void(TBitmap& strip)>& paintStrip,
                 const std::function<void(TBitmap& bar, int barWidth)>& paintBar);

// The legend of the remembered keys that `name` knows.
void PrintUseLegend(TCanvas& c, const TUsePrintLayout& p,
                    const std::function<std::optional<QString>(const std::string& key)>& name);

} // namespace qelm
