/*
 * Supplies what the driver report pages share: texts and fonts, date measures, the loop over a
 * job's drivers and a bar scaled to the minutes of a day. The loop looks up each driver and its
 * day model, then hands the draw callback an item whose BeginPage starts the pages. Text is
 * measured in the canvas font of the moment, so the font has to be set before a width is asked
 * for.
 */
#include "reports/report_page.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/qt_strings.h"
#include "reports/driver_header.h"
#include "reports/report_data.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include <QApplication>
#include <algorithm>

namespace qelm {

QString ReportText(int number) {
    return ToQString(LangText(number));
}

void SetReportFont(TCanvas& c, int points, unsigned style) {
    c.Font.Name = UiFontName;
    c.Font.SetSize(points);
    c.Font.Style = style;
    c.Font.Color = clBlack;
    c.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
}

QString HourText(int minutes, int width) {
    return ToQString(Trim(MinutesToHourText(minutes, width)));
}

QString DayCaption(int dayNumber) {
    return ToQString(FormatDateTime(DateFormatText, dayNumber) + " " + ShortDayName(DayOfTheWeek(dayNumber)));
}

// Neighbouring months differ by 1 even across a year's end: December 2023 gives 24287 and January
// 2024 gives 24288.
int MonthIndexOf(int dayNumber) {
    int year, month, day;
    DecodeDate(dayNumber, year, month, day);
    return year * 12 + month - 1;
}

int DateColumnWidth(const TCanvas& c) {
    int width = 0;
    for (int day = 1; day <= 7; ++day)
        width = std::max(width, c.TextWidth(ToQString("0000-00-00 " + ShortDayName(day) + "   ")));
    return width;
}

void ForEachReportDriver(TReportData& job, TPrintPreview& preview, int title,
                         const std::function<void(TReportDriver&)>& draw) {
    if (job.Drivers.IsEmpty())
        return;
    const std::string zone = ReportTimeZoneCaption();
    const bool single = job.Drivers.Count() == 1;
    // Shared by all drivers, so the first page begun sets the title even when the drivers before
    // it were skipped.
    bool firstPage = true;
    for (int i = 0; i < job.Drivers.Count(); ++i) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(job.Drivers[i]) : nullptr;
        TDriverDetailsData* details = driver ? job.DriverDetails(job.Drivers[i]) : nullptr;
        if (!driver || !details)
            continue;
        const TCompanyData* branch = CompanyTable ? CompanyTable->Find(driver->CompanyId()) : nullptr;
        // BeginPage captures locals of this loop by reference, so it must not be kept after draw
        // returns.
        TReportDriver item{*driver, *details, branch, zone, [&] {
                               if (firstPage)
                                   preview.PrintJobTitle =
                                       DriverJobTitle(LangText(title), *driver, single, job.CurrentTime());
                               else {
                                   // Windows can repaint during a long job, while clicks and key
                                   // presses wait until later.
                                   QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                   job.NewPage(preview);
                               }
                               firstPage = false;
                           }};
        draw(item);
    }
}

// Multiplying before dividing keeps the precision: in a cell 720 wide, minute 61 falls at 61 * 720
// / 1440 = 30, whereas 720 / 1440 alone would be 0. Equal edges round alike, so adjoining
// rectangles meet without a gap.
void TMinuteBar::Fill(const TRect& pixels, TColor color) {
    FCanvas.Brush = {color, bsSolid};
    FCanvas.FillRect({FCell.Left + pixels.Left * FCell.Width() / 1440,
                      FCell.Top + pixels.Top * FCell.Height() / FRows,
                      FCell.Left + pixels.Right * FCell.Width() / 1440,
                      FCell.Top + pixels.Bottom * FCell.Height() / FRows});
    FCanvas.Brush.Style = bsClear;
}

void TMinuteBar::DrawActivities(const TDriverDay& day, const int (&topRows)[4], int bottom) {
    const TColor colors[4] = {BreakColor, AvailColor, WorkColor, DriveColor};
    for (const TDayEntry& item : day.Events) {
        const TDriverEventData& e = *item.Event;
        // Higher kinds are skipped because topRows and colors have just four places. Seconds are
        // cut to whole minutes, so 90 seconds paint one column.
        if (e.Kind <= dekDriving)
            Fill({e.StartMinute, topRows[e.Kind], e.StartMinute + e.DurationSeconds / 60, bottom},
                 colors[e.Kind]);
    }
}

} // namespace qelm
