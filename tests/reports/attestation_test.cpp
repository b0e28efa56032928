/*
 * Renders attestation records into a print preview and checks what lands on the pages. A test adds
 * records through the fixture, draws them with Render or by calling the job between BeginDoc and
 * EndDoc, and then examines texts with their baselines, pixels of the page image, or words read
 * back from an exported PDF. Positions are page pixels, ten to the millimetre, on a page 2970
 * high. Job keeps plain pointers to records that the fixture owns, and the global Languages
 * decides whether a page shows a language's name or its code.
 */
#include "archive/attest_data.h"
#include "platform/rtl/date_time.h"
#include "reports/attest_languages.h"
#include "startup/languages.h"
#include "tests/controls/render.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/reports/page_texts.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/temp_dir.h"
#include <QFontMetricsF>
#include <filesystem>
#include <gtest/gtest.h>

namespace qelm {
namespace {

constexpr std::uint32_t Bit(AttestLanguage l) {
    // Holds for indexes up to 31; the unsigned one keeps Bit(31), used below for a bit without a
    // language, well defined.
    return 1u << l;
}
// Three equal channels, so their order in TColor does not matter.
constexpr TColor Band = 0xE1E1E1;

class Attestation : public test::TReportFixture {
protected:
    void SetUp() override {
        TReportFixture::SetUp();
        Job.ReportKey = "AttAct";
    }
    // Languages is global and would carry over into the next test, where pages would then show
    // names instead of codes. It is dropped before FLibDir, which holds the copied libraries and
    // is destroyed only after TearDown.
    void TearDown() override {
        Languages.reset();
        TReportFixture::TearDown();
    }

    // The job gets a plain pointer and the caller a reference to the same record. Both survive
    // later calls, because growth of Records moves the unique_ptr objects and not the records, but
    // they end when Records is cleared.
    TAttestData& Add(std::uint32_t mask, bool currentLayout = true, const std::string& surname = "Doe") {
        auto record = std::make_unique<TAttestData>("D1");
        record->CompanyName = "Transporte Nord";
        record->CompanyStreet = "Hafenweg 1";
        record->CompanyPostCode = "20457";
        record->CompanyCity = "Hamburg";
        record->CompanyCountry = "Germany";
        record->DriverSurname = surname;
        record->DriverFirstNames = "John";
        record->DriverLicenceNumber = "B072RRE2I55";
        record->DriverBirthDate = EncodeDate(1970, 5, 17);
        record->DriverEntryDate = EncodeDate(2010, 1, 4);
        // Dates count in days, so the time is a fraction of one: 8.5 / 24 prints as 08:30 and 17.0
        // / 24 as 17:00.
        record->PeriodFrom = EncodeDate(2014, 3, 7) + 8.5 / 24;
        record->PeriodTo = EncodeDate(2014, 3, 9) + 17.0 / 24;
        record->CreatedOn = EncodeDate(2014, 3, 7);
        record->ActivityKind = 1;
        record->CurrentLayout = currentLayout ? 1 : 0;
        record->Languages = mask;
        Records.push_back(std::move(record));
        Job.Attestations.push_back(Records.back().get());
        return *Records.back();
    }

    // The libraries of the program folder, the one of the language id current.
    void LoadLanguages(std::uint8_t langId) {
        // Existing files are skipped because a test may load twice into the same folder, as the
        // Greek one does for ids 9 and 7.
        for (const char* file : {"Pirl_eng.so", "Pirl_ger.so"})
            std::filesystem::copy_file(std::filesystem::path(QELM_BIN_DIR) / file, FLibDir / file,
                                       std::filesystem::copy_options::skip_existing);
        Languages = std::make_unique<TLibLanguages>(FLibDir.Path().string() + "/", langId);
        Languages->SelectLanguage(langId);
    }

    // Exports the whole preview on each call and writes to the same file name, so a loop over
    // pages exports once per page. Pages count from 1.
    std::vector<test::TPdfWord> Words(TPrintPreview& preview, int page) {
        const auto file = FLibDir / "attestation.pdf";
        EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(file.string()), 1, preview.TotalPages()));
        return test::PdfWords(file, page);
    }

    // Has to be cleared together with Job.Attestations, which would otherwise keep pointers to
    // destroyed records.
    std::vector<std::unique_ptr<TAttestData>> Records;
    test::TTempDir FLibDir;
};

