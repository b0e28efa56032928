#include "reports/driver_header.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "startup/time_zone_caption.h"
#include <algorithm>

namespace qelm {

namespace {

constexpr TColor HeaderColor = 0xEEDEDE;
constexpr int Mm = 10;

void SetFont(TCanvas& canvas, int points, TFontStyles style) {
    canvas.Font.Name = UiFontName;
    canvas.Font.SetSize(points);
    canvas.Font.Style = style;
    canvas.Font.Color = clBlack;
}

// A regular label ending at labelRight and its bold value from valueX.
void LabelAndValue(TCanvas& c, const THeaderLine& line, int y, int labelRight, int valueX) {
    SetFont(c, 8, 0);
    const QString label = ToQString(line.Label);
    c.TextOut(labelRight - c.TextWidth(label), y, label);
    SetFont(c, 8, fsBold);
    c.TextOut(valueX, y, ToQString(line.Value));
}

// The right-hand lines under the title and the block of lines, both from the second line.
void DrawExtraLines(TCanvas& c, const TRect& content, const TDriverHeader& header, int y, int h) {
    for (std::size_t i = 0; i < header.RightLines.size(); ++i) {
        SetFont(c, 8, fsBold);
        const int width = c.TextWidth(ToQString(header.RightLines[i].Value));
        LabelAndValue(c, header.RightLines[i], y + int(i + 1) * h, content.Right - width - 2 * Mm,
                      content.Right - Mm - width);
    }
    for (std::size_t i = 0; i < header.BlockLines.size(); ++i)
        LabelAndValue(c, header.BlockLines[i], y + int(i + 1) * h, header.BlockX, header.BlockX + h);
}

} // namespace

int ReportLineHeight(const TCanvas& canvas) {
    return std::abs(canvas.Font.Height) + 3;
}

std::string ReportTimeZoneCaption() {
    const int zone = Settings ? Settings->TimeZone : 0;
    const bool summer = Settings ? Settings->UseSummerTime : UseSummerTime;
    return TimeZoneCaption(TimeZoneSettingOffset(zone), summer);
}

std::string DriverJobTitle(const std::string& title, const TDriverData& driver, bool singleDriver,
                           double now) {
    if (singleDriver)
        return title + " - " + driver.Surname + " " + driver.FirstNames;
    return title + " - " + FormatDateTime("yyyy-mm-dd-hh-nn-ss", now != 0 ? now : Now());
}

int DrawDriverHeader(TCanvas& c, const TRect& content, const TDriverData& driver, const TCompanyData* branch,
                     const TDriverHeader& header) {
    SetFont(c, 8, 0);
    const int h = ReportLineHeight(c);
    c.Brush = {HeaderColor, bsSolid};
    c.Pen = {HeaderColor, 1, psSolid};
    const int boxHeight = header.BoxHeight > 0 ? header.BoxHeight : (branch ? 3 : 2) * h + 30;
    c.Rectangle(content.Left, content.Top, content.Right, content.Top + boxHeight);
    c.Brush.Style = bsClear;

    const QString nameLabel = ToQString(LangText(1082) + ":"), birthLabel = ToQString(LangText(1083) + ":");
    const QString branchLabel = ToQString(LangText(1526) + ":");
    int labelWidth = std::max(c.TextWidth(nameLabel), c.TextWidth(birthLabel));
    if (branch)
        labelWidth = std::max(labelWidth, c.TextWidth(branchLabel));
    const int labelX = content.Left + 2 * Mm, valueX = content.Left + labelWidth + 5 * Mm;
    int y = content.Top + 15;

    SetFont(c, 8, fsBold);
    const QString title = ToQString(header.Title), period = ToQString(header.Period);
    c.TextOut(content.Right - Mm - c.TextWidth(title), y, title);
    if (header.RightLines.empty())
        c.TextOut(content.Right - Mm - c.TextWidth(period), y + h, period);
    DrawExtraLines(c, content, header, y, h);
    auto line = [&](const QString& label, const std::string& value) {
        SetFont(c, 8, 0);
        c.TextOut(labelX, y, label);
        SetFont(c, 8, fsBold);
        c.TextOut(valueX, y, ToQString(value));
        y += h;
    };
    if (branch)
        line(branchLabel, branch->Name);
    line(nameLabel, driver.FirstNames + " " + driver.Surname);
    line(birthLabel,
         driver.BirthDate() > 0 ? FormatDateTime(DateFormatText, driver.BirthDate()) : std::string());

    // h + 2 mm below the birth-date line, which is one line above y.
    const int noteY = header.NoteY > 0 ? header.NoteY : y + 2 * Mm;
    SetFont(c, 6, 0);
    c.TextOut(content.Left, noteY, ToQString("(" + LangText(1435) + ": " + header.TimeZoneCaption + ")"));
    SetFont(c, 8, 0);
    return noteY;
}

} // namespace qelm
