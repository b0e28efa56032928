/*
 * Turns the numeric codes of tachograph data into texts and builds keys and display forms from
 * card fields. The lookups search small constant tables from the front, and texts that depend on
 * the language come from LangText by number, where a run of codes maps to a run of consecutive
 * numbers. Registrations are blanked, upper-cased and trimmed, then laid out by the rules of their
 * nation, and only at the end decoded to UTF-8. Unknown codes give an empty text, zero or a
 * general text, depending on the function.
 */
#include "startup/code_tables.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/code_pages.h"
#include "startup/languages.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace qelm {

namespace {

struct TNationRow {
    const char* Abbreviation; // padded with blanks to three characters
    int Code;
    const char* Prefix;
};

// The first 52 rows must stay in front, because the search by abbreviation covers only them. Code
// 0x00 occurs twice; a search by code stops at the blank row and does not reach "UNK".
constexpr TNationRow Nations[] = {
    {"   ", 0x00, ""},      {"A  ", 0x01, "0043"},  {"AL ", 0x02, "00355"}, {"AND", 0x03, "00376"},
    {"ARM", 0x04, "00374"}, {"AZ ", 0x05, "00994"}, {"B  ", 0x06, "0032"},  {"BG ", 0x07, "00359"},
    {"BIH", 0x08, "00387"}, {"BY ", 0x09, "00375"}, {"CH ", 0x0A, "0041"},  {"CY ", 0x0B, "00357"},
    {"CZ ", 0x0C, "00420"}, {"D  ", 0x0D, "0049"},  {"DK ", 0x0E, "0045"},  {"E  ", 0x0F, "0034"},
    {"EST", 0x10, "00372"}, {"F  ", 0x11, "0033"},  {"FIN", 0x12, "00358"}, {"FL ", 0x13, "00423"},
    {"FR ", 0x14, "00298"}, {"GB ", 0x15, "0044"},  {"GE ", 0x16, "00995"}, {"GR ", 0x17, "0030"},
    {"H  ", 0x18, "0036"},  {"HR ", 0x19, "00385"}, {"I  ", 0x1A, "00390"}, {"IRL", 0x1B, "00353"},
    {"IS ", 0x1C, "00354"}, {"KZ ", 0x1D, "007"},   {"L  ", 0x1E, "00352"}, {"LT ", 0x1F, "00370"},
    {"LV ", 0x20, "00371"}, {"M  ", 0x21, "00356"}, {"MC ", 0x22, "00377"}, {"MD ", 0x23, "00373"},
    {"MK ", 0x24, "00389"}, {"N  ", 0x25, "0047"},  {"NL ", 0x26, "0031"},  {"P  ", 0x27, "00351"},
    {"PL ", 0x28, "0048"},  {"RO ", 0x29, "0040"},  {"RSM", 0x2A, "00378"}, {"RUS", 0x2B, "007"},
    {"S  ", 0x2C, "0046"},  {"SK ", 0x2D, "00421"}, {"SLO", 0x2E, "00386"}, {"TM ", 0x2F, "00993"},
    {"TR ", 0x30, "0090"},  {"UA ", 0x31, "00380"}, {"V  ", 0x32, "00396"}, {"YU ", 0x33, "00381"},
    {"UNK", 0x00, ""},      {"EC ", 0xFD, ""},      {"EUR", 0xFE, ""},      {"WLD", 0xFF, ""},
};

// Only the tachograph nations 0x00-0x33 are found by their abbreviation.
constexpr int AbbreviationRows = 52;

struct TNationLanguage {
    const char* Abbreviation;
    const char* Code;
};

// The abbreviations must be padded as in Nations, since they are compared with a padded text. A
// nation without a row, such as "UA ", has no language code.
constexpr TNationLanguage NationLanguages[] = {
    {"A  ", "de"}, {"AL ", "sq"}, {"AND", "es"}, {"B  ", "nl"}, {"BG ", "bg"}, {"CH ", "de"}, {"CY ", "el"},
    {"CZ ", "cs"}, {"D  ", "de"}, {"DK ", "da"}, {"E  ", "es"}, {"EST", "et"}, {"F  ", "fr"}, {"FIN", "fi"},
    {"FL ", "de"}, {"FR ", "en"}, {"GB ", "en"}, {"GR ", "el"}, {"H  ", "hu"}, {"HR ", "sh"}, {"I  ", "it"},
    {"IRL", "en"}, {"L  ", "fr"}, {"LT ", "lt"}, {"LV ", "lv"}, {"M  ", "en"}, {"MC ", "fr"}, {"N  ", "no"},
    {"NL ", "nl"}, {"P  ", "pt"}, {"PL ", "pl"}, {"RO ", "ro"}, {"RSM", "it"}, {"S  ", "sv"}, {"SK ", "sk"},
    {"SLO", "sl"}, {"V  ", "it"}, {"TR ", "tr"},
};

struct TManufacturer {
    int Code;
    const char* Name;
};

// The codes are decimal here, while a card serial holds them as two hexadecimal digits: "A1" is
// 161.
constexpr TManufacturer Manufacturers[] = {
    {16, "Actia S.A."},
    {18, "Austria Card Plastikkarten und Ausweissysteme GmbH"},
    {19, "Agencija za komercijalnu djelatnost d.o.o (AKD)"},
    {20, "AMERIT"},
    {32, "CETIS d.d."},
    {33, "certSIGN"},
    {34, "RUE Cryptotech"},
    {48, "Sdu Identification B.V."},
    {50, "EFKON AG"},
    {56, "Fábrica Nacional de Moneda y Timbre"},
    {64, "Giesecke & Devrient GmbH"},
    {65, "GEM plus"},
    {67, "Giesecke & Devrient GB Ltd."},
    {68, "Giesecke & Devrient sa/nv"},
    {69, "GrafoCARD"},
    {72, "Hungarian Banknote Printing Co. Ltd."},
    {80, "Imprimerie Nationale"},
    {81, "Imprensa Nacional-Casa da Moeda, SA"},
    {82, "InfoCamere S.C.p.A"},
    {83, "intellic GmbH"},
    {128, "OSCard"},
    {129, "Morpho e-documents (Sagem Orga)"},
    {130, "ORGA Zelenograd ZAO"},
    {136, "Asseco - Central Europe a.s."},
    {137, "Polska Wytwórnia Papierów Wartosciowych S.A."},
    {160, "Setec"},
    {161, "Continental Automotive GmbH"},
    {162, "Stoneridge Electronics AB"},
    {163, "Gemalto"},
    {164, "3M Security Printing and Systems Ltd."},
    {165, "STMicroelectronics - Incard Division"},
    {170, "Tachocontrol"},
    {171, "T-Systems International GmbH"},
    {172, "Trüb AG"},
    {173, "Trüb Baltics AS"},
    {174, "TEMPEST a.s."},
    {175, "Trueb - DEMAX PLC"},
    {216, "Union of Chambers and Commodity Exchanges of Turkey - TOBB"},
};

// Event and fault type codes in blocks, each block numbered from its first text.
struct TEventBlock {
    int First;
    int Last;
    int FirstText;
};

// In the blocks below 0x80 each code has its own text, so 0x12 gives 1158 + 2 = 1160. Codes in the
// gaps, such as 0x0A, belong to no block.
constexpr TEventBlock EventBlocks[] = {
    {0x00, 0x09, 1148}, {0x10, 0x18, 1158}, {0x20, 0x25, 1167},
    {0x30, 0x35, 1173}, {0x40, 0x40, 1179}, {0x80, 0xFF, 1146},
};

const TNationRow* FindNation(int code) {
    auto found = std::find_if(std::begin(Nations), std::end(Nations),
                              [code](const TNationRow& row) { return row.Code == code; });
    return found == std::end(Nations) ? nullptr : found;
}

// "d" becomes "D  ". A longer text is not cut and so matches no row; an empty one becomes three
// blanks and matches the blank row of code 0.
std::string PaddedAbbreviation(const std::string& abbreviation) {
    std::string padded = UpperCase(abbreviation);
    if (padded.size() < 3) {
        padded.resize(3, ' ');
    }
    return padded;
}

const TNationRow* FindAbbreviation(const std::string& abbreviation) {
    std::string padded = PaddedAbbreviation(abbreviation);
    auto end = std::begin(Nations) + AbbreviationRows;
    auto found = std::find_if(std::begin(Nations), end,
                              [&padded](const TNationRow& row) { return padded == row.Abbreviation; });
    return found == end ? nullptr : found;
}

// The nation as at least three digits, 13 as "013", which gives keys of ordinary nation codes a
// prefix of fixed width.
std::string ThreeDigits(int nation) {
    // Vehicle keys are made for every card record on a driver's load: no formatted print for them.
    if (nation >= 0 && nation <= 999)
        return {static_cast<char>('0' + nation / 100), static_cast<char>('0' + nation / 10 % 10),
                static_cast<char>('0' + nation % 10)};
    char digits[8];
    std::snprintf(digits, sizeof digits, "%.3d", nation);
    return digits;
}

// The texts of first..last must have consecutive numbers from firstText on; a value outside the
// range gives an empty text.
std::string TextInRange(int value, int first, int last, int firstText) {
    return value >= first && value <= last ? LangText(firstText + value - first) : std::string();
}

bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// German registrations also hold the umlaut capitals, as single bytes of ISO 8859-1.
bool IsGermanLetter(char c) {
    return IsUpperLetter(c) || c == '\xC4' || c == '\xD6' || c == '\xDC';
}

// True only when the whole text is a number: "1A" fails in base 10, though `value` may then
// already hold the 1. An empty text fails too.
bool ParseNumber(std::string_view text, int base, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

std::string BlankedCardText(const std::string& text) {
    std::string blanked = text;
    for (char& c : blanked) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // blanked as well, umlauts included. Zero bytes become blanks here, so they no longer end
        // the text when it is decoded later.
        if (c == '?' || static_cast<unsigned char>(c) < ' ') {
            c = ' ';
        }
    }
    return UpperCase(Trim(blanked));
}

} // namespace

