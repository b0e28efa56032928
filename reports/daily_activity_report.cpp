/*
 * Prints the daily activity report: for each driver and day with something to show, a header, a
 * 24-hour bar, the totals and a table of the day's events. TReportData's method makes a
 * TDailyActivityReport for one run, which walks the drivers and their days. The parts of a page
 * are drawn from top to bottom, and each hands the next the height it reached. FContent,
 * FLineHeight, FColumns and FCursor are shared, so the font, the line height and the columns must
 * be set before a row is measured. A row is measured first, moved to a new page if it does not
 * fit, then drawn.
 */
#include "reports/daily_activity_report.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_details.h"
#include "evaluation/infringement.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/driver_header.h"
#include "reports/report_data.h"
#include "reports/report_texts.h"
#include "reports/report_page.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include <QApplication>
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

// White doubles as the mark for "no background": DrawDayEventRow draws no rectangle for it.
constexpr TColor NoFill = clWhite;

QString Text(int number) {
    return ToQString(LangText(number));
}

// How a table row looks: its fill, whether the vehicle and country go into the details column, and
// whether the duration is printed. The defaults are those of an ordinary activity.
struct TRowStyle {
    TColor Background = NoFill;
    bool VehicleText = true;
    bool Duration = true;
};

TRowStyle StyleOf(const TDriverEventData& e) {
    switch (e.Kind) {
    case dekRest:
    case dekAvailability:
    case dekWork:
    case dekDriving:
    case dekUnknown:
        // An activity out of scope gives up its vehicle text because DrawActivityCells writes its
        // own note into the same details column.
        return e.OutOfScope ? TRowStyle{0xE1E7EB, false, true} : TRowStyle{};
    case dekEventBegin:
        return {0xA0FFFF, false, true};
    case dekFaultBegin:
        return {0xA0A0FF, false, true};
    case dekEventEnd:
        return {0xA0FFFF, false, false};
    case dekFaultEnd:
        return {0xA0A0FF, false, false};
    case dekOdometer:
        return {NoFill, true, false};
    case dekControl:
        return {0xA0FFA0, true, true};
    case dekCardIn:
    case dekCardOut:
        return {0xA0FFFF, true, false};
    case dekFerryTrain:
        return {0xA0FFFF, true, true};
    case dekOutOfScopeBegin:
    case dekOutOfScopeEnd:
        return {0xA0FFFF, false, true};
    case dekNoData:
        return {NoFill, false, false};
    case dekDistanceUnknown:
        return {0xA0A0FF, false, true};
    case dekSummerTimeBegin:
    case dekSummerTimeEnd:
        return {0xA0FFFF, false, false};
    case dekInformation:
        return {0xCDD8FF, false, false};
    case dekInfringement: {
        const int t = e.InfringementType;
        // Three of the types leave the duration column empty. Their duration is still handed to
        // InfringementText for the wrapped text.
        return {0xA0C8FF, false, t != 3 && t != 24 && t != 25};
    }
    case dekComment:
        return {0xE1DFC3, false, false};
    // Kinds not named above, dekDistance among them, look like an ordinary activity.
    default:
        return {};
    }
}

// The text of the activity column for entries other than activities.
QString KindActivityText(const TDriverEventData& e) {
    // An empty result means that the kind has no text here; information, infringements and
    // comments write across this column in DrawKindTexts instead.
    switch (e.Kind) {
    case dekEventBegin:
        return Text(IsShortEventCode(e.EventType) ? 1513 : 1118);
    case dekFaultBegin:
        return Text(IsShortEventCode(e.EventType) ? 1510 : 1120);
    case dekEventEnd:
        return Text(1119);
    case dekFaultEnd:
        return Text(1121);
    case dekOdometer:
        return Text(1099);
    case dekControl:
        return Text(1195);
    case dekDistance:
        return Text(1402);
    case dekCardIn:
        return Text(2810);
    case dekCardOut:
        return Text(2811);
    case dekFerryTrain:
    case dekSummerTimeBegin:
    case dekSummerTimeEnd:
        return Text(1513);
    case dekOutOfScopeBegin:
        return Text(1118);
    case dekOutOfScopeEnd:
        return Text(1119);
    case dekDistanceUnknown:
        return Text(1510);
    default:
        return {};
    }
}

