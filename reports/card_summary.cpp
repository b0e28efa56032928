/*
 * Draws one summary page per driver: a header, a calendar of three weeks, a side panel with
 * totals, remaining times and vehicles, the infringement table and a footnote. BuildDrvOvv settles
 * the moment the page refers to, and DrawDrvOvv runs the parts in a fixed order. That order
 * matters, because the parts pass their results on through fields: the header sets where the
 * calendar starts, and the calendar sets the panel's columns and collects the weekly sums that the
 * totals print.
 */
#include "reports/card_summary.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/profiles_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_details.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/card_summary_infringements.h"
#include "reports/driver_header.h"
#include "reports/report_data.h"
#include "reports/report_page.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int PenWidth = Mm / 5;
// Calendar and side panel share this height. The gap computed in DrawDrvOvv counts on 21 calendar
// rows against 13 panel rows.
constexpr int RowHeight = 4 * Mm;
// Ground for the seventh day of the week, behind the date and, where the day has data, behind the
// activity bar.
constexpr TColor SundayColor = 14671863;
constexpr TColor LabelColor = 14606046;

QString CardDateText(double day) {
    return ToQString(FormatDateTime(DateFormatText, day));
}

// Day and time in the program's display formats, for the two moments at the right of the header.
std::string MomentText(double moment) {
    return FormatDateTime(DateFormatText + " - " + TimeFormatText, moment);
}

} // namespace

void TReportData::BuildDrvOvv(TPrintPreview& preview) {
    TCardSummary(*this, preview).BuildDrvOvv();
}

TCardSummary::TCardSummary(TReportData& job, TPrintPreview& preview) : FJob(job), FPreview(preview) {}

TCanvas& TCardSummary::Canvas() const {
    return FPreview.Canvas();
}

void TCardSummary::BuildDrvOvv() {
    // The key "CrdOvv" forces the short form, whatever the job's detail setting says.
    const bool detailed = FJob.OverviewDetailed && FJob.ReportKey != "CrdOvv";
    ForEachReportDriver(FJob, FPreview, 3225, [&](TReportDriver& d) {
        // The job's own reference date comes first. Without one the page refers to the driver's
        // last data, or to the current time if OverviewAtNow is set or LastDataTime gives 0.
        double moment = FJob.ReferenceDate;
        if (moment == 0)
            moment = FJob.OverviewAtNow ? 0 : d.Details.LastDataTime();
        if (moment == 0)
            moment = FJob.CurrentTime();
        // The job carries this driver's moment while the page is drawn and gets its own value back
        // afterwards. Without that, a job with no reference date would use the first driver's
        // moment for the drivers that follow, instead of their own last data.
        const double previous = FJob.ReferenceDate;
        FJob.ReferenceDate = moment;
        d.BeginPage();
        DrawDrvOvv(d.Driver, d.TimeZoneCaption, detailed, moment, d.Details);
        FJob.ReferenceDate = previous;
    });
}

