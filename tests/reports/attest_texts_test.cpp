/*
 * Checks the parts an attestation page is built from, without drawing a page: the language mask,
 * the text tables and notes, fonts, line steps and pictograms. The table tests send rows and
 * languages through the lookup functions, judge empty entries by the MayBeEmpty overloads and then
 * look for missing glyphs in the resolved fonts. The global Languages is the state that could leak
 * between tests, so the test that sets it also resets it.
 */
#include "platform/ui/font.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include "reports/attest_form_old_texts.h"
#include "reports/attest_form_texts.h"
#include "reports/attest_languages.h"
#include "reports/attest_page.h"
#include "reports/attest_pictograms.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "tests/support/temp_dir.h"
#include <QFontInfo>
#include <QFontMetrics>
#include <filesystem>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(AttestLanguages, MasksKeepBitsZeroToTwentyOne) {
    // Bits above 21 are dropped without disturbing the lower ones: 0xFFFFFFFF reads back as 2^22 -
    // 1, and 0xFFC00000, which has only bits 22 to 31, as 0.
    struct {
        std::uint32_t Mask;
        std::uint32_t ReadBack;
    } const cases[] = {{0x3FFFFF, 4194303}, {0xFFFFFFFF, 4194303}, {0xFFC00000, 0}, {2097153, 2097153}};
    TReportData job;
    for (const auto& c : cases) {
        job.SetLanguageMask(c.Mask);
        EXPECT_EQ(job.GetLanguageMask(), c.ReadBack) << c.Mask;
    }
    // 2097153 is 2^21 + 1, so just the lowest and the highest usable bits are set.
    job.SetLanguageMask(2097153);
    EXPECT_EQ(job.Languages.count(), 2u);
    EXPECT_TRUE(job.Languages.test(AttestGerman));
    EXPECT_TRUE(job.Languages.test(AttestTurkish));
}

TEST(AttestLanguages, SelectorsPutTheirMarkerFirst) {
    EXPECT_EQ(AttestChooseOneText(1), "(*) Choose only one box.");
    // An index past the last language gives the bare marker. The high bit does not count: 129
    // reads as 1, and 150 as 22, which is out of range.
    EXPECT_EQ(AttestAetrTitleText(22), "(²) ");
    EXPECT_EQ(AttestAetrTitleText(150), "(²) ");
    EXPECT_EQ(AttestAetrTitleText(1 + 128), AttestAetrTitleText(1));
    EXPECT_EQ(AttestWebNoteText(21), AttestWebNoteText(1));
    EXPECT_EQ(AttestWebNoteText(1),
              "(¹) This form is available in an electronic and printable version on the "
              "Internet at ec.europa.eu");
    EXPECT_TRUE(AttestWebNoteText(0).ends_with("Internetadresse http://ec.europa.eu"));
    EXPECT_TRUE(AttestWebNoteText(AttestHungarian).ends_with("ec.europa.eu internetes oldalon érhető el."));
    for (AttestLanguage l = 0; l < AttestLanguageCount; ++l)
        EXPECT_TRUE(l == AttestHungarian || AttestWebNoteText(l).ends_with("ec.europa.eu")) << int(l);
}

TEST(AttestLanguages, DisplayNameIsTheCodeWithoutALibraryAndTheNameWithOne) {
    // The name falls back to the code only while no library is loaded, so one left over from
    // another test would spoil the first check.
    ASSERT_FALSE(Languages);
    EXPECT_EQ(AttestLanguageName(AttestGreek), "el");
    test::TTempDir dir;
    std::filesystem::copy_file(std::filesystem::path(QELM_BIN_DIR) / "Pirl_eng.so", dir / "Pirl_eng.so");
    Languages = std::make_unique<TLibLanguages>(dir.Path().string() + "/", 9);
    Languages->SelectLanguage(9);
    EXPECT_EQ(AttestLanguageName(AttestGreek), "Greek");
    // Released while the directory with the library file still exists.
    Languages.reset();
}

// Rows that some languages leave empty; every other entry of both tables holds text.
bool MayBeEmpty(TAttActText row, AttestLanguage l) {
    // Names the languages that do fill the row; the others may leave it empty.
    if (row == aftExempted2)
        return l != AttestGerman && l != 3 && l != AttestGreek;
    if (row == aftConfirm3)
        return l != AttestLatvian;
    return row == aftLicenceWord && l == AttestBulgarian;
}

bool MayBeEmpty(TAttActOldText row, AttestLanguage l) {
    // Latvian, not Greek, fills this row in the old table, so the two overloads cannot share one
    // list.
    if (row == aotExempted2)
        return l != AttestGerman && l != 3 && l != AttestLatvian;
    return row == aotLicenceWord && l == AttestBulgarian;
}

TEST(AttestTexts, EveryRowHoldsEveryLanguageButTheListedGaps) {
    for (int row = 0; row < aftCount; ++row)
        for (AttestLanguage l = 0; l < AttestLanguageCount; ++l) {
            const auto r = TAttActText(row);
            // Compares for equality, so it fails both when a text is missing and when a listed gap
            // gets filled.
            EXPECT_EQ(std::string(AttActFormText(r, l)).empty(), MayBeEmpty(r, l)) << row << " " << int(l);
        }
    for (int row = 0; row < aotCount; ++row)
        for (AttestLanguage l = 0; l < AttActOldLanguageCount; ++l) {
            const auto r = TAttActOldText(row);
            EXPECT_EQ(std::string(AttActOldFormText(r, l)).empty(), MayBeEmpty(r, l)) << row << " " << int(l);
        }
    // Outside a table's languages the lookup gives an empty string, not null. This row is no
    // listed gap, so Turkish lies beyond the old table.
    EXPECT_STREQ(AttActOldFormText(aotHeading1, AttestTurkish), "");
    EXPECT_STREQ(AttActFormText(aftTitle, AttestLanguageCount), "");
}

