// The attestation of activities: the current layout in English and Greek, the earlier layout in
// German, and the German national form.
#include "archive/attest_data.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reports/attest_languages.h"
#include "reports/report_data.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

// Fills a complete record in which only the language and the layout vary, so that differences
// between the pictures come from the form and not from the data.
TAttestData ShowcaseAttestation(AttestLanguage language, bool currentLayout) {
    TAttestData record("SHOWCASE");
    record.CompanyName = "Nordfracht Logistik GmbH";
    record.CompanyStreet = "Hafenweg 12";
    record.CompanyPostCode = "20457";
    record.CompanyCity = "Hamburg";
    record.CompanyCountry = "Deutschland";
    record.CompanyPhone = "+49 40 1234567";
    record.CompanyFax = "+49 40 1234568";
    record.CompanyEmail = "dispo@nordfracht.example";
    record.SignerName = "Petra Lang";
    record.SignerPosition = "Disposition";
    record.DriverFirstNames = "Jana";
    record.DriverSurname = "Novak";
    record.DriverBirthDate = EncodeDate(1981, 6, 14);
    record.DriverLicenceNumber = "B072RRE2I55";
    record.DriverEntryDate = EncodeDate(2012, 4, 1);
    // Times are fractions of a day: 8.5 / 24 is 08:30 on 3 March and 17.0 / 24 is 17:00 on 7
    // March.
    record.PeriodFrom = EncodeDate(2014, 3, 3) + 8.5 / 24;
    record.PeriodTo = EncodeDate(2014, 3, 7) + 17.0 / 24;
    record.CreatedOn = EncodeDate(2014, 3, 7);
    record.ActivityKind = 1;
    record.CurrentLayout = currentLayout ? 1 : 0;
    // Languages is a set of bits, one for each language number. Shifting 1 by the language selects
    // exactly one.
    record.Languages = 1u << language;
    return record;
}

// Takes its own copy of the record because the job keeps only a pointer to it. The parameter lives
// until the function returns, which is after the pages have been built and the picture taken. The
// pages must be built between BeginDoc and EndDoc, and the first one is returned.
QImage RenderAttestation(TAttestData record) {
    TReportData job;
    job.Attestations.push_back(&record);
    TPrintPreview preview;
    preview.BeginDoc();
    job.BuildAttestationPages(preview);
    preview.EndDoc();
    return preview.PageImage(1, 1240);
}

QImage RenderEnglish() {
    return RenderAttestation(ShowcaseAttestation(AttestEnglish, true));
}

// Greek names replace the Latin ones, so the filled-in fields show Greek letters as well as the
// form's own text.
QImage RenderGreek() {
    TAttestData record = ShowcaseAttestation(AttestGreek, true);
    record.DriverFirstNames = "Γιώργος";
    record.DriverSurname = "Παπαδόπουλος";
    return RenderAttestation(std::move(record));
}

QImage RenderEarlier() {
    return RenderAttestation(ShowcaseAttestation(AttestGerman, false));
}

QImage RenderGermany() {
    TAttestData record = ShowcaseAttestation(AttestGerman, true);
    // Zero selects the national form in place of the EU one. The other entries leave the field as
    // the record's constructor sets it.
    record.EuForm = 0;
    return RenderAttestation(std::move(record));
}

QELM_SHOWCASE_ENTRY("attestation", RenderEnglish);
QELM_SHOWCASE_ENTRY("attestation-greek", RenderGreek);
QELM_SHOWCASE_ENTRY("attestation-earlier", RenderEarlier);
QELM_SHOWCASE_ENTRY("attestation-germany", RenderGermany);

} // namespace
} // namespace qelm::showcase
