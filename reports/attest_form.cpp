/*
 * Draws the attestation of activities, one page for each language chosen for each record.
 * BuildAttAct walks the records and languages, starts the pages and picks the layout;
 * DrawAttActForm sets the job title and hands the page to a short-lived TAttActPage. That object
 * measures its line steps and fonts once, then draws from top to bottom, each part starting at the
 * FPage.Y the one before has left. Only the footnotes are placed from the bottom edge.
 */
#include "reports/attest_form.h"
#include "archive/attest_data.h"
#include "platform/print/print_preview.h"
#include "platform/ui/qt_strings.h"
#include "reports/attest_page.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include <QApplication>

namespace qelm {

namespace {

// The reasons of fields 14 to 19 with the activity kind each one ticks.
struct TReasonField {
    const char* Number;
    TAttActText Text;
    // Compared with the record's ActivityKind. It does not follow the field numbers: kind 4 ticks
    // field 16 and kind 2 ticks field 17. A kind outside 0 to 5 ticks none.
    int Kind;
};
constexpr TReasonField ReasonFields[] = {
    {"14.", aftSickLeave, 0}, {"15.", aftAnnualLeave, 1}, {"16.", aftLeaveOrRest, 4},
    {"17.", aftExempted, 2},  {"18.", aftOtherWork, 3},   {"19.", aftAvailable, 5},
};

class TAttActPage {
public:
    TAttActPage(TPrintPreview& preview, const TAttestData& record, AttestLanguage language)
        : FPage(preview, 37, 17), FCanvas(FPage.Canvas), FRecord(record), FLanguage(language) {
        // Starts from the font the canvas has now, so whatever an earlier page may have left in it
        // is reset before the line steps are measured.
        TFont tahoma = FCanvas.Font;
        tahoma.Name = "Tahoma";
        tahoma.Style = 0;
        tahoma.Color = clBlack;
        tahoma.Escapement = 0;
        tahoma.Width = 0;
        FL9 = LineStep(tahoma, 9, 1.0);
        FL8 = LineStep(tahoma, 8, 1.1);
        FL7 = LineStep(tahoma, 7, 1.1);
        FL6 = LineStep(tahoma, 6, 1.1);
        // The box scales with the 8-point line: for a step of 50 the side is 40 and the offset 5,
        // which leaves 5 on the other side.
        FBoxSide = int(std::lround(0.8 * FL8));
        FBoxOffset = int(std::lround(0.1 * FL8));
        FHeader = Sized(tahoma, 9, fsBold, 0);
        FRegular = Sized(tahoma, 8, 0, 13);
        FFootnote = Sized(tahoma, 7, 0, 11);
        FLanguageName = Sized(tahoma, 7, 0, 0);
    }

    void Draw(const std::string& languageName);

private:
    static TFont Sized(TFont font, int points, TFontStyles style, int width) {
        font.SetSize(points);
        font.Style = style;
        font.Width = width;
        return font;
    }
    QString Text(TAttActText row) const { return ToQString(AttActFormText(row, FLanguage)); }
    // Replaces the whole canvas font, so bold or italic from the previous text does not carry
    // over; the extra style is added to the font's own.
    void Use(const TFont& font, TFontStyles style = 0) {
        FCanvas.Font = font;
        FCanvas.Font.Style = font.Style | style;
    }
    // Counts in 8-point line steps: 1 goes to the next line, 2 leaves one line blank.
    void Advance(int steps8) { FPage.Y += steps8 * FL8; }

    void DrawHeader();
    void DrawHeading(TAttActText row);
    void DrawField(const char* number, TAttActText label, const QString& value, int steps8 = 2);
    void DrawUndertakingPart();
    void DrawReasons();
    void DrawPlaceDate(const char* number);
    void DrawDriverPart();
    void DrawFootnotes(const std::string& languageName);

