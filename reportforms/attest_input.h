#pragma once
// The plain rules of the attestation pages of the report wizard: the texts of the period checks,
// the stored attestation a period runs into, and the languages and flags of the language page.
#include <string>

namespace qelm {

class TDriverData;
struct TAttestData;

// The caption of an activity kind 0 to 5 as its radio button shows it; empty for any other kind.
std::string ActivityKindCaption(int kind);
// Kind caption, ": ", start " - " end, both as "dd.mm.yyyy hh:nn".
std::string AttestationText(const TAttestData& attestation);
// The bold line of the driver's name that opens the warning questions.
std::string AttestNameLine(const TDriverData& driver);
// The first stored attestation of the driver whose period overlaps or touches from..to.
const TAttestData* FindOverlappingAttestation(const std::string& driverKey, double from, double to);

// The question when the tachograph recorded activities in the periods; `daysOnly` is the wording
// of the attestation command, which looks at whole days.
std::string RecordedActivitiesQuestion(const TDriverData& driver, bool daysOnly);
// The question when stored attestations overlap; `last` is the one the last period overlaps, if any.
std::string OverlappingQuestion(const TDriverData& driver, const TAttestData* last);

// The language bit of a Windows primary language id; -1 for a language the form does not print.
int AttestLanguageOfLangId(int langId);
// The nation whose flag stands beside a language's box; 0 for none.
int AttestLanguageNation(int language);

} // namespace qelm