void TCardSummary::DrawDrvOvv(const TDriverData& driver, const std::string& timeZoneCaption, bool detailed,
                              double moment, const TDriverDetailsData& details) {
    // Covers a call that brings no moment; BuildDrvOvv has already replaced a 0.
    if (moment == 0)
        moment = FJob.CurrentTime();
    TCanvas& c = Canvas();
    const TRect paper = FPreview.PageBounds();
    // Margins of 20 mm on the left, 15 mm on the right and 10 mm at the top and bottom. The
    // footnote is drawn below this area, in the bottom margin.
    FContent = {paper.Left + 20 * Mm, paper.Top + 10 * Mm, paper.Right - 15 * Mm, paper.Bottom - 10 * Mm};
    SetReportFont(c, 8);
    FLineHeight = ReportLineHeight(c);
    // One and a half text lines in whole units: a line height of 33 gives 49.
    FHeaderHeight = FLineHeight * 15 / 10;
    DrawHeader(driver, timeZoneCaption, moment);
    // Three full weeks, the last being the one that holds the moment. If that week ends on day
    // 45000, the calendar runs from 44980 to 45000, both included.
    FFirstDay = EndOfWeek(moment) - 20;
    DrawCalendar(details);
    // A remaining-times object of the page's own: the cached one belongs to the main window's panel.
    TRestTimesData rest(details.Profile);
    std::uint8_t state = 0;
    rest.Compute(details.Days, details.Shifts, state, moment);
    // Needs DrawCalendar to have run, which sets the panel's left edge and column widths and fills
    // FWeeks.
    int y = DrawTotals(FCalendarTop);
    // Makes the panel end level with the calendar. The calendar is one header and 21 rows high;
    // the panel has 6 headers and 6 + 4 + 3 = 13 rows. The difference of 8 rows is 32 mm, less the
    // 5 extra headers and 4 units, and is shared between the two gaps. A row or title added to the
    // panel has to be counted here too.
    const int gap = (32 * Mm - 5 * FHeaderHeight - 4) / 2;
    y = DrawRemainingTimes(y + gap, rest);
    DrawVehicles(y + gap, driver);
    TCardSummaryInfringements table(FJob, FPreview, FContent, FLineHeight, FUnitX);
    // Starts two text lines below the last calendar row, which leaves room for the hour labels,
    // and covers the same 21 days as the calendar.
    table.Draw(FCalendarTop + FHeaderHeight + 21 * RowHeight + 2 * FLineHeight, FFirstDay, FFirstDay + 20,
               detailed, details);
    DrawFootnote(details);
}

void TCardSummary::DrawHeader(const TDriverData& driver, const std::string& timeZoneCaption, double moment) {
    const int h = FLineHeight;
    const TCompanyData* branch = CompanyTable ? CompanyTable->Find(driver.CompanyId()) : nullptr;
    // A branch without a name is treated as no branch at all.
    if (branch && branch->Name.empty())
        branch = nullptr;
    TDriverHeader header{LangText(2261), {}, timeZoneCaption};
    // Three text lines plus 30 units of padding; NoteY below is derived from the same three lines.
    header.BoxHeight = 3 * h + 30;
    header.NoteY = FContent.Top + 15 + 3 * h + 20;
    // The second moment lies 28 days after the first, at the same time of day.
    header.RightLines = {{LangText(2258) + ":", MomentText(moment)},
                         {LangText(2259) + ":", MomentText(moment + 28)}};
    header.BlockX = FContent.Left + 130 * Mm;
    // An expiry of 0 means that none is known and prints as empty, not as a date.
    header.BlockLines = {{LangText(1114) + ":", driver.CardNumber},
                         {LangText(1074) + ":", driver.CardExpiry() > 0
                                                    ? FormatDateTime(DateFormatText, driver.CardExpiry())
                                                    : ""}};
    // The calendar starts 3 mm below the position the header returns, so a taller header pushes
    // down the calendar, the panel and the infringement table together.
    FCalendarTop = DrawDriverHeader(Canvas(), FContent, driver, branch, header) + 3 * Mm;
}

// Takes 0 to 2, counted from the oldest week shown, and reads the number from that week's first
// day. FFirstDay must be set before.
int TCardSummary::WeekNumber(int week) const {
    return WeekOfTheYear(FFirstDay + 7 * week);
}

