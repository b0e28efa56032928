/*
 * Turns the list of shifts and rests into weekly rest infringements. Rests of more than 1200
 * minutes become candidates, and the passes in CheckWeeklyRests then work on that one shared
 * vector. The choice pass marks weekly rests by State, with 2 for a full one and 1 for a reduced
 * one, a thinning pass takes some marks back, and the double weeks are built from what remains.
 * Compensation and single lengths are judged last, because the double week step can still mark
 * another candidate. TwelveDayCheck is consulted during the choice, when the gap to the next long
 * rest exceeds six days.
 */
#include "evaluation/weekly_rest_checks.h"

#include "evaluation/driver_day_list.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace qelm {

namespace {

// Points in time are counted in days, so a second is a fraction of 1. Lengths and gaps are whole
// minutes, which is why six days below is 6 * 1440 = 8640.
constexpr double Second = 1.0 / 86400.0;
constexpr int SixDays = 6 * 1440;

using TCandidates = std::vector<std::unique_ptr<TWRZCandidate>>;

// Looks at length alone and ignores State: 2700 minutes (45 hours) passes, 2699 does not. A
// candidate can therefore be marked 2 and still fail this test.
bool Regular(const TWRZCandidate& candidate) {
    return candidate.Minutes >= 2700;
}

// Minutes from the end of one candidate to the start of another.
int MinutesFromEnd(const TWRZCandidate& from, const TWRZCandidate& to) {
    return MinutesBetween(from.EndTime, to.StartTime);
}

// Walks the list once and counts the shifts since the previous candidate. A rest of 1200 minutes
// or less is passed over without resetting the count, so ShiftsBefore is 0 only when no shift lies
// between a candidate and the one before it, or the start of the list.
TCandidates CollectCandidates(const TShiftRestList& list) {
    TCandidates candidates;
    const TShiftData2* lastShift = nullptr;
    int shifts = 0;
    for (const auto& entry : list) {
        if (!entry->IsRest) {
            lastShift = static_cast<const TShiftData2*>(entry.get());
            ++shifts;
        } else if (entry->Minutes > 1200) {
            candidates.push_back(
                std::make_unique<TWRZCandidate>(static_cast<TRestData*>(entry.get()), lastShift, shifts));
            shifts = 0;
        }
    }
    return candidates;
}

// The one pass that chooses the weekly rests among the candidates.
class TWeeklyRestChoice {
public:
    TWeeklyRestChoice(TCandidates& candidates, const TShiftRestList& list, const TDriverDayList& days,
                      const TEvalLines& lines, const TVehicleTypeLookup& vehicleType,
                      TInfringementList& infringements)
        : C(candidates), FList(list), FDays(days), FLines(lines), FVehicleType(vehicleType),
          FInfringements(infringements) {}

    // Starts at index 1 because CheckWeeklyRests has already marked candidates 0 and 1. Each round
    // returns an index above the one it was given, which is what ends the loop.
    void Run() {
        std::size_t last = 1;
        while (last + 1 < C.size())
            last = Round(last);
    }

private:
    // One round from the last weekly rest; returns the new last weekly rest.
    std::size_t Round(std::size_t last) {
        // Kept here because LateWeeklyRest may move on to an adjoining candidate, whose State can
        // differ from that of the rest the round started from.
        const std::uint8_t stateAtStart = C[last]->State;
        const std::size_t next = NextRegular(last);
        // P is 0 when no regular candidate follows: the last candidate then ends the data.
        int gap = NextRegularIndex(last) == C.size() ? 0 : MinutesFromEnd(*C[last], *C[next]);
        // A candidate with no shift before it prolongs the last weekly rest, so the six days are
        // counted from its end instead.
        if (gap > SixDays && C[last + 1]->ShiftsBefore == 0)
            gap = MinutesFromEnd(*C[last + 1], *C[next]);
        if (gap <= SixDays) {
            C[next]->SetState(2);
            return next;
        }
        int reason = 0;
        // Gaps above 6 and up to 12 days (8641 to 17280 minutes) may fall under the 12-day rule,
        // but only after a rest marked 2. After any other rest reason 1 is recorded; for longer
        // gaps the reason stays 0 and no information record is written.
        if (gap <= 2 * SixDays) {
            if (C[last]->State != 2) {
                reason = 1;
            } else {
                const TTwelveDayResult trip = CheckTrip(last, next);
                if (trip.Applies)
                    return TakeTwelveDayRest(last, next);
                reason = trip.Reason;
            }
        }
        return LateWeeklyRest(last, next, reason, stateAtStart, gap);
    }

