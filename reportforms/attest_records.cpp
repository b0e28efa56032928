/*
 * Turns a report job into attestation records, one for each period of each driver that is found
 * and not skipped. The records of a run share one creation moment but get different ids, and they
 * reach the job through AddAttestation. The archive's attestation table is only searched here, for
 * ids already in use.
 */
#include "reportforms/attest_records.h"
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "platform/rtl/date_time.h"
#include "reports/report_data.h"
#include <cmath>

namespace qelm {

namespace {

// Moments count in days, and a day has 86400000 milliseconds.
constexpr double Millisecond = 1.0 / 86400000;

// The creation time makes the id; later milliseconds are taken until it is free.
std::string UniqueId(const std::string& driverKey, double moment, std::set<std::string>& taken) {
    for (double t = moment;; t += Millisecond) {
        std::string id = driverKey + FormatDateTime("yymmddhhnnsszzz", t);
        // The set covers the ids given in this run, which the table need not hold. All periods of
        // a driver start from the same moment: if the first takes millisecond 000, the second gets
        // 001.
        if (!taken.contains(id) && !(AttestsTable && AttestsTable->Find(driverKey, id))) {
            taken.insert(id);
            return id;
        }
    }
}

void CopyBranch(TAttestData& record, const TCompanyData& branch) {
    record.CompanyName = branch.Name;
    record.CompanyStreet = branch.Street;
    record.CompanyPostCode = branch.PostCode;
    record.CompanyCity = branch.City;
    record.CompanyCountry = branch.Country;
    record.CompanyPhone = branch.Phone;
    record.CompanyFax = branch.Fax;
    record.CompanyEmail = branch.Email;
    record.SignerName = branch.ContactPerson;
    record.SignerPosition = branch.ContactPosition;
}

void CopyDriver(TAttestData& record, const TDriverData& driver) {
    record.DriverFirstNames = driver.FirstNames;
    record.DriverSurname = driver.Surname;
    record.DriverBirthDate = driver.BirthDate();
    record.DriverEntryDate = driver.EntryDate();
    record.DriverLicenceNumber = AttestLicenceNumber(driver);
}

// The date of "Created on" with the time of day of the run.
double CreationMoment(const TReportData& job) {
    const double now = job.CurrentTime();
    if (job.AttestationDate == 0)
        return now;
    // The whole part is the day and the fraction the time: a chosen day 45000 and a present moment
    // 45010.75 give 45000.75.
    return std::floor(job.AttestationDate) + (now - std::floor(now));
}

} // namespace

std::string AttestLicenceNumber(const TDriverData& driver) {
    if (driver.CardLicenceNumber.empty() || driver.UseManualLicence)
        return driver.ManualLicenceNumber;
    return driver.CardLicenceNumber;
}

bool AttestDataComplete(const TDriverData& driver) {
    // Either licence number is enough, but the entry date and a company found in the table are
    // both required.
    return !(driver.CardLicenceNumber.empty() && driver.ManualLicenceNumber.empty()) &&
           driver.EntryDate() != 0 && CompanyTable && CompanyTable->Find(driver.CompanyId());
}

void BuildAttestRecords(TReportData& job, const std::set<std::string>& skippedDrivers) {
    // The job is emptied first, so that building again does not add to the records of an earlier
    // run.
    job.TakeAttestations();
    job.Attestations.clear();
    const double created = CreationMoment(job);
    std::set<std::string> taken;
    for (int i = 0; i < job.Drivers.Count(); ++i) {
        // An entry may bring its driver record along; otherwise its string is the key to look up
        // in the table.
        const TDriverData* driver = job.Drivers.Objects(i) ? job.Drivers.Objects(i)
                                    : DriversTable         ? DriversTable->Find(job.Drivers[i])
                                                           : nullptr;
        if (!driver || skippedDrivers.contains(job.Drivers[i]))
            continue;
        const TCompanyData* branch = CompanyTable ? CompanyTable->Find(driver->CompanyId()) : nullptr;
        for (const auto& period : job.Intervals) {
            auto record = std::make_unique<TAttestData>(driver->Key);
            record->Id = UniqueId(driver->Key, created, taken);
            record->CreatedOn = created;
            record->CurrentLayout = 1;
            // Without a branch the record is still made, and its company and signer fields keep
            // their initial values.
            if (branch)
                CopyBranch(*record, *branch);
            CopyDriver(*record, *driver);
            record->ActivityText = job.ReasonText;
            record->ActivityKind = job.AttestationReason;
            record->PeriodFrom = period->FromTime;
            record->PeriodTo = period->ToTime;
            record->Languages = job.GetLanguageMask();
            job.AddAttestation(std::move(record));
        }
    }
}

} // namespace qelm
