#pragma once
// What the three attestation layouts share: the grey band with its turned title, line steps,
// numbered item lines with a bold value, tick boxes, signature blocks and the record's values.
#include "platform/ui/canvas.h"
#include "reports/attest_languages.h"
#include <QString>
#include <string>

namespace qelm {

class TPrintPreview;
struct TAttestData;

// Line step of a font size on the canvas: factor times the font's height, plus 0.3 mm.
int LineStep(const TFont& font, int points, double factor);

// Gives the canvas its font of before back when a page ends, also when drawing throws.
class TFontGuard {
public:
    explicit TFontGuard(TCanvas& canvas) : FCanvas(canvas), FSaved(canvas.Font) {}
    ~TFontGuard() { FCanvas.Font = FSaved; }
    TFontGuard(const TFontGuard&) = delete;
    TFontGuard& operator=(const TFontGuard&) = delete;

private:
    TCanvas& FCanvas;
    TFont FSaved;
};

// One attestation page being drawn: the canvas, the millimetre step and the text area.
struct TAttestPage {
    TAttestPage(TPrintPreview& preview, int left, int rightMargin);

    TCanvas& Canvas;
    int Mm;
    int Width;
    int Height;
    int Left;
    int Right;
    int Y;

    // The band from 10 mm to 30 mm across, 10 mm to 15 mm from the bottom, in $E1E1E1, and the title
    // in Times New Roman 20 pt bold white, reading upwards against the band's right edge.
    void DrawTitleBand(const QString& title);
    // Centred between Left and Right.
    void DrawCentred(const QString& text);
    // The item number, right-aligned to end at Left + 5 mm.
    void DrawNumber(const QString& number);
    // The number as in DrawNumber, the label at Left + 7 mm, the value in bold right
    // after the label. Returns where the value ends.
    int DrawItem(const QString& number, const QString& label, const QString& value);
    // The number as in DrawItem and a square of the side at Left + 7 mm, offset below Y; crossed when
    // ticked. Returns where the text after the box begins.
    int DrawTickBox(const QString& number, int side, int offset, bool ticked);
    // The label ends 60 mm left of Right; its line runs from Right - 58 mm to Right, lineOffset below Y.
    void DrawSignature(const QString& label, int lineOffset);
    // The black pen of the earlier layouts: 1 unit, a tenth of the millimetre step on finer units.
    void UseRulePen();
    // A black line of the pen's width.
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRightAligned(const QString& text, int right);
};

// "-án/-én" after the dates of a Hungarian page, else empty.
QString HungarianDateSuffix(AttestLanguage language);

// A date as two-digit day, month and four-digit year between the separators; an unset date (0) as
// empty, for a false date on a legal form is worse than none.
QString AttestDateText(double date, char separator);
// Hour and minute, the middle text and the date; empty when unset.
QString AttestTimeDateText(double dateTime, const char* middle, char separator);
// Street, postal code, city and country joined by ", ", empty parts included.
QString AttestAddressText(const TAttestData& record);
QString AttestDriverNameText(const TAttestData& record);
// The text of the number, " - ", the driver's surname, a blank and the first names.
std::string AttestJobTitle(int textNumber, const TAttestData& record);
// The city, ", " and the attestation's date.
QString AttestPlaceDateText(const TAttestData& record, char separator);

} // namespace qelm
