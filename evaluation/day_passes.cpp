/*
 * Prepares a driver's loaded days for evaluation: it merges and corrects entries, marks
 * out-of-scope and ferry stretches, inserts distance entries, applies attestations and adds up
 * minutes and credits. The Run functions walk the day list and carry state from day to day, while
 * the others work on one day and sometimes look at its neighbours. The steps build on each other:
 * vehicle keys filled in by the first passes steer the out-of-scope and distance passes, and
 * attestations must be applied before the totals that read them. The passes rely on entries
 * standing in key order.
 */
#include "evaluation/day_passes.h"

#include "archive/attest_data.h"
#include "evaluation/card_records.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_day_list.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qelm {

namespace {

constexpr int LastSecondOfDay = 86399;
constexpr int FullCreditMinutes = 480;

// Card insertions and withdrawals count as odometer readings only with a value above zero; an
// odometer entry counts with any known value.
bool IsReading(const TDriverEventData& entry) {
    if (entry.Value == UnknownOdometer)
        return false;
    return entry.Kind == dekOdometer ||
           ((entry.Kind == dekCardIn || entry.Kind == dekCardOut) && entry.Value > 0);
}

bool OfOtherVehicle(const TDriverEventData& entry, const std::string& vehicleKey) {
    return !entry.VehicleKey.empty() && entry.VehicleKey != vehicleKey;
}

bool EndsActivitySearch(std::uint8_t kind) {
    return kind == dekRest || kind == dekUnknown || kind == dekCardIn;
}

void MarkFerryRest(TDriverDay& day, TDriverEventData& rest) {
    rest.SetFerryRest(true);
    day.HasFerryRest = true;
}

// The rest running into midnight on the day before a rest that a crossing marked at 00:00.
void MarkFerryRestOfPreviousDay(TDriverDay& day) {
    TDriverDay* previous = day.PreviousDay();
    if (previous == nullptr)
        return;
    for (std::size_t i = previous->Events.size(); i-- > 0;) {
        TDriverEventData& entry = previous->Entry(i);
        if (!entry.IsActivity)
            continue;
        if (entry.Kind == dekRest && entry.EndMinute() >= 1440)
            MarkFerryRest(*previous, entry);
        return;
    }
}

// The rest that a crossing interrupts: the rest around or before it, else one starting right after.
TDriverEventData* FerryRestAt(TDriverDay& day, std::size_t crossing) {
    const int minute = day.Entry(crossing).StartMinute;
    for (std::size_t i = crossing; i-- > 0;) {
        TDriverEventData& entry = day.Entry(i);
        if (!entry.IsActivity)
            continue;
        // A rest ending in the very minute of the crossing still counts. For a crossing at 600, a
        // rest from 500 to 600 is found even if another activity starting at 600 stands between
        // them, while work from 590 to 600 stops the search.
        if (entry.Kind == dekRest && entry.EndMinute() >= minute)
            return &entry;
        if (entry.StartMinute < minute)
            break;
    }
    for (std::size_t i = crossing + 1; i < day.Events.size(); ++i) {
        TDriverEventData& entry = day.Entry(i);
        if (!entry.IsActivity)
            continue;
        // Looking forward, the first activity decides: it must be a rest that starts no later than
        // one minute after the crossing.
        return entry.Kind == dekRest && entry.StartMinute <= minute + 1 ? &entry : nullptr;
    }
    return nullptr;
}

// The last reading of a vehicle on the day before, and the driving seconds after it.
int PreviousReading(const TDriverDay& day, const std::string& vehicleKey, int& carried) {
    const TDriverDay* previous = day.PreviousDay();
    if (previous == nullptr)
        return -1;
    for (std::size_t i = previous->Events.size(); i-- > 0;) {
        const TDriverEventData& entry = previous->Entry(i);
        if (OfOtherVehicle(entry, vehicleKey))
            return -1;
        // The walk goes backward, so driving met before the reading took place after it. A reading
        // at 22:00 followed by an hour of driving returns that reading and adds 3600 to carried.
        if (entry.Kind == dekDriving)
            carried += entry.DurationSeconds;
        if (IsReading(entry))
            return entry.Value;
    }
    return -1;
}

int NextReading(const TDriverDay& day, const std::string& vehicleKey) {
    const TDriverDay* next = day.NextDay();
    if (next == nullptr)
        return -1;
    for (const TDayEntry& item : next->Events) {
        const TDriverEventData& entry = *item.Event;
        // With driving before the first reading, the difference to that reading would cover
        // distance of both days, so it cannot be credited to this one.
        if (OfOtherVehicle(entry, vehicleKey) || entry.Kind == dekDriving)
            return -1;
        if (IsReading(entry))
            return entry.Value;
    }
    return -1;
}

TDriverEventData DistanceEntry(int distance, int seconds, double moment) {
    return TDriverEventData::CreateMarker(dekDistance, seconds, distance, moment);
}

TDriverEventData DistanceUnknown(double moment) {
    return TDriverEventData::CreateMarker(dekDistanceUnknown, 0, 0, moment);
}

// Walks a day once and puts a distance entry in front of a reading that is higher than the one
// before. FPrevious holds the last usable reading or -1, FDriving the seconds driven since then,
// and FSeen whether driving was met since the last reading. An object serves a single Run, as its
// state is not reset.
class TDistanceWalk {
public:
    explicit TDistanceWalk(TDriverDay& day) : FDay(day) {}

