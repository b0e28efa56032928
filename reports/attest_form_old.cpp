/*
 * Draws the earlier EU layout as one page in a language chosen by the caller. DrawAttActFormOld
 * checks the record and the language, then a page object prints the sections in order. As in the
 * German form, the cursor FPage.Y is shared and moved by the helpers, mostly in steps of one 9
 * point line, so calls cannot be reordered without moving text. The labels are looked up by row
 * and language, and the values come from the record. The foot line alone is set at a fixed
 * distance from the bottom.
 */
#include "reports/attest_form_old.h"
#include "archive/attest_data.h"
#include "platform/print/print_preview.h"
#include "platform/ui/qt_strings.h"
#include "reports/attest_page.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include <cmath>

namespace qelm {

namespace {

// Holds the record by reference and the language by value for the time of one Draw. FPage must
// stay declared before FCanvas, which is bound to the canvas inside it.
class TAttActOldPage {
public:
    TAttActOldPage(TPrintPreview& preview, const TAttestData& record, AttestLanguage language)
        : FPage(preview, 35, 15), FCanvas(FPage.Canvas), FRecord(record), FLanguage(language) {
        // A copy of the current canvas font is the base for all sizes. Resetting escapement and
        // width keeps a rotation or stretch left on the canvas out of the form, and it has to
        // happen before the line steps are measured.
        FTimes = FCanvas.Font;
        FTimes.Name = "Times New Roman";
        FTimes.Color = clBlack;
        FTimes.Escapement = 0;
        FTimes.Width = 0;
        FS10 = LineStep(FTimes, 10, 1.1);
        FS9 = LineStep(FTimes, 9, 1.0);
        FS6 = LineStep(FTimes, 6, 1.1);
        // The tick box is sized from the 9 point line, so it grows and shrinks with the output
        // resolution. With an FS9 of 40 the side is 32 and the offset 4, so together they take 36
        // and a tenth of the line remains free. Both values need FS9 and are computed after it.
        FBoxSide = int(std::lround(0.8 * FS9));
        FBoxOffset = int(std::lround(0.1 * FS9));
    }

    void Draw(const std::string& languageName);

private:
    // Takes the label in the form's language. A row without wording in that language gives an
    // empty string, which callers have to expect for the optional rows.
    QString Text(TAttActOldText row) const { return ToQString(AttActOldFormText(row, FLanguage)); }
    // Starts from the base font each time, so bold or italic from an earlier call does not stay
    // on.
    void Use(int points, TFontStyles style = 0) {
        FCanvas.Font = FTimes;
        FCanvas.Font.SetSize(points);
        FCanvas.Font.Style = style;
        // The character set follows the language of the form, not that of the program, since the
        // two can differ. DrawFootLine departs from this for the language name.
        FCanvas.Font.Charset = AttestLanguageCharset(FLanguage);
    }
    // Counts in lines of FS9, whatever font is active. The headings are set in 10 points and
    // therefore add FS10 to the cursor directly.
    void Advance(int steps9) { FPage.Y += steps9 * FS9; }
    void Line(TAttActOldText row, int steps9) {
        Use(9);
        FCanvas.TextOut(FPage.Left, FPage.Y, Text(row));
        Advance(steps9);
    }
    // Prints a numbered label with its value and advances two steps by default, the line itself
    // and a blank one. The position returned by FPage.DrawItem is not needed here; DrawPlaceDate
    // uses it.
    void Item(const char* number, TAttActOldText label, const QString& value, int steps9 = 2) {
        Use(9);
        FPage.DrawItem(number, Text(label), value);
        Advance(steps9);
    }

    void DrawHeading();
    void DrawUndertaking();
    void DrawDriver();
    // The box, the lines and " (*)" after the last; a step per line, then stepsAfter.
    void DrawReason(const char* number, QStringList lines, int kind, int stepsAfter);
    void DrawPlaceDate(const char* number, TAttActOldText label);
    void DrawFootLine(const std::string& languageName);