// The one-line text of the details column for entries other than activities.
QString KindDetailsText(const TDriverEventData& e) {
    switch (e.Kind) {
    case dekEventBegin:
    case dekFaultBegin:
    case dekEventEnd:
    case dekFaultEnd:
        return ToQString(EventFaultTypeText(e.EventType) + " (" + std::to_string(e.EventType) + ")");
    case dekDistance: {
        // Keeps the division below from running on a duration of zero.
        if (e.DurationSeconds < 1)
            return {};
        // Kilometres and seconds to km/h: 45 km in 1800 s gives 90. The product is formed in long
        // long, as an int would overflow from about 600000 km on. Only speeds from 1 to 119 are
        // shown, others leave the cell blank.
        const long long speed = (long long)e.Distance * 3600 / e.DurationSeconds;
        return speed > 0 && speed < 120 ? QString::number(speed) + " km/h" : QString();
    }
    case dekFerryTrain:
        return Text(1540);
    case dekOutOfScopeBegin:
    case dekOutOfScopeEnd:
        return Text(1539);
    case dekDistanceUnknown:
        return Text(1538);
    case dekSummerTimeBegin:
        return Text(2023);
    case dekSummerTimeEnd:
        return Text(2024);
    default:
        return {};
    }
}

// The control's detail lines below its first line.
QStringList ControlDetails(const TDriverEventData& e) {
    // Gives none to three lines: the download period, the kinds of control and the card's country.
    // ControlLines counts them for the row height and DrawKindTexts prints them, so both work from
    // the same list.
    QStringList lines;
    // The period is printed only when both ends are known.
    if (e.DownloadPeriodBegin != 0 && e.DownloadPeriodEnd != 0)
        lines << Text(1197) + ": " + ToQString(FormatDateTime(DateFormatText, e.DownloadPeriodBegin)) +
                     " - " + ToQString(FormatDateTime(DateFormatText, e.DownloadPeriodEnd));
    QStringList kinds;
    const std::pair<int, int> bits[] = {{1, 1188}, {2, 1193}, {4, 1199}, {8, 1200}};
    // The flags can be combined: a value of 5 has bits 1 and 4 set and lists the texts 1188 and
    // 1199.
    for (auto [bit, text] : bits)
        if (e.ControlFlags & bit)
            kinds << Text(text);
    if (!kinds.isEmpty())
        lines << Text(1198) + ": " + kinds.join(", ");
    if (e.ControlCardNation != 0)
        lines << Text(1108) + ": " + ToQString(CountryName(e.ControlCardNation));
    return lines;
}

// Cuts from the end until the text fits, down to nothing if the width is too small for a single
// character.
QString Shortened(const TCanvas& c, QString text, int width) {
    while (!text.isEmpty() && c.TextWidth(text) > width)
        text.chop(1);
    return text;
}

} // namespace

void TReportData::BuildDrvActDay(TPrintPreview& preview) {
    TDailyActivityReport(*this, preview).BuildDrvActDay();
}

TDailyActivityReport::TDailyActivityReport(TReportData& job, TPrintPreview& preview)
    : FJob(job), FPreview(preview) {}

TCanvas& TDailyActivityReport::Canvas() const {
    return FPreview.Canvas();
}

// Sets all four font properties, so a call also ends an earlier bold style or red colour.
void TDailyActivityReport::SetFont(int points, unsigned style) {
    TFont& f = Canvas().Font;
    f.Name = UiFontName;
    f.SetSize(points);
    f.Style = style;
    f.Color = clBlack;
}