// Compares whole texts, leading blanks included, which is why the expected titles begin with a
// space. FindText also accepts a part of a text.
bool Has(const std::vector<test::TPageText>& texts, const QString& text) {
    for (const test::TPageText& t : texts)
        if (t.Text == text)
            return true;
    return false;
}

int Count(const std::vector<test::TPageText>& texts, const QString& text) {
    int n = 0;
    for (const test::TPageText& t : texts)
        n += t.Text == text;
    return n;
}

// Inked pixels of an area, as bounds; thin lines come out grey.
bool Inked(TColor c) {
    // The limit applies to the sum of the channels, at most 765: a grey line of 160 per channel
    // gives 480 and counts, while the band's 675 does not.
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 500;
}
// The result is in page coordinates, not relative to the area, and is null when nothing there is
// dark; the tick tests rely on that.
QRect Dark(const QImage& image, QRect area) {
    return test::BoundsWhere(image, Inked, area);
}

TEST_F(Attestation, OneRecordPrintsOnePagePerLanguageTheFirstOnTheOpenPage) {
    Add(Bit(AttestGerman) | Bit(AttestEnglish));
    TPrintPreview preview;
    Render(preview);
    ASSERT_EQ(preview.TotalPages(), 2);
    EXPECT_TRUE(Has(test::PageTexts(preview, 1), "22."));
    EXPECT_TRUE(Has(test::PageTexts(preview, 1), " BESCHEINIGUNG VON TÄTIGKEITEN (¹)"));
    EXPECT_TRUE(Has(test::PageTexts(preview, 2), " ATTESTATION OF ACTIVITIES (¹)"));
    // After the run the job still holds the mask of the record, while the current index is back at
    // -1.
    EXPECT_EQ(Job.GetLanguageMask(), Bit(AttestGerman) | Bit(AttestEnglish));
    EXPECT_EQ(Job.CurrentAttestation, -1);
    EXPECT_EQ(preview.PrintJobTitle, "Attestation of driver activities - Doe John");
    EXPECT_EQ(Job.GetPrintDate(), 0) << "attestation footers carry no date";
}

TEST_F(Attestation, WithoutTheCurrentLayoutFlagOnlyTurkishTakesTheCurrentLayout) {
    Add(Bit(AttestGerman) | Bit(AttestTurkish), false);
    TPrintPreview preview;
    Render(preview);
    ASSERT_EQ(preview.TotalPages(), 2);
    // The old text table has no Turkish, so that page takes the current layout whatever the flag
    // says. The number 22 tells the layouts apart, since the earlier one does not print it.
    const auto german = test::PageTexts(preview, 1);
    EXPECT_TRUE(Has(german, "18.")) << "earlier layout";
    EXPECT_FALSE(Has(german, "22."));
    EXPECT_TRUE(Has(test::PageTexts(preview, 2), "22."));
    EXPECT_TRUE(Has(test::PageTexts(preview, 2), " ETKİNLİK BELGESİ"));
}

TEST_F(Attestation, RecordsPrintInOrderAndLanguagesAscending) {
    Add(Bit(AttestEnglish) | Bit(AttestGerman), true, "Doe");
    // An empty mask gives a record no page, so the total is 2 + 0 + 2 = 4.
    Add(0, true, "Nobody");
    Add(Bit(3) | Bit(2), true, "Roe");
    TPrintPreview preview;
    Render(preview);
    ASSERT_EQ(preview.TotalPages(), 4);
    // Pages go from the lower bit to the higher, so 2 (fr) comes before 3 (it) although the record
    // names 3 first. No library is loaded, hence the codes.
    const char* const expected[][2] = {{"Doe", "(de)"}, {"Doe", "(en)"}, {"Roe", "(fr)"}, {"Roe", "(it)"}};
    for (int page = 1; page <= 4; ++page) {
        const auto texts = test::PageTexts(preview, page);
        EXPECT_TRUE(Has(texts, QString("John ") + expected[page - 1][0])) << page;
        EXPECT_TRUE(Has(texts, expected[page - 1][1])) << page;
    }
    EXPECT_EQ(Job.GetLanguageMask(), Bit(2) | Bit(3));
    EXPECT_EQ(preview.PrintJobTitle, "Attestation of driver activities - Roe John");
}

