/*
 * Draws the German national attestation as one printed page from an attestation record.
 * DrawAttActGer builds a page object on the preview canvas, and the object draws its sections from
 * top to bottom. The sections share one cursor, FPage.Y: a helper prints at it and then moves it
 * by the gap it is given, so the order of calls is the layout. Only the footnote is placed from
 * the page bottom instead. The wording sits here as UTF-8 literals, because the form exists in one
 * language and needs no lookup by language.
 */
#include "reports/attest_form_german.h"
#include "archive/attest_data.h"
#include "platform/print/print_preview.h"
#include "platform/ui/qt_strings.h"
#include "reports/attest_page.h"
#include "reports/report_data.h"
#include "startup/languages.h"

namespace qelm {

namespace {

// UTF-8 text that DrawFootnote decodes and wraps to the page width. The \n is the one fixed break
// and starts the second sentence on a line of its own; the other breaks come from word wrapping,
// so the way the literal is split here has no effect on paper.
const char* const Footnote =
    "(*) Dieses Formular ersetzt nicht das in der EU vorgeschriebene Formular \"BESCHEINIGUNG VON "
    "TÄTIGKEITEN "
    "GEMÄSS DER VERORDNUNG (EG) Nr. 561/2006\" für Tage an denen der Fahrer sich im Erholungsurlaub oder im "
    "Krankheitsurlaub befand oder ein vom Anwendungsbereich der Verordnung (EG) Nr. 561/2006 oder des AETR "
    "ausgenommenes Fahrzeug gelenkt hat.\n"
    "Dieses Formular darf nur zur Bescheinigung der sonstigen Gründe gemäß FPersV § 20 Abs. Punkt 4 "
    "verwendet "
    "werden.";

// Lays out one page for one record. It keeps a reference to the record and does not own it, so the
// record must outlive the object; DrawAttActGer ensures this by using a temporary that ends with
// its statement.
class TAttActGerPage {
public:
    // FCanvas is bound to a member of FPage, so FPage has to be constructed first. Members are
    // constructed in the order they are declared, not in the order of this list, so FPage must
    // stay declared above FCanvas.
    TAttActGerPage(TPrintPreview& preview, const TAttestData& record)
        : FPage(preview, 35, 15), FCanvas(FPage.Canvas), FRecord(record) {
        // FTimes starts as a copy of the font the canvas has now, so each property not set below
        // keeps the canvas value. Escapement and width are reset so that a rotated or stretched
        // font left on the canvas does not carry over into the form.
        FTimes = FCanvas.Font;
        FTimes.Name = "Times New Roman";
        FTimes.Color = clBlack;
        FTimes.Escapement = 0;
        FTimes.Width = 0;
        // The line steps are measured from FTimes, so they must be computed after its name and
        // width are set. They are vertical distances in the same units as FPage.Y. FS6 serves in
        // the sections as a small extra gap, not as the step of a 6 point text.
        FS11 = LineStep(FTimes, 11, 1.1);
        FS10 = LineStep(FTimes, 10, 1.1);
        FS9 = LineStep(FTimes, 9, 1.0);
        FS6 = LineStep(FTimes, 6, 1.1);
    }

