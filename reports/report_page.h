#pragma once
// Small drawing helpers that the driver report pages share: texts by number, the report fonts and
// the page's measures in 0.1 mm.
#include "activityviews/canvas_texts.h"
#include "platform/ui/canvas.h"
#include <QString>
#include <functional>
#include <string>

namespace qelm {

class TCompanyData;
class TDriverData;
class TDriverDay;
class TDriverDetailsData;
class TPrintPreview;
class TReportData;

inline constexpr int Mm = 10;
inline constexpr TColor Silver = 0xC0C0C0;

// A language text as the canvas draws it.
QString ReportText(int number);
// The interface font in the size and style, black, with the current language's character set.
void SetReportFont(TCanvas& canvas, int points, unsigned style = 0);
// Minutes as "h:mm" without blanks.
QString HourText(int minutes, int width = 5);
// The day's date in the user's format, a blank and its short day name.
QString DayCaption(int dayNumber);
// Year x 12 + month - 1 of a day number: months in calendar order.
int MonthIndexOf(int dayNumber);
// The widest "0000-00-00 " + short day name + "   " of the week: the date column of the summaries.
int DateColumnWidth(const TCanvas& canvas);

// One driver of a driver report's job.
struct TReportDriver {
    const TDriverData& Driver;
    TDriverDetailsData& Details;
    const TCompanyData* Branch; // none when the driver's branch is not found
    const std::string& TimeZoneCaption;
    // Sets the job title before the job's first page, else begins a new page.
    std::function<void()> BeginPage;
};

// The builders' driver loop: each driver key of the job in order whose record and day model exist.
// The time-zone caption is chosen once; pending messages are processed between pages.
void ForEachReportDriver(TReportData& job, TPrintPreview& preview, int title,
                         const std::function<void(TReportDriver&)>& draw);

// A picture of one column per minute and `rows` rows stretched onto a cell; its pixels are filled
// straight onto the page as rectangles, which keeps the page free of embedded images.
class TMinuteBar {
public:
    TMinuteBar(TCanvas& canvas, const TRect& cell, int rows) : FCanvas(canvas), FCell(cell), FRows(rows) {}

    void Fill(const TRect& pixels, TColor color);
    // Each activity of kinds 0-3 from its kind's top row (break, availability, work, driving) down to
    // `bottom`; later entries paint over earlier ones.
    void DrawActivities(const TDriverDay& day, const int (&topRows)[4], int bottom);

private:
    TCanvas& FCanvas;
    TRect FCell;
    int FRows;
};

} // namespace qelm