void TDailyActivityReport::BuildDrvActDay() {
    if (FJob.Drivers.IsEmpty())
        return;
    const std::string zone = ReportTimeZoneCaption();
    const std::string title = LangText(1806);
    const bool single = FJob.Drivers.Count() == 1;
    for (int i = 0; i < FJob.Drivers.Count(); ++i) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(FJob.Drivers[i]) : nullptr;
        TDriverDetailsData* details = driver ? FJob.DriverDetails(FJob.Drivers[i]) : nullptr;
        // A driver is left out if either the record or the evaluated details cannot be had; the
        // others are still printed.
        if (!driver || !details)
            continue;
        const TCompanyData* branch = CompanyTable ? CompanyTable->Find(driver->CompanyId()) : nullptr;
        // The job title is fixed once a page has been drawn. Until then each driver found sets it
        // again, so a driver without a printable day does not leave his title on the job.
        if (FFirstPage)
            FPreview.PrintJobTitle = DriverJobTitle(title, *driver, single, FJob.CurrentTime());
        // Both ends of the range are included. PrintEmptyDays lets through days that exist but
        // have nothing to report; a day that Days does not hold is skipped in either case.
        for (int dayNo = FJob.FromDate; dayNo <= FJob.ToDate; ++dayNo) {
            const TDriverDay* day = details->Days.Find(dayNo);
            if (!day || (!FJob.PrintEmptyDays && !day->HasReportableData()))
                continue;
            // The page is changed before a day and not after it, so there is no blank sheet at the
            // end. The first day goes on the page the preview already has.
            if (!FFirstPage)
                FJob.NewPage(FPreview);
            FFirstPage = false;
            DrawDrvActDayPage(*driver, zone, branch, *day);
            // Lets the window repaint during a long run. User input is held back until later, so
            // that a click cannot start something else while the report is being built.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
}

// Draws one day, with as many continuation pages as its events need. The steps depend on each
// other: the header returns where the bar may start, the bar where the totals start, and the
// totals where the table starts.
void TDailyActivityReport::DrawDrvActDayPage(const TDriverData& driver, const std::string& timeZoneCaption,
                                             const TCompanyData* branch, const TDriverDay& day) {
    const TRect paper = FPreview.PageBounds();
    FContent = {paper.Left + 25 * Mm, paper.Top + 15 * Mm, paper.Right - 10 * Mm, paper.Bottom - 10 * Mm};
    SetFont(8);
    // Measured from the canvas, so the 8-point font has to be set first.
    FLineHeight = ReportLineHeight(Canvas());
    const std::string period =
        FormatDateTime(DateFormatText, day.DayNumber) + "  " + ShortDayName(day.DayOfWeek);
    const int noteY =
        DrawDriverHeader(Canvas(), FContent, driver, branch, {LangText(1806), period, timeZoneCaption});
    const int barBottom = DrawActivityBar(day, noteY + 7 * Mm);
    // DrawTotals returns the top of its line of values, so one of the two lines added is for the
    // values and the other is the space before the table.
    FCursor = DrawTotals(day, barBottom + 8 * Mm) + 2 * FLineHeight;
    // Has to come before the table header and the first RowHeight, which both read the column
    // positions.
    LayOutColumns();
    DrawDayTableHeader();
    Canvas().Brush = {clWhite, bsClear};
    for (const TDayEntry& item : day.Events) {
        const TDriverEventData& entry = *item.Event;
        // The whole row must fit above the footer, not only its first line.
        if (FContent.Bottom < FCursor + RowHeight(entry))
            ContinueDayTable();
        // The 1 is only a lower limit; a control or a wrapped text takes the height that RowHeight
        // finds.
        DrawDayEventRow(entry, 1);
    }
    // The rows draw only upright lines, so the table is closed at the bottom once, after the last
    // of them.
    Canvas().Pen = {Silver, Mm / 5, psSolid};
    Canvas().MoveTo(FContent.Left - Mm / 2, FCursor);
    Canvas().LineTo(FContent.Right, FCursor);
}

// Draws the day as a strip from 0 to 24 hours with a scale below it and returns the strip's lower
// edge; the hour labels stand beneath that.
int TDailyActivityReport::DrawActivityBar(const TDriverDay& day, int top) {
    TCanvas& c = Canvas();
    SetFont(8);
    const int w0 = c.TextWidth("0");
    // Moved in by half a digit on both sides, because the "0" labels at the two ends are centred
    // on the edges and would otherwise stick out of the content area.
    const TRect bar{FContent.Left + w0 / 2, top, FContent.Right - w0 / 2, top + 8 * Mm};
    // The bar is a picture of one pixel per minute, 25 rows high, stretched onto the rectangle.
    TMinuteBar picture(c, bar, 25);
    picture.Fill({0, 0, 1440, 25}, clWhite);
    picture.DrawActivities(day, {15, 10, 5, 0}, 20);
    picture.Fill({0, 20, 1440, 21}, clBlack);
    for (int k = 0; k < 24; ++k) {
        // An hour mark is three pixels wide around its minute: 59 to 61 for one o'clock. At
        // midnight the left one would fall outside the picture, so it is cut at 0. The half-hour
        // marks are built alike but shorter.
        picture.Fill({std::max(60 * k - 1, 0), 20, 60 * k + 2, 25}, clBlack);
        picture.Fill({60 * k + 29, 20, 60 * k + 32, 23}, clBlack);
    }
    // The loop ends with the mark for 23 hours; the one for 24 would start at the picture's edge,
    // so it is set just inside.
    picture.Fill({1438, 20, 1440, 25}, clBlack);
    c.Brush.Style = bsClear;
    for (int i = 0; i <= 24; ++i) {
        const QString label = QString::number(i % 24);
        // Worked out from the full width for each label, so rounding does not add up. A bar 2050
        // wide has hours of 85.4 units; steps of 85 would put the last label 10 too far left.
        const int x = bar.Left + int(std::nearbyint(double(i) * bar.Width() / 24));
        c.TextOut(x - c.TextWidth(label) / 2, bar.Bottom + Mm / 2, label);
    }
    return bar.Bottom;
}

int TDailyActivityReport::DrawTotals(const TDriverDay& day, int top) {
    TCanvas& c = Canvas();
    const int h = FLineHeight;
    SetFont(8);
    auto hours = [](int minutes) { return ToQString(Trim(MinutesToHourText(minutes, 6) + " h")); };
    const QString labels[7] = {Text(1094),
                               Text(1089),
                               Text(1091),
                               Text(1092),
                               Text(1090),
                               Text(1387),
                               Text(1095) + "+" + Text(1097)};
    // A negative distance stands for an unknown one; 0 is printed as a real value.
    const QString values[7] = {day.Distance < 0 ? QString("??? km") : QString::number(day.Distance) + " km",
                               hours(day.DrivingMinutes),
                               hours(day.WorkMinutes),
                               hours(day.AvailabilityMinutes),
                               hours(day.RestMinutes),
                               hours(day.UnknownMinutes),
                               hours(day.DrivingMinutes + day.WorkMinutes)};
    int widths[7], total = 0;
    for (int i = 0; i < 7; ++i) {
        // Sample texts set a least width, so that short values do not make the columns narrower
        // from day to day. From the second column on, a line height plus a millimetre is added for
        // the colour square.
        widths[i] = i == 0 ? std::max(c.TextWidth(labels[0]), c.TextWidth("9999 km"))
                           : std::max(c.TextWidth(labels[i]), c.TextWidth("00:00 h")) + h + Mm;
        total += widths[i];
    }
    // The room left over goes into the six gaps between the seven columns: a content width of 1750
    // and columns of 1450 in all give gaps of 50.
    const int gap = (FContent.Width() - total) / 6;
    const TColor squares[5] = {DriveColor, WorkColor, AvailColor, BreakColor, UnknownColor};
    int x = FContent.Left;
    for (int i = 0; i < 7; ++i) {
        if (i == 1)
            x = FContent.Left + widths[0] + gap + h;
        else if (i > 1)
            x += widths[i - 1] + gap;
        // The last column, a sum, has no square, so its text moves left into the room kept for
        // one.
        const int at = i == 6 ? x - h : x;
        if (i >= 1 && i <= 5) {
            c.Pen = {clBlack, 2, psSolid};
            // The colours follow the order of labels 1 to 5; moving a label means moving its
            // colour too.
            c.Brush = {squares[i - 1], bsSolid};
            c.Rectangle(at - h - Mm, top, at - Mm, top + h);
            c.Brush.Style = bsClear;
        }
        c.TextOut(at, top, labels[i]);
        c.TextOut(at, top + h, values[i]);
    }
    // This is the top of the value line, not its bottom; the caller allows for that.
    return top + h;
}

// Makes each column as wide as the widest text listed for it, heading included, plus four
// millimetres. As the day's own entries play no part, the columns stay the same from day to day.
// The details column has no entry and takes the rest up to the right edge.
void TDailyActivityReport::LayOutColumns() {
    TCanvas& c = Canvas();
    auto widest = [&](std::initializer_list<QString> texts) {
        int w = 0;
        for (const QString& t : texts)
            w = std::max(w, c.TextWidth(t));
        return w + 4 * Mm;
    };
    const int widths[colDetails] = {
        widest({Text(1078), ToQString(FormatDateTime(TimeSecFormat, 0))}),
        widest({Text(1100), "00:00"}),
        widest(
            {Text(1101), Text(1095), Text(1096), Text(1458), Text(1097), Text(1098), Text(1099), Text(1402)}),
        widest({Text(1102), "9999999"}),
        widest({Text(1103), Text(1015), Text(1016)}),
        widest({Text(1104), Text(1105), Text(1106)}),
        widest({Text(1107), Text(1015), Text(1016)}),
    };
    FColumns[0] = FContent.Left;
    for (int i = 1; i < colCount; ++i)
        FColumns[std::size_t(i)] = FColumns[std::size_t(i - 1)] + widths[i - 1];
}

int TDailyActivityReport::ColumnRight(int column) const {
    return column + 1 < colCount ? ColumnLeft(column + 1) : FContent.Right;
}

void TDailyActivityReport::DrawDayTableHeader() {
    TCanvas& c = Canvas();
    const int h = FLineHeight, height = h * 3 / 2;
    const int top = FCursor, bottom = top + height;
    c.Pen = {Silver, Mm / 5, psSolid};
    // The frame is one line up the left side, along the top and down the right; the bottom stays
    // open, because the upright lines of the first row carry on from there.
    c.MoveTo(FContent.Left - Mm / 2, bottom);
    c.LineTo(FContent.Left - Mm / 2, top);
    c.LineTo(FContent.Right, top);
    c.LineTo(FContent.Right, bottom);
    for (int col = 1; col < colCount; ++col) {
        c.MoveTo(ColumnLeft(col) - Mm / 2, top);
        c.LineTo(ColumnLeft(col) - Mm / 2, bottom);
    }
    const int headings[colCount] = {1078, 1100, 1101, 1102, 1103, 1104, 1107, 2213};
    SetFont(8);
    for (int col = 0; col < colCount; ++col) {
        const int right = col + 1 < colCount ? ColumnLeft(col + 1) - 12 : FContent.Right - Mm / 2;
        c.Brush = {Silver, bsSolid};
        c.FillRect({ColumnLeft(col) + Mm / 2, top + Mm / 2, right, bottom});
        c.Brush.Style = bsClear;
        CentredIn(ColumnLeft(col), ColumnRight(col), Text(headings[col]), top + h / 4);
    }
    FCursor = bottom;
}

// Goes on with the table at the top of a new page without a driver header or column headings. The
// column positions are kept from the day's first page, which works because the left margin is the
// same.
void TDailyActivityReport::ContinueDayTable() {
    const TRect paper = FJob.NewPage(FPreview);
    FContent = {paper.Left + 25 * Mm, paper.Top + 15 * Mm, paper.Right - 10 * Mm, paper.Bottom - 15 * Mm};
    FCursor = FContent.Top;
    Canvas().Brush = {clWhite, bsClear};
}

int TDailyActivityReport::ControlLines(const TDriverEventData& entry) const {
    // The first line holds the time and the activity text, the details come below it. A period and
    // a country make three lines; without any details the row still has two.
    return std::max(2, 1 + int(ControlDetails(entry).size()));
}

// The text of a row that runs over several columns. Infringements have one, and otherwise only
// entries of event type 8; the rest give an empty text, which WrappedHeight counts as one line.
QString TDailyActivityReport::WrappedText(const TDriverEventData& e) const {
    if (e.Kind == dekInfringement)
        return ToQString(
            SeverityCaption(e.InfringementSeverity) + ": " +
            InfringementText(e.InfringementType, e.DurationSeconds / 60, e.InfringementParam, false));
    if (e.EventType != 8)
        return {};
    QString text = Text(1296) + ": " + Text(2230);
    // One second, 1/86400 of a day, is added to the end: 23:59:59 is printed as 00:00 of the next
    // day and not as 23:59.
    if (e.InfringementEnd != 0)
        text += " (" + Text(2231) + ": " +
                ToQString(FormatDateTime("dd.mm.yyyy - hh:nn", e.InfringementEnd + 1.0 / 86400)) + ")";
    return text;
}

int TDailyActivityReport::WrappedHeight(const TDriverEventData& entry) {
    SetFont(8);
    // Left and right must be the same as in DrawKindTexts; with another width the lines would
    // break differently and the text would not match the height reserved for it.
    TRect r{ColumnLeft(colActivity) + Mm / 2, 0, FContent.Right, 0};
    const int height = Canvas().DrawText(WrappedText(entry), r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return std::max(height, FLineHeight);
}

// The single source for a row's height. The page break and the drawing both use it, so a row that
// was found to fit is not drawn any taller.
int TDailyActivityReport::RowHeight(const TDriverEventData& entry) {
    if (entry.Kind == dekInformation || entry.Kind == dekInfringement)
        return WrappedHeight(entry);
    return FLineHeight * (entry.Kind == dekControl ? ControlLines(entry) : 1);
}

void TDailyActivityReport::DrawDayEventRow(const TDriverEventData& entry, int lines) {
    TCanvas& c = Canvas();
    const TRowStyle style = StyleOf(entry);
    const int height = std::max(FLineHeight * lines, RowHeight(entry));
    // The fill comes first, as it would cover the separators and texts if it were drawn later.
    if (style.Background != NoFill) {
        c.Brush = {style.Background, bsSolid};
        c.Pen = {style.Background, 1, psSolid};
        c.Rectangle(FContent.Left - Mm / 2, FCursor, FContent.Right, FCursor + height);
        c.Brush.Style = bsClear;
    }
    DrawSeparators(entry, height);
    SetFont(8);
    if (entry.Kind != dekNoData)
        CentredIn(ColumnLeft(colTime), ColumnRight(colTime),
                  ToQString(FormatDateTime(TimeSecFormat, entry.Moment)));
    if (style.Duration && entry.DurationSeconds >= 1)
        RightIn(colDuration, ToQString(MinutesToHourText(RoundedMinutes(entry.DurationSeconds), 5)));
    // The km column shows Value when there is one and the distance otherwise; with neither it
    // stays empty.
    if (entry.Value >= 1)
        RightIn(colKm, QString::number(entry.Value));
    else if (entry.Distance > 0)
        RightIn(colKm, QString::number(entry.Distance));
    if (style.VehicleText && !entry.VehicleKey.empty())
        DrawVehicleText(entry);
    // Relies on the activities standing at the start of the kinds, up to dekUnknown. A new kind
    // placed before it would be drawn as an activity.
    if (entry.Kind <= dekUnknown)
        DrawActivityCells(entry);
    else
        DrawKindTexts(entry, height);
    FCursor += height;
}

void TDailyActivityReport::DrawSeparators(const TDriverEventData& e, int height) {
    TCanvas& c = Canvas();
    c.Pen = {Silver, Mm / 5, psSolid};
    // The lines stand half a millimetre left of the x they are given. The outer right one is
    // therefore passed with half a millimetre added, which puts it exactly on the content's edge.
    auto line = [&](int x, int from) {
        c.MoveTo(x - Mm / 2, FCursor + from);
        c.LineTo(x - Mm / 2, FCursor + height);
    };
    line(FContent.Left, 0);
    line(ColumnLeft(colDuration), 0);
    line(ColumnLeft(colActivity), 0);
    line(FContent.Right + Mm / 2, 0);
    // The texts of these kinds run from the activity column to the right edge, and inner lines
    // would cut through them.
    if (e.Kind == dekInformation || e.Kind == dekInfringement || e.Kind == dekComment)
        return;
    // On card rows these lines start below the first text line, so in a row one line high they
    // have no length and do not show.
    const int from = e.Kind == dekCardIn || e.Kind == dekCardOut ? FLineHeight : 0;
    const bool manual = e.Kind <= dekUnknown && e.ManualEntry;
    line(ColumnLeft(colKm), from);
    line(ColumnLeft(colSingle), from);
    // A manual entry has one text centred over the three columns from single to card, so the two
    // lines between them are left out.
    if (!manual) {
        line(ColumnLeft(colSlot), from);
        line(ColumnLeft(colCard), from);
    }
    line(ColumnLeft(colDetails), 0);
}

void TDailyActivityReport::DrawActivityCells(const TDriverEventData& e) {
    TextInColumn(colActivity, ActivityName(e));
    // Manual entry is tested first: its note takes the place of the three separate cells, even if
    // the activity is also out of scope.
    if (e.ManualEntry)
        CentredIn(ColumnLeft(colSingle), ColumnRight(colCard), Text(2028));
    else if (e.OutOfScope)
        TextInColumn(colDetails, Text(2191));
    else {
        CentredIn(ColumnLeft(colSingle), ColumnRight(colSingle), Text(e.CrewOrKnown ? 1016 : 1015));
        CentredIn(ColumnLeft(colSlot), ColumnRight(colSlot), Text(e.CoDriverSlot ? 1106 : 1105));
        CentredIn(ColumnLeft(colCard), ColumnRight(colCard), Text(e.CardNotInserted ? 1016 : 1015));
    }
}

void TDailyActivityReport::DrawKindTexts(const TDriverEventData& e, int height) {
    TCanvas& c = Canvas();
    TextInColumn(colActivity, KindActivityText(e));
    switch (e.Kind) {
    case dekControl: {
        int y = FCursor;
        // The y is moved on before it is used, so the details begin on the second line. The first
        // stays free for the vehicle text, which DrawDayEventRow has already put there.
        for (const QString& line : ControlDetails(e))
            c.TextOut(ColumnLeft(colDetails) + Mm / 2, y += FLineHeight, line);
        break;
    }
    case dekNoData:
        SetFont(8, fsBold);
        c.Font.Color = clRed;
        TextInColumn(colDetails, Text(2828) + "!");
        // Takes back both the bold style and the red for the texts that follow.
        SetFont(8);
        break;
    case dekInformation:
    case dekInfringement: {
        // Uses the height already found by RowHeight, so the wrapped text fills exactly the row
        // that was reserved and painted.
        TRect r{ColumnLeft(colActivity) + Mm / 2, FCursor, FContent.Right, FCursor + height};
        c.DrawText(WrappedText(e), r, DT_WORDBREAK | DT_NOPREFIX);
        break;
    }
    case dekComment: {
        const int left = ColumnLeft(colActivity);
        // A comment gets a single line from the activity column to the right edge and is cut
        // there, since RowHeight counts one line for it.
        c.TextOut(left, FCursor, Shortened(c, ToQString(e.CommentText), FContent.Right - left));
        break;
    }
    default:
        TextInColumn(colDetails, KindDetailsText(e));
    }
}

// Gives "vehicle, country", or one of them without the comma. A vehicle missing from the table
// leaves just the country, and the result is cut to the width of the details column.
void TDailyActivityReport::DrawVehicleText(const TDriverEventData& e) {
    std::string text;
    if (const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(e.VehicleKey) : nullptr)
        text = vehicle->DisplayName();
    if (e.PlaceCountry != 0)
        text += (text.empty() ? "" : ", ") + CountryName(e.PlaceCountry);
    TextInColumn(colDetails,
                 Shortened(Canvas(), ToQString(text), ColumnRight(colDetails) - ColumnLeft(colDetails)));
}

void TDailyActivityReport::TextInColumn(int column, const QString& text) {
    Canvas().TextOut(ColumnLeft(column) + Mm / 2, FCursor, text);
}

void TDailyActivityReport::CentredIn(int left, int right, const QString& text, int y) {
    // A negative y stands for the current row; the table header passes a y of its own, because its
    // text sits a little below the top.
    Canvas().TextOut(left + (right - left - Canvas().TextWidth(text)) / 2, y < 0 ? FCursor : y, text);
}

void TDailyActivityReport::RightIn(int column, const QString& text) {
    Canvas().TextOut(ColumnRight(column) - 12 - Canvas().TextWidth(text), FCursor, text);
}

} // namespace qelm