    void Draw();

private:
    // Assigns the whole base font before setting size, style and character set, so nothing from
    // the previous call survives. Value, for example, leaves the canvas bold, and the next Text is
    // regular again because it starts with Use(9).
    void Use(int points, TFontStyles style = 0) {
        FCanvas.Font = FTimes;
        FCanvas.Font.SetSize(points);
        FCanvas.Font.Style = style;
        // The character set follows the program language. Without a language object the default
        // set is used, so the page can still be drawn.
        FCanvas.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
    }
    // The scope lines name their character set (0, Western); it selects nothing here.
    void Centred(const char* text, int points, TFontStyles style, int gap, int charset = -1) {
        Use(points, style);
        // The default of -1 keeps the set that Use selected. The marker has to be negative, since
        // 0 is itself a character set that callers pass.
        if (charset >= 0)
            FCanvas.Font.Charset = charset;
        FPage.DrawCentred(QString::fromUtf8(text));
        FPage.Y += gap;
    }
    // Prints a plain 9 point line at the left margin. The text is not wrapped, so a long sentence
    // has to be split over several calls, as DrawDriver does with the driver's confirmation.
    void Text(const char* text, int gap) {
        Use(9);
        FCanvas.TextOut(FPage.Left, FPage.Y, QString::fromUtf8(text));
        FPage.Y += gap;
    }
    // A regular label with its value in bold right after it.
    void Value(int indent, const char* label, const QString& value, int gap) {
        Use(9);
        const QString text = QString::fromUtf8(label);
        // The indent counts in FPage.Mm units: 0 starts at the left margin, 7 sets the line in by
        // 7 * Mm.
        const int x = FPage.Left + indent * FPage.Mm;
        FCanvas.TextOut(x, FPage.Y, text);
        // The label has to be measured before the style turns bold. Measured in bold it could come
        // out wider than it was printed, and the value would start too far to the right. The space
        // between the two is the blank at the end of the label text.
        const int valueX = x + FCanvas.TextWidth(text);
        FCanvas.Font.Style = fsBold;
        FCanvas.TextOut(valueX, FPage.Y, value);
        FPage.Y += gap;
    }
    // Prints the label and the line to sign on, without moving FPage.Y; the caller advances
    // afterwards. The label ends at Right - 60 * Mm and the line starts at Right - 58 * Mm, which
    // leaves a gap of 2 * Mm. The line lies one FS9 below the top of the label.
    void Signature(const char* label) {
        Use(9);
        const QString text = QString::fromUtf8(label);
        FCanvas.TextOut(FPage.Right - 60 * FPage.Mm - FCanvas.TextWidth(text), FPage.Y, text);
        FPage.DrawLine(FPage.Right - 58 * FPage.Mm, FPage.Y + FS9, FPage.Right, FPage.Y + FS9);
    }

    void DrawHeading();
    void DrawUndertaking();
    void DrawDriver();
    void DrawFootnote();