    // Returns C.size() when no regular candidate follows; Round relies on this to tell a real
    // regular rest from the fallback in NextRegular.
    std::size_t NextRegularIndex(std::size_t last) const {
        for (std::size_t i = last + 1; i < C.size(); ++i)
            if (Regular(*C[i]))
                return i;
        return C.size();
    }

    // The regular candidate that should be the next weekly rest; the last candidate when none follows.
    std::size_t NextRegular(std::size_t last) const {
        const std::size_t first = NextRegularIndex(last);
        if (first == C.size())
            return C.size() - 1;
        if (MinutesFromEnd(*C[last], *C[first]) > SixDays)
            return first;
        // Among the regular candidates that start within six days the latest wins. With starts
        // 3000, 8000 and 9000 minutes after the last rest, the one at 8000 is chosen, since 9000
        // exceeds 8640.
        std::size_t chosen = first;
        for (std::size_t i = first + 1; i < C.size() && MinutesFromEnd(*C[last], *C[i]) <= SixDays; ++i)
            if (Regular(*C[i]))
                chosen = i;
        return chosen;
    }

    // List indexes of the first shift after one rest and the last shift before another.
    std::size_t ShiftAfter(const TRestData& rest) const {
        // FirstLine of a rest is used as an index into the shift and rest list, while CheckTrip
        // uses FirstLine of a shift as an index into the evaluation lines. The two must not be
        // mixed.
        std::size_t i = static_cast<std::size_t>(rest.FirstLine) + 1;
        while (i < FList.size() && FList[i]->IsRest)
            ++i;
        return i;
    }
    std::size_t ShiftBefore(const TRestData& rest) const {
        std::size_t i = static_cast<std::size_t>(rest.FirstLine);
        while (i > 0 && FList[i - 1]->IsRest)
            --i;
        return i == 0 ? 0 : i - 1;
    }

    // The trip runs from the first line of the shift after one rest to the last line of the shift
    // before the other. Without a shift between them the default result is returned: the rule does
    // not apply and there is no reason code.
    TTwelveDayResult CheckTrip(std::size_t last, std::size_t next) const {
        const std::size_t firstShift = ShiftAfter(*C[last]->Rest);
        const std::size_t lastShift = ShiftBefore(*C[next]->Rest);
        if (firstShift >= FList.size() || lastShift < firstShift)
            return {};
        return TwelveDayCheck(FLines, FList[firstShift]->FirstLine, FList[lastShift]->LastLine, FDays,
                              FVehicleType);
    }

    std::size_t TakeTwelveDayRest(std::size_t last, std::size_t next) {
        C[next]->SetState(2);
        const std::size_t lastShift = ShiftBefore(*C[next]->Rest);
        // The flag goes on every list entry of the trip, including the rests between its shifts.
        for (std::size_t i = ShiftAfter(*C[last]->Rest); i <= lastShift && i < FList.size(); ++i)
            FList[i]->TwelveDays = true;
        // A candidate that begins by the time this rest ends continues it. It is marked by its own
        // length and becomes the start of the next round, and no type 35 record is written.
        if (next + 1 < C.size() && C[next + 1]->StartTime <= C[next]->EndTime) {
            C[next + 1]->SetState(Regular(*C[next + 1]) ? 2 : 1);
            return next + 1;
        }
        // Standing alone, the rest is measured against 4140 minutes, which is 2700 + 1440. A rest
        // of 2700 minutes is reported with 1440 missing.
        const TWRZCandidate& rest = *C[next];
        FInfringements.Add(rest.EndTime, 35, rest.EndTime, 4140 - rest.Minutes, rest.StartTime, rest.EndTime,
                           rest.Minutes);
        return next;
    }