TEST_F(Attestation, AFirstRecordWithoutLanguagesLeavesTheOpenPageToTheNext) {
    Add(0);
    Add(Bit(AttestEnglish));
    // Neither bit is a language, so this record adds no page. One page is left in all: the first
    // record did not use up the open one, and the second took it.
    Add(Bit(22) | Bit(31));
    TPrintPreview preview;
    Render(preview);
    EXPECT_EQ(preview.TotalPages(), 1);
    EXPECT_TRUE(Has(test::PageTexts(preview, 1), " ATTESTATION OF ACTIVITIES (¹)"));
    // The mask is taken over even from a record that prints nothing.
    EXPECT_EQ(Job.GetLanguageMask(), 0u) << "bits above 21 alone give no language";
}

TEST_F(Attestation, MissingRecordsDrawNothing) {
    // A null entry in the list is passed over, and so is a null record given straight to the
    // drawing methods below: the page stays blank and the title keeps its default.
    Job.Attestations.push_back(nullptr);
    TPrintPreview preview;
    Render(preview);
    EXPECT_EQ(preview.TotalPages(), 1);
    preview.BeginDoc();
    Job.DrawAttActForm(preview, nullptr, AttestEnglish, "English");
    Job.DrawAttActFormOld(preview, nullptr, AttestEnglish, "English");
    Job.DrawAttActGer(preview, nullptr);
    Job.BuildAttestationPages(preview);
    preview.EndDoc();
    EXPECT_TRUE(test::PageTexts(preview, 1).empty());
    EXPECT_EQ(preview.PrintJobTitle, "Untitled");
}

TEST_F(Attestation, CurrentLayoutGeometryOfAnEnglishPage) {
    LoadLanguages(9);
    Add(Bit(AttestEnglish));
    TPrintPreview preview;
    Render(preview);
    const QImage page = PageImage(preview, 1);
    // Searching only up to x 339 keeps the frame, which starts at 350, out of the bounds. The band
    // measures 200 by 2720 pixels, or 20 by 272 mm.
    EXPECT_EQ(test::BoundsOf(page, Band, QRect(0, 0, 340, 2970)), QRect(QPoint(100, 100), QPoint(299, 2819)));
    // The title is white on the band, so it is found as the white inside the band's rectangle. It
    // has to keep to the rightmost 75 pixels.
    const QRect title = test::BoundsOf(page, clWhite, QRect(100, 100, 200, 2720));
    EXPECT_GE(title.left(), 300 - 75);
    EXPECT_LE(title.right(), 299);
    EXPECT_LE(title.bottom(), 2820);
    EXPECT_GT(title.bottom(), 2700) << "the title runs upward from the band's bottom";
    // Frame: its corners' lines.
    EXPECT_NEAR(Dark(page, QRect(1000, 440, 1, 30)).top(), 454, 1);
    // The probes are one pixel wide or high, so each crosses a single frame line.
    EXPECT_NEAR(Dark(page, QRect(1000, 2240, 1, 30)).top(), 2256, 2);
    EXPECT_NEAR(Dark(page, QRect(340, 1000, 20, 1)).left(), 350, 1);
    EXPECT_NEAR(Dark(page, QRect(1940, 1000, 20, 1)).right(), 1950, 2);
    // The area reaches past the box on all sides, so the bounds found are the box's own edges and
    // not those of the search.
    const QRect box14 = Dark(page, QRect(430, 1690, 40, 45));
    EXPECT_NEAR(box14.left(), 440, 1);
    EXPECT_NEAR(box14.top(), 1699, 1);
    EXPECT_NEAR(box14.right(), 466, 2);
    EXPECT_NEAR(box14.bottom(), 1725, 2);
    for (int y : {2224, 2523}) {
        const QRect line = Dark(page, QRect(1340, y - 5, 600, 10));
        EXPECT_NEAR(line.left(), 1350, 1) << y;
        EXPECT_NEAR(line.right(), 1930, 2) << y;
        EXPECT_NEAR(line.top(), y, 1) << y;
    }
    const QRect rule = Dark(page, QRect(360, 2712, 400, 12));
    EXPECT_NEAR(rule.left(), 370, 1);
    EXPECT_NEAR(rule.right(), 670, 2);
    EXPECT_NEAR(rule.top(), 2720, 1);
    const auto texts = test::PageTexts(preview, 1);
    const int ascent = 0;
    int line = 0;
    // The notes stand in steps of 30 from 2730, so the baselines must fall within 2730 to 2760,
    // 2760 to 2790 and 2790 to 2820; the last line ends level with the band.
    for (const std::string& note : {AttestWebNoteText(AttestEnglish), AttestAetrTitleText(AttestEnglish),
                                    AttestChooseOneText(AttestEnglish)}) {
        const test::TPageText* text = test::FindText(texts, QString::fromStdString(note));
        ASSERT_TRUE(text) << note;
        EXPECT_EQ(text->Baseline.x(), 370);
        EXPECT_GT(text->Baseline.y(), 2730 + 30 * line + ascent);
        EXPECT_LT(text->Baseline.y(), 2730 + 30 * line + 30);
        ++line;
    }
    const auto words = Words(preview, 1);
    ASSERT_FALSE(words.empty());
    // The language name is the last word of the page and ends at the right edge. It is the full
    // name because a library was loaded before drawing.
    EXPECT_EQ(words.back().Text, "(English)");
    EXPECT_NEAR(words.back().Box.right(), 1930, 3);
    EXPECT_NEAR(words.back().Box.bottom(), 2820, 10);
}