std::string NationAbbreviation(int code) {
    const TNationRow* row = FindNation(code);
    return row ? Trim(row->Abbreviation) : std::string();
}

std::string NationDialPrefix(int code) {
    const TNationRow* row = FindNation(code);
    return row ? row->Prefix : "";
}

// An unknown abbreviation gives 0, the same as the blank row.
int NationFromAbbreviation(const std::string& abbreviation) {
    const TNationRow* row = FindAbbreviation(abbreviation);
    return row ? row->Code : 0;
}

std::string NationNameByAbbreviation(const std::string& abbreviation) {
    const TNationRow* row = FindAbbreviation(abbreviation);
    return row ? CountryName(row->Code) : std::string();
}

std::string NationLanguageCode(const std::string& abbreviation) {
    std::string padded = PaddedAbbreviation(abbreviation);
    for (const TNationLanguage& row : NationLanguages) {
        if (padded == row.Abbreviation) {
            return row.Code;
        }
    }
    return {};
}

// Nation 0 or 255 together with an empty text or one starting with 0xFF counts as no card and
// gives an empty key. With any other nation an empty text still gives a key, such as "013_".
std::string NationKey(int nation, const std::string& text) {
    bool noCard = text.empty() || text[0] == '\xFF';
    if ((nation == 0 || nation == 255) && noCard) {
        return {};
    }
    // Three digits and the underscore leave 14 characters for the text; what goes beyond is cut
    // off.
    return (ThreeDigits(nation) + "_" + text).substr(0, 18);
}

