// The vehicle use list on paper: every expanded month on a page of its own, with the header band,
// a table of the month's days with their bars, marks and sums, and by driver a legend of the drivers.
#include "archive/drivers_table.h"
#include "controls/skin_images.h"
#include "driverviews/canvas_texts.h"
#include "driverviews/nation_flags.h"
#include "driverviews/view_print_header.h"
#include "evaluation/vehicle_day.h"
#include "platform/print/print_preview.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "vehicleviews/veh_use_list.h"

#include <algorithm>
#include <cmath>

namespace qelm {

struct TVehUsePrintLayout {
    TRect Area;
    TRect R;
    int M = 10;
    int H = 0; // a table row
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
constexpr int SumCount = 4;

QString T(int number) {
    return ToQString(LangText(number));
}

void SetFont(TCanvas& c, int points) {
    c.Font.Name = UiFontName;
    c.Font.PixelsPerInch = 254;
    c.Font.SetSize(points);
    c.Font.Style = 0;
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

const vehact::TActListMonth* PrintedMonth(const std::string& key, const TActListEntry* node) {
    const auto* month = static_cast<const vehact::TActListMonth*>(node);
    return key.starts_with('1') && month && month->Expanded && month->Visible ? month : nullptr;
}

} // namespace

void TVehUseList::SetPrintInfo(double, double, const std::string& vehicleName,
                               const std::string& companyName) {
    PrintVehicleName = vehicleName;
    PrintCompanyName = companyName;
}

bool TVehUseList::CanPrint() const {
    return std::any_of(Rows.begin(), Rows.end(),
                       [](const auto& row) { return PrintedMonth(row.String, row.Object) != nullptr; });
}

void TVehUseList::PrintPages(TPrintPreview& preview) {
    preview.PrintJobTitle = LangText(1685);
    TCanvas& c = preview.Canvas();
    c.Font = Font;
    SetFont(c, 8);
    c.Font.Name = Font.Name;
    TVehUsePrintLayout p;
    p.M = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
    p.Area = UsableArea(preview, p.M);
    bool first = true;
    for (const auto& row : Rows) {
        const vehact::TActListMonth* month = PrintedMonth(row.String, row.Object);
        if (!month)
            continue;
        if (!first)
            NewPrintPage(preview, p);
        first = false;
        p.R = p.Area;
        PrintViewHeader(preview.Canvas(), p.R, p.M, T(1685),
                        ToQString(MonthName(month->Month)) + ' ' + QString::number(month->Year),
                        PrintVehicleName, PrintCompanyName);
        PrintMonthTable(preview.Canvas(), p, *month);
    }
}

void TVehUseList::NewPrintPage(TPrintPreview& preview, TVehUsePrintLayout& p) {
    preview.NewPage();
    p.Area = UsableArea(preview, p.M);
    SetFont(preview.Canvas(), 8);
}

void TVehUseList::PrintMonthTable(TCanvas& c, TVehUsePrintLayout& p, const vehact::TActListMonth& month) {
    p.H = PrintFontHeight(c) * 150 / 100;
    p.Y = p.R.Top;
    p.BarRight = FColorActivities ? 2272 : 2656;
    p.HourWidth = (p.BarRight - BarLeft) / 24;
    p.KmLeft = p.BarRight + 20;
    p.KmRight = p.KmLeft + 92;
    p.Legend.clear();
    PrintScaleRow(c, p);
    for (int i = 1; i <= month.DayCount; ++i) {
        const int d = OldestFirst ? i : month.DayCount + 1 - i;
        if (const vehact::TActListDay* day = month.Days[std::size_t(d - 1)].get())
            PrintDay(c, p, *day);
    }
    if (!FColorActivities)
        PrintLegend(c, p);
}

void TVehUseList::PrintScaleRow(TCanvas& c, TVehUsePrintLayout& p) {
    const int l = p.R.Left, y = p.Y, h = p.H, m = p.M;
    c.Pen = {clGray, m / 5, psSolid};
    for (int i = 0; i <= 24; ++i)
        Line(c, l + BarLeft + i * p.HourWidth, y + h - m, l + BarLeft + i * p.HourWidth, y + h);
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
    if (FColorActivities) {
        const TColor colors[SumCount] = {DriveColor, WorkColor, AvailColor, BreakColor};
        const int titles[SumCount] = {1505, 1507, 1508, 1506};
        for (int i = 0; i < SumCount; ++i) {
            const int left = p.KmRight + 1 + SumWidth * i;
            Box(c, colors[i], l + left, y, l + left + SumWidth - 1, y + h);
            c.Font.Color = ActivityTextColors[std::size_t(i)];
            TextCentred(c, l + left, l + left + SumWidth - 1, textTop, T(titles[i]));
        }
        c.Font.Color = clBlack;
        right = p.KmRight + SumCount * SumWidth;
    }
    c.Pen = {clGray, m / 5, psSolid};
    for (int x = p.KmRight; x <= right; x += SumWidth)
        Line(c, l + x, y, l + x, y + h);
    Line(c, l + right, y + h, l + p.KmLeft, y + h);
    Line(c, l + p.KmLeft, y + h, l + p.KmLeft, y);
    Line(c, l + p.KmLeft, y, l + right, y);
    p.Y += h;
}

void TVehUseList::PrintDay(TCanvas& c, TVehUsePrintLayout& p, const vehact::TActListDay& node) {
    const TVehicleDay& day = *node.Day;
    const int l = p.R.Left, y = p.Y, h = p.H;
    const bool sunday = day.DayOfWeek == 7;
    const int sumsRight = FColorActivities ? p.KmRight + SumCount * SumWidth : p.KmRight;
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
    if (!day.HasNoActivityData()) {
        if (!FPaintCoDrivers && day.Distance > 0)
            TextRight(c, l + p.KmRight - 4, y, QString::number(day.Distance));
        else if (!FPaintCoDrivers && (day.StartOdometer == -1 || day.EndOdometer == -1))
            TextRight(c, l + p.KmRight - 4, y, "???");
        const int sums[SumCount] = {FPaintCoDrivers ? day.CoDriveMinutes : day.DriveMinutes,
                                    FPaintCoDrivers ? day.CoWorkMinutes : day.WorkMinutes,
                                    FPaintCoDrivers ? day.CoAvailMinutes : day.AvailMinutes,
                                    FPaintCoDrivers ? day.CoRestMinutes : day.RestMinutes};
        for (int i = 0; FColorActivities && i < SumCount; ++i)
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

void TVehUseList::PrintDayBar(TCanvas& c, TVehUsePrintLayout& p, const vehact::TActListDay& node,
                              TColor background) {
    const int barWidth = p.BarRight - BarLeft;
    TBitmap strip(1440, 1);
    for (int x = 0; x < 1440; ++x)
        strip.SetPixel(x, 0, background);
    for (const auto& activity : SlotRows(node)) {
        const TVehicleEventData& e = *activity->Entry;
        TColor color = 0;
        if (!activity->Visible || e.DurationSeconds <= 0 || !SegmentColor(*activity, color))
            continue;
        const std::string& key = SlotKey(*activity);
        if (std::none_of(p.Legend.begin(), p.Legend.end(),
                         [&](const auto& item) { return item.first == key; }))
            p.Legend.emplace_back(key, static_cast<TColor>(activity->Tag));
        for (int x = std::max(0, e.StartMinute); x < std::min(1440, e.StartMinute + e.DurationSeconds / 60);
             ++x)
            strip.SetPixel(x, 0, color);
    }
    TBitmap bar(barWidth, p.H - p.M / 5 / 2);
    bar.Canvas().StretchDraw({0, 0, bar.Width(), bar.Height()}, strip);
    for (const TVehicleDayEntry& entry : SlotEvents(*node.Day)) {
        const TBarSymbol mark = VehBarMark(*entry.Event, FSections);
        if (mark.Index < 0)
            continue;
        const TImageList& pictures = mark.Flag ? NationFlagImagesLarge() : SkinImages().LargeSkinImages;
        const int at = int(std::nearbyint(double(entry.Event->StartMinute) * barWidth / 1440));
        const int x = SymbolLeft(at, pictures.Width(), barWidth);
        pictures.Draw(bar.Canvas(), x, (bar.Height() - pictures.Height()) / 2, mark.Index);
    }
    bar.ReleaseCanvas();
    c.Draw(p.R.Left + BarLeft, p.Y, bar);
}

void TVehUseList::PrintDayLines(TCanvas& c, TVehUsePrintLayout& p) {
    const int l = p.R.Left, y = p.Y, h = p.H;
    const int w = p.M / 5 / 2;
    c.Pen = {clGray, p.M / 5, psSolid};
    Line(c, l, y - w, l + p.BarRight, y - w);
    Line(c, l, y + h - w, l + p.BarRight, y + h - w);
    for (int x : {p.BarRight, 0, 50, BarLeft})
        Line(c, l + x, y + h - w, l + x, y);
    Line(c, l + p.KmLeft, y + h - w, l + p.KmRight, y + h - w);
    Line(c, l + p.KmLeft, y, l + p.KmLeft, y + h - w);
    Line(c, l + p.KmRight, y, l + p.KmRight, y + h - w);
    if (!FColorActivities)
        return;
    Line(c, l + p.KmRight, y + h - w, l + p.KmRight + SumCount * SumWidth, y + h - w);
    for (int i = 1; i <= SumCount; ++i)
        Line(c, l + p.KmRight + SumWidth * i, y, l + p.KmRight + SumWidth * i, y + h - w);
}

void TVehUseList::PrintLegend(TCanvas& c, TVehUsePrintLayout& p) {
    std::vector<std::pair<QString, TColor>> entries;
    for (const auto& [key, color] : p.Legend)
        if (const TDriverData* d = DriversTable ? DriversTable->Find(key) : nullptr)
            entries.emplace_back(
                ToQString(d->Surname.empty() ? d->FirstNames : d->Surname + ", " + d->FirstNames), color);
    PrintColourLegend(c, entries, p.R.Left, p.Y, p.R.Bottom, p.H, p.M);
}

} // namespace qelm
