/*
 * Checks activity lines and shifts against working time limits and adds what it finds to an
 * infringement list. The weekly check works on the lines alone and builds its own list of weeks.
 * The night and break checks take the shifts of a shift/rest list and read the lines from
 * FirstLine to LastLine. The night check relies on values already stored in the shifts, such as
 * Night, WorkingMinutes and Work10hTime, while the break check writes its totals back into them.
 * Whether availability counts as work is decided shift by shift.
 */
#include "evaluation/working_time_checks.h"

#include "platform/rtl/date_time.h"
#include "startup/tacho_time.h"

#include <vector>

namespace qelm {

namespace {

constexpr double Hour = 1.0 / 24.0;
constexpr double Second = 1.0 / 86400.0;

// Availability in a team shift does not count as work; in other shifts it does unless availNotWork
// excludes it.
bool AvailabilityIsWork(const TShiftData2& shift, bool availNotWork) {
    return !availNotWork && !shift.Team;
}

// Weeks of driving and other work, with the averaging period's zero weeks in front.
void WalkWeeks(const TEvalLines& lines, int averageWeeks, TInfringementList& infringements) {
    if (lines.empty())
        return;
    std::vector<TWeek> weeks;
    const int firstMonday = StartOfWeek(lines.front().DayNumber);
    // Starting averageWeeks weeks back makes the first line open a gap of that length, which the
    // loop fills with zero weeks. With 17 weeks the first real week gets index 17.
    int previousDay = firstMonday - 7 * averageWeeks;
    int week = WeekOfTheYear(previousDay);
    int minutes = 0;
    double passed = 0;
    // Files the excess once the week's final minutes are known: 3700 minutes give 100. passed also
    // serves as the flag that 3600 was exceeded.
    auto reportWeek = [&](int fileDay) {
        if (passed != 0)
            infringements.Add(fileDay, 27, passed, minutes - 3600, 0, 0, 0);
        passed = 0;
    };
    for (const TEvalLine& line : lines) {
        // `week` is that of `previousDay`: a line of the same day stays in it.
        if (line.DayNumber != previousDay &&
            (WeekOfTheYear(line.DayNumber) != week || line.DayNumber - previousDay > 7)) {
            // A jump of more than 7 days ends the week too, since the same week number comes back
            // a year later. The report has to run before minutes is cleared.
            reportWeek(line.DayNumber);
            const int monday = StartOfWeek(line.DayNumber);
            const int gap = (monday - StartOfWeek(previousDay)) / 7;
            // The closed week goes in first, then a zero week for each week skipped, so
            // neighbouring entries stay one week apart. With gap 3 the entries start 21, 14 and 7
            // days before monday.
            weeks.emplace_back(monday - 7 * gap, minutes);
            for (int k = 1; k < gap; ++k)
                weeks.emplace_back(monday - 7 * (gap - k), 0);
            minutes = 0;
            week = WeekOfTheYear(line.DayNumber);
        }
        previousDay = line.DayNumber;
        if (line.Code != lcDriving && line.Code != lcWork)
            continue;
        minutes += line.Length;
        // Only the first crossing is kept; later lines of the week just raise the excess.
        if (minutes > 3600 && passed == 0)
            passed = MomentReached(line.StartMoment(), line.Length, minutes, 3600);
    }
    reportWeek(lines.back().DayNumber);
    // A period of 0 would divide by zero below, so only the weekly limit is checked then.
    if (averageWeeks < 1)
        return;
    // Rolling sum over the last averageWeeks entries. It can start at 0 because the entries before
    // the first index are the zero weeks.
    int sum = 0;
    for (std::size_t i = static_cast<std::size_t>(averageWeeks); i < weeks.size(); ++i) {
        sum += weeks[i].Minutes - weeks[i - static_cast<std::size_t>(averageWeeks)].Minutes;
        weeks[i].Sum = sum;
        // For 17 weeks the limit is 48960 minutes. A sum of 49300 is 340 over and is reported as
        // 340 / 17 = 20 minutes a week, rounded down.
        if (sum > averageWeeks * 2880) {
            const double ref = weeks[i].FirstDay + 6 + Second;
            infringements.Add(ref, 28, ref, (sum - averageWeeks * 2880) / averageWeeks, 0, 0, 0);
        }
    }
}

// Working minutes of a shift's lines counted from its first line up to `limit`, the line crossing it cut.
int WorkBefore(const TShiftData2& shift, const TEvalLines& lines, double limit, bool availWork) {
    int minutes = 0;
    for (int i = shift.FirstLine; i <= shift.LastLine; ++i) {
        const TLineSpan span = ShiftLineSpan(shift, lines, i);
        if (span.StartMoment >= limit)
            break;
        // A line crossing limit counts only up to it: 60 minutes starting 20 minutes before limit
        // give 20 and end the walk.
        const int length = std::min(span.Length, MinutesBetween(span.StartMoment, limit));
        if (length < 1)
            break;
        if (CountsAsWork(span.Code, availWork))
            minutes += length;
        if (length < span.Length)
            break;
    }
    return minutes;
}

// The same backwards from a shift's last line down to `limit`.
int WorkAfter(const TShiftData2& shift, const TEvalLines& lines, double limit, bool availWork) {
    int minutes = 0;
    for (int i = shift.LastLine; i >= shift.FirstLine; --i) {
        const TLineSpan span = ShiftLineSpan(shift, lines, i);
        if (span.EndMoment() <= limit)
            break;
        const int length = std::min(span.Length, MinutesBetween(limit, span.EndMoment()));
        if (length < 1)
            break;
        if (CountsAsWork(span.Code, availWork))
            minutes += length;
        if (length < span.Length)
            break;
    }
    return minutes;
}

// The nearest shift in the direction of step, rests skipped, or nullptr when the list ends first.
// The signed index lets a step of -1 from 0 stop the loop.
TShiftData2* NeighbourShift(const TShiftRestList& list, std::size_t index, int step) {
    for (auto i = static_cast<std::ptrdiff_t>(index) + step;
         i >= 0 && i < static_cast<std::ptrdiff_t>(list.size()); i += step)
        if (!list[static_cast<std::size_t>(i)]->IsRest)
            return static_cast<TShiftData2*>(list[static_cast<std::size_t>(i)].get());
    return nullptr;
}

// Adds at most one entry. It tries the shift alone, then the 24 hours from its start, then the 24
// hours up to its end, and stops at the first result above 600 minutes.
void CheckNightShift(const TShiftRestList& list, std::size_t index, const TEvalLines& lines,
                     bool availNotWork, TInfringementList& infringements) {
    const auto& shift = static_cast<const TShiftData2&>(*list[index]);
    const int worked = shift.WorkingMinutes;
    if (worked > 600) {
        infringements.Add(shift.Work10hTime, 32, shift.Work10hTime, worked - 600, shift.StartTime,
                          shift.EndTime, worked);
        return;
    }
    const double dayAfter = shift.StartTime + 24 * Hour;
    int after = worked;
    // Only the nearest following shift is added. A shift from 20:00 to 05:00 with 540 minutes and
    // a next one working from 18:00 give 540 + 120 = 660, so 60 over.
    if (const TShiftData2* next = NeighbourShift(list, index, 1); next && next->StartTime < dayAfter)
        after += WorkBefore(*next, lines, dayAfter, AvailabilityIsWork(*next, availNotWork));
    if (after > 600) {
        infringements.Add(shift.EndTime, 33, shift.EndTime, after - 600, shift.StartTime, dayAfter, after);
        return;
    }
    const double dayBefore = shift.EndTime - 24 * Hour;
    int before = worked;
    if (const TShiftData2* previous = NeighbourShift(list, index, -1);
        previous && previous->EndTime > dayBefore)
        before += WorkAfter(*previous, lines, dayBefore, AvailabilityIsWork(*previous, availNotWork));
    if (before > 600)
        infringements.Add(shift.EndTime, 33, shift.EndTime, before - 600, dayBefore, shift.EndTime, before);
}

// The 2002/15/EC figures of one shift, walked over its lines at full length.
class TShiftWorkCheck {
public:
    TShiftWorkCheck(TShiftData2& shift, int maxDailyWork, bool shortBreaksAsWork, bool availWork,
                    TInfringementList& infringements)
        : FShift(shift), FMaxDailyWork(maxDailyWork), FShortBreaksAsWork(shortBreaksAsWork),
          FAvailWork(availWork), FInfringements(infringements) {}