void TCardSummary::DrawCalendar(const TDriverDetailsData& details) {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    const int top = FCalendarTop;
    FDateLeft = FContent.Left + FHeaderHeight;
    int dateWidth = c.TextWidth(" " + ReportText(1077) + " ");
    // Measures the same date with each of the seven day names, so the column fits the widest of
    // them or the heading, whichever is wider.
    for (int day = 1; day <= 7; ++day)
        dateWidth = std::max(
            dateWidth, c.TextWidth(" " + CardDateText(FFirstDay) + " " + ToQString(ShortDayName(day)) + "  "));
    FDateRight = FDateLeft + dateWidth;
    FBarLeft = FDateRight + 2 * Mm;
    FBarRight = FBarLeft + 150 * Mm;
    FPanelLeft = FBarRight + 5 * Mm;
    const int width = FContent.Right - FPanelLeft;
    // The panel is split into six units: the first column takes two and the units lost in the
    // division, the four value columns one each. A width of 500 gives 83 and 168, and 168 + 4 * 83
    // is 500 again.
    FUnitX = width / 6;
    FUnitY = width % 6 + 2 * FUnitX;
    c.Pen = {clGray, PenWidth, psSolid};
    c.Brush = {Silver, bsSolid};
    c.Rectangle(FDateLeft, top, FDateRight, top + FHeaderHeight);
    c.Rectangle(FBarLeft, top, FBarRight, top + FHeaderHeight);
    c.Brush.Style = bsClear;
    SetReportFont(c, 8, fsBold);
    const int textY = top + (FHeaderHeight - c.TextHeight("Xy")) / 2;
    TextCentred(c, FDateLeft, FDateRight, textY, ReportText(1077));
    TextCentred(c, FBarLeft, FBarRight, textY,
                ReportText(1891) + " " + ReportText(1889) + " " + CardDateText(FFirstDay) + " " +
                    ReportText(1890) + " " + CardDateText(FFirstDay + 20));
    // DrawDayRow adds to these sums and the same object draws one driver after another, so without
    // the reset a page would include the previous driver's minutes.
    FWeeks = {};
    for (int week = 0; week < 3; ++week) {
        for (int k = 0; k < 7; ++k)
            DrawDayRow(FFirstDay + 7 * week + k, top + FHeaderHeight + (7 * week + k) * RowHeight, details);
        DrawWeekLabel(week, top + FHeaderHeight + 7 * week * RowHeight);
    }
    SetReportFont(c, 8);
    // The same left and right edges as in DrawDayRow, so the hour labels stand centred under the
    // hour lines.
    const TRect picture{FBarLeft + 1, 0, FBarRight - PenWidth, 0};
    const int labelY = top + FHeaderHeight + 21 * RowHeight + Mm / 2;
    // 25 labels for 24 hours: the one at the right edge is 24 % 24 and prints as 0 again.
    for (int i = 0; i <= 24; ++i) {
        const QString label = QString::number(i % 24);
        const int x = picture.Left + int(std::nearbyint(double(i) * picture.Width() / 24));
        c.TextOut(x - c.TextWidth(label) / 2, labelY, label);
    }
}

void TCardSummary::DrawDayRow(int day, int top, const TDriverDetailsData& details) {
    TCanvas& c = Canvas();
    const int bottom = top + RowHeight;
    const TColor color = DayOfTheWeek(day) == 7 ? SundayColor : clWhite;
    // Inset from the frame, so that the activities do not paint over its border.
    const TRect picture{FBarLeft + 1, top, FBarRight - PenWidth, bottom};
    c.Pen = {clGray, PenWidth, psSolid};
    c.Brush = {color, bsSolid};
    // One pen width higher than the row, so that neighbouring rows share a border line instead of
    // drawing two side by side.
    c.Rectangle(FDateLeft, top, FDateRight, bottom + PenWidth);
    c.Brush.Style = bsClear;
    c.Rectangle(FBarLeft, top, FBarRight, bottom + PenWidth);
    // A day without data keeps its empty frame and adds nothing to the totals. Its bar also stays
    // without the Sunday colour, which is filled in just below.
    if (const TDriverDay* d = details.Days.Find(day)) {
        TMinuteBar bar(c, picture, 15);
        bar.Fill({0, 0, 1440, 15}, color);
        bar.DrawActivities(*d, {12, 9, 6, 3}, 15);
        // Whole weeks since the first day: the 14th day is 13 days on, and 13 / 7 gives week 1.
        TSums& sums = FWeeks[std::size_t((day - FFirstDay) / 7)];
        sums.Driving += d->DrivingMinutes;
        sums.Work += d->WorkMinutes;
        sums.Availability += d->AvailabilityMinutes;
        sums.Break += d->RestMinutes;
    }
    // The hour lines come after the activities, which would otherwise cover them.
    c.Pen = {clGray, 1, psSolid};
    for (int i = 1; i <= 23; ++i) {
        const int x = picture.Left + int(std::nearbyint(double(picture.Width()) * i / 24));
        c.MoveTo(x, top);
        c.LineTo(x, bottom);
    }
    SetReportFont(c, 8);
    c.TextOut(FDateLeft + c.TextWidth("  "), top + (RowHeight - c.TextHeight("Xy")) / 2, DayCaption(day));
}