    void Run() {
        for (std::size_t i = 0; i < FDay.Events.size(); ++i)
            i = Visit(i);
        Finish();
        // One unknown marker makes the distance of the whole day unknown, written as -1, even if
        // other stretches were measured.
        FDay.Distance = FMarked ? -1 : FSum;
    }

private:
    // The index of the entry visited, moved on by the entries inserted before it.
    std::size_t Visit(std::size_t i) {
        TDriverEventData& entry = FDay.Entry(i);
        if (!entry.VehicleKey.empty() && entry.VehicleKey != FVehicle) {
            // A reading of the old vehicle says nothing about the new one. FSeen stays set, so
            // driving that no reading closed still leads to an unknown marker at the next reading.
            if (!FVehicle.empty()) {
                FPrevious = -1;
                FDriving = 0;
            }
            FVehicle = entry.VehicleKey;
        }
        if (entry.Kind == dekDriving) {
            // The first driving before any reading takes its opening value from the day before. If
            // that day has no usable reading, or driving followed it, the distance cannot be tied
            // to this day alone, and a marker at 00:00 is due with the next reading.
            if (!FDrivingMet && !FReadingMet) {
                FPrevious = PreviousReading(FDay, FVehicle, FCarried);
                FNeedMarker = FPrevious == -1 || FCarried > 0;
            }
            FDrivingMet = true;
            FSeen = true;
            FDriving += entry.DurationSeconds;
        }
        if (!IsReading(entry))
            return i;
        FReadingMet = true;
        return Reading(i);
    }

    std::size_t Reading(std::size_t i) {
        TDriverEventData& reading = FDay.Entry(i);
        const int value = reading.Value;
        const double moment = reading.Moment;
        const std::string vehicleKey = reading.VehicleKey;
        if (FPrevious >= 0) {
            FSum += value - FPrevious;
            if (value - FPrevious > 0) {
                // Readings of 1000 and 1080 give an entry of 80 in front of the second one. The
                // index has to move on with the reading, or Run would visit the reading again.
                FDay.InsertAt(i++, MomentKey(moment, "0012"),
                              DistanceEntry(value - FPrevious, FDriving + FCarried, moment));
                FCarried = 0;
            }
            if (FNeedMarker) {
                FDay.InsertFront(SecondKey(FDay.DayNumber, 0, "0000"), DistanceUnknown(FDay.DayNumber));
                ++i;
                FMarked = true;
            }
        } else if (FSeen) {
            // Driving without an opening reading: the marker goes to the start of the day if the
            // stretch began there, else directly before this reading.
            if (FNeedMarker)
                FDay.InsertFront(SecondKey(FDay.DayNumber, 0, "0000"), DistanceUnknown(FDay.DayNumber));
            else
                FDay.InsertAt(i, MomentKey(moment, "0000"), DistanceUnknown(moment));
            ++i;
            FMarked = true;
        }
        FSeen = false;
        FDriving = 0;
        FPrevious = value;
        FNeedMarker = false;
        if (!vehicleKey.empty())
            FVehicle = vehicleKey;
        return i;
    }