    void Run(const TEvalLines& lines) {
        for (int i = FShift.FirstLine; i <= FShift.LastLine; ++i) {
            const TEvalLine& line = lines[static_cast<std::size_t>(i)];
            if (CountsAsWork(line.Code, FAvailWork))
                Work(line);
            else if (line.Code != lcDriving && line.Code != lcWork && i != FShift.LastLine && FWork > 0)
                Break(line.Length);
        }
        Finish();
    }

private:
    void Break(int m) {
        // Held back until work resumes, so a pause that no work follows stays out of FBreaks.
        if (m >= 15)
            FLongPart += m;
        // The run of pause lines since the last work decides, not the single line. Two of 10
        // minutes end the block together, although neither reaches the 15 needed for FBreaks.
        if (FRun + m < 15) {
            if (FShortBreaksAsWork) {
                FBlock += m;
                FWork += m;
                FBreaks += FLongPart;
                FLongPart = 0;
            }
        } else {
            // A block ended by a pause is reported with duration 0; one still open at the end of
            // the shift gets its length in Finish.
            if (FBlockPassed != 0)
                ReportBlock(0);
            FBlockPassed = 0;
            FBlock = 0;
            FBlockStart = FBlockEnd = 0;
        }
        FRun += m;
    }

    void Work(const TEvalLine& line) {
        const int m = line.Length;
        const double start = line.StartMoment();
        FRun = 0;
        FBreaks += FLongPart;
        FLongPart = 0;
        if (FBlock == 0)
            FBlockStart = start;
        FBlock += m;
        FWork += m;
        // Short pauses counted into FWork and FBlock stay out of this total.
        FNational += m;
        FBlockEnd = line.EndMoment();
        if (FBlock > 360 && FBlockPassed == 0)
            FBlockPassed = MomentReached(start, m, FBlock, 360);
        // Set at exactly 360 already, so a line ending on the limit fixes the moment and the next
        // line does not move it.
        if (FWork >= 360 && F6hReached == 0)
            F6hReached = MomentReached(start, m, FWork, 360);
        if (FWork >= 540 && F9hReached == 0)
            F9hReached = MomentReached(start, m, FWork, 540);
        if (FNational >= FMaxDailyWork && FMaxReached == 0)
            FMaxReached = MomentReached(start, m, FNational, FMaxDailyWork);
    }