    // Both records are dated six days after the previous rest ended, the moment the next one was
    // due. A rest starting 9000 minutes after that end gives type 26 with 9000 - 8640 = 360. Type
    // 37 carries the reason code in the place of the excess, so a reason of 0 or -1 adds nothing.
    void ReportLate(double from, const TWRZCandidate& taken, int reason) {
        const int minutes = MinutesBetween(from, taken.StartTime);
        if (minutes <= SixDays)
            return;
        FInfringements.Add(from + 6, 26, from + 6, minutes - SixDays, from, taken.StartTime, minutes);
        if (reason > 0)
            FInfringements.Add(from + 6, 37, from + 6, reason, from, taken.StartTime, minutes);
    }

    // Handles a gap that is too long for the next regular candidate. If shorter candidates lie
    // between, one of them is taken as a reduced weekly rest; otherwise the next one is taken and
    // reported late. The returned index is always above the `last` passed in, as Run needs.
    std::size_t LateWeeklyRest(std::size_t last, std::size_t next, int reason, std::uint8_t stateAtStart,
                               int gap) {
        // Moves on to a candidate that prolongs the last weekly rest, but not when it is `next`
        // itself, which must stay ahead of `last`.
        if (last + 1 < next && C[last + 1]->ShiftsBefore == 0)
            ++last;
        const double from = C[last]->EndTime;
        if (next == last + 1) {
            ReportLate(from, *C[next], reason);
            C[next]->SetState(2);
            return next;
        }
        bool continued = false;
        std::size_t taken = 0;
        // After a reduced rest only length counts; otherwise the weeks and distances are weighed
        // as well.
        if (C[last]->State == 1) {
            taken = Longest(last, next, from);
            continued = last > 0 && C[last]->StartTime == C[last - 1]->EndTime;
        } else {
            taken = BestCandidate(last, next, from);
        }
        // When the round began at a reduced rest and the pick is still unmarked, a regular rest is
        // preferred if the gap is at most 7 days (10080 minutes). It is then reported as up to a
        // day late instead of following one reduced rest with another.
        if (C[taken]->State == 0 && stateAtStart == 1 && Regular(*C[next]) && gap <= 7 * 1440) {
            taken = next;
            C[next]->SetState(2);
        }
        // The pick can still start after more than six days, because both searches fall back to
        // the first candidate without testing its start. If it is in time, a reduced rest that
        // directly adjoins the candidate before it gives up its mark.
        if (MinutesBetween(from, C[taken]->StartTime) > SixDays)
            ReportLate(from, *C[taken], 0);
        else if (continued)
            C[last]->ResetState();
        if (C[taken]->State == 0)
            C[taken]->SetState(1);
        return taken;
    }

    // The longest candidate between them that starts within 6 days, the first on equal length.
    std::size_t Longest(std::size_t last, std::size_t next, double from) const {
        std::size_t longest = last + 1;
        for (std::size_t i = last + 1; i < next && MinutesBetween(from, C[i]->StartTime) <= SixDays; ++i)
            if (C[i]->Minutes > C[longest]->Minutes)
                longest = i;
        return longest;
    }

    // Rates a candidate from 0 to 4 by its place between two rests. A rest that starts in a later
    // week than `before` ended, ends in an earlier week than `after` starts and lies within six
    // days of both scores 3 + 1 = 4. Each distance above six days, and sharing the week of
    // `after`, costs a point.
    int Score(const TWRZCandidate& k, const TWRZCandidate& before, const TWRZCandidate& after) const {
        return 3 + (k.StartWeek != before.EndWeek ? 1 : 0) - (MinutesFromEnd(k, after) > SixDays ? 1 : 0) -
               (MinutesFromEnd(before, k) > SixDays ? 1 : 0) - (after.StartWeek == k.EndWeek ? 1 : 0);
    }

