// The driver use list on paper: every expanded month on a page of its own, with a header band, a
// table of the month's days with their bars and sums, and by vehicle a legend of the vehicles.
#include "archive/attest_kinds.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "controls/skin_images.h"
#include "driverviews/canvas_texts.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/nation_flags.h"
#include "driverviews/view_print_header.h"
#include "evaluation/driver_day.h"
#include "platform/print/print_preview.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "startup/ui/activity_symbols.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qelm {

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
    std::vector<std::pair<std::string, TColor>> Legend;
};

namespace {

constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor BoxColor = 0xF0F0F0;
constexpr TColor SundayColor = 0xE8E8FF;
constexpr int BarLeft = 112;
constexpr int SumWidth = 93;

QString T(int number) {
    return ToQString(LangText(number));
}

void SetFont(TCanvas& c, int points, TFontStyles style = 0) {
    c.Font.Name = UiFontName;
    c.Font.PixelsPerInch = 254;
    c.Font.SetSize(points);
    c.Font.Style = style;
    c.Font.Color = clBlack;
    c.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
}

void Box(TCanvas& c, TColor color, int left, int top, int right, int bottom) {
    c.Brush = {color, bsSolid};
    c.Pen = {color, 0, psClear};
    c.FillRect({left, top, right, bottom});
    c.Brush.Style = bsClear;
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

TRect UsableArea(const TPrintPreview& preview, int m) {
    return {10 * m, 25 * m, preview.PaperWidth() - 10 * m, preview.PaperHeight() - 10 * m};
}

int Scaled(int minutes, int barWidth) {
    return static_cast<int>(std::nearbyint(double(minutes) * barWidth / 1440));
}

} // namespace

void TDrvUseList::SetPrintInfo(double fromDate, double toDate, const std::string& firstNames,
                               const std::string& surname, const std::string& branchName) {
    FPrintFrom = fromDate;
    FPrintTo = toDate;
    FPrintFirstNames = firstNames;
    FPrintSurname = surname;
    FPrintCompany = branchName;
}

bool TDrvUseList::CanPrint() const {
    return std::any_of(Rows.begin(), Rows.end(), [](const TActRow& row) {
        const auto* month = static_cast<const TActListMonth*>(row.Node);
        return row.Key.starts_with('1') && month && month->Expanded && month->Visible;
    });
}

void TDrvUseList::PrintPages(TPrintPreview& preview) {
    preview.PrintJobTitle = LangText(1681);
    TCanvas& c = preview.Canvas();
    c.Font = Font;
    SetFont(c, 8);
    c.Font.Name = Font.Name;
    TUsePrintLayout p;
    p.M = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
    p.Area = UsableArea(preview, p.M);
    bool first = true;
    for (const TActRow& row : Rows) {
        const auto* month = static_cast<const TActListMonth*>(row.Node);
        if (!row.Key.starts_with('1') || !month || !month->Expanded || !month->Visible)
            continue;
        if (!first)
            NewPrintPage(preview, p);
        first = false;
        p.R = p.Area;
        PrintMonthHeader(preview.Canvas(), p, *month);
        PrintMonthTable(preview.Canvas(), p, *month);
    }
}

void TDrvUseList::NewPrintPage(TPrintPreview& preview, TUsePrintLayout& p) {
    preview.NewPage();
    p.Area = UsableArea(preview, p.M);
    SetFont(preview.Canvas(), 8);
}

void TDrvUseList::PrintMonthHeader(TCanvas& c, TUsePrintLayout& p, const TActListMonth& month) {
    p.Line = PrintLineHeight(c);
    PrintViewHeader(c, p.R, p.M, T(1681),
                    ToQString(MonthName(month.Month)) + ' ' + QString::number(month.Year),
                    FPrintFirstNames + " " + FPrintSurname, FPrintCompany);
}

void TDrvUseList::PrintMonthTable(TCanvas& c, TUsePrintLayout& p, const TActListMonth& month) {
    p.H = PrintLineHeight(c);
    p.Y = p.R.Top;
    p.BarRight = FColorByActivity ? 2180 : 2656;
    p.HourWidth = (p.BarRight - BarLeft) / 24;
    p.KmLeft = p.BarRight + 20;
    p.KmRight = p.KmLeft + 92;
    p.Legend.clear();
    PrintScaleRow(c, p);
    for (int i = 1; i <= month.DayCount; ++i) {
        const int d = OldestTop ? i : month.DayCount + 1 - i;
        if (const TActListDay* day = month.DayNode(d))
            PrintDay(c, p, *day);
    }
    if (!FColorByActivity)
        PrintLegend(c, p);
}

void TDrvUseList::PrintScaleRow(TCanvas& c, TUsePrintLayout& p) {
    const int l = p.R.Left, y = p.Y, h = p.H, m = p.M;
    c.Pen = {clGray, m / 5, psSolid};
    for (int i = 0; i <= 24; ++i)
        Line(c, l + BarLeft + i * p.HourWidth, y + h - m, l + BarLeft + i * p.HourWidth, y + h);
    Line(c, l + p.BarRight, y + h - m, l + p.BarRight, y + h);
    Line(c, l + p.BarRight, y + h, l, y + h);
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    for (int i = 0; i <= 24; ++i) {
        const QString text = QString::number(i % 24);
        c.TextOut(l + BarLeft + i * p.HourWidth - c.TextWidth(text) / 2, y, text);
    }
    const int textTop = y + (h - c.TextHeight("Xq")) / 2;
    Box(c, BoxColor, l + p.KmLeft, y, l + p.KmRight, y + h);
    TextCentred(c, l + p.KmLeft, l + p.KmRight, textTop, T(1102));
    int right = p.KmRight;
    if (FColorByActivity) {
        const TColor colors[5] = {DriveColor, WorkColor, AvailColor, BreakColor, UnknownColor};
        const int titles[5] = {1505, 1507, 1508, 1506, 1509};
        for (int i = 0; i < 5; ++i) {
            const int left = p.KmRight + 1 + SumWidth * i;
            Box(c, colors[i], l + left, y, l + left + SumWidth - 1, y + h);
            c.Font.Color = ActivityTextColors[std::size_t(i)];
            TextCentred(c, l + left, l + left + SumWidth - 1, textTop, T(titles[i]));
        }
        c.Font.Color = clBlack;
        right = p.KmRight + 5 * SumWidth;
    }
    c.Pen = {clGray, m / 5, psSolid};
    Line(c, l + p.KmRight, y, l + p.KmRight, y + h);
    for (int x = p.KmRight + SumWidth; FColorByActivity && x <= right; x += SumWidth)
        Line(c, l + x, y, l + x, y + h);
    Line(c, l + right, y + h, l + p.KmLeft, y + h);
    Line(c, l + p.KmLeft, y + h, l + p.KmLeft, y);
    Line(c, l + p.KmLeft, y, l + right, y);
    p.Y += h;
}

void TDrvUseList::PrintDay(TCanvas& c, TUsePrintLayout& p, const TActListDay& node) {
    const TDriverDay& day = *node.Day;
    const int l = p.R.Left, y = p.Y, h = p.H;
    const bool sunday = day.DayOfWeek == 7;
    const int sumsRight = FColorByActivity ? p.KmRight + 5 * SumWidth : p.KmRight;
    Box(c, BoxColor, l, y, l + BarLeft, y + h);
    if (sunday) {
        Box(c, SundayColor, l + BarLeft, y, l + p.BarRight, y + h);
        Box(c, SundayColor, l + p.KmLeft, y, l + sumsRight, y + h);
    }
    PrintDayBar(c, p, node, sunday ? SundayColor : BoxColor);
    const int textTop = y + (h - c.TextHeight("Xq")) / 2;
    c.Brush.Style = bsClear;
    c.Font.Color = sunday ? clRed : clBlack;
    TextRight(c, l + 50 - p.M, textTop, QString::number(day.DayOfMonth));
    c.Font.Color = clBlack;
    TextCentred(c, l + 51, l + 111, textTop, ToQString(ShortDayName(day.DayOfWeek)));
    PrintDayLines(c, p);
    if (!day.IsBlank()) {
        if (day.Distance > 0)
            TextRight(c, l + p.KmRight - 4, y, QString::number(day.Distance));
        const int sums[5] = {day.DrivingMinutes, day.WorkMinutes, day.AvailabilityMinutes, day.RestMinutes,
                             day.UnknownMinutes};
        for (int i = 0; FColorByActivity && i < 5; ++i)
            if (sums[i] > 0)
                TextRight(c, l + p.KmRight + SumWidth * (i + 1) - 4, y,
                          ToQString(MinutesToHourText(sums[i], 2)));
    }
    const int w = p.M / 5 / 2;
    c.Pen = {clSilver, p.M / 5, psSolid};
    for (int i = 1; i <= 23; ++i)
        Line(c, l + BarLeft + i * p.HourWidth, y, l + BarLeft + i * p.HourWidth, y + h - w);
    p.Y += h;
}

void TDrvUseList::PrintDayBar(TCanvas& c, TUsePrintLayout& p, const TActListDay& node, TColor background) {
    const int barWidth = p.BarRight - BarLeft;
    TBitmap strip(1440, 1);
    for (int x = 0; x < 1440; ++x)
        strip.SetPixel(x, 0, background);
    for (const auto& activity : node.Rows) {
        const TDriverEventData& e = *activity->Entry;
        if (!IsBarSegment(e) || e.DurationSeconds <= 0)
            continue;
        const auto known = std::find_if(p.Legend.begin(), p.Legend.end(),
                                        [&](const auto& item) { return item.first == activity->VehicleKey; });
        if (known == p.Legend.end())
            p.Legend.emplace_back(activity->VehicleKey, static_cast<TColor>(activity->Tag));
        TColor color = 0;
        if (!activity->Visible || !SegmentColor(*activity, color))
            continue;
        for (int x = std::max(0, e.StartMinute); x < std::min(1440, e.StartMinute + e.DurationMinutes); ++x)
            strip.SetPixel(x, 0, color);
    }
    TBitmap bar(barWidth, p.H - p.M / 5 / 2);
    bar.Canvas().StretchDraw({0, 0, bar.Width(), bar.Height()}, strip);
    for (const auto& activity : node.Rows) {
        const TDriverEventData& e = *activity->Entry;
        if (e.Kind != dekAttested || !FSections.ShowAttests)
            continue;
        const TImageList& icons = ActivityImagesLarge();
        const int x = Scaled(e.StartMinute, barWidth);
        if (Scaled(e.DurationMinutes, barWidth) >= icons.Width())
            icons.Draw(bar.Canvas(), x == 0 ? 2 : x, 1, AttestKindImageIndex(e.AttestationReason));
    }
    for (const auto& activity : node.Rows) {
        const TBarSymbol symbol = BarSymbol(*activity->Entry, FSections);
        if (symbol.Index < 0)
            continue;
        const TImageList& pictures = symbol.Flag ? NationFlagImagesLarge() : SkinImages().LargeSkinImages;
        const int x = SymbolLeft(Scaled(activity->Entry->StartMinute, barWidth), pictures.Width(), barWidth);
        pictures.Draw(bar.Canvas(), x, (bar.Height() - pictures.Height()) / 2, symbol.Index);
    }
    bar.ReleaseCanvas();
    c.Draw(p.R.Left + BarLeft, p.Y, bar);
}

void TDrvUseList::PrintDayLines(TCanvas& c, TUsePrintLayout& p) {
    const int l = p.R.Left, y = p.Y, h = p.H;
    const int w = p.M / 5 / 2;
    c.Pen = {clGray, p.M / 5, psSolid};
    Line(c, l, y - w, l + p.BarRight, y - w);
    Line(c, l, y + h - w, l + p.BarRight, y + h - w);
    for (int x : {p.BarRight, 0, 50, BarLeft})
        Line(c, l + x, y + h - w, l + x, y);
    Line(c, l + p.KmLeft, y, l + p.KmRight, y);
    Line(c, l + p.KmLeft, y + h - w, l + p.KmRight, y + h - w);
    Line(c, l + p.KmLeft, y, l + p.KmLeft, y + h - w);
    Line(c, l + p.KmRight, y, l + p.KmRight, y + h - w);
    if (!FColorByActivity)
        return;
    Line(c, l + p.KmRight, y + h - w, l + p.KmRight + 5 * SumWidth, y + h - w);
    for (int i = 1; i <= 5; ++i)
        Line(c, l + p.KmRight + SumWidth * i, y, l + p.KmRight + SumWidth * i, y + h - w);
}

void TDrvUseList::PrintLegend(TCanvas& c, TUsePrintLayout& p) {
    std::vector<std::pair<QString, TColor>> entries;
    for (const auto& [key, color] : p.Legend)
        if (const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr)
            entries.emplace_back(ToQString(vehicle->DisplayName()), color);
    PrintColourLegend(c, entries, p.R.Left, p.Y, p.R.Bottom, p.H, p.M);
}

} // namespace qelm