// Unlike NationKey, this neither cuts the key nor returns an empty one: nation 0 with an empty
// text gives "000_".
std::string NationKeyNoSpaces(int nation, const std::string& text) {
    return ThreeDigits(nation) + "_" + RemoveSpaces(text);
}

std::string RemoveSpaces(const std::string& text) {
    std::string result = text;
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

std::string CopyText(const std::string& text) {
    return text;
}

std::string NormaliseCardText(const std::string& text) {
    std::string result = BlankedCardText(text);
    // A field of nothing but question marks, blanks or control bytes ends up empty and is shown as
    // twelve question marks.
    return result.empty() ? std::string(12, '?') : result;
}

std::string NormaliseRegistration(int nation, int codePageByte, const std::string& text) {
    std::string result = BlankedCardText(text);
    // The layouts work on the single bytes of the card text, so they must run before the decoding:
    // in UTF-8 an umlaut takes two bytes and IsGermanLetter would not know it. By the table above,
    // the three codes are D, GB and SK.
    if (nation == 0x0D) {
        result = FormatRegistrationD(result);
    } else if (nation == 0x15) {
        result = FormatRegistrationUK(result);
    } else if (nation == 0x2D) {
        result = FormatRegistrationSK(result);
    }
    return TachoTextToUtf8(result, codePageByte);
}

// Puts a hyphen after the first group and a blank between the later letters and the digits. "B AB
// 1234" gives "B-AB 1234", and "M-X12" gives "M-X 12".
std::string FormatRegistrationD(const std::string& text) {
    std::string result;
    bool firstGroup = true;
    bool blankBeforeDigit = false;
    for (char c : text) {
        if (c == '-' || c == ' ') {
            // Only the first separator becomes a hyphen; later ones are dropped, and the blank
            // before the digits is made anew.
            if (firstGroup) {
                result += '-';
            }
            firstGroup = false;
        } else if (IsGermanLetter(c)) {
            result += c;
            // Letters of the first group ask for no blank, so "BAB1234", where nothing shows the
            // end of that group, stays as it is.
            blankBeforeDigit = !firstGroup;
        } else if (IsDigit(c)) {
            if (blankBeforeDigit) {
                result += ' ';
            }
            result += c;
            firstGroup = false;
            blankBeforeDigit = false;
        } else {
            result += c;
        }
    }
    return result;
}

// Keeps only the letters A-Z and digits: "AB12 CDE" becomes "AB12CDE".
std::string FormatRegistrationUK(const std::string& text) {
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [](char c) { return IsUpperLetter(c) || IsDigit(c); });
    return result;
}

