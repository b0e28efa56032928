/*
 * Builds the texts and lookups for entering attestations. Both warning questions open with the
 * driver's name line and end with the same closing text, joined into one markup string with '|'
 * between the parts. The language functions read two tables that share one index, the language
 * bit, so an entry must stand at the same position in both.
 */
#include "reportforms/attest_input.h"
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "archive/driver_data.h"
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include <array>

namespace qelm {

namespace {

// Windows primary language ids by language bit.
constexpr std::array<int, 22> LanguageIds = {7,  9,  12, 16, 10, 29, 11, 37, 38, 39, 6,
                                             19, 22, 21, 5,  27, 36, 14, 24, 2,  8,  31};

// The nation of each language's flag, by language bit.
constexpr std::array<const char*, 22> FlagNations = {"D",   "GB", "F",  "I",  "E",  "S",  "FIN", "EST",
                                                     "LV",  "LT", "DK", "NL", "P",  "PL", "CZ",  "SK",
                                                     "SLO", "H",  "RO", "BG", "GR", "TR"};

// Leaves out the space when the second text is empty, so that the caption gets no trailing blank.
std::string JoinNonEmpty(const std::string& first, const std::string& second) {
    return second.empty() ? first : first + " " + second;
}

} // namespace

std::string ActivityKindCaption(int kind) {
    switch (kind) {
    case 0:
        return LangText(1697);
    case 1:
        return LangText(1698);
    case 2:
        return LangText(1699);
    case 3:
        return LangText(1907);
    case 4:
        return JoinNonEmpty(LangText(2475), LangText(2527));
    case 5:
        return JoinNonEmpty(LangText(1098), LangText(2528));
    default:
        return {};
    }
}

std::string AttestationText(const TAttestData& attestation) {
    constexpr const char* Format = "dd.mm.yyyy hh:nn";
    return ActivityKindCaption(attestation.ActivityKind) + ": " +
           FormatDateTime(Format, attestation.PeriodFrom) + " - " +
           FormatDateTime(Format, attestation.PeriodTo);
}

std::string AttestNameLine(const TDriverData& driver) {
    // Only the name goes through LabelLiteral; the tags before it stay markup.
    return "<b><u8>" + LabelLiteral(driver.FirstNames + " " + driver.Surname);
}

const TAttestData* FindOverlappingAttestation(const std::string& driverKey, double from, double to) {
    // Without a table, or without a list for this driver, nothing can overlap and the result is
    // nullptr.
    const TAttestList* list = AttestsTable ? AttestsTable->FindList(driverKey) : nullptr;
    return list ? list->FindOverlapping(from, to) : nullptr;
}

std::string RecordedActivitiesQuestion(const TDriverData& driver, bool daysOnly) {
    const std::string facts = daysOnly
                                  ? LangText(2930) + "|" + LangText(2931) + "|" + LangText(2932) + "||<b>"
                                  : LangText(2188) + "||";
    return AttestNameLine(driver) + "||" + facts + LangText(2190);
}

std::string OverlappingQuestion(const TDriverData& driver, const TAttestData* last) {
    std::string question = AttestNameLine(driver) + "||" + LangText(2189);
    // With nullptr the question goes without the line of the stored period.
    if (last)
        question += "|<b>" + AttestationText(*last);
    return question + "||" + LangText(2190);
}

int AttestLanguageOfLangId(int langId) {
    // The position in the table is the language bit: id 9 stands second and gives 1.
    for (std::size_t bit = 0; bit < LanguageIds.size(); ++bit)
        if (LanguageIds[bit] == langId)
            return int(bit);
    return -1;
}

int AttestLanguageNation(int language) {
    // This also catches the -1 that AttestLanguageOfLangId gives for an unlisted id, before it is
    // used as an index.
    if (language < 0 || language >= int(LanguageIds.size()))
        return 0;
    return NationFromAbbreviation(FlagNations[std::size_t(language)]);
}

} // namespace qelm