TEST_F(Attestation, ReasonsTickTheirBoxOnly) {
    // Field tops of fields 14 to 19 on an English page, and the kind each one stands for.
    const int tops[] = {1699, 1765, 1831, 1897, 1963, 2029};
    // Kinds do not follow the order of the fields: 4 ticks field 16, ahead of 2 and 3. Field 0
    // stands for no tick, as expected for 7 and -1.
    struct {
        int Act;
        int Field;
    } const cases[] = {{0, 14}, {1, 15}, {4, 16}, {2, 17}, {3, 18}, {5, 19}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        Records.clear();
        Job.Attestations.clear();
        Add(Bit(AttestEnglish)).ActivityKind = c.Act;
        TPrintPreview preview;
        Render(preview);
        const QImage page = PageImage(preview, 1);
        for (int field = 14; field <= 19; ++field) {
            // Looks at the middle of the box only. Box 14 spans 440 to 466 and 1699 to 1725, so
            // its centre is (453, 1712) and the probe covers 452 to 454 and 1711 to 1713. A cross
            // passes through there, while the outline stays outside.
            const bool crossed = !Dark(page, QRect(452, tops[field - 14] + 12, 3, 3)).isNull();
            EXPECT_EQ(crossed, field == c.Field) << "act " << c.Act << " field " << field;
        }
    }
}

TEST_F(Attestation, NoTextPassesTheRightEdgeInEnglishGermanAndGreek) {
    Add(Bit(AttestGerman) | Bit(AttestEnglish) | Bit(AttestGreek));
    Records.back()->ActivityKind = 2;
    TPrintPreview preview;
    Render(preview);
    // The text area ends at 1930, and two more pixels are tolerated.
    for (int page = 1; page <= 3; ++page)
        for (const test::TPdfWord& word : Words(preview, page))
            EXPECT_LE(word.Box.right(), 1932) << page << " " << word.Text.toStdString();
}

TEST_F(Attestation, LanguagesWithTheirOwnLines) {
    // Pages follow the bits: German, English, Latvian, Hungarian, Turkish.
    Add(Bit(AttestGerman) | Bit(AttestEnglish) | Bit(AttestLatvian) | Bit(AttestHungarian) |
        Bit(AttestTurkish));
    TPrintPreview preview;
    Render(preview);
    const auto german = test::PageTexts(preview, 1);
    const test::TPageText* first = test::FindText(german, "ausgenommenes Fahrzeug gelenkt");
    // German breaks this sentence, and the rest starts at the same x, 33 lower, which is also what
    // LineStep gives for 8 points at 1.1. English keeps it on one line.
    const test::TPageText* second = test::FindText(german, "hat. (*)");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->Text, "hat. (*)");
    EXPECT_EQ(second->Baseline.x(), first->Baseline.x());
    EXPECT_EQ(second->Baseline.y() - first->Baseline.y(), 33);
    EXPECT_TRUE(Has(test::PageTexts(preview, 2),
                    "drove a vehicle exempted from the scope of Regulation (EC) No 561/2006 or AETR. (*)"));
    const auto latvian = test::PageTexts(preview, 3);
    const test::TPageText* third = test::FindText(latvian, "(AETR).");
    ASSERT_TRUE(third);
    // 440 is the left edge of the tick boxes, so the extra Latvian line starts flush with them.
    EXPECT_EQ(third->Baseline.x(), 440);
    EXPECT_EQ(Count(test::PageTexts(preview, 4), "-án/-én"), 2);
    for (int page : {1, 2, 3, 5})
        EXPECT_EQ(Count(test::PageTexts(preview, page), "-án/-én"), 0) << page;
    EXPECT_TRUE(Has(test::PageTexts(preview, 5), "((EC) NO 561/2006 YÖNETMELİĞİ VEYA AETR (²) ‘YE GÖRE)"));
    EXPECT_TRUE(Has(test::PageTexts(preview, 2), "(REGULATION (EC) No 561/2006 OR AETR (²))"));
}

