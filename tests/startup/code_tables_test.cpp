/*
 * Tests the tables and text rules that turn recorded codes and raw card texts into what is
 * displayed or used as a record key. Nation codes lead to abbreviations, dial prefixes, names and
 * key prefixes, and they also choose how a registration is formatted. Further tests cover card
 * serials, event and equipment codes, dates and durations. The expected words are English except
 * where a test loads another language into the shared Languages pointer.
 */
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(NationTable, AbbreviationsAndPrefixesByCode) {
    // Codes in the gap between the nations and 0xFD, as well as -1, give empty texts. The codes
    // from 0xFD on have an abbreviation but no dial prefix.
    struct {
        int Code;
        const char* Abbreviation;
        const char* Prefix;
    } cases[] = {
        {0x00, "", ""},       {0x01, "A", "0043"},   {0x0D, "D", "0049"}, {0x1D, "KZ", "007"},
        {0x2B, "RUS", "007"}, {0x33, "YU", "00381"}, {0xFD, "EC", ""},    {0xFE, "EUR", ""},
        {0xFF, "WLD", ""},    {0x34, "", ""},        {0xFC, "", ""},      {-1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NationAbbreviation(c.Code), c.Abbreviation) << c.Code;
        EXPECT_EQ(NationDialPrefix(c.Code), c.Prefix) << c.Code;
    }
}

TEST(NationTable, CodeByAbbreviationSearchesOnlyTheTachographNations) {
    EXPECT_EQ(NationFromAbbreviation("d"), 0x0D);
    EXPECT_EQ(NationFromAbbreviation("SLO"), 0x2E);
    EXPECT_EQ(NationFromAbbreviation("Yu"), 0x33);
    // EC, EUR and WLD do have codes in the table above, yet the search by abbreviation passes over
    // them. Its result 0 means not found.
    for (const char* abbreviation : {"UNK", "EC", "EUR", "WLD", "XYZ", "DEUT"}) {
        EXPECT_EQ(NationFromAbbreviation(abbreviation), 0) << abbreviation;
    }
    EXPECT_EQ(NationNameByAbbreviation("gb"), "United Kingdom");
    EXPECT_EQ(NationNameByAbbreviation("WLD"), "");
}

TEST(NationTable, NameByAbbreviationFollowsTheCurrentLanguage) {
    // Languages is shared by the whole program. The reset below returns to the built-in English
    // names, which the last check and other tests rely on.
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 7);
    Languages->SelectLanguage(7);
    EXPECT_EQ(NationNameByAbbreviation("A"), "Österreich");
    Languages.reset();
    EXPECT_EQ(NationNameByAbbreviation("A"), "Austria");
}

TEST(NationTable, LanguageCodes) {
    EXPECT_EQ(NationLanguageCode("D"), "de");
    // The language code is not simply the abbreviation in small letters: HR gives "sh" and RSM
    // gives "it". A nation without an entry gives an empty text.
    EXPECT_EQ(NationLanguageCode("hr"), "sh");
    EXPECT_EQ(NationLanguageCode("RSM"), "it");
    EXPECT_EQ(NationLanguageCode("RUS"), "");
}

TEST(RecordKeys, DriverKeyIsCutTo18Characters) {
    // The nation is written as three decimal digits, so 0x0D becomes "013_". These 4 characters
    // leave room for 14 of the number's 16.
    EXPECT_EQ(NationKey(0x0D, "DF00001234567890"), "013_DF000012345678");
    EXPECT_EQ(NationKey(0, "1234"), "000_1234");
    EXPECT_EQ(NationKey(0x29, "X"), "041_X");
    EXPECT_EQ(NationKey(0, ""), "");
    EXPECT_EQ(NationKey(255, ""), "");
    // A number of nothing but FF bytes counts as empty. With nation 0 or 255 an empty number gives
    // no key at all, while a real nation still gives its bare prefix.
    EXPECT_EQ(NationKey(255, "\xFF\xFF\xFF"), "");
    EXPECT_EQ(NationKey(0x0D, ""), "013_");
}

TEST(RecordKeys, VehicleKeyDropsBlanks) {
    EXPECT_EQ(NationKeyNoSpaces(0x0D, "B AB 123"), "013_BAB123");
    // The vehicle key has no limit of 18 characters: this one keeps 24 after its blanks are
    // dropped.
    EXPECT_EQ(NationKeyNoSpaces(0x29, "B 123 ABCDEFGHIJKLMNOP"), "041_B123ABCDEFGHIJKLMNOP");
    EXPECT_EQ(RemoveSpaces(" a b "), "ab");
    EXPECT_EQ(CopyText("x y"), "x y");
}

TEST(CardTexts, Normalised) {
    // Outer white space goes, the question mark inside becomes a blank, and letters turn to
    // capitals. When nothing readable is left, as in the next two cases, a row of question marks
    // stands in.
    EXPECT_EQ(NormaliseCardText("  ab?c\t"), "AB C");
    EXPECT_EQ(NormaliseCardText("???"), "????????????");
    EXPECT_EQ(NormaliseCardText(""), "????????????");
    EXPECT_EQ(NormaliseCardText("d123\n"), "D123");
}

TEST(Registrations, FormattedByNation) {
    // The texts are still single bytes here, 0xDC being a capital U with umlaut. The D form keeps
    // it and turns the first gap into a hyphen; the UK form drops it with the separators, and the
    // SK form puts one hyphen before the digits.
    struct {
        const char* Text;
        const char* D;
        const char* UK;
        const char* SK;
    } cases[] = {
        {"B AB 123", "B-AB 123", "BAB123", "BAB-123"},
        {"B-AB123", "B-AB 123", "BAB123", "BAB-123"},
        {"BAB123", "BAB123", "BAB123", "BAB-123"},
        {"BA 123AB", "BA-123AB", "BA123AB", "BA-123AB"},
        {"M-\xDC"
         "B 77",
         "M-\xDC"
         "B 77",
         "MB77", "MB-77"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRegistrationD(c.Text), c.D) << c.Text;
        EXPECT_EQ(FormatRegistrationUK(c.Text), c.UK) << c.Text;
        EXPECT_EQ(FormatRegistrationSK(c.Text), c.SK) << c.Text;
    }
}