void TCardSummary::DrawWeekLabel(int week, int top) {
    TCanvas& c = Canvas();
    const int bottom = top + 7 * RowHeight;
    c.Pen = {clGray, PenWidth, psSolid};
    c.Brush = {Silver, bsSolid};
    c.Rectangle(FContent.Left, top, FDateLeft, bottom + PenWidth);
    c.Brush.Style = bsClear;
    SetReportFont(c, 8, fsBold);
    const QString label = ReportText(2260) + QString::number(WeekNumber(week));
    // Measured before the text is turned; the width then counts along the column's height.
    const int width = c.TextWidth(label), height = c.TextHeight(label);
    c.Font.Escapement = 900;
    // The turned text runs upwards from its starting point, so it starts half its width below the
    // middle. In a box 280 high, a text 80 wide starts at 180 and ends at 100, with 100 free on
    // both sides.
    c.TextOut(FContent.Left + (FHeaderHeight - height) / 2, top + (7 * RowHeight + width) / 2, label);
    // Left in place, the turn would carry over to text drawn later with this font.
    c.Font.Escapement = 0;
    SetReportFont(c, 8);
}

// Returns the position below the title, where the next row begins, and leaves the regular 8 pt
// font set.
int TCardSummary::PanelTitle(int y, const QString& title) {
    TCanvas& c = Canvas();
    c.Pen = {clGray, PenWidth, psSolid};
    c.Brush = {Silver, bsSolid};
    c.Rectangle(FPanelLeft, y, FContent.Right, y + FHeaderHeight);
    c.Brush.Style = bsClear;
    SetReportFont(c, 8, fsBold);
    TextCentred(c, FPanelLeft, FContent.Right, y + (FHeaderHeight - c.TextHeight("Xy")) / 2, title);
    SetReportFont(c, 8);
    return y + FHeaderHeight;
}

// Draws the box and then its text. Labels get a tinted ground and bold type, and a value in red is
// bold as well, so that it stands out on a print without colour. An empty text gives just the box,
// which DrawTotals uses to place its figures itself.
void TCardSummary::PanelCell(int left, int right, int y, const QString& text, bool label, TColor color) {
    TCanvas& c = Canvas();
    c.Pen = {clGray, PenWidth, psSolid};
    c.Brush = {label ? LabelColor : clWhite, bsSolid};
    c.Rectangle(left, y, right, y + RowHeight + PenWidth);
    c.Brush.Style = bsClear;
    SetReportFont(c, 8, label || color == clRed ? unsigned(fsBold) : 0u);
    c.Font.Color = color;
    TextCentred(c, left, right, y + (RowHeight - c.TextHeight("Xy")) / 2, text);
    SetReportFont(c, 8);
}

