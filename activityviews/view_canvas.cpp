/*
 * Small drawing helpers that work through the canvas's own state: Fill leaves its brush set,
 * SetPageFont its font, and the line helpers draw with whatever pen is in force.
 */
#include "activityviews/view_canvas.h"

#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"

namespace qelm {

void Fill(TCanvas& c, TColor color, const TRect& r) {
    c.Brush = {color, bsSolid};
    c.FillRect(r);
}

void Fill(TCanvas& c, TColor color, int left, int top, int right, int bottom) {
    Fill(c, color, {left, top, right, bottom});
}

void VLine(TCanvas& c, int x, int top, int bottom) {
    c.MoveTo(x, top);
    c.LineTo(x, bottom);
}

void HLine(TCanvas& c, int y, int left, int right) {
    c.MoveTo(left, y);
    c.LineTo(right, y);
}

QString T(int number) {
    return ToQString(LangText(number));
}

void SetPageFont(TCanvas& c, int points, TFontStyles style) {
    c.Font.Name = UiFontName;
    // At 254 pixels per inch one pixel is 0.1 mm.
    c.Font.PixelsPerInch = 254;
    c.Font.SetSize(points);
    c.Font.Style = style;
    c.Font.Color = clBlack;
    c.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
}

void Outline(TCanvas& c, int left, int top, int right, int bottom) {
    HLine(c, top, left, right);
    HLine(c, bottom, left, right);
    VLine(c, left, top, bottom);
    // LineTo omits its end pixel, so the extra one paints the bottom right corner the other sides
    // leave open.
    VLine(c, right, top, bottom + 1);
}

} // namespace qelm
