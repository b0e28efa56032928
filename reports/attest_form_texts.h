#pragma once
// The texts of the current attestation layout, one row per text and one entry per attestation
// language. Empty entries: the second line of the exempted-vehicle reason outside German, Italian and
// Greek, the third line of the driver's confirmation outside Latvian, and the Bulgarian licence word.
#include "reports/attest_languages.h"

namespace qelm {

enum TAttActText {
    aftTitle,
    aftRegulation,
    aftFillIn,
    aftKeep,
    aftFalseAttestation,
    aftUndertakingPart,
    aftCompanyName,
    aftAddress,
    aftPhone,
    aftFax,
    aftEmail,
    aftUndersigned,
    aftNameAndFirstName,
    aftPosition,
    aftDeclareDriver,
    aftBirthDate,
    aftLicence,
    aftLicenceWord,
    aftEntryDate,
    aftPeriod,
    aftFrom,
    aftTo,
    aftSickLeave,
    aftAnnualLeave,
    aftLeaveOrRest,
    aftExempted,
    aftExempted2,
    aftOtherWork,
    aftAvailable,
    aftPlaceDate,
    aftSignature,
    aftConfirm1,
    aftConfirm2,
    aftConfirm3,
    aftDriverSignature,
    aftCount
};

// The UTF-8 text of the row in the language; empty outside 0..21.
const char* AttActFormText(TAttActText row, AttestLanguage language);

} // namespace qelm