// Drops all separators and puts a hyphen wherever a digit follows a letter: "BA 123XY" gives
// "BA-123XY". The test looks at the result, not the input, so a dropped blank between the two does
// not matter.
std::string FormatRegistrationSK(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (IsDigit(c) && !result.empty() && IsUpperLetter(result.back())) {
            result += '-';
        }
        if (IsDigit(c) || IsUpperLetter(c)) {
            result += c;
        }
    }
    return result;
}

// Expects at least 16 hexadecimal digits and reads them by position: 8-9 are copied as they stand,
// 10-11 are the year after 2000 in decimal digits, 14-15 the manufacturer in hexadecimal.
// "00012345051901A1" gives "(05/2019, Continental Automotive GmbH)".
std::string CardSerialText(const std::string& hexSerial) {
    int year = 0;
    int manufacturer = 0;
    // The length is tested first because substr throws when it starts beyond the end. A year with
    // a letter in it, such as "1A", also gives an empty text.
    if (hexSerial.size() < 16 || !ParseNumber(std::string_view(hexSerial).substr(10, 2), 10, year) ||
        !ParseNumber(std::string_view(hexSerial).substr(14, 2), 16, manufacturer)) {
        return {};
    }
    std::string text = hexSerial.substr(8, 2) + "/" + std::to_string(2000 + year);
    std::string name = ManufacturerName(manufacturer);
    if (!name.empty()) {
        text += ", " + name;
    }
    return "(" + text + ")";
}

std::string EventFaultTypeText(int code) {
    for (const TEventBlock& block : EventBlocks) {
        if (code >= block.First && code <= block.Last) {
            // All codes from 0x80 up share one text; the other blocks count on from their first.
            return LangText(block.First == 0x80 ? block.FirstText : block.FirstText + code - block.First);
        }
    }
    return LangText(1147);
}

std::string ManufacturerName(int code) {
    for (const TManufacturer& manufacturer : Manufacturers) {
        if (manufacturer.Code == code) {
            return manufacturer.Name;
        }
    }
    // The same general text that EventFaultTypeText gives for unknown codes, so an unknown
    // manufacturer normally still has a name in the card serial text.
    return LangText(1147);
}

std::string EquipmentTypeText(int code) {
    return TextInRange(code, 1, 7, 1188);
}

std::string ShortDayName(int day) {
    return TextInRange(day, 1, 7, 1180);
}

std::string LongDayName(int day) {
    return TextInRange(day, 1, 7, 3366);
}

std::string MonthName(int month) {
    return TextInRange(month, 1, 12, 1218);
}

std::string DateToLongText(double date) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    return std::to_string(day) + ". " + MonthName(month) + " " + std::to_string(year);
}

std::string DurationToWords(int minutes) {
    // Days, hours within the day and minutes within the hour: 1501 minutes are 1, 1 and 1.
    const int parts[] = {minutes / 1440, (minutes / 60) % 24, minutes % 60};
    // The plural of each unit must be the text right after its singular.
    const int singularTexts[] = {3418, 3420, 3422};
    std::string words;
    for (int i = 0; i < 3; ++i) {
        // Parts of zero are left out, so 0 minutes give an empty text, and so does a negative
        // duration. Any other result ends in a blank.
        if (parts[i] > 1) {
            words += std::to_string(parts[i]) + " " + LangText(singularTexts[i] + 1) + " ";
        } else if (parts[i] == 1) {
            words += "1 " + LangText(singularTexts[i]) + " ";
        }
    }
    return words;
}

} // namespace qelm