    TAttestPage FPage;
    TCanvas& FCanvas;
    const TAttestData& FRecord;
    AttestLanguage FLanguage;
    TFont FTimes;
    int FS10, FS9, FS6, FBoxSide, FBoxOffset;
};

// The rule pen is selected before the sections, because DrawUndertaking draws a dividing line and
// both later parts end in a signature.
void TAttActOldPage::Draw(const std::string& languageName) {
    FPage.DrawTitleBand(Text(aotVerticalTitle));
    FPage.UseRulePen();
    DrawHeading();
    DrawUndertaking();
    DrawDriver();
    DrawFootLine(languageName);
}

// One Use serves each group of three rows. The bold rows advance FS10 each and two more at the
// end, five in all; the notes advance one step each and three more, six steps of FS9 before item
// 1.
void TAttActOldPage::DrawHeading() {
    Use(10, fsBold);
    for (TAttActOldText row : {aotHeading1, aotHeading2, aotHeading3}) {
        FPage.DrawCentred(Text(row));
        FPage.Y += FS10;
    }
    FPage.Y += 2 * FS10;
    Use(9, fsItalic);
    for (TAttActOldText row : {aotNote1, aotNote2, aotNote3}) {
        FPage.DrawCentred(Text(row));
        Advance(1);
    }
    Advance(3);
}

// Prints items 1 to 16, the part completed by the company. The numbers are literals, so adding or
// removing an item means renumbering the ones after it, including 17 and 18 in DrawDriver.
void TAttActOldPage::DrawUndertaking() {
    Item("1.", aotCompanyName, ToQString(FRecord.CompanyName));
    Item("2.", aotAddress, AttestAddressText(FRecord));
    Item("3.", aotPhone, ToQString(FRecord.CompanyPhone));
    Item("4.", aotFax, ToQString(FRecord.CompanyFax));
    Item("5.", aotEmail, ToQString(FRecord.CompanyEmail));
    FPage.Y += 2 * FPage.Mm;
    FPage.DrawLine(FPage.Left, FPage.Y, FPage.Right, FPage.Y);
    FPage.Y += 2 * FPage.Mm + FS6;
    Line(aotUndersigned, 2);
    Item("6.", aotName, ToQString(FRecord.SignerName));
    Item("7.", aotPosition, ToQString(FRecord.SignerPosition));
    FPage.Y += FS6;
    Line(aotDeclareDriver, 2);
    Item("8.", aotName, AttestDriverNameText(FRecord));
    Item("9.", aotBirthDate, AttestDateText(FRecord.DriverBirthDate, '-'));
    // The value is the word for the licence, a blank and the number. Where the word is empty, as
    // in Bulgarian, the blank remains in front of the number. Three steps instead of two set the
    // period apart from the driver's data.
    Item("10.", aotLicence, Text(aotLicenceWord) + " " + ToQString(FRecord.DriverLicenceNumber), 3);
    Line(aotPeriod, 2);
    Item("11.", aotFrom, AttestTimeDateText(FRecord.PeriodFrom, "-", '-'));
    Item("12.", aotTo, AttestTimeDateText(FRecord.PeriodTo, "-", '-'));
    // The third argument is the ActivityKind that ticks this box: 0 for sick leave, 1 for annual
    // leave, 2 for an exempted vehicle. The values differ, so at most one box is ticked, and a
    // record with another kind ticks none of the three.
    DrawReason("13.", {Text(aotSickLeave)}, 0, 1);
    DrawReason("14.", {Text(aotAnnualLeave)}, 1, 1);
    QStringList exempted{Text(aotExempted)};
    // The second line is added only where the language has one. An empty line in the list would
    // take up a step and would receive the " (*)" mark in place of the text above it.
    if (const QString second = Text(aotExempted2); !second.isEmpty())
        exempted << second;
    DrawReason("15.", exempted, 2, 2);
    DrawPlaceDate("16.", aotUndertakingPlaceDate);
    Use(9);
    FPage.DrawSignature(Text(aotSignature), FS9);
    Advance(2);
}

// Ticks the box when the record's kind equals the given one and prints the reason beside it. The
// list is taken by value, so adding the mark changes only this copy. It must hold at least one
// line, because back() has no meaning on an empty list; each caller passes one or two.
void TAttActOldPage::DrawReason(const char* number, QStringList lines, int kind, int stepsAfter) {
    Use(9);
    // The box is drawn before the cursor moves, so it stands beside the first line. The returned x
    // is the start of each line, which aligns a second line under the first.
    const int x = FPage.DrawTickBox(number, FBoxSide, FBoxOffset, FRecord.ActivityKind == kind);
    lines.back() += " (*)";
    for (const QString& line : lines) {
        FCanvas.TextOut(x, FPage.Y, line);
        Advance(1);
    }
    // The loop has already advanced past the lines. Items 13 and 14 take 1 + 1 = 2 steps; item 15
    // takes 1 + 2 = 3 with one line and 2 + 2 = 4 with two.
    Advance(stepsAfter);
}

void TAttActOldPage::DrawPlaceDate(const char* number, TAttActOldText label) {
    Use(9);
    // DrawItem returns the x at which the suffix continues the value on the same line, so the
    // suffix must be printed before Advance moves the cursor.
    const int end = FPage.DrawItem(number, Text(label), AttestPlaceDateText(FRecord, '-'));
    FCanvas.TextOut(end, FPage.Y, HungarianDateSuffix(FLanguage));
    Advance(2);
}

// Prints items 17 and 18, the driver's own confirmation. Its sentence is stored as two rows that
// are printed one step apart, both set in by 7 * Mm to leave room for the number.
void TAttActOldPage::DrawDriver() {
    Use(9);
    FPage.DrawNumber("17.");
    FCanvas.TextOut(FPage.Left + 7 * FPage.Mm, FPage.Y, Text(aotConfirm1));
    Advance(1);
    FCanvas.TextOut(FPage.Left + 7 * FPage.Mm, FPage.Y, Text(aotConfirm2));
    Advance(3);
    DrawPlaceDate("18.", aotPlaceDate);
    Use(9);
    FPage.DrawSignature(Text(aotDriverSignature), FS9);
}

void TAttActOldPage::DrawFootLine(const std::string& languageName) {
    Use(7);
    // Sets the cursor absolutely instead of advancing it, so the foot line does not depend on how
    // many lines the reasons took. With a Height of 2970, an Mm of 10 and an FS9 of 40, the line
    // starts at 2780, one step above the lower margin at 2820.
    FPage.Y = FPage.Height - 15 * FPage.Mm - FS9;
    FCanvas.TextOut(FPage.Left, FPage.Y, "(*) " + Text(aotBoxRule));
    // The language name comes from the caller and not from the form's texts, so it is printed with
    // the program's character set. Only this property changes; the 7 point size from Use(7) stays.
    // The box rule has to be printed before the switch.
    FCanvas.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
    FPage.DrawRightAligned("(" + ToQString(languageName) + ")", FPage.Right);
}

} // namespace

// Draws the form in the given language and puts languageName in brackets at the bottom right.
void TReportData::DrawAttActFormOld(TPrintPreview& preview, const TAttestData* attestation,
                                    std::uint8_t language, const std::string& languageName) {
    // Rejects a missing record and languages this layout has no texts for. Turkish is number 21
    // and the count is 21, so it is refused here, and the page is not drawn with empty labels.
    // Neither the job title nor the canvas has been touched at this point.
    if (!attestation || language >= AttActOldLanguageCount)
        return;
    preview.PrintJobTitle = AttestJobTitle(1684, *attestation);
    // Must exist before the page object, which copies the canvas font and then changes it with
    // each Use.
    TFontGuard guard(preview.Canvas());
    TAttActOldPage(preview, *attestation, language).Draw(languageName);
}

} // namespace qelm
