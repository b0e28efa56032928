/*
 * Measures how much of the rest behind a shift fits into the window that opens when the shift
 * starts, 24 hours normally and 30 for a team, and reports what is missing. CheckDailyRests pairs
 * a shift with the rest right behind it, stores the counted minutes in both and marks short rests
 * of unsplit shifts as Reduced. CheckReducedDailyRests works from those marks and minutes, so it
 * has to run second. Moments are doubles in days, lengths are whole minutes.
 */
#include "evaluation/daily_rest_checks.h"

#include <algorithm>

namespace qelm {

namespace {

constexpr double Hour = 1.0 / 24.0;
constexpr double Minute = 1.0 / 1440.0;

// Gives the moment at which a rest cut off by the window is reported. A shift of 15 hours yields
// its own end, one of 26 hours the moment 24 hours after its start.
double EarlierOfEndAndWindow(const TShiftData2& shift) {
    return std::min(shift.EndTime, shift.StartTime + 24 * Hour);
}

// The activity of a ferry rest's interruptions that lies after the 24-hour window still counts.
int FerryActivityAfterWindow(const TShiftData2& shift, const TRestData& rest, const TEvalLines& lines) {
    const double window = shift.StartTime + 24 * Hour;
    int minutes = 0;
    for (std::size_t i = static_cast<std::size_t>(shift.LastLine) + 1; i < lines.size(); ++i) {
        const TEvalLine& line = lines[i];
        if (line.StartMoment() >= rest.EndTime)
            break;
        if (line.IsRest() || line.EndMoment() <= window)
            continue;
        if (rest.EndTime < line.EndMoment())
            minutes += MinutesBetween(line.StartMoment(), rest.EndTime);
        else if (line.StartMoment() < window)
            minutes += MinutesBetween(window, line.EndMoment());
        else
            minutes += line.Length;
    }
    return minutes;
}

// A total above 1800 minutes means that the rest runs past the 30-hour window, and the overrun is
// taken off. A shift of 1300 and a rest of 600 minutes make 1900, so 500 count and 40 are missing
// from 540. As the rest itself was long enough, code 18 is reported at the window's end; a rest
// below 540 gives code 19 at its own end.
void CheckTeamRest(TShiftData2& shift, TRestData& rest, int restNet, int total,
                   TInfringementList& infringements) {
    const int counted = std::max(0, total <= 1800 ? restNet : restNet - (total - 1800));
    shift.DailyRestMinutes = restNet;
    shift.DailyRestCounted = counted;
    if (counted >= 540) {
        rest.SetCounted(540);
        return;
    }
    rest.SetCounted(counted);
    if (restNet < 540)
        infringements.Add(rest.EndTime, 19, rest.EndTime, 540 - counted, shift.StartTime, rest.EndTime, 0, 9);
    else
        infringements.Add(shift.StartTime + 30 * Hour, 18, shift.StartTime + 30 * Hour, 540 - counted,
                          shift.StartTime, shift.StartTime + 30 * Hour, 0);
}

void CheckSingleRest(TShiftData2& shift, TRestData& rest, int restNet, int total, const TEvalLines& lines,
                     TInfringementList& infringements) {
    int counted = total <= 1440 ? restNet : restNet - (total - 1440);
    // Interruptions are already missing from restNet, and the overrun takes off those after the
    // window a second time, so they are added back. A shift of 800 and a rest of 700 minutes with
    // 30 interrupted after the window give 670 - 60 + 30 = 640, exactly the 1440 - 800 minutes
    // left in the window.
    if (rest.Ferry && total > 1440)
        counted += FerryActivityAfterWindow(shift, rest, lines);
    counted = std::max(0, counted);
    shift.DailyRestMinutes = restNet;
    shift.DailyRestCounted = counted;
    if (counted >= 660) {
        rest.SetCounted(rest.Split ? 540 : 660);
        return;
    }
    rest.SetCounted(counted);
    const double shortEnd = EarlierOfEndAndWindow(shift);
    // Whether a reduced rest is allowed depends on how many came before it, so an unsplit shift
    // only leaves the mark for CheckReducedDailyRests, and just a ferry rest is reported at once.
    // A split shift needs 540 minutes and gets no mark.
    if (!shift.Split) {
        rest.Reduced = true;
        if (!rest.Ferry)
            return;
        if (restNet < 660)
            infringements.Add(rest.EndTime, 12, rest.EndTime, 660 - counted, shift.StartTime, rest.EndTime, 0,
                              11, 1);
        else
            infringements.Add(shortEnd, 15, shortEnd, 660 - counted, shift.StartTime, shortEnd, 0, counted);
        return;
    }
    if (counted >= 540)
        return;
    if (restNet < 540)
        infringements.Add(rest.EndTime, 13, rest.EndTime, 540 - counted, shift.StartTime, rest.EndTime, 0, 9);
    else
        infringements.Add(shortEnd, 16, shortEnd, 540 - counted, shift.StartTime, shortEnd, 0, counted);
}

// The start of the next weekly rest after an entry, else the end of the list's last entry.
double NextWeeklyRestStart(const TShiftRestList& list, std::size_t after) {
    for (std::size_t i = after + 1; i < list.size(); ++i) {
        const auto* rest = dynamic_cast<const TRestData*>(list[i].get());
        if (rest && (rest->RestKind == 1 || rest->RestKind == 2))
            return rest->StartTime;
    }
    return list.back()->EndTime;
}

} // namespace

void CheckDailyRests(const TShiftRestList& list, const TEvalLines& lines, TInfringementList& infringements) {
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i]->IsRest || !list[i + 1]->IsRest)
            continue;
        // IsRest alone decides the type of both casts, so it must agree with the real type of the
        // entry.
        auto& shift = static_cast<TShiftData2&>(*list[i]);
        auto& rest = static_cast<TRestData&>(*list[i + 1]);
        const int shiftMinutes = MinutesBetween(shift.StartTime, shift.EndTime);
        const int restMinutes = MinutesBetween(rest.StartTime, rest.EndTime);
        const int restNet =
            rest.Ferry ? restMinutes - rest.FerryDriveMinutes - rest.FerryOtherMinutes : restMinutes;
        const int total = shiftMinutes + restMinutes;
        if (shift.Team)
            CheckTeamRest(shift, rest, restNet, total, infringements);
        else
            CheckSingleRest(shift, rest, restNet, total, lines, infringements);
    }
}