    void ReportBlock(int duration) {
        FInfringements.Add(FBlockPassed, 29, FBlockPassed, FBlock - 360, FBlockStart, FBlockEnd, duration);
    }

    void Finish() {
        if (FBlockPassed != 0)
            ReportBlock(FBlock);
        const double start = FShift.StartTime;
        const double end = FShift.EndTime;
        // Above 540 minutes 45 of breaks are needed, from 361 to 540 only 30, so a shift gets at
        // most one of the two entries. 560 minutes with 30 of breaks are 15 short.
        if (FWork > 540 && FBreaks < 45)
            FInfringements.Add(F9hReached, 30, F9hReached, 45 - FBreaks, start, end, FWork);
        else if (FWork > 360 && FWork <= 540 && FBreaks < 30)
            FInfringements.Add(F6hReached, 31, F6hReached, 30 - FBreaks, start, end, FWork);
        if (FNational > FMaxDailyWork)
            FInfringements.Add(FMaxReached, 34, FMaxReached, FNational - FMaxDailyWork, start, end,
                               FNational);
        // WorkBlock and LastWorkEnd describe the block still open; both are 0 if a pause closed it
        // and no work followed.
        FShift.WorkTotal = FWork;
        FShift.WorkBlock = FBlock;
        FShift.WorkBreaks = FBreaks;
        FShift.LastWorkEnd = FBlockEnd;
    }

    TShiftData2& FShift;
    const int FMaxDailyWork;
    const bool FShortBreaksAsWork;
    const bool FAvailWork;
    TInfringementList& FInfringements;
    int FWork = 0;
    int FBlock = 0;
    double FBlockStart = 0;
    double FBlockEnd = 0;
    int FNational = 0;
    int FBreaks = 0;
    int FRun = 0;
    int FLongPart = 0;
    // From here on the fields hold moments, with 0 meaning not reached.
    double FBlockPassed = 0;
    double F6hReached = 0;
    double F9hReached = 0;
    double FMaxReached = 0;
};

} // namespace

void CheckWeeklyWorkingTime(const TEvalLines& lines, int averageWeeks, TInfringementList& infringements) {
    WalkWeeks(lines, averageWeeks, infringements);
}

void CheckNightWork(const TShiftRestList& list, const TEvalLines& lines, bool availNotWork,
                    TInfringementList& infringements) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]->IsRest && static_cast<const TShiftData2&>(*list[i]).Night)
            CheckNightShift(list, i, lines, availNotWork, infringements);
}

void CheckWorkingTimeAndBreaks(const TShiftRestList& list, const TEvalLines& lines, int maxDailyWork,
                               bool shortBreaksAsWork, bool availNotWork, TInfringementList& infringements) {
    for (const auto& entry : list) {
        if (entry->IsRest)
            continue;
        // The list is const but its entries are pointers, so the shift can still be written. Each
        // shift gets a new check object and so starts with zeroed counters.
        auto& shift = static_cast<TShiftData2&>(*entry);
        TShiftWorkCheck(shift, maxDailyWork, shortBreaksAsWork, AvailabilityIsWork(shift, availNotWork),
                        infringements)
            .Run(lines);
    }
}

} // namespace qelm