    std::size_t BestCandidate(std::size_t last, std::size_t next, double from) const {
        const TWRZCandidate& before = *C[last];
        const TWRZCandidate& after = *C[next];
        const std::size_t first = last + 1;
        std::size_t best = first;
        std::size_t chosen = first;
        int reference = Score(*C[first], before, after);
        for (std::size_t i = first + 1; i < next && MinutesBetween(from, C[i]->StartTime) <= SixDays; ++i) {
            const int bestMinutes = C[best]->Minutes;
            const int minutes = C[i]->Minutes;
            // Crossing 1320 or 1440 minutes upwards wins whatever the score: after a best of 1300
            // minutes a rest of 1330 is taken, and after that one of 1450.
            if ((bestMinutes < 1320 && minutes >= 1320) || (bestMinutes < 1440 && minutes >= 1440)) {
                chosen = best = i;
                reference = Score(*C[i], before, after);
            } else if ((bestMinutes >= 1320 && minutes < 1320) || (bestMinutes >= 1440 && minutes < 1440)) {
                chosen = first;
            } else {
                // Within the same length class the higher score wins, then the longer rest; on a
                // full tie the earlier one stays.
                const int score = Score(*C[i], before, after);
                if (score > reference || (score == reference && minutes > bestMinutes)) {
                    chosen = best = i;
                    reference = score;
                }
            }
        }
        return chosen;
    }

    // The members are references, so the object must not outlive the arguments of its constructor.
    // The marks and infringements it makes are seen directly by the caller.
    TCandidates& C;
    const TShiftRestList& FList;
    const TDriverDayList& FDays;
    const TEvalLines& FLines;
    const TVehicleTypeLookup& FVehicleType;
    TInfringementList& FInfringements;
};

// Reduced weekly rests that crowd each other lose their weekly status.
void ThinCloseReducedRests(TCandidates& candidates) {
    std::vector<TWRZCandidate*> weekly;
    for (auto& candidate : candidates)
        if (candidate->State != 0)
            weekly.push_back(candidate.get());
    std::size_t start = 0;
    while (start < weekly.size() && weekly[start]->State != 2)
        ++start;
    // A run is a rest marked 2, the reduced rests after it and, if there are at least two of
    // these, the rest that closes them. The closing rest also opens the next run.
    while (start < weekly.size()) {
        std::vector<TWRZCandidate*> run{weekly[start]};
        std::size_t i = start + 1;
        while (i < weekly.size() && weekly[i]->State == 1)
            run.push_back(weekly[i++]);
        if (i < weekly.size() && run.size() > 2)
            run.push_back(weekly[i]);
        // Four members mean two reduced rests between full ones, or three at the end of the data
        // with nothing to close them.
        if (run.size() >= 4) {
            // A flagged rest is one its neighbours could do without: the time from the end of the
            // one before to the start of the one after is at most 8640 minutes.
            for (std::size_t k = 1; k + 1 < run.size(); ++k)
                run[k]->CloseNeighbour =
                    MinutesBetween(run[k - 1]->EndTime, run[k + 1]->StartTime) <= SixDays;
            for (std::size_t k = 1; k + 2 < run.size(); ++k) {
                TWRZCandidate& member = *run[k];
                if (!member.CloseNeighbour)
                    continue;
                TWRZCandidate& after = *run[k + 1];
                if (!run[k - 1]->CloseNeighbour && !after.CloseNeighbour) {
                    member.SetState(0);
                } else if (after.CloseNeighbour) {
                    // Of two flagged neighbours the shorter loses its mark, and on equal length
                    // the earlier one. When the later one goes, the flag of the rest behind it is
                    // cleared too, as it was measured from the end of the rest just removed.
                    if (after.Minutes < member.Minutes) {
                        after.SetState(0);
                        after.CloseNeighbour = false;
                        if (k + 2 < run.size())
                            run[k + 2]->CloseNeighbour = false;
                    } else {
                        member.SetState(0);
                    }
                }
            }
        }
        start = i;
    }
}

int CandidateIndex(const TCandidates& candidates, const TRestData* rest) {
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i]->Rest == rest)
            return static_cast<int>(i);
    return -1;
}