void CheckReducedDailyRests(const TShiftRestList& list, TInfringementList& infringements) {
    if (list.empty())
        return;
    int reduced = 0;
    double weeklyEnd = list.front()->EndTime;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->IsRest) {
            const auto& rest = static_cast<const TRestData&>(*list[i]);
            if (rest.RestKind == 1 || rest.RestKind == 2) {
                weeklyEnd = rest.EndTime;
                reduced = 0;
            }
            continue;
        }
        if (i + 1 >= list.size() || !list[i + 1]->IsRest)
            continue;
        auto& shift = static_cast<TShiftData2&>(*list[i]);
        auto& rest = static_cast<TRestData&>(*list[i + 1]);
        if (shift.Team || !rest.Reduced)
            continue;
        shift.ReducedRestNo = rest.ReducedNo = ++reduced;
        const int restMinutes = MinutesBetween(rest.StartTime, rest.EndTime);
        const int counted = rest.CountedMinutes;
        const double countedEnd = rest.StartTime + counted * Minute;
        const double shortEnd = EarlierOfEndAndWindow(shift);
        // From the fourth reduced rest on, 660 minutes are required. A fourth one with 600 counted
        // gives two infringements, one for the 60 missing minutes and one for the single rest
        // above three.
        if (reduced > 3) {
            const double nextWeekly = NextWeeklyRestStart(list, i + 1);
            if (restMinutes < 660) {
                infringements.Add(countedEnd, 12, countedEnd, 660 - counted, shift.StartTime, rest.EndTime, 0,
                                  11);
                infringements.Add(rest.EndTime, 17, rest.EndTime, reduced - 3, weeklyEnd, nextWeekly, 0);
            } else {
                infringements.Add(shortEnd, 15, shortEnd, 660 - counted, shift.StartTime, shortEnd, 0,
                                  counted);
                infringements.Add(shortEnd, 17, shortEnd, reduced - 3, weeklyEnd, nextWeekly, 0);
            }
        } else if (!rest.Ferry && counted < 540) {
            // The first three reduced rests still need 540 minutes. Ferry rests are left out
            // because CheckSingleRest has already reported them.
            if (restMinutes < 540)
                infringements.Add(countedEnd, 11, countedEnd, 540 - counted, shift.StartTime, rest.EndTime, 0,
                                  9);
            else
                infringements.Add(shortEnd, 14, shortEnd, 540 - counted, shift.StartTime, shortEnd, 0,
                                  counted);
        }
    }
}

} // namespace qelm
