#pragma once
// The plain rules of the archived attestations list: which records a period lists, and the texts
// and numbers of its rows.
#include <string>

namespace qelm {

struct TAttestData;

// With both ends set, the records whose period starts before `to` and ends after `from`; with an
// open end, all.
bool AttestListed(const TAttestData& attestation, double from, double to);
// "All days" for an open start, the day alone when both ends fall on it, else both dates.
std::string AttestListPeriodText(double from, double to);
// The kind's caption; any unknown kind reads as other activities.
std::string AttestListKindText(int kind);
// The date in the settings' format, " - ", hours and minutes.
std::string AttestListMomentText(double moment);
// The moment in whole minutes, the number the list sorts by.
long long AttestListMinutes(double moment);
// The row to select after row `deleted` went and `remaining` rows stayed; -1 for none.
int RowAfterDelete(int deleted, int remaining);

} // namespace qelm