    // Must stay declared before FCanvas, which the constructor binds to this page's canvas;
    // members are initialised in order of declaration.
    TAttestPage FPage;
    TCanvas& FCanvas;
    const TAttestData& FRecord;
    AttestLanguage FLanguage;
    int FL9, FL8, FL7, FL6, FBoxSide, FBoxOffset;
    TFont FHeader, FRegular, FFootnote, FLanguageName;
};

void TAttActPage::Draw(const std::string& languageName) {
    FPage.DrawTitleBand(Text(aftTitle));
    DrawHeader();
    DrawUndertakingPart();
    DrawDriverPart();
    DrawFootnotes(languageName);
}

void TAttActPage::DrawHeader() {
    Use(FHeader);
    FPage.DrawCentred(Text(aftTitle) + " (¹)");
    FPage.Y += FL9 + FL6;
    // The Turkish regulation line carries its footnote marker inside.
    FPage.DrawCentred("(" + Text(aftRegulation) + (FLanguage == AttestTurkish ? ")" : " (²))"));
    FPage.Y += 2 * FL9;
    Use(FRegular, fsItalic);
    FPage.DrawCentred(Text(aftFillIn));
    Advance(1);
    // Optional line: a language without this text loses no space to it, while one that has it
    // takes FL6 and one more line.
    if (!Text(aftKeep).isEmpty()) {
        FPage.Y += FL6;
        FPage.DrawCentred(Text(aftKeep));
        Advance(1);
    }
    Advance(1);
    Use(FRegular, fsBold);
    FPage.DrawCentred(Text(aftFalseAttestation));
    FPage.Y += FL8 + FL9;
}

void TAttActPage::DrawHeading(TAttActText row) {
    Use(FRegular, fsBold);
    FCanvas.TextOut(FPage.Left, FPage.Y, Text(row) + ": ");
    Advance(2);
}

void TAttActPage::DrawField(const char* number, TAttActText label, const QString& value, int steps8) {
    Use(FRegular);
    FPage.DrawItem(number, Text(label), value);
    Advance(steps8);
}

void TAttActPage::DrawUndertakingPart() {
    // The frame's height is known only after the last field, so its top is kept here and the
    // rectangle is drawn at the end.
    const int frameTop = FPage.Y;
    FCanvas.Pen = {clBlack, FPage.Mm / 5, psSolid};
    FPage.Y += FL9;
    Use(FRegular, fsBold);
    FCanvas.TextOut(FPage.Left, FPage.Y, Text(aftUndertakingPart));
    Advance(2);
    DrawField("1.", aftCompanyName, ToQString(FRecord.CompanyName));
    DrawField("2.", aftAddress, AttestAddressText(FRecord));
    DrawField("3.", aftPhone, ToQString(FRecord.CompanyPhone));
    DrawField("4.", aftFax, ToQString(FRecord.CompanyFax));
    DrawField("5.", aftEmail, ToQString(FRecord.CompanyEmail));
    FPage.Y += FL6;
    DrawHeading(aftUndersigned);
    DrawField("6.", aftNameAndFirstName, ToQString(FRecord.SignerName));
    DrawField("7.", aftPosition, ToQString(FRecord.SignerPosition));
    FPage.Y += FL6;
    DrawHeading(aftDeclareDriver);
    DrawField("8.", aftNameAndFirstName, AttestDriverNameText(FRecord));
    DrawField("9.", aftBirthDate, AttestDateText(FRecord.DriverBirthDate, '/'));
    DrawField("10.", aftLicence, Text(aftLicenceWord) + " " + ToQString(FRecord.DriverLicenceNumber));
    // Entry dates before 18 May 1927 are taken for unset.
    DrawField("11.", aftEntryDate,
              FRecord.DriverEntryDate > 10000 ? AttestDateText(FRecord.DriverEntryDate, '/') : "", 3);
    DrawHeading(aftPeriod);
    DrawField("12.", aftFrom, AttestTimeDateText(FRecord.PeriodFrom, " / ", '/'));
    DrawField("13.", aftTo, AttestTimeDateText(FRecord.PeriodTo, " / ", '/'));
    DrawReasons();
    DrawPlaceDate("20.");
    Use(FRegular);
    FPage.DrawSignature(Text(aftSignature), FL8);
    Advance(2);
    const TBrush brush = FCanvas.Brush;
    // The frame goes over finished text, so it must not be filled; the old brush is put back
    // afterwards.
    FCanvas.Brush.Style = bsClear;
    FCanvas.Rectangle(FPage.Left - 2 * FPage.Mm, frameTop, FPage.Right + 2 * FPage.Mm, FPage.Y);
    FCanvas.Brush = brush;
    FPage.Y += FL9;
}

void TAttActPage::DrawReasons() {
    Use(FRegular);
    for (const TReasonField& field : ReasonFields) {
        const int x =
            FPage.DrawTickBox(field.Number, FBoxSide, FBoxOffset, FRecord.ActivityKind == field.Kind);
        // Only the exempted reason can run to a second line. The marker belongs after the last
        // line, so it moves there when a second text exists.
        const QString second = field.Text == aftExempted ? Text(aftExempted2) : QString();
        FCanvas.TextOut(x, FPage.Y, Text(field.Text) + (second.isEmpty() ? " (*)" : ""));
        if (!second.isEmpty()) {
            Advance(1);
            FCanvas.TextOut(x, FPage.Y, second + " (*)");
        }
        // The last reason, kind 5, gets an extra line to set it apart from the place and date
        // below.
        Advance(field.Kind == 5 ? 3 : 2);
    }
}

void TAttActPage::DrawPlaceDate(const char* number) {
    Use(FRegular);
    // DrawItem returns where the value ends, so the suffix follows it directly. Fields 20 and 22
    // both print the record's one place and date.
    const int end = FPage.DrawItem(number, Text(aftPlaceDate), AttestPlaceDateText(FRecord, '/'));
    FCanvas.TextOut(end, FPage.Y, HungarianDateSuffix(FLanguage));
    Advance(2);
}

void TAttActPage::DrawDriverPart() {
    Use(FRegular);
    FPage.DrawNumber("21.");
    const int x = FPage.Left + 7 * FPage.Mm;
    FCanvas.TextOut(x, FPage.Y, Text(aftConfirm1));
    Advance(1);
    FCanvas.TextOut(x, FPage.Y, Text(aftConfirm2));
    // The confirmation takes two or three lines depending on the language; the gap after it is the
    // same either way.
    if (const QString third = Text(aftConfirm3); !third.isEmpty()) {
        Advance(1);
        FCanvas.TextOut(x, FPage.Y, third);
    }
    Advance(3);
    DrawPlaceDate("22.");
    Use(FRegular);
    FPage.DrawSignature(Text(aftDriverSignature), FL8);
    Advance(2);
}

void TAttActPage::DrawFootnotes(const std::string& languageName) {
    Use(FFootnote);
    // Three 7-point lines end 15 mm above the page's bottom edge, wherever the text above stopped.
    // With a height of 2970, Mm of 10 and FL7 of 40 they start at 2700 and end at 2820.
    FPage.Y = FPage.Height - 15 * FPage.Mm - 3 * FL7;
    FPage.DrawLine(FPage.Left, FPage.Y - FPage.Mm, FPage.Left + 30 * FPage.Mm, FPage.Y - FPage.Mm);
    FCanvas.TextOut(FPage.Left, FPage.Y, ToQString(AttestWebNoteText(FLanguage)));
    FPage.Y += FL7;
    FCanvas.TextOut(FPage.Left, FPage.Y, ToQString(AttestAetrTitleText(FLanguage)));
    FPage.Y += FL7;
    FCanvas.TextOut(FPage.Left, FPage.Y, ToQString(AttestChooseOneText(FLanguage)));
    Use(FLanguageName);
    // Changed on the canvas only, so FLanguageName stays as it was. This Languages is a pointer to
    // the program's language texts, not the set of the same name that BuildAttAct tests.
    FCanvas.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
    FPage.DrawRightAligned("(" + ToQString(languageName) + ")", FPage.Right);
}

} // namespace

void TReportData::BuildAttAct(TPrintPreview& preview) {
    bool firstPage = true;
    for (std::size_t i = 0; i < Attestations.size(); ++i) {
        const TAttestData* record = Attestations[i];
        CurrentAttestation = int(i);
        // A null record passes an empty mask; the use of record further down relies on no language
        // being set for it.
        SetLanguageMask(record ? record->Languages : 0);
        for (AttestLanguage language = 0; language < AttestLanguageCount; ++language) {
            if (!Languages.test(language))
                continue;
            // The flag spans both loops, so a break comes before each page but the first: two
            // records with three and two languages make five pages and four breaks.
            if (!firstPage)
                NewPage(preview);
            firstPage = false;
            const std::string name = AttestLanguageName(language);
            // Turkish takes this layout whatever the record says; the other languages need
            // CurrentLayout, or else get the old form.
            if (!name.empty() && (language == AttestTurkish || record->CurrentLayout))
                DrawAttActForm(preview, record, language, name);
            else if (!name.empty())
                DrawAttActFormOld(preview, record, language, name);
            // Lets the windows repaint during a long run, while holding back clicks and keys that
            // could start something else in the middle of it.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    CurrentAttestation = -1;
}

void TReportData::DrawAttActForm(TPrintPreview& preview, const TAttestData* attestation,
                                 std::uint8_t language, const std::string& languageName) {
    if (!attestation || language >= AttestLanguageCount)
        return;
    // Set again for each page, so after several records the title of the last one drawn here
    // remains.
    preview.PrintJobTitle = AttestJobTitle(1684, *attestation);
    // Needed because TAttActPage keeps replacing the font of the preview's canvas.
    TFontGuard guard(preview.Canvas());
    TAttActPage(preview, *attestation, language).Draw(languageName);
}

} // namespace qelm
