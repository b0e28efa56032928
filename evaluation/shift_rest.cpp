/*
 * Builds the records of shifts and rests and keeps the weekly-rest candidates in step with them.
 * The shared base works out the length in minutes, which the derived constructors then correct for
 * splits and ferry interruptions. A candidate writes its state, due time and bookings through to a
 * rest it does not own, so that rest must outlive it. Setting a state computes the surplus afresh,
 * so it belongs before the compensations that use the surplus up.
 */
#include "evaluation/shift_rest.h"

#include "archive/profiles_data.h"
#include "platform/rtl/date_time.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr double MinuteLength = 1.0 / 1440.0;

std::string TimeSpanText(double startTime, double endTime) {
    return FormatDateTime("dd.mm.yyyy hh:nn", startTime) + " - " +
           FormatDateTime("dd.mm.yyyy hh:nn", endTime);
}

std::string Hours(int minutes) {
    return MinutesToHourText(minutes, 4);
}

// Rounds because a time such as 08:10 is not exact as a day fraction and could otherwise give 489
// instead of 490.
int MinuteOfDay(double dateTime) {
    return static_cast<int>(std::nearbyint((dateTime - std::floor(dateTime)) * 1440.0));
}

} // namespace

int MinutesBetween(double from, double to) {
    return static_cast<int>(std::nearbyint((to - from) * 1440.0));
}

TShiftRestData::TShiftRestData(const TProfilesData* profile, bool isRest, double startTime, double endTime)
    : Profile(profile), Valid(startTime != 0 && endTime != 0 && endTime > startTime),
      Minutes(MinutesBetween(startTime, endTime)), IsRest(isRest), StartTime(startTime), EndTime(endTime) {}

TShiftData2::TShiftData2(const TProfilesData* profile, bool team, double startTime, double endTime,
                         bool split, double splitStart, double splitEnd, int firstLine, int lastLine,
                         TDriverDay* startDay, TDriverDay* endDay)
    : TShiftRestData(profile, false, startTime, endTime), Team(team) {
    FirstLine = firstLine;
    LastLine = lastLine;
    StartDay = startDay;
    EndDay = endDay;
    Split = split;
    SplitStart = splitStart;
    SplitEnd = splitEnd;
    // The split span is not shift time: 840 minutes with a split of 180 leave 660.
    if (split)
        Minutes -= MinutesBetween(splitStart, splitEnd);
}

void TShiftData2::WriteDebugLine(std::vector<std::string>& lines) const {
    std::string line = "SHIFT:  " + TimeSpanText(StartTime, EndTime) + "  " + Hours(Minutes) + "  drive " +
                       Hours(DrivingMinutes) + "  work " + Hours(WorkingMinutes);
    if (TwelveDays)
        line += "  12 DAYS  ";
    if (Team)
        line += "  TEAM  ";
    if (Night)
        line += "  NIGHT  ";
    if (Split)
        line += "  SPLIT:  " + TimeSpanText(SplitStart, SplitEnd);
    lines.push_back(line);
}

// Both totals leave out avail and breaks: 300 driving, 120 work and 30 availWork give
// DriveWorkMinutes 420 and WorkingMinutes 450.
void TShiftData2::SetActivitySums(int driving, int work, int availWork, int avail, int breaks) {
    DrivingMinutes = driving;
    WorkMinutes = work;
    AvailWorkMinutes = availWork;
    AvailMinutes = avail;
    BreakMinutes = breaks;
    DriveWorkMinutes = driving + work;
    WorkingMinutes = driving + work + availWork;
}

void TShiftData2::SetNightMinutes(int minutes) {
    NightMinutes = minutes;
    // Without a profile there is no minimum to compare with, so Night is false; reaching the
    // minimum exactly counts.
    Night = Profile && minutes >= Profile->NightMinimum;
}

void TShiftData2::SetClosingRest(TRestData* rest) {
    if (!ClosingRest)
        ClosingRest = rest;
}

int TShiftData2::RestMinutes() const {
    return ClosingRest ? ClosingRest->Minutes : 0;
}

int TShiftData2::RestCountedMinutes() const {
    return ClosingRest ? ClosingRest->CountedMinutes : 0;
}

TRestData::TRestData(const TProfilesData* profile, double startTime, double endTime, int index,
                     TDriverDay* startDay, TDriverDay* endDay, bool split, double splitStart, double splitEnd,
                     bool ferry, int ferryDriveMinutes, int ferryOtherMinutes)
    : TShiftRestData(profile, true, startTime, endTime), Ferry(ferry), FerryDriveMinutes(ferryDriveMinutes),
      FerryOtherMinutes(ferryOtherMinutes), StartWeek(WeekOfTheYear(startTime)),
      EndWeek(WeekOfTheYear(endTime)) {
    FirstLine = index;
    StartDay = startDay;
    EndDay = endDay;
    Split = split;
    SplitStart = splitStart;
    SplitEnd = splitEnd;
    // A split rest gets a fixed 180 minutes more, whatever the length of the split span: 540
    // becomes 720.
    if (split)
        Minutes += 180;
    if (ferry)
        Minutes -= ferryDriveMinutes + ferryOtherMinutes;
}