// Touching is not overlapping: a rest that ends exactly when the first day begins, or starts at
// the midnight after the last day, does not belong to the double week.
bool Overlaps(const TDoubleWeek2& week, const TWRZCandidate& candidate) {
    return candidate.StartTime < week.LastDay + 1 && week.FirstDay < candidate.EndTime;
}

// A double week starts every Monday; each holds the weekly rests that overlap its 14 days. Only
// double weeks that end within the data are judged.
std::vector<TDoubleWeek2> BuildDoubleWeeks(const TCandidates& candidates, const TShiftRestList& list) {
    std::vector<TDoubleWeek2> weeks;
    // The list cannot be empty here, since CheckWeeklyRests returns early with fewer than two
    // candidates.
    const double dataEnd = list.back()->EndTime;
    for (int monday = StartOfWeek(list.front()->StartTime); monday + 14 <= dataEnd; monday += 7) {
        weeks.emplace_back(monday);
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (candidates[i]->State != 0 && Overlaps(weeks.back(), *candidates[i]))
                weeks.back().Add(candidates[i]->Rest, static_cast<int>(i));
    }
    return weeks;
}

// A week with a single weekly rest may find a 45-hour piece of a long rest beside it.
void AddNeighbourPiece(TDoubleWeek2& week, TCandidates& candidates) {
    const int own = CandidateIndex(candidates, week.Rests.front());
    // Earlier neighbours are tried before later ones, and the first fit ends the search. Only an
    // unmarked candidate with a surplus of exactly 2700 minutes that touches these 14 days
    // qualifies.
    for (const int offset : {-1, -2, 1, 2}) {
        const int i = own + offset;
        if (own < 0 || i < 0 || i >= static_cast<int>(candidates.size()))
            continue;
        TWRZCandidate& piece = *candidates[static_cast<std::size_t>(i)];
        if (piece.State != 0 || piece.Surplus != 2700 || !Overlaps(week, piece))
            continue;
        piece.SetState(2);
        if (offset < 0)
            week.Insert(piece.Rest, i);
        else
            week.Add(piece.Rest, i);
        return;
    }
}

bool RegularRest(const TRestData& rest) {
    return rest.RestKind == 2 && rest.Minutes >= 2700;
}
// A rest of kind 2 that falls short of 2700 minutes still counts as reduced, whereas kind 1 needs
// 1440 minutes; below that it counts as neither.
bool ReducedRest(const TRestData& rest) {
    return (rest.RestKind == 2 && rest.Minutes < 2700) || (rest.RestKind == 1 && rest.Minutes >= 1440);
}

// Looks for two weekly rests in the 14 days and reports what is missing. One or two rests are
// accepted as they stand. With three or more, the last may also be the first of the following
// double week, and it is held back until the others prove insufficient.
void DoubleWeekCheck(TDoubleWeek2& week, TDoubleWeek2* following, TInfringementList& infringements) {
    TRestData* first = nullptr;
    TRestData* second = nullptr;
    if (week.Rests.size() < 3) {
        first = week.Rests.empty() ? nullptr : week.Rests[0];
        second = week.Rests.size() < 2 ? nullptr : week.Rests[1];
    } else {
        TRestData* shared =
            following && !following->Rests.empty() && following->Rests.front() == week.Rests.back()
                ? week.Rests.back()
                : nullptr;
        int regular = 0, reduced = 0;
        for (TRestData* rest : week.Rests) {
            if (rest == shared || !(RegularRest(*rest) || ReducedRest(*rest)))
                continue;
            (RegularRest(*rest) ? regular : reduced)++;
            // The first two countable rests fill the places; a later one of kind 2 then replaces
            // one of kind 1, the second place first.
            if (!first)
                first = rest;
            else if (!second)
                second = rest;
            else if (rest->RestKind == 2 && second->RestKind == 1)
                second = rest;
            else if (rest->RestKind == 2 && first->RestKind == 1)
                first = rest;
        }
        if (regular >= 2 || (regular == 1 && reduced >= 1)) {
            if (shared)
                week.Rests.pop_back();
        } else if (shared) {
            // The shared rest takes an empty place or replaces the shorter rest, the second on
            // equal length. `place` refers to the pointer itself, so assigning it changes first or
            // second. Removing the rest from the following double week keeps it from counting
            // twice, which works because double weeks are judged in ascending order.
            TRestData*& place = !first    ? first
                                : !second ? second
                                          : (first->Minutes < second->Minutes ? first : second);
            place = shared;
            shared->Borrowed = true;
            following->Rests.erase(following->Rests.begin());
        }
    }
    // One second before the closing midnight, so that the record is dated inside the last day of
    // the double week.
    const double ref = week.LastDay + 1 - Second;
    auto report = [&](std::uint8_t type, int excess) {
        infringements.Add(ref, type, ref, excess, week.FirstDay, week.LastDay + 1, 20160);
    };
    // Without any rest, both a regular rest (2700) and a reduced one (1440) are missing. A single
    // rest of kind 2 lacks only the 1440; a single one of another kind, or two without kind 2
    // among them, lack the regular rest.
    if (!first && !second) {
        report(21, 2700);
        report(23, 1440);
    } else if (!second) {
        if (first->RestKind == 2)
            report(23, 1440);
        else
            report(21, 2700);
    } else if (first->RestKind != 2 && second->RestKind != 2) {
        report(21, 2700);
    }
}