    void Finish() {
        if (!FSeen || FPrevious < 0)
            return;
        const double dayEnd = FDay.DayNumber + LastSecondOfDay / 86400.0;
        const TDayKey key = SecondKey(FDay.DayNumber, LastSecondOfDay);
        // Driving after the last reading is closed by the first reading of the next day; the entry
        // is dated 23:59:59 so that it stays within this day.
        const int next = NextReading(FDay, FVehicle);
        if (next == -1) {
            FDay.AddEntry(key + "0000", DistanceUnknown(dayEnd), false);
            FMarked = true;
            return;
        }
        FSum += next - FPrevious;
        if (next - FPrevious > 0)
            FDay.AddEntry(key + "0012", DistanceEntry(next - FPrevious, FDriving, dayEnd), false);
    }

    TDriverDay& FDay;
    std::string FVehicle;
    int FPrevious = -1;
    int FDriving = 0;
    int FCarried = 0;
    int FSum = 0;
    bool FSeen = false;
    bool FNeedMarker = false;
    bool FMarked = false;
    bool FDrivingMet = false;
    bool FReadingMet = false;
};

// Rounding can give 1440: 23:59:45 is minute 1439.75 and becomes the end of the day.
int RoundedMinuteOf(double moment) {
    return static_cast<int>(std::nearbyint((moment - std::floor(moment)) * 1440.0));
}

// A piece of an unknown stretch split by an attestation, filed under its own moment.
void AddPiece(TDriverDay& day, std::unique_ptr<TDriverEventData> piece) {
    // The key needs a statement of its own, because it reads the piece that the next line moves
    // away.
    TDayKey key = SecondKey(day.DayNumber, piece->StartSecond, "0000");
    day.AddEntry(std::move(key), std::move(piece), false);
}

// The entry whose start moved keeps its order code under its new moment.
void Refile(TDriverDay& day, std::size_t index) {
    TDayEntry& item = day.Events[index];
    // The first 14 characters are date and time, the next four the order code. The entry keeps its
    // place in the list, so the caller has to sort afterwards.
    const std::string code = item.Key.size() >= 18 ? item.Key.substr(14, 4) : "0000";
    item.Key = SecondKey(day.DayNumber, item.Event->StartSecond, code);
}

// Moves the minutes from one total to the other instead of counting again, so ComputeDayTotals
// must have run before.
void MoveWorkToUnknown(TDriverDay& day, TDriverEventData& entry) {
    entry.ConvertWorkToUnknown();
    day.WorkMinutes -= entry.DurationMinutes;
    day.UnknownMinutes += entry.DurationMinutes;
}

int FirstActivity(const TDriverDay& day) {
    for (std::size_t i = 0; i < day.Events.size(); ++i)
        if (day.Entry(i).IsActivity)
            return static_cast<int>(i);
    return -1;
}

int LastActivity(const TDriverDay& day) {
    for (std::size_t i = day.Events.size(); i-- > 0;)
        if (day.Entry(i).IsActivity)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// Sorting brings equal keys together. Going backward, a duplicate hands its vehicle and place to
// the entry before it and is removed, so three equal entries shrink to the first, and a removal
// does not shift entries still to be visited.
void MergeDuplicateKeys(TDriverDay& day) {
    day.SortEvents();
    for (std::size_t i = day.Events.size(); i-- > 1;) {
        if (day.Events[i].Key != day.Events[i - 1].Key)
            continue;
        TDriverEventData& kept = day.Entry(i - 1);
        kept.SetVehicleIfEmpty(day.Entry(i).VehicleKey);
        kept.CopyPlaceIfEmpty(day.Entry(i));
        day.RemoveAt(i);
    }
}

// Carries the vehicle in use through the day and, by way of runningKey, into the next one. An
// insertion, or another entry with a key of its own, sets it and a withdrawal clears it; ends of
// events and faults leave it alone.
void PropagateVehicle(TDriverDay& day, std::string& runningKey) {
    for (std::size_t i = 0; i < day.Events.size(); ++i) {
        TDriverEventData& entry = day.Entry(i);
        TDriverEventData* before = i > 0 ? &day.Entry(i - 1) : nullptr;
        // This depends on the numeric order of the kinds: whatever lies up to dekUnknown takes the
        // running vehicle.
        if (entry.Kind <= dekUnknown) {
            entry.SetVehicleIfEmpty(runningKey);
        } else if (entry.Kind == dekCardOut) {
            runningKey.clear();
        } else if (entry.Kind == dekCardIn) {
            runningKey = entry.VehicleKey;
            // An activity filed before the insertion but starting in the same minute belongs to
            // the vehicle being entered.
            if (before != nullptr && before->IsActivity && before->StartMinute == entry.StartMinute)
                before->SetVehicleIfEmpty(runningKey);
        } else if (entry.Kind == dekOutOfScopeBegin || entry.Kind == dekOutOfScopeEnd) {
            entry.SetVehicleIfEmpty(runningKey);
        } else if (!entry.VehicleKey.empty() && entry.Kind != dekEventEnd && entry.Kind != dekFaultEnd) {
            runningKey = entry.VehicleKey;
            // The odometer entry of a withdrawal belongs to the vehicle left.
            if (before != nullptr && before->Kind == dekCardOut)
                runningKey.clear();
        }
    }
}

void MergeOdometerEntries(TDriverDay& day) {
    TDriverEventData* reference = nullptr;
    for (std::size_t i = day.Events.size(); i-- > 1;) {
        TDriverEventData& entry = day.Entry(i);
        if (entry.Kind != dekOdometer)
            continue;
        if (reference == nullptr || entry.Value != reference->Value) {
            reference = &entry;
            continue;
        }
        if (entry.PlaceCountry == reference->PlaceCountry)
            continue;
        // The place has to be copied before the removal below, or it would be lost with the entry.
        if (reference->PlaceCountry == 0)
            reference->CopyPlaceIfEmpty(entry);
        day.RemoveAt(i);
    }
}

void CutActivityAtWithdrawal(TDriverDay& day) {
    TDriverEventData* candidate = nullptr;
    for (std::size_t i = day.Events.size(); i-- > 1;) {
        TDriverEventData& entry = day.Entry(i);
        if (entry.Kind == dekCardOut) {
            if (candidate != nullptr && entry.StartMinute < 1439) {
                const int start = candidate->StartMinute;
                int withdrawn = static_cast<int>(std::nearbyint(entry.StartSecond / 60.0));
                // A withdrawal at second 35980 rounds to minute 600. An activity starting at 600
                // then ends at 601, since an end equal to its start would leave it no length. A
                // withdrawal that rounds to 599 changes nothing.
                if (withdrawn == start)
                    withdrawn = start + 1;
                if (withdrawn == start + 1)
                    candidate->SetEndMinute(withdrawn);
            }
            return;
        }
        if (EndsActivitySearch(entry.Kind))
            return;
        if (candidate == nullptr && (entry.Kind == dekWork || entry.Kind == dekDriving) && !entry.ManualEntry)
            candidate = &entry;
    }
}

void MarkOutOfScope(TDriverDay& day, bool& outOfScope) {
    for (std::size_t i = 0; i < day.Events.size(); ++i) {
        TDriverEventData& entry = day.Entry(i);
        if (entry.IsActivity) {
            entry.SetOutOfScope(outOfScope);
        } else if (entry.Kind == dekOutOfScopeBegin) {
            outOfScope = true;
        } else if (entry.Kind == dekOutOfScopeEnd) {
            if (outOfScope) {
                outOfScope = false;
                continue;
            }
            // The begin lies before the loaded data: the activities before the end were out of scope.
            bool stopped = false;
            for (std::size_t j = i; j-- > 0 && !stopped;) {
                TDriverEventData& before = day.Entry(j);
                stopped = before.Kind == dekCardIn || before.Kind == dekCardOut ||
                          before.Kind == dekOutOfScopeBegin;
                if (before.IsActivity)
                    before.SetOutOfScope(true);
            }
            // The search goes on into earlier days only if nothing in this day stopped it. There
            // it looks at entries of the end's vehicle alone, and a begin or an end stops it but
            // card entries do not, so the vehicle keys must be filled in by then.
            for (TDriverDay* earlier = stopped ? nullptr : day.PreviousDay(); earlier != nullptr;
                 earlier = earlier->PreviousDay()) {
                for (std::size_t j = earlier->Events.size(); j-- > 0 && !stopped;) {
                    TDriverEventData& before = earlier->Entry(j);
                    if (before.VehicleKey != entry.VehicleKey)
                        continue;
                    stopped = before.Kind == dekOutOfScopeBegin || before.Kind == dekOutOfScopeEnd;
                    if (before.IsActivity)
                        before.SetOutOfScope(true);
                }
                if (stopped)
                    break;
            }
        }
    }
}

void MarkFerryRests(TDriverDay& day, bool& carry) {
    for (std::size_t i = 0; i < day.Events.size(); ++i) {
        TDriverEventData& entry = day.Entry(i);
        if (entry.Kind == dekRest) {
            // The carry says that a ferry rest ran into midnight. Only a rest starting at 00:00
            // continues it, and the first activity met clears it.
            if (entry.StartMinute == 0 && carry)
                MarkFerryRest(day, entry);
            carry = false;
        } else if (entry.Kind == dekFerryTrain) {
            TDriverEventData* rest = FerryRestAt(day, i);
            if (rest == nullptr)
                continue;
            MarkFerryRest(day, *rest);
            if (rest->StartMinute == 0)
                MarkFerryRestOfPreviousDay(day);
            if (rest->EndMinute() >= 1440) {
                // The return is needed: if the rest follows the crossing in the list, going on
                // would reach it and clear the carry at once.
                carry = true;
                return;
            }
        } else if (entry.IsActivity) {
            carry = false;
        }
    }
}

// Removes at most one insertion at second 0, then at most one withdrawal from second 86399 on.
// Only without such a withdrawal does it look for a neighbouring pair one second apart, such as
// out at 43199 and in at 43200.
void DropCardInOutAtDayBounds(TDriverDay& day) {
    for (std::size_t i = 0; i < day.Events.size() && day.Entry(i).StartSecond == 0; ++i) {
        if (day.Entry(i).Kind == dekCardIn) {
            day.RemoveAt(i);
            break;
        }
    }
    for (std::size_t i = day.Events.size(); i-- > 0 && day.Entry(i).StartSecond >= LastSecondOfDay;) {
        if (day.Entry(i).Kind == dekCardOut) {
            day.RemoveAt(i);
            return;
        }
    }
    for (std::size_t i = 0; i + 1 < day.Events.size(); ++i) {
        const TDriverEventData& out = day.Entry(i);
        const TDriverEventData& in = day.Entry(i + 1);
        if (out.Kind == dekCardOut && in.Kind == dekCardIn && in.StartSecond == out.StartSecond + 1) {
            day.Events.erase(day.Events.begin() + static_cast<std::ptrdiff_t>(i),
                             day.Events.begin() + static_cast<std::ptrdiff_t>(i + 2));
            return;
        }
    }
}

void ComputeDistances(TDriverDay& day) {
    TDistanceWalk(day).Run();
}

void ComputeAverageSpeed(TDriverDay& day) {
    // An unknown distance is -1 and ends here too. Otherwise a distance of 150 in 120 minutes
    // gives 75 per hour, and a result above 200 is stored as 0.
    if (day.DrivingMinutes <= 0 || day.Distance <= 0)
        return;
    day.AverageSpeed = day.Distance / (day.DrivingMinutes / 60.0);
    if (day.AverageSpeed < 0 || day.AverageSpeed > 200)
        day.AverageSpeed = 0;
}

void ApplyAttestation(TDriverDay& day, const TAttestData& attestation) {
    const int fromDay = static_cast<int>(std::floor(attestation.PeriodFrom));
    const int toDay = static_cast<int>(std::floor(attestation.PeriodTo));
    if (day.DayNumber < fromDay || day.DayNumber > toDay)
        return;
    day.AttestationIds.push_back(attestation.Id);
    day.Attested = true;
    // Kinds 0 to 5 set one bit each, so kind 1 gives 2, and ComputeDayTotals compares the whole
    // mask. Other kinds still attest the day but leave no reason.
    if (attestation.ActivityKind >= 0 && attestation.ActivityKind <= 5)
        day.AttestationReasons |= static_cast<std::uint8_t>(1 << attestation.ActivityKind);
    const int start = day.DayNumber == fromDay ? RoundedMinuteOf(attestation.PeriodFrom) : 0;
    int end = day.DayNumber == toDay ? RoundedMinuteOf(attestation.PeriodTo) : 1440;
    // A period ending at 23:59 is taken to reach midnight, or the last minute would stay unknown.
    // From 08:00 to 23:59 it runs from 480 to 1440, which is 960 minutes.
    if (end == 1439)
        end = 1440;
    day.AttestationMinutes.push_back(end - start);

    for (std::size_t i = day.Events.size(); i-- > 0;) {
        TDriverEventData& entry = day.Entry(i);
        if (entry.Kind != dekUnknown)
            continue;
        const int g = entry.StartMinute;
        const int h = entry.EndMinute();
        if (g >= start && h <= end) {
            entry.ConvertToAttested(attestation);
        } else if (g < start && end < h) {
            // The period lies inside the stretch: unknown from 100 to 900 with a period from 300
            // to 600 becomes 100 to 300, 300 to 600 attested and 600 to 900. Both copies must be
            // taken before the entry itself is narrowed to the middle piece.
            auto before = TDriverEventData::CreateCopy(entry);
            before->SetEndMinute(start);
            auto after = TDriverEventData::CreateCopy(entry);
            after->SetStartMinute(end);
            entry.SetStartMinute(start);
            entry.SetEndMinute(end);
            entry.ConvertToAttested(attestation);
            Refile(day, i);
            AddPiece(day, std::move(before));
            AddPiece(day, std::move(after));
            break;
        } else if (g < start && start < h) {
            // The entry keeps its start and therefore its key; only the attested tail is filed
            // anew.
            auto inside = TDriverEventData::CreateCopy(entry);
            inside->SetStartMinute(start);
            inside->ConvertToAttested(attestation);
            entry.SetEndMinute(start);
            AddPiece(day, std::move(inside));
        } else if (g < end && end < h) {
            auto inside = TDriverEventData::CreateCopy(entry);
            inside->SetEndMinute(end);
            inside->ConvertToAttested(attestation);
            entry.SetStartMinute(end);
            Refile(day, i);
            AddPiece(day, std::move(inside));
        }
    }
    day.SortEvents();
}

void ComputeDayTotals(TDriverDay& day) {
    day.DrivingMinutes = day.RestMinutes = day.WorkMinutes = day.AvailabilityMinutes = day.UnknownMinutes = 0;
    for (const TDayEntry& item : day.Events) {
        const TDriverEventData& entry = *item.Event;
        switch (entry.Kind) {
        case dekDriving:
            day.DrivingMinutes += entry.DurationMinutes;
            break;
        case dekRest:
            day.RestMinutes += entry.DurationMinutes;
            break;
        case dekWork:
            day.WorkMinutes += entry.DurationMinutes;
            break;
        case dekAvailability:
            day.AvailabilityMinutes += entry.DurationMinutes;
            break;
        case dekUnknown:
            day.UnknownMinutes += entry.DurationMinutes;
            break;
        default:
            break;
        }
    }
    if (!day.Attested || day.DrivingMinutes + day.WorkMinutes + day.AvailabilityMinutes > 0)
        return;
    int attested = 0;
    for (int minutes : day.AttestationMinutes)
        attested += minutes;
    const int credit = std::min(attested, FullCreditMinutes);
    // The mask must hold a single reason: kinds 0 and 1 together give 3 and match neither case.
    // Two periods of 300 minutes make 600, cut to 480, which counts as a full day.
    if (day.AttestationReasons == 1 << 1) {
        day.LeaveCredit = credit;
        day.FullLeaveDay = credit == FullCreditMinutes;
    } else if (day.AttestationReasons == 1 << 0) {
        day.SickCredit = credit;
        day.FullSickDay = credit == FullCreditMinutes;
    }
}

// Counts full leave and sick days from day 1 to day 5, so days must come in ascending order and
// after ComputeDayTotals. Five full days of one sort credit day 6 with 480 minutes; otherwise any
// credit that days 6 and 7 got from their own totals is wiped.
void TCreditWeek::Apply(TDriverDay& day) {
    if (day.DayOfWeek == 1)
        FLeaveDays = FSickDays = 0;
    if (day.DayOfWeek <= 5) {
        FLeaveDays += day.FullLeaveDay ? 1 : 0;
        FSickDays += day.FullSickDay ? 1 : 0;
        return;
    }
    const bool leaveWeek = day.DayOfWeek == 6 && FLeaveDays == 5;
    const bool sickWeek = day.DayOfWeek == 6 && !leaveWeek && FSickDays == 5;
    day.FullLeaveDay = leaveWeek;
    day.LeaveCredit = leaveWeek ? FullCreditMinutes : 0;
    day.FullSickDay = sickWeek;
    day.SickCredit = sickWeek ? FullCreditMinutes : 0;
    FLeaveDays = FSickDays = 0;
}

// With atDayEnd set, work reaching midnight becomes unknown if a withdrawal stands before it with
// no activity or insertion between. Without it, a full day of work or work starting at 00:00
// becomes unknown.
void CorrectFullDayWork(TDriverDay& day, bool atDayEnd) {
    if (atDayEnd) {
        const int last = LastActivity(day);
        if (last < 0 || day.Entry(last).Kind != dekWork || day.Entry(last).EndMinute() < 1440)
            return;
        for (int i = last; i-- > 0;) {
            const TDriverEventData& entry = day.Entry(i);
            if (entry.Kind == dekCardOut) {
                MoveWorkToUnknown(day, day.Entry(last));
                return;
            }
            if (entry.IsActivity || entry.Kind == dekCardIn)
                return;
        }
        return;
    }
    if (day.WorkMinutes == 1440) {
        day.WorkMinutes = 0;
        day.UnknownMinutes = 1440;
        for (const TDayEntry& item : day.Events) {
            if (item.Event->Kind == dekWork) {
                item.Event->ConvertWorkToUnknown();
                return;
            }
        }
        return;
    }
    const int first = FirstActivity(day);
    if (first >= 0 && day.Entry(first).Kind == dekWork && day.Entry(first).StartMinute == 0)
        MoveWorkToUnknown(day, day.Entry(first));
}

// Covers the whole list in ascending order, because the running vehicle passes from one day to the
// next. MergeDuplicateKeys comes first, since it sorts the entries whose neighbours
// PropagateVehicle compares.
void RunFirstPasses(TDriverDayList& days) {
    std::string runningKey = NoVehicleKey;
    for (int i = 0; i < days.Count(); ++i) {
        TDriverDay* day = days.At(i);
        if (day == nullptr)
            continue;
        MergeDuplicateKeys(*day);
        PropagateVehicle(*day, runningKey);
        MergeOdometerEntries(*day);
        CutActivityAtWithdrawal(*day);
    }
}

void RunMarkingPasses(TDriverDayList& days, int first, int last) {
    bool outOfScope = false;
    bool ferryCarry = false;
    for (int i = first; i <= last; ++i) {
        TDriverDay* day = days.At(i);
        if (day == nullptr) {
            outOfScope = false;
            continue;
        }
        MarkOutOfScope(*day, outOfScope);
        MarkFerryRests(*day, ferryCarry);
    }
}

void RunDistancePasses(TDriverDayList& days, int first, int last) {
    // Goes from the last day back, so that a day looking back still finds a withdrawal at the last
    // second of the day before, while a midnight insertion of the next day is already gone.
    // Running forward would drop that withdrawal's reading before it is used.
    for (int i = last; i >= first; --i) {
        if (TDriverDay* day = days.At(i)) {
            DropCardInOutAtDayBounds(*day);
            ComputeDistances(*day);
        }
    }
}

bool ApplyAttestationToDays(TDriverDayList& days, const TAttestData& attestation, int& first, int& last) {
    // The lower bound is raised to the first day of the list, as first and last are indexes
    // counted from it. Missing days are created, so an attested day exists even without records. A
    // period that ends before the list begins returns false.
    const int fromDay = std::max(static_cast<int>(std::floor(attestation.PeriodFrom)), FirstDayNumber);
    const int toDay = static_cast<int>(std::floor(attestation.PeriodTo));
    for (int dayNumber = fromDay; dayNumber <= toDay; ++dayNumber)
        ApplyAttestation(*days.GetOrCreateDay(dayNumber), attestation);
    first = fromDay - FirstDayNumber;
    last = toDay - FirstDayNumber;
    return fromDay <= toDay;
}

void RunTotalPasses(TDriverDayList& days, int first, int last, bool ignoreFullDayWork) {
    TCreditWeek week;
    for (int i = first; i <= last; ++i) {
        if (TDriverDay* day = days.At(i)) {
            // The order matters: the week reads the full-day flags and the speed reads the driving
            // minutes that ComputeDayTotals sets.
            ComputeDayTotals(*day);
            week.Apply(*day);
            ComputeAverageSpeed(*day);
        }
    }
    if (!ignoreFullDayWork)
        return;
    for (int i = first; i <= last; ++i) {
        TDriverDay* day = days.At(i);
        if (day == nullptr || day->WorkMinutes != 1440)
            continue;
        if (TDriverDay* before = days.At(i - 1))
            CorrectFullDayWork(*before, true);
        for (; TDriverDay* next = days.At(i); ++i) {
            // Read before the correction, which sets WorkMinutes to 0. With days 3 and 4 full of
            // work, day 2 is checked at its end, 3 and 4 become unknown, and day 5 loses work
            // starting at 00:00 and ends the run.
            const bool fullDay = next->WorkMinutes == 1440;
            CorrectFullDayWork(*next, false);
            if (!fullDay)
                break;
        }
    }
}

} // namespace qelm