void TRestData::WriteDebugLine(std::vector<std::string>& lines) const {
    static constexpr const char* kinds[] = {"DAILY", "SHORT", "FULL"};
    std::string line = "REST:   " + TimeSpanText(StartTime, EndTime) + "  " + Hours(Minutes) + "  " +
                       kinds[std::min<int>(RestKind, 2)];
    if (Reduced)
        line += " *";
    if (UsedAsWeekly)
        line += " USED";
    if (Ferry)
        line += "  FERRY ";
    lines.push_back(line);
}

// Start equals end, so Minutes is 0 and Valid is false.
TDummyRestData::TDummyRestData(const TProfilesData* profile, TDriverDay* day, double time)
    : TRestData(profile, time, time, 0, day, day, false, 0, 0, false, 0, 0) {}

// Takes the 180 added for a split out again, so the candidate is measured by the rest's own span:
// 1980 minutes become 1800.
TWRZCandidate::TWRZCandidate(TRestData* rest, const TShiftData2* previousShift, int shiftsBefore)
    : StartTime(rest->StartTime), EndTime(rest->EndTime),
      Minutes(rest->Split ? rest->Minutes - 180 : rest->Minutes), ShiftsBefore(shiftsBefore), Rest(rest),
      StartWeek(rest->StartWeek), EndWeek(rest->EndWeek), Team(previousShift && previousShift->Team) {
    // A continuation offers its whole length as surplus; other rests first keep back a daily rest
    // of 540 or 660 minutes.
    if (rest->Continuation) {
        Surplus = Minutes;
        SurplusStart = StartTime;
        return;
    }
    SetDailySurplus(rest->Split || Team || rest->Reduced ? 540 : 660);
}

// The part after the daily rest can compensate: 1500 minutes with a base of 660 leave 840,
// starting 11 hours in.
void TWRZCandidate::SetDailySurplus(int base) {
    Surplus = std::max(0, Minutes - base);
    SurplusStart = StartTime + base * MinuteLength;
}

void TWRZCandidate::SetState(std::uint8_t state) {
    State = state;
    Rest->RestKind = state;
    Rest->UsedAsWeekly = false;
    CompensationDue = 0;
    CompensationDeadline = 0;
    Surplus = 0;
    SurplusStart = 0;
    if (state == 1) {
        // The part missing to 45 hours, capped at 21 hours: 1800 minutes leave 900 due, 1440 leave
        // 1260.
        CompensationDue = std::min(2700 - Minutes, 1260);
        CompensationDeadline = EndOfWeek(EndTime) + 22;
        Rest->UsedAsWeekly = true;
    } else if (state == 2) {
        Rest->UsedAsWeekly = true;
        if (Minutes > 2700) {
            Surplus = Minutes - 2700;
            SurplusStart = StartTime + 2700 * MinuteLength;
        }
    } else {
        SetDailySurplus(Rest->Split || Team ? 540 : 660);
    }
    Rest->CompensationDue = CompensationDue;
}

// Unlike SetState(0), this holds no daily rest back: 1500 minutes give a surplus of 1500.
void TWRZCandidate::ResetState() {
    State = 0;
    Rest->RestKind = 0;
    Rest->UsedAsWeekly = false;
    CompensationDue = 0;
    Rest->CompensationDue = 0;
    Surplus = Minutes;
    SurplusStart = StartTime;
}

// Takes the block from the front of the surplus: 300 of 840 minutes leave 540, starting where the
// block ends. The amount is not checked here, so the caller must keep it within Surplus.
int TWRZCandidate::AddCompensation(int minutes, TRestData* reduced) {
    TCompensation compensation;
    compensation.StartTime = SurplusStart;
    compensation.EndTime = SurplusStart + minutes * MinuteLength;
    compensation.Minutes = minutes;
    compensation.StartMinute = MinuteOfDay(compensation.StartTime);
    compensation.EndMinute = MinuteOfDay(compensation.EndTime);
    compensation.Reduced = reduced;
    Rest->Compensations.push_back(compensation);
    Surplus -= minutes;
    SurplusStart = compensation.EndTime;
    return static_cast<int>(Rest->Compensations.size()) - 1;
}

// The index refers to the given rest's Compensations, as AddCompensation returns it. A null rest
// changes nothing.
void TWRZCandidate::SetCompensatedBy(TRestData* rest, int index) {
    if (!rest)
        return;
    CompensatingRest = rest;
    CompensationIndex = index;
    Rest->CompensatingRest = rest;
    Rest->CompensationIndex = index;
}

TDoubleWeek2::TDoubleWeek2(int firstDay)
    : FirstDay(firstDay), LastDay(firstDay + 13), FirstWeek(WeekOfTheYear(firstDay)),
      LastWeek(WeekOfTheYear(firstDay + 13)) {}

// A candidateNo of 0 or less keeps the number the rest already has.
void TDoubleWeek2::Add(TRestData* rest, int candidateNo) {
    Rests.push_back(rest);
    if (candidateNo > 0)
        rest->CandidateNo = candidateNo;
}

void TDoubleWeek2::Insert(TRestData* rest, int candidateNo) {
    Rests.insert(Rests.begin(), rest);
    if (candidateNo > 0)
        rest->CandidateNo = candidateNo;
}

} // namespace qelm
