/*
 * Draws the building blocks of an attestation page on the preview's canvas and formats the
 * record's values for it. The constructor fixes the text area in canvas units, and the drawing
 * methods place their parts relative to Left, Right and Y. None of them moves Y, so the layout has
 * to step down itself, for instance by LineStep. Widths are measured with the font that is set at
 * the time, so the font must be chosen before a part is drawn.
 */
#include "reports/attest_page.h"
#include "archive/attest_data.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include <cmath>
#include <cstdlib>

namespace qelm {

namespace {

constexpr TColor BandColor = 0xE1E1E1;

} // namespace

// Works on a copy, so the caller's font keeps its size. With a height of -35 at 254 pixels per
// inch and a factor of 1.2, 10668 / 254 + 3 gives 45.
int LineStep(const TFont& font, int points, double factor) {
    TFont sized = font;
    sized.SetSize(points);
    return int(std::lround(std::abs(sized.Height) * sized.PixelsPerInch * factor)) / 254 + 3;
}

// Ten units of mmLoMetric are one millimetre, so Mm is canvas units per millimetre. Members
// initialise in the order of their declaration: Mm and Width must stay declared before Left and
// Right, which are computed from them.
TAttestPage::TAttestPage(TPrintPreview& preview, int left, int rightMargin)
    : Canvas(preview.Canvas()), Mm(TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X),
      Width(preview.PageBounds().Right), Height(preview.PageBounds().Bottom), Left(left * Mm),
      Right(Width - rightMargin * Mm), Y(13 * Mm) {}

// Leaves the font at Times New Roman 20 pt bold, the pen in the band's colour and the brush clear;
// just the turn and the text colour are set back.
void TAttestPage::DrawTitleBand(const QString& title) {
    Canvas.Pen = {BandColor, 1, psSolid};
    Canvas.Brush = {BandColor, bsSolid};
    Canvas.Rectangle(10 * Mm, 10 * Mm, 30 * Mm, Height - 15 * Mm);
    Canvas.Brush.Style = bsClear;
    TFont& font = Canvas.Font;
    font.Name = "Times New Roman";
    font.SetSize(20);
    font.Style = fsBold;
    font.Color = clWhite;
    font.Width = 0;
    font.Escapement = 900;
    // Turned text grows upwards from its starting point and its height extends to the right, hence
    // the start at the band's foot, one text height left of its right edge.
    Canvas.TextOut(30 * Mm - Canvas.TextHeight(title), Height - 15 * Mm, title);
    font.Escapement = 0;
    font.Color = clBlack;
}

void TAttestPage::DrawCentred(const QString& text) {
    Canvas.TextOut(Left + (Right - Left - Canvas.TextWidth(text)) / 2, Y, text);
}

void TAttestPage::DrawNumber(const QString& number) {
    Canvas.TextOut(Left + 5 * Mm - Canvas.TextWidth(number), Y, number);
}

int TAttestPage::DrawItem(const QString& number, const QString& label, const QString& value) {
    DrawNumber(number);
    const QString labelText = label + ": ";
    Canvas.TextOut(Left + 7 * Mm, Y, labelText);
    const int x = Left + 7 * Mm + Canvas.TextWidth(labelText);
    const TFontStyles style = Canvas.Font.Style;
    // The label is measured before the switch to bold and the value before the switch back, since
    // bold text is wider.
    Canvas.Font.Style = style | fsBold;
    Canvas.TextOut(x, Y, value);
    const int end = x + Canvas.TextWidth(value);
    Canvas.Font.Style = style;
    return end;
}

int TAttestPage::DrawTickBox(const QString& number, int side, int offset, bool ticked) {
    DrawNumber(number);
    const int x = Left + 7 * Mm;
    const int top = Y + offset;
    const TBrush brush = Canvas.Brush;
    // A clear brush keeps what lies beneath the box; the caller's brush returns before the cross
    // is drawn.
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(x, top, x + side, top + side);
    Canvas.Brush = brush;
    if (ticked) {
        DrawLine(x, top, x + side, top + side);
        DrawLine(x, top + side, x + side, top);
    }
    return x + side + Mm;
}

void TAttestPage::DrawSignature(const QString& label, int lineOffset) {
    const QString text = label + ": ";
    Canvas.TextOut(Right - 60 * Mm - Canvas.TextWidth(text), Y, text);
    DrawLine(Right - 58 * Mm, Y + lineOffset, Right, Y + lineOffset);
}

void TAttestPage::UseRulePen() {
    // Below 10 units per millimetre the division would give a width of 0; with 25 it gives 2.
    Canvas.Pen = {clBlack, Mm >= 11 ? Mm / 10 : 1, psSolid};
}

void TAttestPage::DrawLine(int x1, int y1, int x2, int y2) {
    Canvas.MoveTo(x1, y1);
    Canvas.LineTo(x2, y2);
}

void TAttestPage::DrawRightAligned(const QString& text, int right) {
    Canvas.TextOut(right - Canvas.TextWidth(text), Y, text);
}

QString HungarianDateSuffix(AttestLanguage language) {
    return language == AttestHungarian ? QString::fromUtf8("-án/-én") : QString();
}

QString AttestDateText(double date, char separator) {
    if (date == 0)
        return {};
    const std::string sep(1, separator);
    // The quotes make FormatDateTime print the separator as it stands; a bare "/" would become the
    // locale's date separator.
    return ToQString(FormatDateTime("dd'" + sep + "'mm'" + sep + "'yyyy", date));
}

QString AttestTimeDateText(double dateTime, const char* middle, char separator) {
    if (dateTime == 0)
        return {};
    // Minutes are "nn", because "mm" means the month.
    return ToQString(FormatDateTime("hh:nn", dateTime)) + middle + AttestDateText(dateTime, separator);
}

QString AttestAddressText(const TAttestData& record) {
    return ToQString(record.CompanyStreet + ", " + record.CompanyPostCode + ", " + record.CompanyCity + ", " +
                     record.CompanyCountry);
}

QString AttestDriverNameText(const TAttestData& record) {
    return ToQString(record.DriverFirstNames + " " + record.DriverSurname);
}

std::string AttestJobTitle(int textNumber, const TAttestData& record) {
    // Surname first, the reverse of AttestDriverNameText.
    return LangText(textNumber) + " - " + record.DriverSurname + " " + record.DriverFirstNames;
}

QString AttestPlaceDateText(const TAttestData& record, char separator) {
    return ToQString(record.CompanyCity) + ", " + AttestDateText(record.CreatedOn, separator);
}

} // namespace qelm
