// The vehicle log list on paper: the rows that are shown, in tenths of a millimetre, with a page
// header, the totals block on the first page and page breaks between rows.
#include "activityviews/canvas_texts.h"
#include "activityviews/log_list_header.h"
#include "activityviews/log_print_totals.h"
#include "activityviews/view_canvas.h"
#include "controls/skin_images.h"
#include "driverviews/log_list_rows.h"
#include "driverviews/log_list_texts.h"
#include "evaluation/vehicle_day.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "vehicleviews/veh_day_cells.h"
#include "vehicleviews/veh_entry_rows.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_log_rows.h"

#include <algorithm>
#include <cstdlib>

namespace qelm {

// The state handed through all print methods. Measure fills the column positions once, SetUpArea
// renews Area and Top for each page, and Top is the cursor at which the next row starts.
struct TVehLogPrintLayout {
    // One millimetre in the preview's units, which makes it 10 when these are tenths of a
    // millimetre.
    int U = 10;
    TRect Area;
    int Top = 0;
    // TH is the height of the text itself, L the line pitch of the rows and C the wider pitch of
    // the page header.
    int TH = 0;
    int L = 0;
    int C = 0;
    // From the content's left edge: the totals columns and the icon area.
    TVehLogColumns Totals;
    // Absolute: the entry table; Separators[i] lies 2u left of each column, Frame after the details.
    int X[7] = {};
    // The columns' widths, indexed like X by the enum below.
    int W[7] = {};
    int Frame = 0;
};

namespace {

constexpr TColor BandColor = 0xF0F0F0;
// The order is the order on paper: Measure places each column after the one before it, and the
// captions in PrintBlockBegin follow the same sequence.
enum { cTime, cDuration, cActivity, cKm, cSingle, cCard, cDetails };

// Fills without a visible border, since the pen has the same colour. It leaves the brush clear, so
// text written next does not cover the fill, and it changes the pen, so callers set their line pen
// after their last box.
void Box(TCanvas& c, TColor color, const TRect& r) {
    c.Brush = {color, bsSolid};
    c.Pen = {color, 1, psSolid};
    c.Rectangle(r);
    c.Brush.Style = bsClear;
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Offsets other than 0, 60 and 120 minutes give an empty text, for which PrintPageHeader leaves
// out the zone line.
std::string ZoneText() {
    switch (UtcOffsetMinutes) {
    case 0:
        return LangText(UseSummerTime ? 2050 : 1436);
    case 60:
        return LangText(UseSummerTime ? 2048 : 2049);
    case 120:
        return LangText(UseSummerTime ? 2046 : 2047);
    default:
        return {};
    }
}

void SetUpArea(TPrintPreview& preview, TVehLogPrintLayout& p) {
    const TRect page = preview.PageBounds();
    // The margins are 10 mm at the left, right and bottom and 20 mm at the top.
    p.Area = {page.Left + 10 * p.U, page.Top + 20 * p.U, page.Right - 10 * p.U, page.Bottom - 10 * p.U};
    p.Top = p.Area.Top;
}

// All widths come from the canvas's current font, so the page font has to be set before this call.
// Area must be set as well, because the entry table is placed from its edges.
void Measure(TCanvas& c, TVehLogPrintLayout& p) {
    const auto tw = [&c](const std::string& text) { return c.TextWidth(ToQString(text)); };
    // The font height can be negative, hence the abs. A height of -28 at 254 pixels per inch gives
    // 28, and from it L = 33 and C = 42, as the divisions drop the fraction.
    const int fontHeight = std::abs(c.Font.Height) * c.Font.PixelsPerInch / 254;
    const int u = p.U;
    p.TH = c.TextHeight("Xy");
    p.L = fontHeight * 12 / 10;
    p.C = fontHeight * 15 / 10;
    TVehLogColumns& k = p.Totals;
    const int percent = tw("00,00 %");
    k.DateRight = 10 * u + tw("00.00.0000  Moo");
    int right = k.DateRight;
    // The three arrays run in parallel, one element for each totals column. Distance has no box
    // position because no percentage is printed for it.
    int* rights[6] = {&k.DistanceRight, &k.DrivingRight, &k.BreakRight,
                      &k.WorkRight,     &k.AvailRight,   &k.UnknownRight};
    int* lefts[6] = {&k.DistanceX, &k.DrivingX, &k.BreakX, &k.WorkX, &k.AvailX, &k.UnknownX};
    int* boxes[6] = {nullptr, &k.DrivingBoxX, &k.BreakBoxX, &k.WorkBoxX, &k.AvailBoxX, &k.UnknownBoxX};
    // Each column starts 10u after the previous one ends. With u = 10, a previous right edge of
    // 400 and a width of 180, the column runs from 500 to 680.
    for (int i = 0; i < 6; ++i) {
        *lefts[i] = right + 10 * u;
        // The wider of caption and sample figure wins, so a translated caption can widen its
        // column and push the later ones to the right.
        right = *lefts[i] +
                std::max(tw(LangText(LogTotalCaptions[i]) + ":"), tw(i == 0 ? "9.999.999 km" : "00000:00 h"));
        *rights[i] = right;
        if (boxes[i])
            *boxes[i] = right - percent;
    }
    k.IconsX = k.UnknownRight + 6 * u;
    // Eight icons of width L with u between them end at 13u + 8L after UnknownRight, which leaves
    // one u to spare.
    k.IconsRight = k.UnknownRight + 14 * u + 8 * p.L;

    int activity = tw(LangText(1101));
    // These names get 30 more for the symbol that PrintEntryTexts draws in front of an activity.
    // The room is reserved even when symbols are switched off.
    for (int number : {1405, 1095, 1096, 1458, 1097, 1098})
        activity = std::max(activity, tw(LangText(number)) + 30);
    for (int number : {1099, 1120, 1121, 1118, 1119, 1402, 1195})
        activity = std::max(activity, tw(LangText(number)));
    p.W[cTime] = std::max(tw(FormatDateTime("hh:nn:ss", 0)), tw(LangText(1078)));
    p.W[cDuration] = std::max(tw("0000:00"), tw(LangText(1100)));
    p.W[cActivity] = activity;
    p.W[cKm] = std::max(tw("999.999"), tw(LangText(1102)));
    p.W[cSingle] = std::max({tw(LangText(1103)), tw(LangText(1015)), tw(LangText(1016))});
    p.W[cCard] = std::max({tw(LangText(1107)), tw(LangText(1015)), tw(LangText(1016))});
    p.X[cTime] = p.Area.Left + 16 * u;
    // The gap of 4u puts each separator, 2u left of its column, in the middle between two columns.
    for (int i = 1; i < 7; ++i)
        p.X[i] = p.X[i - 1] + p.W[i - 1] + 4 * u;
    // The details take whatever width the other columns leave, so the frame ends up 3u inside the
    // right edge of the area.
    p.W[cDetails] = p.Area.Right - 5 * u - p.X[cDetails];
    p.Frame = p.X[cDetails] + p.W[cDetails] + 2 * u;
}

// Centres the text in its line: with L = 33 and TH = 28 it starts 2 below the top.
int LineText(const TVehLogPrintLayout& p, int top) {
    return top + (p.L - p.TH) / 2;
}

int Separator(const TVehLogPrintLayout& p, int column) {
    return p.X[column] - 2 * p.U;
}

} // namespace

// The order of the set-up matters: the area and the font are needed by Measure, and the header and
// the totals block each move Top down to where the rows can start. The columns are measured once
// and serve all pages.
void TVehLogList::PrintPages(TPrintPreview& preview) {
    preview.PrintJobTitle = LangText(1685);
    TCanvas& c = preview.Canvas();
    TVehLogPrintLayout p;
    p.U = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
    SetUpArea(preview, p);
    SetPageFont(c, 8);
    Measure(c, p);
    PrintPageHeader(c, p);
    PrintTotalsBlock(c, p);
    for (int index = 0; index < int(Rows.size()); ++index) {
        // Row heights count 16 for each printed line, so 48 becomes three lines. A row of height 0
        // is hidden and takes no space on paper.
        const int lines = PrintRowHeight(index) / 16;
        if (lines < 1)
            continue;
        // A row is never split: if it does not fit as a whole, it moves to the next page. One text
        // height stays free at the bottom, so with Bottom = 2870, TH = 28 and L = 33 a three-line
        // row at 2750 would end at 2849, past the limit of 2842, and starts a new page.
        if (p.Top + lines * p.L > p.Area.Bottom - p.TH) {
            NewPrintPage(preview, p);
            PrintPageHeader(preview.Canvas(), p);
        }
        PrintRow(preview.Canvas(), p, index, lines);
    }
}

// Puts Top back to the start of the area and sets the font on the new page's canvas. The columns
// keep their measured positions, which fits only while the page bounds stay the same.
void TVehLogList::NewPrintPage(TPrintPreview& preview, TVehLogPrintLayout& p) {
    preview.NewPage();
    SetUpArea(preview, p);
    SetPageFont(preview.Canvas(), 8);
}

// Leaves Top below the header, ready for the next block. With Area.Top = 200 and C = 42 that is
// 341 without a zone line; with one, the zone text stands at 320 and Top becomes 362.
void TVehLogList::PrintPageHeader(TCanvas& c, TVehLogPrintLayout& p) {
    const int t0 = p.Area.Top;
    // The height is two lines of C with 15 free above and below them.
    Box(c, LogPrintHeaderColor, {p.Area.Left, t0, p.Area.Right, t0 + 2 * p.C + 30});
    SetPageFont(c, 8, fsBold);
    TextRight(c, p.Area.Right - 10, t0 + 15, T(1112) + " (" + T(1207) + ")");
    c.TextOut(p.Area.Left + 2 * p.U, t0 + 15, ToQString(FPrint.Name));
    c.TextOut(p.Area.Left + 2 * p.U, t0 + 15 + p.C, ToQString(FPrint.Company));
    const std::string zone = ZoneText();
    const int third = t0 + 15 + 2 * p.C;
    p.Top = t0 + 15 + 3 * p.C;
    if (!zone.empty()) {
        SetPageFont(c, 6);
        const int y = third + p.C / 2;
        c.TextOut(p.Area.Left, y, ToQString(LangText(2830) + ": " + zone));
        p.Top = y + p.C;
    }
    // The rows and the totals block expect the plain font of size 8, which the bold or the small
    // zone font would otherwise replace.
    SetPageFont(c, 8);
}

// Without a header object Top stays where it is and the rows follow the page header directly.
void TVehLogList::PrintTotalsBlock(TCanvas& c, TVehLogPrintLayout& p) {
    if (!Header)
        return;
    const TVehLogColumns& k = p.Totals;
    const int l = p.Area.Left;
    // The totals columns count from the content's left edge, so `l` is added to get page
    // positions. The result is the new Top below the block.
    p.Top = PrintLogTotals(c, *Header, {l, p.Top, p.Area.Right, 0}, p.L, p.TH, l + 10 * p.U,
                           {l + k.DistanceRight, l + k.DrivingRight, l + k.BreakRight, l + k.WorkRight,
                            l + k.AvailRight, l + k.UnknownRight});
}

void TVehLogList::PrintRow(TCanvas& c, TVehLogPrintLayout& p, int index, int lines) {
    // The previous row may have left a clear brush, another text colour or a bold font, so every
    // row starts from the same state.
    c.Brush = {clWhite, bsSolid};
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    const std::string& key = Rows[index].Key;
    TActListEntry* node = Rows[index].Node;
    // Only day, co-driver heading and diagram rows are day nodes.
    auto day = [node]() -> const vehact::TActListDay& {
        return *static_cast<const vehact::TActListDay*>(node);
    };
    const bool coDriverSlot = LogRowSlot(key) == '1';
    // The heading is told by the first character of its key and has to be tested before the row
    // kind is used.
    if (IsCoDriverHeading(key)) {
        PrintCoDriverRow(c, p, *day().Day);
    } else {
        switch (LogRowKind(key)) {
        case TLogRowKind::Year: {
            const auto& year = *static_cast<const vehact::TActListYear*>(node);
            PrintBand(c, p, p.Area.Left, std::to_string(year.Year), year.Totals, year.Expanded);
            break;
        }
        case TLogRowKind::Month: {
            // The casts here rest on the key alone, so a row's key and node must belong together.
            const auto& month = *static_cast<const vehact::TActListMonth*>(node);
            PrintBand(c, p, p.Area.Left + 3 * p.U, MonthName(month.Month) + " " + std::to_string(month.Year),
                      month.Totals, month.Expanded);
            break;
        }
        case TLogRowKind::Day:
            PrintDayRow(c, p, day());
            break;
        case TLogRowKind::TableHead:
            PrintBlockBegin(c, p);
            break;
        case TLogRowKind::TableFoot:
            PrintBlockEnd(c, p);
            break;
        case TLogRowKind::HourScale:
            PrintDiagram(c, p, day(), coDriverSlot);
            break;
        case TLogRowKind::Entry:
            PrintEntryRow(c, p, *static_cast<const vehact::TActListActivity*>(node), coDriverSlot, lines);
            break;
        default:
            break;
        }
    }
    // The cursor moves here for all kinds, also for those that draw nothing. The drawing methods
    // must therefore leave p.Top alone.
    p.Top += lines * p.L;
}

void TVehLogList::PrintBand(TCanvas& c, TVehLogPrintLayout& p, int left, const std::string& caption,
                            const TActTotals& t, bool expanded) {
    // The band is one and a half lines high and starts a quarter line down. With L = 33 it covers
    // 8 to 57 of a two-line row of 66, so neighbouring bands do not touch.
    const TRect band{left, p.Top + p.L / 4, p.Area.Right, p.Top + p.L + p.L / 2 + p.L / 4};
    Box(c, expanded ? clGray : BandColor, band);
    c.Font.Color = expanded ? clWhite : clBlack;
    const int y = band.Top + (band.Height() - p.TH) / 2;
    c.Font.Style = fsBold;
    c.TextOut(left + p.U, y, ToQString(caption));
    c.Font.Style = expanded ? fsBold : fsNone;
    // The figures are placed from the area's edge and not from `left`, so an indented month keeps
    // its totals under the same columns as its year.
    const int m = p.Area.Left;
    if (t.Distance != 0)
        TextRight(c, m + p.Totals.DistanceRight, y, ToQString(DistanceTotalText(t.Distance)));
    for (const TLogTimeCell& cell : TotalsTimeCells(t, p.Totals))
        if (cell.Minutes != 0)
            TextRight(c, m + cell.Right, y, ToQString(TimeTotalText(cell.Minutes)));
    c.Font.Style = 0;
    c.Font.Color = clBlack;
}

void TVehLogList::PrintDayRow(TCanvas& c, TVehLogPrintLayout& p, const vehact::TActListDay& node) {
    const TVehicleDay& day = *node.Day;
    const bool expanded = node.Expanded;
    const int u = p.U;
    const int m = p.Area.Left;
    const TVehLogColumns& k = p.Totals;
    // An expanded day has a second line for the average speed and the percentages. The band
    // reaches a quarter line past the text lines.
    const int bottom = p.Top + (expanded ? 2 : 1) * p.L + p.L / 4;
    // The tint for day 7 shows only while the day is folded; an expanded day is grey on any
    // weekday.
    const TColor band = expanded ? clGray : day.DayOfWeek == 7 ? 0xEBEBFF : BandColor;
    Box(c, band, {m + 10 * u, p.Top, p.Area.Right, bottom});
    const std::vector<TLogTimeCell> cells = VehDayTimeCells(day, k);
    if (expanded) {
        for (const TLogTimeCell& cell : cells)
            if (cell.Minutes > 0)
                Box(c, cell.Color, {m + cell.BoxX - 2 * u, p.Top, m + cell.Right + u, bottom});
    } else {
        // White strips cut the folded band into one piece for each column. They run from u after a
        // column to 6u before the next, so with u = 10, a right edge of 400 and the next start at
        // 500, white covers 410 to 440. This relies on the 10u that Measure puts between the
        // columns.
        const int rights[] = {k.DateRight,  k.DistanceRight, k.DrivingRight,
                              k.BreakRight, k.WorkRight,     k.AvailRight};
        const int starts[] = {k.DistanceX, k.DrivingX, k.BreakX, k.WorkX, k.AvailX, k.UnknownX};
        for (int i = 0; i < 6; ++i)
            Box(c, clWhite, {m + rights[i] + u, p.Top, m + starts[i] - 6 * u, bottom});
        Box(c, clWhite, {m + k.UnknownRight + u, p.Top, m + k.UnknownRight + 4 * u, bottom});
        // Ends the band behind the icon area, leaving the rest of the line white.
        Box(c, clWhite, {m + k.IconsRight + u, p.Top, p.Area.Right, bottom});
    }
    const int first = LineText(p, p.Top);
    const int second = first + p.L;
    c.Font.Color = expanded ? clWhite : clBlack;
    c.TextOut(m + 10 * u, first,
              ToQString(FormatDateTime("dd.mm.yyyy", day.DayNumber) + "  " + ShortDayName(day.DayOfWeek)));
    if (day.Distance != 0)
        TextRight(c, m + k.DistanceRight, first, ToQString(DayDistanceText(day.Distance)));
    // A folded day has no second line, so its speed stays empty and is not printed.
    const std::string speed = expanded ? AverageSpeedText(day.Distance, day.DriveMinutes) : "";
    if (!speed.empty())
        TextRight(c, m + k.DistanceRight, second, ToQString(speed));
    for (const TLogTimeCell& cell : cells) {
        if (cell.Minutes == 0)
            continue;
        // The text colour of a cell is chosen for its coloured box, which only an expanded day
        // has; on the folded band the figures are black.
        c.Font.Color = expanded ? cell.TextColor : clBlack;
        TextRight(c, m + cell.Right, first, ToQString(TimeTotalText(cell.Minutes)));
        if (expanded)
            TextRight(c, m + cell.Right, second, ToQString(DaySharePercent(cell.Minutes)));
    }
    c.Font.Color = clBlack;
    // The band colour goes along because each icon is drawn on a background of its own.
    if (!expanded)
        PrintDayIcons(c, p, day, band);
}

void TVehLogList::PrintDayIcons(TCanvas& c, TVehLogPrintLayout& p, const TVehicleDay& day, TColor band) {
    const TImageList& icons = SkinImages().LargeSkinImages;
    for (int slot = 0; slot < TVehLogColumns::IconSlots; ++slot) {
        if (!DayIconShown(day, slot))
            continue;
        // The icon is composed at its own size on the band colour, so parts it leaves uncovered
        // match the row, and is then scaled to a square of one line height.
        TBitmap picture(icons.Width(), icons.Height());
        picture.Canvas().Brush = {band, bsSolid};
        picture.Canvas().FillRect({0, 0, icons.Width(), icons.Height()});
        icons.Draw(picture.Canvas(), 0, 0, DayIconImage(slot));
        picture.ReleaseCanvas();
        // The position follows from the slot and not from the number of icons drawn, so a missing
        // icon leaves a gap and each slot lines up from day to day. With L = 33 and U = 10, slot 2
        // lies 86 right of IconsX.
        const int x = p.Area.Left + p.Totals.IconsX + slot * (p.L + p.U);
        c.StretchDraw({x, p.Top, x + p.L, p.Top + p.L}, picture);
    }
}

void TVehLogList::PrintCoDriverRow(TCanvas& c, TVehLogPrintLayout& p, const TVehicleDay& day) {
    const int m = p.Area.Left;
    const int bottom = p.Top + p.L + p.L / 4;
    Box(c, clSilver, {m + 10 * p.U, p.Top, p.Area.Right, bottom});
    const int y = LineText(p, p.Top);
    c.Font.Color = clBlack;
    c.TextOut(m + 10 * p.U, y, T(1106));
    for (const TLogTimeCell& cell : CoDriverTimeCells(day, p.Totals)) {
        if (cell.Minutes <= 0)
            continue;
        Box(c, cell.Color, {m + cell.BoxX - 2 * p.U, p.Top, m + cell.Right + p.U, bottom});
        // A cell can be coloured without a figure, so its box is drawn before this test.
        if (!cell.TextShown)
            continue;
        c.Font.Color = cell.TextColor;
        TextRight(c, m + cell.Right, y, ToQString(TimeTotalText(cell.Minutes)));
    }
    c.Font.Color = clBlack;
}

// Fills a row of two lines: the first is spacing that ends in the table's top line, the second
// holds the captions.
void TVehLogList::PrintBlockBegin(TCanvas& c, TVehLogPrintLayout& p) {
    const int u = p.U;
    // Half the pen width. With u = 10 the pen is 2 wide, and the line runs 6 above the caption
    // boxes, so its lower edge stays u/2 away from them.
    const int half = u / 5 / 2;
    const int lineY = p.Top + p.L - u / 2 - half;
    const int captions[] = {1078, 1100, 1101, 1102, 1103, 1107, 2213};
    for (int i = 0; i < 7; ++i) {
        // Each box reaches 1.5u past its column on both sides. With columns 4u apart, a strip of u
        // stays free between two boxes, and the separator runs through its middle.
        Box(c, clSilver, {p.X[i] - u * 3 / 2, p.Top + p.L, p.X[i] + p.W[i] + u * 3 / 2, p.Top + 2 * p.L});
        TextCentred(c, p.X[i], p.X[i] + p.W[i], LineText(p, p.Top + p.L), T(captions[i]));
    }
    c.Pen = {clSilver, u / 5, psSolid};
    Line(c, Separator(p, cTime), lineY, p.Frame, lineY);
    for (int i = 0; i < 7; ++i)
        Line(c, Separator(p, i), lineY, Separator(p, i), p.Top + 2 * p.L);
    Line(c, p.Frame, lineY, p.Frame, p.Top + 2 * p.L);
}

// The separators run on only as far as the closing line, 4 below Top for u = 10. What remains of
// the row is the space after the table.
void TVehLogList::PrintBlockEnd(TCanvas& c, TVehLogPrintLayout& p) {
    const int u = p.U;
    const int y = p.Top + u / 2 - u / 5 / 2;
    c.Pen = {clSilver, u / 5, psSolid};
    Line(c, Separator(p, cTime), y, p.Frame, y);
    for (int i = 0; i < 7; ++i)
        Line(c, Separator(p, i), p.Top, Separator(p, i), y);
    Line(c, p.Frame, p.Top, p.Frame, y);
}

void TVehLogList::PrintDiagram(TCanvas& c, TVehLogPrintLayout& p, const vehact::TActListDay& day,
                               bool coDriverSlot) {
    const int u = p.U;
    // The scale starts at the table's left separator, so the diagram and the entries below it
    // share an edge.
    const int x0 = p.X[cTime] - 2 * u;
    c.Pen = {clGray, u / 5, psSolid};
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    // There are 25 marks for 24 hours, 10u apart; the modulo labels the last one 0 instead of 24.
    for (int h = 0; h <= 24; ++h) {
        const int x = x0 + 10 * u * h;
        const QString number = QString::number(h % 24);
        c.TextOut(x - c.TextWidth(number) / 2, p.Top - u, number);
        Line(c, x, p.Top + p.L - u, x, p.Top + p.L);
        Line(c, x, p.Top + 2 * p.L, x, p.Top + 2 * p.L + u);
    }
    // The bar is painted with one pixel for each minute of the day and then stretched to 240u, so
    // six minutes take one u.
    TBitmap bar(1440, 1);
    bar.Canvas().Brush = {clWhite, bsSolid};
    bar.Canvas().FillRect({0, 0, 1440, 1});
    bar.ReleaseCanvas();
    // Rows are painted in list order, so where two overlap the later one shows. Minutes without a
    // coloured row stay white.
    for (const auto& row : coDriverSlot ? day.CoRows : day.Rows) {
        TColor color = 0;
        if (!VehDiagramBarColor(*row, FSections, nullptr, color))
            continue;
        // Both ends are held within the bitmap: a row from minute 1400 lasting 60 minutes stops at
        // 1439, and one that starts before 0 is painted from 0. The end minute itself is painted
        // too.
        const int last = std::min(1439, row->Entry->StartMinute + row->Entry->DurationMinutes);
        for (int minute = std::max(0, row->Entry->StartMinute); minute <= last; ++minute)
            bar.SetPixel(minute, 0, color);
    }
    const TRect r{x0, p.Top + p.L, x0 + 240 * u, p.Top + 2 * p.L};
    c.StretchDraw(r, bar);
    // The frame is drawn after the bar, which would otherwise cover it, and with a clear brush, so
    // that it does not fill over the bar.
    c.Pen = {clGray, u / 5, psSolid};
    c.Brush.Style = bsClear;
    c.Rectangle(r);
}

void TVehLogList::PrintEntryRow(TCanvas& c, TVehLogPrintLayout& p, const vehact::TActListActivity& entry,
                                bool coDriverSlot, int lines) {
    const TVehicleEventData& e = *entry.Entry;
    const int u = p.U;
    const int bottom = p.Top + lines * p.L;
    // A selection is marked in the driver's rows only; a co-driver row is printed as unselected.
    TVehEntryLook look = VehEntryLook(e, false, entry.Selected && !coDriverSlot);
    // Paper stays white under plain activities, odometer values and distances.
    if (e.Kind == vekOdometer || e.Kind == vekMidnightOdometer || e.Kind == vekDistance)
        look.Background = clWhite;
    // White needs no box because the paper already is white.
    if (look.Filled && look.Background != clWhite)
        Box(c, look.Background, {Separator(p, cTime), p.Top, p.Frame, bottom});
    c.Pen = {clSilver, u / 5, psSolid};
    for (int i : {cTime, cDuration, cActivity, cDetails})
        Line(c, Separator(p, i), p.Top, Separator(p, i), bottom);
    // The manual entry text is centred across the single and card columns, so the separator
    // between those two is left out for it.
    for (int i : {cKm, cSingle, cCard})
        if (!(e.IsActivity && e.ManualEntry && i == cCard))
            Line(c, Separator(p, i), p.Top + (look.TwoLine ? p.L : 0), Separator(p, i), bottom);
    Line(c, p.Frame, p.Top, p.Frame, bottom);
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    const int y = LineText(p, p.Top);
    if (e.Kind != vekNoData && e.Kind != vekComment)
        TextRight(c, p.X[cTime] + p.W[cTime], y, ToQString(FormatDateTime("hh:nn:ss", e.Moment)));
    if (VehEntryDurationShown(e))
        TextRight(c, p.X[cDuration] + p.W[cDuration], y,
                  ToQString(MinutesToHourText(VehEntryShownMinutes(e), 5)));
    const int km = VehEntryKm(e);
    if (km > 0)
        TextRight(c, p.X[cKm] + p.W[cKm], y, QString::number(km));
    // The holder's name is cut to the width of the details column, so it cannot run over the
    // frame.
    if (look.Holder)
        c.TextOut(p.X[cDetails], y, FitText(c, ToQString(CardHolderText(e, coDriverSlot)), p.W[cDetails]));
    PrintEntryTexts(c, p, e, coDriverSlot);
}

// Writes what depends on the entry's kind, after PrintEntryRow has drawn the background, lines,
// time, duration and distance. Each special kind returns early, so the details loop at the end
// serves only the kinds left over.
void TVehLogList::PrintEntryTexts(TCanvas& c, TVehLogPrintLayout& p, const TVehicleEventData& e, bool) {
    const int y = LineText(p, p.Top);
    const int clipRight = p.Frame + 2 * p.U;
    if (e.IsActivity) {
        int x = p.X[cActivity];
        if (FSections.Symbols) {
            SkinImages().MediumSkinImages.Draw(c, x, p.Top + (p.L - 20) / 2 + 2, ActivitySymbolImage(e.Kind));
            // The same 30 that Measure adds to the names of the activities; a wider symbol needs
            // both changed.
            x += 30;
        }
        c.TextOut(x, y, ToQString(VehEntryName(e)));
        if (e.ManualEntry)
            TextCentred(c, p.X[cSingle], Separator(p, cDetails), y, T(2028));
        else if (e.OutOfScope)
            c.TextOut(p.X[cDetails], y, FitText(c, T(2191), clipRight - p.X[cDetails]));
        else {
            // Both columns choose between the same two texts, which Measure includes in the widths
            // of both.
            TextCentred(c, p.X[cSingle], p.X[cSingle] + p.W[cSingle], y, T(e.CrewOrKnown ? 1016 : 1015));
            TextCentred(c, p.X[cCard], p.X[cCard] + p.W[cCard], y, T(e.CardNotInserted ? 1016 : 1015));
        }
        return;
    }
    if (e.Kind == vekComment) {
        // A comment has no values in the columns to its right, so its text may run across them
        // from the activity column on.
        c.TextOut(p.X[cActivity], y, FitText(c, ToQString(e.CommentText), clipRight - p.X[cActivity]));
        return;
    }
    if (e.Kind == vekNoData) {
        c.Font.Color = clRed;
        c.Font.Style = fsBold;
        c.TextOut(p.X[cDetails], y, T(2828) + "!");
        c.Font.Color = clBlack;
        c.Font.Style = 0;
        return;
    }
    c.TextOut(p.X[cActivity], y, ToQString(VehEntryName(e)));
    if (e.Kind == vekOverspeedBegin) {
        c.TextOut(p.X[cActivity], y + p.L, ToQString(OverspeedLine(e, false)));
        return;
    }
    const bool odometer = e.Kind == vekOdometer || e.Kind == vekMidnightOdometer;
    int top = y;
    // Odometer kinds loop over an empty list and so print no details. For the others each line
    // goes L further down, so the row's height has to allow for as many lines as there are
    // details.
    for (const std::string& line : odometer ? std::vector<std::string>{} : VehEntryDetails(e)) {
        c.TextOut(p.X[cDetails], top, FitText(c, ToQString(line), clipRight - p.X[cDetails]));
        top += p.L;
    }
}

} // namespace qelm
