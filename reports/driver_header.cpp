/*
 * Builds report job titles and the time-zone caption, and draws the header block at the top of a
 * page. DrawDriverHeader turns the driver and branch into label lines and measures the line
 * height; DrawHeaderBlock then paints the box, the right-hand texts, the label lines and the note
 * below, whose y it returns. Text widths and line heights depend on the font currently set on the
 * canvas, so each measurement must follow the matching SetFont. Drawing leaves the canvas with a
 * clear brush and the regular 8 pt font.
 */
#include "reports/driver_header.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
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
// Canvas units per millimetre: coordinates are in 0.1 mm.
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
        // The value is drawn bold, so its width has to be measured in bold too. With a right edge
        // of 2000 and a width of 300, the value runs from 1690 to 1990 and its label ends at 1680.
        SetFont(c, 8, fsBold);
        const int width = c.TextWidth(ToQString(header.RightLines[i].Value));
        LabelAndValue(c, header.RightLines[i], y + int(i + 1) * h, content.Right - width - 2 * Mm,
                      content.Right - Mm - width);
    }
    for (std::size_t i = 0; i < header.BlockLines.size(); ++i)
        LabelAndValue(c, header.BlockLines[i], y + int(i + 1) * h, header.BlockX, header.BlockX + h);
}

// Text from (x, y), cut at the content's right edge when `clipped`.
void BoxText(TCanvas& c, const TRect& content, int x, int y, const std::string& text, bool clipped) {
    if (!clipped) {
        c.TextOut(x, y, ToQString(text));
        return;
    }
    TRect r{x, y, content.Right, content.Bottom};
    // DT_NOPREFIX keeps an ampersand in a name as a character instead of underlining the next one.
    c.DrawText(ToQString(text), r, DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

// A missing table, an unknown id and an empty name all give null, which makes DrawDriverHeader
// leave out the branch line.
const TCompanyData* NamedBranch(const std::string& branchId) {
    const TCompanyData* branch = CompanyTable ? CompanyTable->Find(branchId) : nullptr;
    return branch && !branch->Name.empty() ? branch : nullptr;
}

// Font.Height can be negative, hence the absolute value. The report font must already be set on
// the canvas.
int ReportLineHeight(const TCanvas& canvas) {
    return std::abs(canvas.Font.Height) + 3;
}

// Without Settings, zone setting 0 and the global UseSummerTime are used.
std::string ReportTimeZoneCaption() {
    const int zone = Settings ? Settings->TimeZone : 0;
    const bool summer = Settings ? Settings->UseSummerTime : UseSummerTime;
    return TimeZoneCaption(TimeZoneSettingOffset(zone), summer);
}

std::string DriverJobTitle(const std::string& title, const TDriverData& driver, bool singleDriver,
                           double now) {
    if (singleDriver)
        return title + " - " + driver.Surname + " " + driver.FirstNames;
    // In this format "nn" is the minutes, as "mm" is the month.
    return title + " - " + FormatDateTime("yyyy-mm-dd-hh-nn-ss", now != 0 ? now : Now());
}

std::string VehicleJobTitle(const std::string& title, const TVehicleData& vehicle, bool singleVehicle,
                            double now) {
    if (singleVehicle)
        return title + " - " + vehicle.DisplayName();
    return title + " - " + FormatDateTime("yyyy-mm-dd-hh-nn-ss", now != 0 ? now : Now());
}

int DrawHeaderBlock(TCanvas& c, const TRect& content, const std::vector<THeaderLine>& lines,
                    const TDriverHeader& header, int h, int noteLines) {
    SetFont(c, 8, 0);
    c.Brush = {HeaderColor, bsSolid};
    c.Pen = {HeaderColor, 1, psSolid};
    // The 30 units are a margin of 15 above the first line and 15 below the last: two lines of 31
    // give a height of 92.
    const int boxHeight = header.BoxHeight > 0 ? header.BoxHeight : int(lines.size()) * h + 30;
    c.Rectangle(content.Left, content.Top, content.Right, content.Top + boxHeight);
    // The fill is switched off after the box so that the texts don't paint their own background.
    c.Brush.Style = bsClear;

    int labelWidth = 0;
    for (const THeaderLine& line : lines)
        labelWidth = std::max(labelWidth, c.TextWidth(ToQString(line.Label)));
    // Values share one left edge, 3 mm after the widest label, which was measured in the regular
    // font the labels are drawn in.
    const int labelX = content.Left + 2 * Mm, valueX = content.Left + labelWidth + 5 * Mm;
    const int firstY = content.Top + 15;

    SetFont(c, 8, fsBold);
    const QString title = ToQString(header.Title), period = ToQString(header.Period);
    c.TextOut(content.Right - Mm - c.TextWidth(title), firstY, title);
    // The period would stand on the same row as the first of the right-hand lines, so it gives way
    // to them.
    if (header.RightLines.empty())
        c.TextOut(content.Right - Mm - c.TextWidth(period), firstY + h, period);
    DrawExtraLines(c, content, header, firstY, h);

    int y = firstY;
    for (const THeaderLine& line : lines) {
        SetFont(c, 8, 0);
        BoxText(c, content, labelX, y, line.Label, line.ClipLabel);
        SetFont(c, 8, fsBold);
        BoxText(c, content, valueX, y, line.Value, line.ClipValue);
        y += h;
    }

    // For two lines of 31 the note comes at Top + 15 + 62 + 20 = Top + 97, 5 units below a box of
    // automatic height.
    const int noteY = header.NoteY > 0 ? header.NoteY : firstY + noteLines * h + 2 * Mm;
    SetFont(c, 6, 0);
    c.TextOut(content.Left, noteY, ToQString("(" + LangText(1435) + ": " + header.TimeZoneCaption + ")"));
    SetFont(c, 8, 0);
    return noteY;
}

int DrawDriverHeader(TCanvas& c, const TRect& content, const TDriverData& driver, const TCompanyData* branch,
                     const TDriverHeader& header) {
    std::vector<THeaderLine> lines;
    if (branch)
        lines.push_back({LangText(1526) + ":", branch->Name});
    lines.push_back({LangText(1082) + ":", driver.FirstNames + " " + driver.Surname});
    // An unset birth date keeps its label with an empty value, so the number of lines and the box
    // height don't change.
    lines.push_back({LangText(1083) + ":", driver.BirthDate() > 0
                                               ? FormatDateTime(DateFormatText, driver.BirthDate())
                                               : std::string()});
    // Must precede ReportLineHeight, which reads the height of the font now on the canvas.
    SetFont(c, 8, 0);
    const int h = ReportLineHeight(c);
    // h + 2 mm below the last label line.
    return DrawHeaderBlock(c, content, lines, header, h, int(lines.size()));
}

} // namespace qelm
