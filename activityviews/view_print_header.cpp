/*
 * Prints the shaded heading of a page and the colour legend of a table, with spacing derived from
 * the font height. PrintViewHeader measures the line from the font already on the canvas, so the
 * font must be set before it, and it hands back the first free position in r.Top for what is drawn
 * next.
 */
#include "activityviews/view_print_header.h"

#include "activityviews/canvas_texts.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/time_zone_caption.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qelm {
namespace {

constexpr TColor HeaderColor = 0xEEDEDE;

} // namespace

void SetViewPrintFont(TCanvas& c) {
    c.Font.Name = UiFontName;
    c.Font.PixelsPerInch = 254;
    c.Font.SetSize(8);
    c.Font.Style = 0;
    c.Font.Color = clBlack;
    c.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
}

int PrintFontHeight(const TCanvas& c) {
    // Height may be negative, hence the absolute value; at 254 pixels per inch the scaling changes
    // nothing.
    return std::abs(c.Font.Height) * c.Font.PixelsPerInch / 254;
}

int PrintLineHeight(const TCanvas& c) {
    // A font height of 28 gives a line of 42.
    return PrintFontHeight(c) * 15 / 10;
}

void PrintViewHeader(TCanvas& c, TRect& r, int mm, const QString& title, const QString& subtitle,
                     const std::string& names, const std::string& company) {
    const int line = PrintLineHeight(c);
    c.Brush = {HeaderColor, bsSolid};
    c.Pen = {HeaderColor, 0, psClear};
    // Two lines with a margin of 15 above and below; a line of 42 makes the box 114 high.
    c.FillRect({r.Left, r.Top, r.Right, r.Top + 2 * line + 30});
    c.Brush.Style = bsClear;
    c.Font.Style = fsBold;
    c.Font.Color = clBlack;
    const int top = r.Top + 15;
    TextRight(c, r.Right - 10, top, title);
    TextRight(c, r.Right - 10, top + line, subtitle);
    c.TextOut(r.Left + 2 * mm, top, ToQString(names));
    c.TextOut(r.Left + 2 * mm, top + line, ToQString(company));
    c.Font.Style = 0;
    // With a line of 42 this is 141 below the old top, 27 clear of the box; a zone caption adds
    // another 21.
    r.Top = top + 3 * line;
    const std::string zone = TimeZoneCaption(UtcOffsetMinutes, UseSummerTime);
    if (zone.empty())
        return;
    c.Font.SetSize(6);
    c.TextOut(r.Left, top + 2 * line + line / 2, ToQString(LangText(2830) + ": " + zone));
    // The caption's smaller size must not carry over, as callers go on with the 8-point font.
    c.Font.SetSize(8);
    r.Top += line / 2;
}

void PrintColourLegend(TCanvas& c, const std::vector<std::pair<QString, TColor>>& entries, int left, int top,
                       int bottom, int h, int mm) {
    // A square of 20 gives a pitch of 25, used both from row to row and from a square's left edge
    // to its name.
    const int pitch = static_cast<int>(std::nearbyint(1.25 * h));
    const int firstTop = top + pitch / 2;
    left += static_cast<int>(std::nearbyint(0.3 * h));
    top = firstTop;
    int widest = 0;
    c.Font.Color = clBlack;
    for (const auto& [name, color] : entries) {
        if (top + h > bottom) {
            top = firstTop;
            // Names start one pitch into the column, so two pitches leave one as the gap: at pitch
            // 25 a widest name of 100 moves on by 150. The width counted for names is capped at 70
            // mm.
            left += std::min(70 * mm, widest) + 2 * pitch;
            widest = 0;
        }
        c.Pen = {clBlack, 1, psSolid};
        c.Brush = {color, bsSolid};
        c.Rectangle(left, top, left + h, top + h);
        c.Brush.Style = bsClear;
        c.TextOut(left + pitch, top, name);
        widest = std::max(widest, c.TextWidth(name));
        top += pitch;
    }
}

} // namespace qelm
