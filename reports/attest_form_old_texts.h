#pragma once
// The texts of the earlier attestation layout in the 21 languages it exists in (all but Turkish), one
// row per text. Empty entries: the second line of the exempted-vehicle reason outside German, Italian
// and Latvian, and the Bulgarian licence word.
#include "reports/attest_languages.h"

namespace qelm {

inline constexpr int AttActOldLanguageCount = 21;

enum TAttActOldText {
    aotVerticalTitle,
    aotHeading1,
    aotHeading2,
    aotHeading3,
    aotNote1,
    aotNote2,
    aotNote3,
    aotCompanyName,
    aotAddress,
    aotPhone,
    aotFax,
    aotEmail,
    aotUndersigned,
    aotName,
    aotPosition,
    aotDeclareDriver,
    aotBirthDate,
    aotLicence,
    aotLicenceWord,
    aotPeriod,
    aotFrom,
    aotTo,
    aotSickLeave,
    aotAnnualLeave,
    aotExempted,
    aotExempted2,
    aotUndertakingPlaceDate,
    aotSignature,
    aotConfirm1,
    aotConfirm2,
    aotPlaceDate,
    aotDriverSignature,
    aotBoxRule,
    aotCount
};

// The UTF-8 text of the row in the language; empty for Turkish and outside 0..20.
const char* AttActOldFormText(TAttActOldText row, AttestLanguage language);

} // namespace qelm