// Books the whole amount on the first later candidate whose surplus exceeds it. Reaching one that
// ends after the deadline stops the search with nothing booked. If the candidates run out first,
// the largest surplus found is booked as far as it goes.
void FindCompensation(TCandidates& candidates, std::size_t index) {
    TWRZCandidate& reduced = *candidates[index];
    const int due = reduced.CompensationDue;
    TWRZCandidate* largest = nullptr;
    for (std::size_t i = index + 1; i < candidates.size(); ++i) {
        TWRZCandidate& other = *candidates[i];
        if (other.EndTime > reduced.CompensationDeadline)
            return;
        if (other.Surplus > due) {
            reduced.SetCompensatedBy(other.Rest, other.AddCompensation(due, reduced.Rest));
            return;
        }
        if (!largest || other.Surplus > largest->Surplus)
            largest = &other;
    }
    if (largest && largest->Surplus > 0)
        reduced.SetCompensatedBy(largest->Rest, largest->AddCompensation(largest->Surplus, reduced.Rest));
}

void CheckRestLengths(TCandidates& candidates, TInfringementList& infringements) {
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        TWRZCandidate& candidate = *candidates[i];
        // Must come before the checks below, which read the compensation booked here for the same
        // candidate.
        if (candidate.CompensationDue > 0)
            FindCompensation(candidates, i);
        auto report = [&](std::uint8_t type, int excess) {
            infringements.Add(candidate.EndTime, type, candidate.EndTime, excess, candidate.StartTime,
                              candidate.EndTime, candidate.Minutes);
        };
        if (candidate.State == 2 && candidate.Minutes < 2700)
            report(20, 2700 - candidate.Minutes);
        if (candidate.State != 1)
            continue;
        if (candidate.Minutes < 1440)
            report(22, 1440 - candidate.Minutes);
        // With no compensating rest the whole shortage is reported, so a rest of 1800 minutes
        // gives type 24 with 900.
        if (!candidate.CompensatingRest) {
            report(24, 2700 - candidate.Minutes);
            continue;
        }
        // The booking is looked up by its index in the compensating rest, and an index out of
        // range counts as 0 minutes. With 900 due and 600 booked, type 25 reports 300.
        const auto& booked = candidate.CompensatingRest->Compensations;
        const int minutes =
            candidate.CompensationIndex >= 0 && candidate.CompensationIndex < static_cast<int>(booked.size())
                ? booked[static_cast<std::size_t>(candidate.CompensationIndex)].Minutes
                : 0;
        if (minutes < candidate.CompensationDue)
            report(25, candidate.CompensationDue - minutes);
    }
}