int TCardSummary::DrawTotals(int y) {
    TCanvas& c = Canvas();
    const int p = FPanelLeft, x = FUnitX, first = p + FUnitY;
    c.Pen = {clGray, PenWidth, psSolid};
    c.Brush = {Silver, bsSolid};
    c.Rectangle(p, y, first, y + FHeaderHeight);
    SetReportFont(c, 8, fsBold);
    const int textY = y + (FHeaderHeight - c.TextHeight("Xy")) / 2;
    TextCentred(c, p, first, textY, ReportText(2262));
    // Colours, headings, ActivityTextColors and the values further down share one order: driving,
    // work, availability, break. A change in one has to be made in the others.
    const TColor fills[4] = {DriveColor, WorkColor, AvailColor, BreakColor};
    const int headings[4] = {1505, 1507, 1508, 1506};
    for (int i = 0; i < 4; ++i) {
        const int left = first + i * x, right = i == 3 ? FContent.Right : left + x;
        c.Pen = {clGray, PenWidth, psSolid};
        c.Brush = {fills[i], bsSolid};
        c.Rectangle(left, y, right, y + FHeaderHeight);
        c.Brush.Style = bsClear;
        SetReportFont(c, 8, fsBold);
        c.Font.Color = ActivityTextColors[std::size_t(i)];
        TextCentred(c, left, right, textY, ReportText(headings[i]));
    }
    const QString wk = ReportText(2260);
    const QString a = QString::number(WeekNumber(0)), b = QString::number(WeekNumber(1)),
                  cc = QString::number(WeekNumber(2));
    // Adds up the weeks listed, by their index from 0 to 2.
    auto sum = [&](std::initializer_list<int> weeks) {
        TSums s;
        for (int w : weeks) {
            s.Driving += FWeeks[std::size_t(w)].Driving;
            s.Work += FWeeks[std::size_t(w)].Work;
            s.Availability += FWeeks[std::size_t(w)].Availability;
            s.Break += FWeeks[std::size_t(w)].Break;
        }
        return s;
    };
    // Each week alone, then both pairs of neighbouring weeks, then all three. Driving of 2000,
    // 2400 and 1800 minutes gives pairs of 4400 and 4200 and a total of 6200.
    const std::pair<QString, TSums> rows[6] = {{wk + a, sum({0})},
                                               {wk + b, sum({1})},
                                               {wk + cc, sum({2})},
                                               {wk + a + " + " + b, sum({0, 1})},
                                               {wk + b + " + " + cc, sum({1, 2})},
                                               {ReportText(1093), sum({0, 1, 2})}};
    y += FHeaderHeight;
    for (const auto& [label, s] : rows) {
        PanelCell(p, first, y, label, true);
        const int values[4] = {s.Driving, s.Work, s.Availability, s.Break};
        for (int i = 0; i < 4; ++i) {
            const int left = first + i * x, right = i == 3 ? FContent.Right : left + x;
            PanelCell(left, right, y, {}, false);
            const QString text = HourText(values[i]);
            // Right-aligns the figure within a space as wide as "000:00" that is centred in the
            // column, so that the digits line up from row to row. In a column 100 wide with a
            // sample width of 40, the figures end at 70.
            c.TextOut(left + x - (x - c.TextWidth("000:00")) / 2 - c.TextWidth(text),
                      y + (RowHeight - c.TextHeight("Xy")) / 2, text);
        }
        y += RowHeight;
    }
    return y;
}