    // Must stay the first data member, because FCanvas refers to its canvas.
    TAttestPage FPage;
    TCanvas& FCanvas;
    const TAttestData& FRecord;
    TFont FTimes;
    int FS11, FS10, FS9, FS6;
};

void TAttActGerPage::Draw() {
    FPage.DrawTitleBand(QString::fromUtf8(" BESCHEINIGUNG VON TÄTIGKEITEN"));
    // The pen is chosen before the sections because DrawUndertaking and Signature draw lines with
    // it. Nothing later in this class selects another one.
    FPage.UseRulePen();
    DrawHeading();
    DrawUndertaking();
    DrawDriver();
    DrawFootnote();
}

// The last argument but the character set is the distance to the next line. A single step keeps
// lines together as a block, and larger ones separate the blocks: the last note advances 5 * FS9,
// which is one line and four blank ones before the company data.
void TAttActGerPage::DrawHeading() {
    Centred("BESCHEINIGUNG VON TÄTIGKEITEN GEMÄSS FAHRPERSONALVERORDNUNG", 11, fsBold, 2 * FS11);
    Centred("National - für Deutschland", 11, fsBold, 2 * FS11 + FS10);
    Centred("Nur gültig im Gültigkeitsbereich der Fahrpersonalverordnung", 10, fsBold, FS10, 0);
    Centred("für Tätigkeiten nach FPersV § 20 Abs. 1 Punkt 4 (*)", 10, fsBold, 3 * FS10, 0);
    Centred("Vor jeder Fahrt maschinenschriftlich auszufüllen und zu unterschreiben.", 9, fsItalic, FS9);
    Centred("Zusammen mit den Original-Kontrollgeräteaufzeichnungen aufzubewahren.", 9, fsItalic, FS9);
    Centred("Falsche Bescheinigungen stellen einen Verstoß gegen geltendes Recht dar.", 9, fsItalic, 5 * FS9);
}

void TAttActGerPage::DrawUndertaking() {
    // One entry takes two steps: its own line and a blank one.
    const int item = 2 * FS9;
    Value(0, "Name des Unternehmens: ", ToQString(FRecord.CompanyName), item);
    Value(0, "Straße, Hausnr., Postleitzahl, Ort, Land: ", AttestAddressText(FRecord), item);
    Value(0, "Telefon-Nr. (mit internationaler Vorwahl): ", ToQString(FRecord.CompanyPhone), item);
    Value(0, "Fax-Nr. (mit internationaler Vorwahl): ", ToQString(FRecord.CompanyFax), item);
    // The extra 2 * Mm keeps the dividing line away from the e-mail entry. The same distance plus
    // FS6 follows below it.
    Value(0, "E-Mail-Adresse: ", ToQString(FRecord.CompanyEmail), item + 2 * FPage.Mm);
    FPage.DrawLine(FPage.Left, FPage.Y, FPage.Right, FPage.Y);
    FPage.Y += 2 * FPage.Mm + FS6;
    Text("Ich, der/die Unterzeichnete", item + FS6);
    Value(7, "Name: ", ToQString(FRecord.SignerName), item);
    Value(7, "Position im Unternehmen: ", ToQString(FRecord.SignerPosition), item + FS6);
}

// Continues the sentence begun in DrawUndertaking ("Ich, der/die Unterzeichnete ... erkläre, dass
// ..."), so it must directly follow that section. The name, birth date, licence and period entries
// are parts of the sentence, which ends with the line on not having driven.
void TAttActGerPage::DrawDriver() {
    const int item = 2 * FS9;
    Text("erkläre, dass der Fahrer/die Fahrerin", item + FS6);
    Value(7, "Name: ", AttestDriverNameText(FRecord), item);
    Value(7, "Geburtsdatum (Tag-Monat-Jahr): ", AttestDateText(FRecord.DriverBirthDate, '-'), item);
    // The word before the number (text 1717) has no wording in any language; its blank stays.
    Value(7, "Nummer des Führerscheins, des Personalausweises oder des Reisepasses: ",
          ToQString(" " + FRecord.DriverLicenceNumber), item + FS6);
    Text("im Zeitraum", item + FS6);
    // Both ends of the period use the same separators, in the order that the label announces:
    // time, day, month, year.
    Value(7, "von (Uhrzeit-Tag-Monat-Jahr): ", AttestTimeDateText(FRecord.PeriodFrom, "-", '-'), item);
    Value(7, "bis (Uhrzeit-Tag-Monat-Jahr) ", AttestTimeDateText(FRecord.PeriodTo, "-", '-'), item + FS6);
    Text("aus anderen Gründen kein Fahrzeug gelenkt hat.", item + FS6);
    Value(0, "Für das Unternehmen, Ort, Datum: ", AttestPlaceDateText(FRecord, '-'), item);
    Signature("Unterschrift, Stempel:");
    // Signature has not moved the cursor. Its line lies at Y + FS9, so three steps leave two below
    // it before the driver's part begins.
    FPage.Y += 3 * FS9;
    // One sentence over two calls, since Text does not wrap. The first gap is a single FS9, so the
    // halves stand as neighbouring lines.
    Text("Ich, der Fahrer/die Fahrerin bestätige, dass ich im vorstehend genannten Zeitraum kein unter den "
         "Anwendungsbereich der",
         FS9);
    Text("Verordnung (EG) Nr. 561/2006 odes des AETR fallendes Fahrzeug gelenkt habe.", FS9 + 2 * FS6);
    Value(0, "Ort, Datum: ", AttestPlaceDateText(FRecord, '-'), 3 * FS9);
    Signature("Unterschrift des Fahrers/der Fahrerin: ");
    FPage.Y += item;
}

// Anchors the footnote to the bottom margin in two passes: the first only measures the wrapped
// text, the second prints it so that its last line ends at the margin. FPage.Y is not moved.
void TAttActGerPage::DrawFootnote() {
    Use(7);
    const QString text = QString::fromUtf8(Footnote);
    // The lower margin is 15 * Mm. With a Height of 2970 and an Mm of 10, bottom is 2820.
    const int bottom = FPage.Height - 15 * FPage.Mm;
    TRect measured{FPage.Left, FPage.Y, FPage.Right, bottom};
    // DT_CALCRECT prints nothing and changes the rectangle to fit the text, which is why the
    // printing pass uses a second one. The font set by Use(7) must already be active, or the
    // height would belong to another size.
    FCanvas.DrawText(text, measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // The top follows from the measured height: with bottom at 2820 and a text 90 high, printing
    // starts at 2730.
    TRect r{FPage.Left, bottom - measured.Height(), FPage.Right, bottom};
    // The wrapping flags and the width must match the measuring pass. Otherwise the text could
    // break differently and no longer fill the rectangle exactly.
    FCanvas.DrawText(text, r, DT_WORDBREAK | DT_NOPREFIX);
}

} // namespace

// Draws the page for the given record. A null record returns before anything is changed, so the
// preview keeps its content and its job title.
void TReportData::DrawAttActGer(TPrintPreview& preview, const TAttestData* attestation) {
    if (!attestation)
        return;
    CurrentAttestation = 0;
    // Created before the page object, because the page assigns the canvas font again and again and
    // does not put the old one back itself.
    TFontGuard guard(preview.Canvas());
    TAttActGerPage(preview, *attestation).Draw();
    preview.PrintJobTitle = AttestJobTitle(1905, *attestation);
}

} // namespace qelm