// The characters of the text that the font has no glyph for.
QString Missing(const QFont& font, const std::string& text) {
    const QFontMetrics metrics(font);
    QString missing;
    // Goes by code points, so a character outside the basic plane is looked up once and not as two
    // surrogates.
    for (const char32_t c : ToQString(text).toUcs4())
        if (c != ' ' && !metrics.inFontUcs4(c))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

TEST(AttestTexts, EveryCharacterIsInItsPageFont) {
    const QFont tahoma = TFont("Tahoma", 8).ToQFont();
    const QFont times = TFont("Times New Roman", 9).ToQFont();
    // QFontInfo reports the font really chosen; without these checks the glyph tests below could
    // pass against some other font.
    EXPECT_EQ(QFontInfo(tahoma).family(), "DejaVu Sans Condensed");
    EXPECT_EQ(QFontInfo(times).family(), "Liberation Serif");
    for (AttestLanguage l = 0; l < AttestLanguageCount; ++l) {
        for (int row = 0; row < aftCount; ++row)
            EXPECT_EQ(Missing(tahoma, AttActFormText(TAttActText(row), l)), "") << row << " " << int(l);
        for (int row = 0; row < aotCount; ++row)
            EXPECT_EQ(Missing(times, AttActOldFormText(TAttActOldText(row), l)), "") << row << " " << int(l);
        for (const std::string& note : {AttestWebNoteText(l), AttestAetrTitleText(l), AttestChooseOneText(l)})
            EXPECT_EQ(Missing(tahoma, note), "") << int(l);
        EXPECT_EQ(Missing(times, "-án/-én"), "");
    }
}

TEST(AttestPage, LineStepsAtPageResolution) {
    TFont tahoma("Tahoma", 8);
    // At 254 pixels per inch a pixel is a tenth of a millimetre, so a step of 35 is 3.5 mm.
    tahoma.PixelsPerInch = 254;
    TFont times("Times New Roman", 9);
    times.PixelsPerInch = 254;
    struct {
        const TFont& Font;
        int Points;
        double Factor;
        int Step;
    } const cases[] = {
        {tahoma, 9, 1.0, 35}, {tahoma, 8, 1.1, 33}, {tahoma, 7, 1.1, 30}, {tahoma, 6, 1.1, 26},
        {times, 10, 1.1, 41}, {times, 9, 1.0, 35},  {times, 6, 1.1, 26},  {times, 11, 1.1, 45},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineStep(c.Font, c.Points, c.Factor), c.Step) << c.Font.Name << " " << c.Points;
}

TEST(AttestPage, NarrowedFontsMeetTheirAverageWidth) {
    TFont natural("Tahoma", 8);
    natural.PixelsPerInch = 254;
    natural.SetSize(8);
    const TNaturalWidth width = NaturalWidth(natural.ToQFont());
    // 8 points at 254 per inch are 8 * 254 / 72 = 28.2, so 28 pixels, and the expected average is
    // 13.67.
    EXPECT_NEAR(width.Average, 28 * 1000.0 / 2048, 0.01) << "Tahoma's average, not its stand-in's";
    EXPECT_EQ(width.Stretch, 87) << "DejaVu Sans Condensed is semi-condensed";
    const QString text = "Name of the undertaking: Street address, postal code";
    for (int average : {11, 13}) {
        TFont narrowed = natural;
        narrowed.Width = average;
        // Measures real text: a width of 11 against the natural 13.67 has to shrink the line to
        // about 0.80, and 13 to about 0.95.
        const double ratio = double(QFontMetrics(narrowed.ToQFont()).horizontalAdvance(text)) /
                             QFontMetrics(natural.ToQFont()).horizontalAdvance(text);
        EXPECT_NEAR(ratio, average / width.Average, 0.03) << average;
    }
}

TEST(AttestPictograms, AreBlackOnWhiteSquaresOfFortyEight) {
    for (const TBitmap* b : {&DrivingPictogram(), &RestPictogram(), &AvailabilityPictogram()}) {
        ASSERT_EQ(b->Width(), PictogramSize);
        ASSERT_EQ(b->Height(), PictogramSize);
        int black = 0;
        for (int y = 0; y < PictogramSize; ++y)
            for (int x = 0; x < PictogramSize; ++x) {
                const TColor c = b->Pixel(x, y);
                ASSERT_TRUE(c == clBlack || c == clWhite);
                black += c == clBlack;
            }
        EXPECT_GT(black, 150);
        EXPECT_EQ(b->Pixel(0, 0), clWhite);
    }
    const TBitmap& square = AvailabilityPictogram();
    // This point and the next satisfy x + y = 47, the rising diagonal of a 48-pixel square; the
    // third has x = y and lies on the falling one.
    EXPECT_EQ(square.Pixel(7, 40), clBlack) << "the diagonal starts at the lower left";
    EXPECT_EQ(square.Pixel(24, 23), clBlack);
    EXPECT_EQ(square.Pixel(14, 14), clWhite) << "no diagonal from the upper left";
}

} // namespace
} // namespace qelm
