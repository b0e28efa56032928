#pragma once

// The passes over a driver's days once the card files are read: duplicates merged, vehicles handed
// on to activities, out-of-scope and ferry periods marked, distances from odometer readings,
// attested periods over unknown time, and the day totals with the credited leave and sick minutes.

#include <string>

namespace qelm {

class TDriverDay;
class TDriverDayList;
struct TAttestData;

// Stands for "no vehicle" wherever an activity needs a vehicle key.
inline constexpr const char* NoVehicleKey = "V10000000000000000";

void MergeDuplicateKeys(TDriverDay& day);
// `runningKey` is carried from day to day; it starts as NoVehicleKey.
void PropagateVehicle(TDriverDay& day, std::string& runningKey);
void MergeOdometerEntries(TDriverDay& day);
// Work or driving recorded in the minute of the card withdrawal would run until midnight: it lasts
// one minute.
void CutActivityAtWithdrawal(TDriverDay& day);
void MarkOutOfScope(TDriverDay& day, bool& outOfScope);
void MarkFerryRests(TDriverDay& day, bool& carry);
// Artefacts of vehicle records split at midnight.
void DropCardInOutAtDayBounds(TDriverDay& day);
void ComputeDistances(TDriverDay& day);
void ApplyAttestation(TDriverDay& day, const TAttestData& attestation);
void ComputeDayTotals(TDriverDay& day);
void ComputeAverageSpeed(TDriverDay& day);
void CorrectFullDayWork(TDriverDay& day, bool atDayEnd);

// Credits a Saturday after five full leave or sick days of its week; clears Sunday's credits.
class TCreditWeek {
public:
    void Apply(TDriverDay& day);

private:
    int FLeaveDays = 0;
    int FSickDays = 0;
};

// The passes in the order the driver's load runs them. Ranges are list indices, both included.
void RunFirstPasses(TDriverDayList& days);
void RunMarkingPasses(TDriverDayList& days, int first, int last);
void RunDistancePasses(TDriverDayList& days, int first, int last);
// Every day the attestation covers from 2005-01-01 on, created when missing; false when it covers none.
bool ApplyAttestationToDays(TDriverDayList& days, const TAttestData& attestation, int& first, int& last);
void RunTotalPasses(TDriverDayList& days, int first, int last, bool ignoreFullDayWork);

} // namespace qelm
