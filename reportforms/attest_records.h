#pragma once
// The attestation records a confirmed wizard run makes: one per driver and period, with the
// driver's and the branch's data as they are stored now.
#include <set>
#include <string>

namespace qelm {

class TDriverData;
class TReportData;

// The manual number when the card gave none or the driver chose it, else the card's.
std::string AttestLicenceNumber(const TDriverData& driver);
// A licence number, an entry date and a branch the branch table knows.
bool AttestDataComplete(const TDriverData& driver);
// Replaces the job's records: one per driver of the job that is not skipped and per period, each
// with an id no stored attestation of the driver and no other record of the run has.
void BuildAttestRecords(TReportData& job, const std::set<std::string>& skippedDrivers);

} // namespace qelm