TEST_F(Attestation, ValuesOfTheFields) {
    TAttestData& record = Add(Bit(AttestEnglish));
    TPrintPreview preview;
    Render(preview);
    auto texts = test::PageTexts(preview, 1);
    EXPECT_EQ(test::ValueAfter(texts, "Place, Date: "), "Hamburg, 07/03/2014");
    EXPECT_EQ(test::ValueAfter(texts, "from (time/day/month/year): "), "08:30 / 07/03/2014");
    EXPECT_EQ(test::ValueAfter(texts, "to (time/day/month/year): "), "17:00 / 09/03/2014");
    EXPECT_EQ(test::ValueAfter(texts, "Date of birth (day/month/year): "), "17/05/1970");
    EXPECT_EQ(test::ValueAfter(texts, "who has started to work at the undertaking on (day/month/year): "),
              "04/01/2010");
    // The value is made of the language's licence word, a blank and the number.
    EXPECT_EQ(test::ValueAfter(texts, "Driving licence or identity card or passport number: "),
              "Driving license B072RRE2I55");
    EXPECT_EQ(test::ValueAfter(texts, "Street address, postal code, city, country: "),
              "Hafenweg 1, 20457, Hamburg, Germany");
    // Empty parts keep their separators, so four empty strings still print three commas.
    record.CompanyStreet = record.CompanyPostCode = record.CompanyCity = record.CompanyCountry = "";
    // Zero stands for no date and prints as nothing, not as a calendar day.
    record.DriverBirthDate = record.DriverEntryDate = 0;
    // 0xC3 opens a two-byte UTF-8 sequence whose second byte never comes, so decoding puts U+FFFD
    // in its place and the surname still follows.
    record.DriverFirstNames = "J\xC3";
    TPrintPreview empty;
    Render(empty);
    texts = test::PageTexts(empty, 1);
    EXPECT_EQ(test::ValueAfter(texts, "Street address, postal code, city, country: "), ", , , ");
    EXPECT_EQ(test::ValueAfter(texts, "Date of birth (day/month/year): "), "");
    EXPECT_EQ(test::ValueAfter(texts, "who has started to work at the undertaking on (day/month/year): "),
              "");
    EXPECT_EQ(test::ValueAfter(texts, "Name and first name: "), "") << "the signer's name is empty";
    EXPECT_TRUE(Has(texts, QString("J") + QChar(0xFFFD) + " Doe")) << "invalid UTF-8 prints a replacement";
}

TEST_F(Attestation, BulgarianLicenceValueStartsWithTheBlank) {
    Add(Bit(AttestBulgarian));
    TPrintPreview preview;
    Render(preview);
    const auto texts = test::PageTexts(preview, 1);
    // Bulgarian has an empty licence word, but the blank between word and number stays.
    EXPECT_EQ(
        test::ValueAfter(texts, "Номер на свидетелството за управление, на личната карта или на паспорта: "),
        " B072RRE2I55");
}

