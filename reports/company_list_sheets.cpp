// The master-data sheets of drivers and vehicles: sections of labelled values, photo and remark.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/photo_bitmap.h"
#include "archive/photos.h"
#include "archive/vehicle_data.h"
#include "chrome/master_data_texts.h"
#include "chrome/photo_image.h"
#include "platform/print/print_preview.h"
#include "platform/ui/qt_strings.h"
#include "reports/company_list_print.h"
#include "reports/report_page.h"
#include "startup/code_tables.h"
#include "startup/languages.h"

#include <QImage>
#include <algorithm>
#include <functional>

namespace qelm {
namespace {

constexpr TColor SectionColor = RGB(208, 208, 208);

QString Utf8(const std::string& text) {
    return ToQString(text);
}

// The caller decides what counts as unset, because the fields differ: the purchase odometer uses
// -1, so a reading of 0 is printed, while the measures and weights use 0.
QString NumberIf(bool shown, long long value, const char* unit = "") {
    return shown ? QString::number(value) + unit : QString();
}

// The second text is used only when the first is empty; if both are, the value stays blank.
QString Either(const std::string& first, const std::string& second) {
    return Utf8(first.empty() ? second : first);
}

QString Country(int code) {
    return code != 0 ? Utf8(CountryName(code)) : QString();
}

// Puts the first eight characters in front of the text that CardSerialText makes from the whole
// serial. A shorter serial is taken as it is, and an empty one gives an empty value.
QString SerialText(const std::string& serial) {
    const std::string head = serial.substr(0, 8);
    return head.empty() ? QString() : Utf8(head + " " + CardSerialText(serial));
}

// Gives " (name, address)", or just the one that is known without a comma; with neither there are
// no brackets.
QString WorkshopPart(const TVehicleData& v) {
    std::string part = v.WorkshopName;
    if (!part.empty() && !v.WorkshopAddress.empty())
        part += ", ";
    part += v.WorkshopAddress;
    return part.empty() ? QString() : Utf8(" (" + part + ")");
}

// The largest n from 0 to count for which fits(n) holds; fits holds for 0 and fails from some n on.
qsizetype MostThatFit(qsizetype count, const std::function<bool(qsizetype n)>& fits) {
    // Throughout the search `low` is known to fit and everything above `high` is known not to. A
    // count of 0 returns at once without calling `fits`, and n = 0 is never tried.
    qsizetype low = 0, high = count;
    while (low < high) {
        // Rounded up so that the search always gets on: with low 3 and high 4 it tries 4, where
        // rounding down would try 3 for ever. For a count of 5 of which 3 fit, it tries 3, then 4,
        // and returns 3.
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

QString TCompanyListPrintData::SheetDate(double date) const {
    return date > 0 ? DateText(date) : QString();
}

// Builds the sections in the order in which they are printed. The numbers are text ids, which
// DrawSheet and DrawSection turn into labels. Fields without a value stay in the list with an
// empty text, so the sheets of all drivers have the same rows in the same places.
std::vector<TCompanyListPrintData::TSection>
TCompanyListPrintData::DriverSections(const TDriverData& d) const {
    // Without the language table the stored language value itself is printed.
    const std::string language = Languages ? Languages->LanguageName(d.Language) : d.Language;
    // The same choice as in the licence list, so that both printouts show the same number for a
    // driver.
    const bool manualLicence = d.CardLicenceNumber.empty() || d.UseManualLicence;
    const int licenceNation = d.CardLicenceNation != 0 ? d.CardLicenceNation : d.ManualLicenceCountry;
    return {
        {1960,
         {{1958, ReportText(d.Title == 0 ? 1965 : 1966)},
          {1080, Utf8(d.FirstNames)},
          {1081, Utf8(d.Surname)},
          {1083, SheetDate(d.BirthDate())},
          {1079, Utf8(language)}}},
        {1959,
         {{1962, Utf8(d.PersonnelNumber)},
          {1963, SheetDate(d.EntryDate())},
          {1964, SheetDate(d.ExitDate())},
          {1650, Utf8(d.Position)},
          {2664, Utf8(d.Division)},
          {2663, Utf8(EmploymentKindText(d.Status))},
          {2662, NumberIf(d.VacationDays > 0, d.VacationDays)}}},
        {1645,
         {{1642, Utf8(d.Street)},
          {1643, Utf8(d.PostCode)},
          {1644, Utf8(d.City)},
          {1108, d.Country.empty() ? QString() : Utf8(NationNameByAbbreviation(d.Country))},
          {1647, Utf8(d.Phone)},
          {1961, Utf8(d.Mobile)},
          {1646, Utf8(d.Email)}}},
        {1116,
         {{1071, Utf8(manualLicence ? d.ManualLicenceNumber : d.CardLicenceNumber)},
          {1072, Country(licenceNation)},
          {1073, Either(d.CardLicenceAuthority, d.ManualLicenceAuthority)},
          {1074, SheetDate(d.LicenceExpiry())},
          {2924, SheetDate(d.LastLicenceCheck())},
          {3583, SheetDate(d.VocationalExpiry())},
          {3584, SheetDate(d.PhotoExpiry())},
          {2925, ReportText(d.LicenceTokenId.empty() ? 1016 : 1015)}}},
        {2476, {{1071, Utf8(d.AdrNumber)}, {1074, SheetDate(d.AdrExpiry())}, {2482, Utf8(d.AdrClasses)}}},
        {3528, {{1071, Utf8(d.CpcNumber)}, {1074, SheetDate(d.CpcExpiry())}}},
        {1114,
         {{1071, Utf8(d.CardNumber)},
          {1072, Country(d.CardNation)},
          {1073, Utf8(d.CardAuthority)},
          {1076, SheetDate(d.CardIssueDate)},
          {1075, SheetDate(d.CardValidFrom)},
          {1074, SheetDate(d.CardExpiry())}}},
    };
}

// Builds eight sections, or six for a manually kept vehicle, which gets no recording unit and no
// sensor section. Text ids and empty values are handled as in DriverSections.
std::vector<TCompanyListPrintData::TSection>
TCompanyListPrintData::VehicleSections(const TVehicleData& v) const {
    const int speed = v.AuthorisedSpeed != 0 ? v.AuthorisedSpeed : v.ManualMaxSpeed;
    // Read from the left: a vehicle that is not manually kept gets 2641 whatever
    // AnalogueTachograph says; the flag only decides between the two manual cases.
    const int tachograph = !v.Manual ? 2641 : v.AnalogueTachograph ? 2640 : 2639;
    std::vector<TSection> sections = {
        {1109,
         {{1356, Utf8(v.Registration)},
          {1108, Country(v.Nation)},
          {2607, Utf8(v.Brand)},
          {2608, Utf8(VehicleKindText(v.VehicleType))},
          {2609, SheetDate(v.FirstRegistration)}}},
        {2600,
         {{2612, Utf8(v.InternalNumber)},
          {2613, Utf8(v.CostCentre)},
          {2128, SheetDate(v.PurchaseDate)},
          {2614, NumberIf(v.PurchaseOdometer != -1, v.PurchaseOdometer)}}},
        {2599,
         {{1503, Either(v.ChassisNumber, v.ManualChassisNumber)},
          {2610, Utf8(v.EngineNumber)},
          {2611, ReportText(tachograph)},
          {2615, NumberIf(v.OuterHeight != 0, v.OuterHeight, " cm")},
          {2616, NumberIf(v.InnerHeight != 0, v.InnerHeight, " cm")},
          {2617, NumberIf(v.Length != 0, v.Length, " cm")},
          {2618, NumberIf(v.Width != 0, v.Width, " cm")},
          {2619, NumberIf(v.PalletPlaces != 0, v.PalletPlaces)},
          {2620, NumberIf(v.EmptyWeight != 0, v.EmptyWeight, " kg")},
          {2621, NumberIf(v.Payload != 0, v.Payload, " kg")},
          {2622, Either(v.TyreSizeFront, v.ManualTyreSizeFront)},
          {2623, Either(v.TyreSizeRear, v.ManualTyreSizeRear)},
          {2624, NumberIf(speed > 0, speed, " km/h")}}},
    };
    if (!v.Manual) {
        sections.push_back({1487,
                            {{1488, Utf8(v.UnitMaker)},
                             {1489, Utf8(v.UnitMakerAddress)},
                             {1494, SheetDate(v.UnitManufactureDate)},
                             {1490, Utf8(v.UnitPartNumber)},
                             {1491, SerialText(v.UnitSerialNumber)},
                             {1495, Utf8(v.UnitApprovalNumber)},
                             {1492, Utf8(v.SoftwareVersion)},
                             {1493, SheetDate(v.SoftwareInstallDate)}}});
        sections.push_back({1496,
                            {{1491, SerialText(v.SensorSerialNumber)},
                             {1495, Utf8(v.SensorApprovalNumber)},
                             {1497, SheetDate(v.SensorPairingDate)}}});
    }
    // The same fallback as in the calibration column of the vehicle list, so both printouts give
    // the same date.
    const double nextCalibration = v.NextCalibration() > 0 ? v.NextCalibration() : v.ManualNextCalibration();
    sections.push_back(
        {2601,
         {{2625, SheetDate(v.NextInspection())},
          {2626, SheetDate(v.NextSafetyCheck())},
          {2627, SheetDate(nextCalibration)},
          {1498, v.LastCalibration > 0 ? DateText(v.LastCalibration) + " " + WorkshopPart(v) : QString()}}});
    // The insurance fields are arrays, and the two sections differ only in the index and the
    // title.
    for (int i = 0; i < 2; ++i)
        sections.push_back({i == 0 ? 2628 : 2629,
                            {{2630, Utf8(v.Insurer[i])},
                             {2631, Utf8(v.Policy[i])},
                             {2632, Utf8(v.InsuranceCost[i])},
                             {2480, Utf8(v.InsuranceRemark[i])}}});
    return sections;
}

// The first sheet uses the page that BuildPages has already framed, and each later one begins a
// page of its own. The sheets come in name order, as CollectDrivers sorts them.
void TCompanyListPrintData::DrawDriverSheets() {
    CollectDrivers();
    for (std::size_t i = 0; i < DriverRows.size(); ++i) {
        if (i > 0)
            ContinuationPage();
        const TDriverData& d = *DriverRows[i].Driver;
        DrawSheet(Utf8(d.Surname + ", " + d.FirstNames), DriverSections(d), false, d.Key, d.Remark);
    }
}

void TCompanyListPrintData::DrawVehicleSheets() {
    CollectVehicles();
    for (std::size_t i = 0; i < VehicleRows.size(); ++i) {
        if (i > 0)
            ContinuationPage();
        const TVehicleData& v = *VehicleRows[i];
        DrawSheet(Utf8(v.DisplayName()), VehicleSections(v), true, v.Key, v.Remark);
    }
}

void TCompanyListPrintData::DrawSheet(const QString& name, const std::vector<TSection>& sections,
                                      bool vehicle, const std::string& photoKey, const std::string& remark) {
    // A sheet that runs over its page must not get a table's column header, which NextLine would
    // draw if this flag were still set.
    FColumnList = false;
    int w = 0;
    // Takes the widest label over all sections, not one section at a time, so that the values of
    // the whole sheet start at the same x. It is measured in the regular 8-point font, before the
    // title block switches to bold.
    for (const TSection& section : sections)
        for (const TField& field : section.Fields)
            w = std::max(w, C->TextWidth(ReportText(field.Label)));
    const int l = TitleStep(ListKind, H);
    TitleBlock(2690, l, QString());
    C->Font.Style = fsBold;
    // The name gets one line of at most 1180 units, and DT_NOPREFIX keeps an "&" in it as a
    // printed character. The branch goes on the line below, if one is known.
    TRect nameBox{F.Left + 20, Y, F.Left + 1200, Y + l};
    C->DrawText(name, nameBox, DT_SINGLELINE | DT_NOPREFIX);
    if (Branch)
        C->TextOut(F.Left + 20, Y + l, Utf8(Branch->Name + ", " + Branch->City));
    C->Font.Style = 0;
    Y += 4 * l;
    // Computed only now, because the measures depend on where the title block ends.
    const TSheetMeasures m = SheetMeasures(vehicle, H, F.Right, Y);
    for (const TSection& section : sections)
        DrawSection(section, F.Left + w + 50, m);
    // Comes after the sections: their bars run over the full width, and drawn later they could
    // cover the photo.
    DrawPhoto(photoKey, m);
    SectionBar(2480, m);
    // Comes last, as the remark takes its room from what the rest of the sheet has left above the
    // page bottom.
    DrawRemark(remark);
}

void TCompanyListPrintData::SectionBar(int title, const TSheetMeasures& m) {
    C->Pen = {SectionColor, 1, psSolid};
    C->Brush = {SectionColor, bsSolid};
    C->Rectangle(F.Left, Y, F.Right, Y + m.Bar);
    C->Brush.Style = bsClear;
    C->Pen = TPen();
    C->Font.Style = fsBold | fsItalic;
    C->TextOut(F.Left + 10, Y, ReportText(title));
    // The step can change the page, and StartFrame then sets the font anew. The style is put back
    // afterwards, so the fields are regular in either case.
    NextLine(m.TitleGap);
    C->Font.Style = 0;
}

// The labels end at `labelEnd` and the values start 50 further right. The label is measured
// without its colon, which therefore stands just past the edge, lined up from row to row. The
// widest label begins 50 inside the frame, because DrawSheet adds that to the edge.
void TCompanyListPrintData::DrawSection(const TSection& section, int labelEnd, const TSheetMeasures& m) {
    SectionBar(section.Title, m);
    for (std::size_t i = 0; i < section.Fields.size(); ++i) {
        const TField& field = section.Fields[i];
        const QString label = ReportText(field.Label);
        C->TextOut(labelEnd - C->TextWidth(label), Y, label + ":");
        C->TextOut(labelEnd + 50, Y, field.Value);
        // The last field is followed by the gap between sections in place of the usual line step.
        NextLine(i + 1 < section.Fields.size() ? m.Line : m.SectionGap);
    }
}

void TCompanyListPrintData::DrawPhoto(const std::string& key, const TSheetMeasures& m) {
    TPhotoBitmap photo;
    // Without a photo not even the white frame is drawn, so the section bars stay whole.
    if (!LoadPhotoBitmap(key, true, photo) || photo.IsEmpty())
        return;
    C->Pen = {clWhite, 1, psSolid};
    C->Brush = {clWhite, bsSolid};
    C->Rectangle(m.Frame);
    C->Brush.Style = bsClear;
    C->Pen = TPen();
    FPreview->PlaceImage(m.Photo.ToQRect(), PhotoImage(photo));
}

void TCompanyListPrintData::DrawRemark(const std::string& remark) {
    // The sample has an umlaut's dots at the top and a descender at the bottom, so the height
    // covers a full line.
    const int n = C->TextHeight("XÄßy");
    TRect box{F.Left + 50, Y, F.Right, Y + RemarkBoxHeight(Y, F.Bottom, n)};
    // The text is cut to the box before it is drawn, not left to be clipped. Newlines are expanded
    // first, because FittingLines separates paragraphs at "\n".
    C->DrawText(FittingLines(Utf8(ExpandNewlines(remark)), box), box, DT_WORDBREAK | DT_NOPREFIX);
    Y = box.Bottom;
}

// The text cut where its wrapped lines reach the bottom of the box: the whole paragraphs that fit,
// then as many words of the next one as fit. A clip alone would still leave the lines below it in
// a PDF's text.
QString TCompanyListPrintData::FittingLines(const QString& text, const TRect& box) const {
    const auto fits = [&](const QString& shown) {
        // Measured on a copy, since DT_CALCRECT draws nothing but changes the rectangle it is
        // given.
        TRect r = box;
        C->DrawText(shown, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        return r.Bottom - r.Top <= box.Bottom - box.Top;
    };
    const QStringList lines = text.split('\n');
    const qsizetype whole =
        MostThatFit(lines.size(), [&](qsizetype n) { return fits(lines.mid(0, n).join('\n')); });
    const QString shown = lines.mid(0, whole).join('\n');
    // Must come before the words are split: below this point `whole` is a valid index into the
    // lines. An empty text also ends here, as split still returns one empty line.
    if (whole == lines.size())
        return shown;
    // The line break belongs to the text being measured, but only if a paragraph stands before it.
    // In a box of three lines with paragraphs of one, one and four lines, two are taken whole and
    // the third gives the words that fill one more line.
    const QString head = whole > 0 ? shown + '\n' : QString();
    const QStringList words = lines[whole].split(' ');
    const qsizetype cut =
        MostThatFit(words.size(), [&](qsizetype n) { return fits(head + words.mid(0, n).join(' ')); });
    // If not even one word fits, the paragraphs are returned without the trailing line break.
    return cut > 0 ? head + words.mid(0, cut).join(' ') : shown;
}

} // namespace qelm