// Searches backwards from three minutes after the start, capped at the end of the day, and through
// earlier days until a country is found or a day is missing. Failing that, it looks forward within
// the start day only. Any result that is not positive becomes -1.
int HomeCountry(const TDriverDayList& days, int startDay, int startMinute) {
    int country = -1;
    int minute = std::min(startMinute + 3, 1440);
    for (int day = startDay;; --day, minute = 1440) {
        const TDriverDay* driverDay = days.Find(day);
        if (!driverDay || driverDay->CountryAtOrBefore(minute, country))
            break;
    }
    if (country <= 0)
        if (const TDriverDay* driverDay = days.Find(startDay))
            country = driverDay->CountryAtOrAfter(startMinute);
    return country > 0 ? country : -1;
}

} // namespace

TTwelveDayResult TwelveDayCheck(const TEvalLines& lines, int firstLine, int lastLine,
                                const TDriverDayList& days, const TVehicleTypeLookup& vehicleType) {
    const TEvalLine& first = lines[static_cast<std::size_t>(firstLine)];
    const std::size_t after = static_cast<std::size_t>(firstLine) + 1;
    const int startDay = first.DayNumber;
    // The trip starts at the line after the first one if that is on the same day, otherwise at the
    // first line itself.
    const int startMinute =
        after < lines.size() && lines[after].DayNumber == startDay ? lines[after].Start : first.Start;
    const int endDay = lines[static_cast<std::size_t>(lastLine)].DayNumber;
    const int endMinute = lines[static_cast<std::size_t>(lastLine)].Start;
    const int home = HomeCountry(days, startDay, startMinute);
    // An unset lookup is replaced by one that answers -1, so that the day check can call it
    // without testing.
    const TVehicleTypeLookup lookup = vehicleType ? vehicleType : [](const std::string&) { return -1; };
    // Declared outside the loop because the minutes abroad are totalled over all days of the trip.
    int abroadMinutes = 0;
    bool abroad = false;
    std::string vehicleKey;
    for (int day = startDay; day <= endDay; ++day) {
        const TDriverDay* driverDay = days.Find(day);
        if (!driverDay)
            return {};
        const int from = day == startDay ? startMinute : 0;
        // Ten minutes are allowed after the start of the last line, but not past midnight: 1435
        // becomes 1440, not 1445.
        const int to = day == endDay ? std::min(endMinute + 10, 1440) : 1440;
        switch (driverDay->CheckSingleVehicle(from, to, abroadMinutes, abroad, vehicleKey, home, lookup)) {
        case 1:
            return {};
        case 2:
            return {false, 4};
        case 3:
            return {false, 3};
        default:
            break;
        }
    }
    // At least 1440 minutes abroad make the rule apply. From 1 to 1439 gives reason 5, and none at
    // all gives 2 when the home country is known or 7 when it is not.
    if (abroadMinutes >= 1440)
        return {true, -1};
    if (abroadMinutes > 0)
        return {false, 5};
    return {false, home > 0 ? 2 : 7};
}

void CheckWeeklyRests(const TShiftRestList& list, const TDriverDayList& days, const TEvalLines& lines,
                      const TVehicleTypeLookup& vehicleType, TInfringementList& infringements) {
    TCandidates candidates = CollectCandidates(list);
    if (candidates.size() < 2)
        return;
    // The first two candidates are taken as weekly rests without a length test, to give the choice
    // a starting point. One that is shorter than 2700 minutes is reported as type 20 by
    // CheckRestLengths.
    candidates[0]->SetState(2);
    candidates[1]->SetState(2);
    TWeeklyRestChoice(candidates, list, days, lines, vehicleType, infringements).Run();
    ThinCloseReducedRests(candidates);
    std::vector<TDoubleWeek2> weeks = BuildDoubleWeeks(candidates, list);
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        if (weeks[i].Rests.size() == 1)
            AddNeighbourPiece(weeks[i], candidates);
        // Double weeks start 7 days apart, so the one two places on begins right where this one
        // ends: from day 100 this covers 100 to 113 and the other starts at 114. Losing a borrowed
        // rest can leave that one with a single rest, which is why the neighbour search runs for
        // each double week just before its own check.
        DoubleWeekCheck(weeks[i], i + 2 < weeks.size() ? &weeks[i + 2] : nullptr, infringements);
    }
    CheckRestLengths(candidates, infringements);
}

} // namespace qelm