int TCardSummary::DrawRemainingTimes(int y, const TRestTimesData& rest) {
    const int p = FPanelLeft, x = FUnitX, yy = FUnitY, r = FContent.Right;
    const QString week = " " + ReportText(2260) + QString::number(WeekNumber(2));
    // Two pairs of label and value in one row. The second label spans two units, so the edges fall
    // on the column borders of the totals above.
    auto pairRow = [&](int y0, int label1, const QString& value1, TColor color1, int label2,
                       const QString& value2) {
        PanelCell(p, p + yy, y0, ReportText(label1), true);
        PanelCell(p + yy, p + yy + x, y0, value1, false, color1);
        PanelCell(p + yy + x, p + yy + 3 * x, y0, ReportText(label2), true);
        PanelCell(p + yy + 3 * x, r, y0, value2, false);
        return y0 + RowHeight;
    };
    auto hours = [](int minutes) { return HourText(minutes, 4); };
    y = PanelTitle(y, ReportText(2264) + week);
    y = pairRow(y, 2267, hours(rest.ShiftDrivingLeft()), clBlack, 2283, hours(rest.WeekDrivingLeft()));
    y = PanelTitle(y, ReportText(2277) + week);
    // Two taken still print in black, the third turns the figure red.
    y = pairRow(y, 2279, QString::number(rest.ExtendedDrivesTaken),
                rest.ExtendedDrivesTaken > 2 ? clRed : clBlack, 2280,
                QString::number(rest.ExtendedDrivesLeft()));
    y = PanelTitle(y, ReportText(2278) + " (" + ReportText(3137) + ")");
    // Here the limit is one higher: three stay black and the fourth is red.
    y = pairRow(y, 2279, QString::number(rest.ReducedRestsTaken),
                rest.ReducedRestsTaken > 3 ? clRed : clBlack, 2280, QString::number(rest.ReducedRestsLeft()));
    y = PanelTitle(y, ReportText(2466));
    const double next = rest.NextDailyRestStart();
    PanelCell(p, p + yy + x, y, ReportText(2465), true);
    // 0 means that no start is known; formatted as a date it would print day zero of the calendar.
    PanelCell(p + yy + x, r, y,
              next == 0 ? QString("---") : ToQString(FormatDateTime(DateTimeFormatText, next)), false);
    return y + RowHeight;
}

int TCardSummary::DrawVehicles(int y, const TDriverData& driver) {
    const int p = FPanelLeft;
    y = PanelTitle(y, ReportText(2210));
    const auto& vehicles = driver.Vehicles;
    // Three rows are drawn even for fewer vehicles, because the gap in DrawDrvOvv counts on this
    // height. The row check also keeps the unsigned index below from wrapping around.
    for (std::size_t row = 0; row < 3; ++row) {
        QString date, name;
        if (row < vehicles.size()) {
            // Counts from the end of the list, so its last entry comes first.
            const TCFileVehicle& v = vehicles[vehicles.size() - 1 - row];
            // Minutes become days, the unit of the date functions: 64800720 / 1440 is 45000.5,
            // noon of day 45000.
            date = CardDateText(double(v.FirstUseMinutes) / 1440);
            const TVehicleData* record = VehiclesTable ? VehiclesTable->Find(v.VehicleKey) : nullptr;
            // A key without its record prints as the key: the archive keeps the two in step.
            name = ToQString(record ? record->DisplayName() : v.VehicleKey);
        }
        PanelCell(p, p + FUnitY, y, date, true);
        PanelCell(p + FUnitY, FContent.Right, y, name, false);
        y += RowHeight;
    }
    return y;
}

void TCardSummary::DrawFootnote(const TDriverDetailsData& details) {
    TCanvas& c = Canvas();
    static const TProfilesData defaultProfile;
    // A driver without a profile is described by the default settings, so the footnote still tells
    // which checks are off.
    const TProfilesData& profile = details.Profile ? *details.Profile : defaultProfile;
    QStringList off;
    if (!profile.CheckEc561)
        off << ReportText(2299);
    if (!profile.CheckDirective15)
        off << ReportText(2300);
    if (!profile.CheckNationalWorkingTime)
        off << "ArbZG";
    SetReportFont(c, 6);
    const int y = FContent.Bottom, lineHeight = c.TextHeight("Xy");
    // The footnote has two lines of space below the content area. With no check switched off, the
    // single line is set half a line down to sit in the middle; otherwise the second line names
    // the checks left out.
    if (off.isEmpty()) {
        c.TextOut(FContent.Left, y + lineHeight / 2, ReportText(2284));
    } else {
        c.TextOut(FContent.Left, y, ReportText(2284));
        c.TextOut(FContent.Left, y + lineHeight, ReportText(2298) + " " + off.join(", "));
    }
    SetReportFont(c, 8);
}

} // namespace qelm