TEST(Registrations, NormalisedFormattedAndConvertedToUtf8) {
    // The first argument is the nation that picks the form, the second the ISO part used to decode
    // the bytes. The text is cleaned and capitalised as well, so " b ab 123?" ends as "B-AB 123".
    EXPECT_EQ(NormaliseRegistration(0x0D, 1, " b ab 123?"), "B-AB 123");
    EXPECT_EQ(NormaliseRegistration(0x0D, 1,
                                    "m \xDC"
                                    "b 77"),
              "M-ÜB 77");
    EXPECT_EQ(NormaliseRegistration(0x15, 1, "ab12 cde"), "AB12CDE");
    EXPECT_EQ(NormaliseRegistration(0x2D, 1, "ba 123ab"), "BA-123AB");
    // Nation 0x11 has no form of its own in these cases: the hyphens stay where they were and only
    // the case changes.
    EXPECT_EQ(NormaliseRegistration(0x11, 1, "ab-123-cd"), "AB-123-CD");
    // ISO 8859-2: 0xA9 is a capital S with caron.
    EXPECT_EQ(NormaliseRegistration(0x2E, 2,
                                    "lj \xA9"
                                    "1"),
              "LJ Š1");
    EXPECT_EQ(NormaliseRegistration(0x0D, 1, ""), "");
}

TEST(CardSerialText, MonthYearAndManufacturer) {
    // After eight digits of serial number come month 03 and year 15, and the last two hex digits
    // name the manufacturer. In the next case these are A1, which is the 161 looked up further
    // down.
    EXPECT_EQ(CardSerialText("0123456703150A21"), "(03/2015, certSIGN)");
    EXPECT_EQ(CardSerialText("01234567120900A1"), "(12/2009, Continental Automotive GmbH)");
    EXPECT_EQ(CardSerialText("0123456701100001"), "(01/2010, Unknown)");
    EXPECT_EQ(CardSerialText("01234567031A0A21"), ""); // the BCD year is no number
    EXPECT_EQ(CardSerialText("0123456703150AZZ"), "");
    EXPECT_EQ(CardSerialText("01234567"), "");
}

TEST(CodeTexts, EventsAndFaults) {
    // The codes probe the edges of each group: 0x18 is the last known one of its group and 0x19 is
    // unknown. From 0x80 up a code counts as vendor specific.
    struct {
        int Code;
        const char* Text;
    } cases[] = {
        {0x00, "General error"},
        {0x09, "Motion data error"},
        {0x0A, "Unknown"},
        {0x10, "Vehicle unit related security breach attempt"},
        {0x18, "Hardware sabotage"},
        {0x19, "Unknown"},
        {0x20, "Sensor related security breach attempt events"},
        {0x25, "Hardware sabotage"},
        {0x30, "Recording equipment fault"},
        {0x35, "Sensor fault"},
        {0x40, "Card fault"},
        {0x41, "Unknown"},
        {0x80, "Vendor specific error code"},
        {0xFF, "Vendor specific error code"},
        {0x7F, "Unknown"},
        {-1, "Unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EventFaultTypeText(c.Code), c.Text) << c.Code;
    }
}

TEST(CodeTexts, ManufacturersEquipmentDaysAndMonths) {
    EXPECT_EQ(ManufacturerName(161), "Continental Automotive GmbH");
    EXPECT_EQ(ManufacturerName(172), "Trüb AG");
    EXPECT_EQ(ManufacturerName(17), "Unknown");
    EXPECT_EQ(EquipmentTypeText(1), "Driver card");
    EXPECT_EQ(EquipmentTypeText(7), "Motion sensor");
    // Equipment types, days and months outside their range give an empty text, unlike
    // manufacturers, where the answer is "Unknown".
    EXPECT_EQ(EquipmentTypeText(0), "");
    EXPECT_EQ(EquipmentTypeText(8), "");
    // Days count from Monday as 1 to Sunday as 7.
    EXPECT_EQ(ShortDayName(1), "Mo");
    EXPECT_EQ(ShortDayName(7), "Su");
    EXPECT_EQ(ShortDayName(8), "");
    EXPECT_EQ(LongDayName(7), "Sunday");
    EXPECT_EQ(LongDayName(0), "");
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_EQ(MonthName(13), "");
}

TEST(CodeTexts, LongDateAndDurationWords) {
    EXPECT_EQ(DateToLongText(EncodeDate(2015, 3, 4)), "4. March 2015");
    // The fraction 0.75 is 18:00 on that day; the time must not shift the date to the next one.
    EXPECT_EQ(DateToLongText(EncodeDate(2005, 12, 31) + 0.75), "31. December 2005");
    // 1501 minutes are 1440 + 60 + 1, hence one of each unit. Units of zero are left out, so 0
    // gives an empty text, and each part ends with a blank.
    struct {
        int Minutes;
        const char* Words;
    } cases[] = {
        {1501, "1 day 1 hour 1 minute "},       {0, ""},          {59, "59 minutes "}, {60, "1 hour "},
        {2 * 1440 + 2 * 60, "2 days 2 hours "}, {1440, "1 day "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurationToWords(c.Minutes), c.Words) << c.Minutes;
    }
}

} // namespace
} // namespace qelm