TEST_F(Attestation, GreekReadsTheSameUnderEnglishAndGerman) {
    // Ids 9 and 7 are English and German. The interface language must not change the form's text,
    // and searching the PDF shows that Greek also survives the export.
    for (std::uint8_t ui : {9, 7}) {
        LoadLanguages(ui);
        Records.clear();
        Job.Attestations.clear();
        Add(Bit(AttestGreek)).DriverSurname = "Παπαδόπουλος";
        TPrintPreview preview;
        Render(preview);
        bool found = false;
        for (const test::TPdfWord& word : Words(preview, 1))
            found = found || word.Text == "ΔΡΑΣΤΗΡΙΟΤΗΤΩΝ";
        EXPECT_TRUE(found) << int(ui);
        EXPECT_TRUE(Has(test::PageTexts(preview, 1), "John Παπαδόπουλος"));
    }
}

TEST_F(Attestation, EarlierLayoutOfAnEnglishPage) {
    LoadLanguages(9);
    Add(Bit(AttestEnglish), false);
    TPrintPreview preview;
    Render(preview);
    const QImage page = PageImage(preview, 1);
    // The line is exactly one pixel thick, so top and bottom are both 915.
    EXPECT_EQ(Dark(page, QRect(340, 905, 1620, 20)), QRect(QPoint(350, 915), QPoint(1949, 915)));
    const QRect box13 = Dark(page, QRect(410, 1715, 45, 45));
    EXPECT_NEAR(box13.left(), 420, 1);
    EXPECT_NEAR(box13.top(), 1726, 1);
    EXPECT_NEAR(box13.right(), 448, 1);
    EXPECT_NEAR(box13.bottom(), 1754, 1);
    for (int y : {2072, 2352}) {
        const QRect line = Dark(page, QRect(1360, y - 5, 600, 10));
        EXPECT_EQ(line, QRect(QPoint(1370, y), QPoint(1949, y))) << "signature line at " << y;
    }
    const auto texts = test::PageTexts(preview, 1);
    // This layout joins the parts of dates and times with dashes, where the current one uses
    // slashes.
    EXPECT_EQ(test::ValueAfter(texts, "Date of birth (day-month-year): "), "17-05-1970");
    EXPECT_EQ(test::ValueAfter(texts, "from (time-day-month-year): "), "08:30-07-03-2014");
    EXPECT_EQ(test::ValueAfter(texts, "For the undertaking, place, date: "), "Hamburg, 07-03-2014");
    EXPECT_TRUE(Has(texts, "(*) Only one of the boxes 13, 14 or 15 may be chosen."));
    const auto words = Words(preview, 1);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.back().Text, "(English)");
    EXPECT_NEAR(words.back().Box.right(), 1950, 3);
    const test::TPageText* foot = test::FindText(texts, "(English)");
    ASSERT_TRUE(foot);
    const test::TPageText* rule = test::FindText(texts, "(*) Only one");
    ASSERT_TRUE(rule);
    // The note and the language name share one foot line, with its baseline between 2785 and 2820.
    EXPECT_EQ(rule->Baseline.y(), foot->Baseline.y());
    EXPECT_GT(foot->Baseline.y(), 2785);
    EXPECT_LT(foot->Baseline.y(), 2785 + 35);
}

TEST_F(Attestation, EarlierLayoutTicksOnlyTheFirstThreeReasons) {
    // The boxes are 70 apart. Box 13 spans 420 to 448 across and 1726 to 1754 down, so its centre
    // is (434, 1740) and the probe below starts one pixel before it, at an offset of 13.
    const int tops[] = {1726, 1796, 1866};
    // Kind 2 ticks item 15 here but field 17 in the current layout. Kinds 3 to 5 have no box in
    // this layout and leave all three empty.
    struct {
        int Act;
        int Item;
    } const cases[] = {{0, 13}, {1, 14}, {2, 15}, {3, 0}, {4, 0}, {5, 0}};
    for (const auto& c : cases) {
        Records.clear();
        Job.Attestations.clear();
        Add(Bit(AttestEnglish), false).ActivityKind = c.Act;
        TPrintPreview preview;
        Render(preview);
        const QImage page = PageImage(preview, 1);
        for (int item = 13; item <= 15; ++item)
            EXPECT_EQ(!Dark(page, QRect(433, tops[item - 13] + 13, 3, 3)).isNull(), item == c.Item)
                << "act " << c.Act << " item " << item;
    }
}

TEST_F(Attestation, EarlierLayoutLanguageLines) {
    Add(Bit(AttestGerman) | Bit(AttestHungarian) | Bit(AttestBulgarian), false).DriverSurname = "Петров";
    TPrintPreview preview;
    Render(preview);
    const auto german = test::PageTexts(preview, 1);
    const test::TPageText* first = test::FindText(german, "ausgenommenes Fahrzeug gelenkt");
    const test::TPageText* second = test::FindText(german, "hat. (*)");
    ASSERT_TRUE(first && second);
    // The step is 35 here against 33 in the current layout.
    EXPECT_EQ(second->Baseline.y() - first->Baseline.y(), 35);
    EXPECT_EQ(Count(test::PageTexts(preview, 2), "-án/-én"), 2);
    const auto bulgarian = test::PageTexts(preview, 3);
    EXPECT_TRUE(Has(bulgarian, " УДОСТОВЕРЕНИЕ ЗА ДЕЙНОСТИ"));
    EXPECT_TRUE(Has(bulgarian, "John Петров"));
    for (int page = 1; page <= 3; ++page) {
        const test::TPageText* foot = test::FindText(test::PageTexts(preview, page), "(*) ");
        ASSERT_TRUE(foot) << page;
        EXPECT_GT(foot->Baseline.y(), 2785) << page;
        EXPECT_LT(foot->Baseline.y(), 2785 + 35) << page;
    }
}

TEST_F(Attestation, TheGermanFormIsChosenByTheRecordsEuFlag) {
    TAttestData& record = Add(Bit(AttestEnglish));
    record.DriverSurname = "Иванов";
    {
        // With the flag untouched, the record prints the form of its language. This preview is
        // finished and gone before the same job builds the second one.
        TPrintPreview preview;
        preview.BeginDoc();
        Job.BuildAttestationPages(preview);
        preview.EndDoc();
        EXPECT_TRUE(Has(test::PageTexts(preview, 1), " ATTESTATION OF ACTIVITIES (¹)"));
    }
    // The flag outranks the language mask: the record still asks for English, yet one German page
    // comes out, with a title of its own.
    record.SetValue("geu", "0");
    TPrintPreview preview;
    preview.BeginDoc();
    Job.BuildAttestationPages(preview);
    preview.EndDoc();
    ASSERT_EQ(preview.TotalPages(), 1);
    EXPECT_EQ(preview.PrintJobTitle, "Attestation of activities (Germany) - Иванов John");
    EXPECT_EQ(Job.CurrentAttestation, -1);
    const auto texts = test::PageTexts(preview, 1);
    EXPECT_TRUE(Has(texts, "BESCHEINIGUNG VON TÄTIGKEITEN GEMÄSS FAHRPERSONALVERORDNUNG"));
    // The German form prints no licence word, but the number keeps its leading blank.
    EXPECT_EQ(
        test::ValueAfter(texts, "Nummer des Führerscheins, des Personalausweises oder des Reisepasses: "),
        " B072RRE2I55");
    EXPECT_EQ(test::ValueAfter(texts, "Name: "), "") << "no signer";
    EXPECT_TRUE(Has(texts, "John Иванов"));
    const test::TPageText* label = test::FindText(texts, "Name des Unternehmens: ");
    const test::TPageText* value = test::FindText(texts, "Transporte Nord");
    ASSERT_TRUE(label && value);
    // The label's own font gives the width of its text, so the value has to begin where the label
    // ends and not at a fixed column.
    EXPECT_NEAR(value->Baseline.x() - label->Baseline.x(),
                QFontMetricsF(label->Font).horizontalAdvance(label->Text), 1)
        << "the value follows its label";
    EXPECT_EQ(test::ValueAfter(texts, "von (Uhrzeit-Tag-Monat-Jahr): "), "08:30-07-03-2014");
    EXPECT_EQ(test::ValueAfter(texts, "Für das Unternehmen, Ort, Datum: "), "Hamburg, 07-03-2014");
    const QImage page = PageImage(preview, 1);
    EXPECT_EQ(Dark(page, QRect(340, 1120, 1620, 20)), QRect(QPoint(350, 1130), QPoint(1949, 1130)));
    // The search area runs past 2820 on purpose, so a footnote that is too long shows up. Its last
    // ink has to lie between 2801 and 2820, which holds the block to the bottom of the form.
    const QRect footnote = Dark(page, QRect(340, 2650, 1620, 200));
    EXPECT_LE(footnote.bottom(), 2820);
    EXPECT_GT(footnote.bottom(), 2800);
}

} // namespace
} // namespace qelm
