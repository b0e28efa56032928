/*
 * Works out how much of the driving, work and rest limits a driver has used at one moment, and
 * what is left. Compute clears the object and then runs its steps in an order that matters: the
 * extended drives counted from the shift list choose the day's driving limit, and the weekly rest
 * found there feeds the rest state. The functions for what is left read the stored fields, so they
 * need a Compute first.
 */
#include "evaluation/rest_times.h"

#include "archive/profiles_data.h"
#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr double OneSecond = 1.0 / 86400;
constexpr double OneMinute = 1.0 / 1440;

const TShiftData2* AsShift(const TShiftRestData& entry) {
    return entry.IsRest ? nullptr : static_cast<const TShiftData2*>(&entry);
}

const TRestData* AsRest(const TShiftRestData& entry) {
    return entry.IsRest ? static_cast<const TRestData*>(&entry) : nullptr;
}

// Index of the last shift that satisfies `test`, -1 when none does.
template <class F> int LastShiftWhere(const TShiftRestList& list, F test) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (const TShiftData2* shift = AsShift(*list[i]); shift != nullptr && test(*shift))
            return i;
    return -1;
}

// Index of the first shift after an index, -1 when none follows.
int NextShift(const TShiftRestList& list, int index) {
    for (std::size_t i = index + 1; i < list.size(); ++i)
        if (!list[i]->IsRest)
            return static_cast<int>(i);
    return -1;
}

// Driving seconds of a day that lie between two seconds of it.
int DrivingSecondsWithin(const TDriverDay& day, int fromSecond, int toSecond) {
    int seconds = 0;
    for (const TDayEntry& item : day.Events) {
        const TDriverEventData& entry = *item.Event;
        if (entry.Kind != dekDriving)
            continue;
        // Clips the event to the window: start 3600 with 1800 seconds in a window of 0 to 4500
        // counts 900. An event outside the window gives a negative length, which the max turns
        // into 0.
        const int start = std::max(entry.StartSecond, fromSecond);
        const int end = std::min(entry.StartSecond + entry.DurationSeconds, toSecond);
        seconds += std::max(0, end - start);
    }
    return seconds;
}

// Rounds because a second is not exact as a day fraction; truncating could lose one.
int SecondOfDay(double moment, int dayNumber) {
    return static_cast<int>(std::nearbyint((moment - dayNumber) * 86400));
}

} // namespace

int WeekWorkMinutesFrom(const TDriverDayList& days, int monday) {
    if (monday < FirstDayNumber)
        return 0;
    int minutes = 0;
    for (int dayNumber = monday; dayNumber < monday + 7; ++dayNumber)
        if (const TDriverDay* day = days.Find(dayNumber))
            minutes += day->DrivingMinutes + day->WorkMinutes + day->LeaveCredit + day->SickCredit;
    return minutes;
}

int DriveWorkOfDays(const TDriverDayList& days, int fromDay, int toDay) {
    if (toDay < fromDay)
        std::swap(fromDay, toDay);
    int minutes = 0;
    for (int dayNumber = fromDay; dayNumber <= toDay; ++dayNumber)
        if (const TDriverDay* day = days.Find(dayNumber))
            minutes += day->DrivingMinutes + day->WorkMinutes;
    return minutes;
}

// Adds up seconds and rounds once at the end, so short drives do not each lose part of a minute.
int DrivingBetween(const TDriverDayList& days, double from, double to) {
    if (to < from)
        return 0;
    const int firstDay = static_cast<int>(std::floor(from));
    const int lastDay = static_cast<int>(std::floor(to));
    int seconds = 0;
    for (int dayNumber = firstDay; dayNumber <= lastDay; ++dayNumber) {
        const TDriverDay* day = days.Find(dayNumber);
        if (day == nullptr)
            continue;
        if (dayNumber != firstDay && dayNumber != lastDay) {
            seconds += day->DrivingMinutes * 60;
            continue;
        }
        const int fromSecond = dayNumber == firstDay ? SecondOfDay(from, dayNumber) : 0;
        // The last second itself counts.
        const int toSecond = dayNumber == lastDay ? SecondOfDay(to, dayNumber) + 1 : 86400;
        seconds += DrivingSecondsWithin(*day, fromSecond, toSecond);
    }
    // Half a minute rounds up: 89 seconds give 1 minute, 90 give 2.
    return (seconds + 30) / 60;
}

TRestTimesData::TRestTimesData(const TProfilesData* profile) : Profile(profile) {}

int TRestTimesData::AverageWeeks() const {
    return Profile != nullptr ? std::max(1, Profile->AverageWeeks) : 1;
}

// Assigning a new object resets the fields, so a figure that a later step skips cannot survive
// from an earlier Compute. The week bounds are set here because the following steps use them.
void TRestTimesData::Clear(double now) {
    const TProfilesData* profile = Profile;
    *this = TRestTimesData(profile);
    Now = now;
    WeekStart = StartOfWeek(now);
    WeekEnd = WeekStart + 7;
}

void TRestTimesData::Compute(const TDriverDayList& days, const TShiftRestList& shiftRestList,
                             std::uint8_t& restState, double now) {
    Clear(now);
    const TRestData* weeklyRest = nullptr;
    if (!shiftRestList.empty()) {
        weeklyRest = CountReducedRests(shiftRestList);
        CountExtendedDrives(shiftRestList);
    }
    ComputeWork(days);
    ComputeDriving(days);
    const int last = LastShiftWhere(shiftRestList, [&](const TShiftData2& s) { return s.StartTime < Now; });
    const TShiftData2* shift = last >= 0 ? AsShift(*shiftRestList[last]) : nullptr;
    restState = ComputeRestState(shift, weeklyRest);
    if (shift != nullptr)
        TakeShiftFigures(*shift);
    ComputeWeeks(days);
    CountInfringements(days);
}

// Walks back from the last ended shift and counts reduced rests until a weekly rest stops it. If
// that shift ended more than a day ago, the count stays 0.
const TRestData* TRestTimesData::CountReducedRests(const TShiftRestList& list) {
    const int last = LastShiftWhere(list, [&](const TShiftData2& s) { return s.EndTime < Now; });
    if (last < 0 || Now - list[last]->EndTime > 1)
        return nullptr;
    for (int i = last - 1; i >= 0; --i) {
        const TRestData* rest = AsRest(*list[i]);
        if (rest == nullptr)
            continue;
        if (rest->RestKind == 1 || rest->RestKind == 2)
            return rest;
        if (rest->Reduced)
            ++ReducedRestsTaken;
    }
    return nullptr;
}

void TRestTimesData::CountExtendedDrives(const TShiftRestList& list) {
    int first = LastShiftWhere(list, [&](const TShiftData2& s) { return s.StartTime < WeekStart; });
    if (first < 0)
        return;
    // A shift that began before the week but reaches into it counts for this week; one that ended
    // earlier gives way to the next.
    if (list[first]->EndTime < WeekStart)
        first = NextShift(list, first);
    if (first < 0 || list[first]->StartTime >= Now)
        return;
    for (std::size_t i = first; i < list.size(); ++i) {
        const TShiftRestData& entry = *list[i];
        if (entry.StartTime >= WeekEnd || entry.EndTime >= Now + 1.0 / 24)
            break;
        if (const TShiftData2* shift = AsShift(entry); shift != nullptr && shift->DrivingMinutes > 540)
            ++ExtendedDrivesTaken;
    }
}

void TRestTimesData::ComputeWork(const TDriverDayList& days) {
    const int today = static_cast<int>(std::floor(Now));
    DayWork = DriveWorkOfDays(days, today, today);
    WeekWork = DriveWorkOfDays(days, WeekStart, today);
    AverageWork = WeekWork + DriveWorkOfDays(days, WeekStart - 7 * (AverageWeeks() - 1), WeekStart - 1);
    // Fixed limits also without a shift, where the figures stay 0.
    WorkBlockLimit = 360;
    DayWorkLimit = 600;
    WeekWorkLimit = 3600;
    // AverageWork is a sum over the weeks, not a mean, so the limit is multiplied too: 4 weeks
    // give 11520 minutes.
    AverageWorkLimit = AverageWeeks() * 2880;
    ExtendedDrivesMax = 2;
    ReducedRestsMax = 3;
}

void TRestTimesData::ComputeDriving(const TDriverDayList& days) {
    // DrivingBetween includes its last second, so the end steps back by one: at 12:00:00 the span
    // ends at 11:59:59 and covers 43200 seconds. At exact midnight the end precedes the day's
    // start and DayDriving is 0.
    const double end = Now - OneSecond;
    DayDriving = DrivingBetween(days, std::floor(Now), end);
    WeekDriving = DrivingBetween(days, WeekStart, end);
    DoubleWeekDriving = WeekDriving + DrivingBetween(days, WeekStart - 7, WeekStart - OneSecond);
    DriveSinceBreakLimit = 270;
    // Needs the count from CountExtendedDrives: with 0 or 1 taken the limit is 600, from 2 on it
    // is 540.
    DayDrivingLimit = ExtendedDrivesTaken < 2 ? 600 : 540;
    WeekDrivingLimit = 3360;
    DoubleWeekDrivingLimit = 5400;
}

std::uint8_t TRestTimesData::ComputeRestState(const TShiftData2* shift, const TRestData* weeklyRest) {
    // Without a shift the assumed 2700 minutes lead to state 2, which keeps the null shift from
    // being read below; RestSoFar then stays -1.
    int restSoFar = 2700;
    RestSoFar = -1;
    if (shift != nullptr) {
        Team = shift->Team;
        Night = shift->Night;
        TwelveDays = shift->TwelveDays;
        RestSoFar = restSoFar = std::max(0, MinutesBetween(shift->EndTime, Now));
    }
    std::uint8_t state = 0;
    // Even before 9 hours of rest, state 1 is reached when shift and rest together fill the
    // window: 780 minutes of shift and 120 of rest make 900.
    if (restSoFar >= 1440)
        state = 2;
    else if (restSoFar >= 540 || shift->Minutes + restSoFar >= (shift->Team ? 1260 : 900))
        state = 1;
    const int sinceWeeklyRest = weeklyRest != nullptr ? MinutesBetween(weeklyRest->EndTime, Now) : 0;
    if (state == 0) {
        ShiftElapsed = MinutesBetween(shift->StartTime, Now);
        SinceWeeklyRest = sinceWeeklyRest;
    } else if (state == 1) {
        SinceWeeklyRest = sinceWeeklyRest;
        Team = Night = false;
    } else {
        Team = TwelveDays = Night = false;
    }
    WeeklyRestInterval = TwelveDays ? 17280 : 8640;
    // Reads Team from the shift, since the member may have been cleared just above.
    ShiftWindow = shift != nullptr && shift->Team ? 1260 : 900;
    return state;
}

void TRestTimesData::TakeShiftFigures(const TShiftData2& shift) {
    // Whole minutes: as day fractions, exactly 30 minutes reads as a hair less.
    if (MinutesBetween(shift.LastWorkEnd, Now) < 15)
        WorkBlock = shift.WorkBlock;
    // Once a split break has begun, 30 minutes complete it. After 35 minutes without driving the
    // figure stays 0 with SplitBreakBegun and is copied without it.
    const int breakWindow = shift.SplitBreakBegun ? 30 : 45;
    if (MinutesBetween(shift.LastDriveEnd, Now) < breakWindow)
        DriveSinceBreak = shift.DriveSinceBreak;
}

void TRestTimesData::ComputeWeeks(const TDriverDayList& days) {
    FirstShownWeek = WeekStart - 105;
    for (int i = 0; i < 16; ++i)
        WeekNumbers[i] = WeekOfTheYear(FirstShownWeek + 7 * i);
    std::copy(WeekNumbers.begin() + 8, WeekNumbers.end(), CountWeekNumbers.begin());
    if (days.Count() == 0)
        return;
    const int awt = AverageWeeks();
    // Starts awt - 1 weeks before the first shown week, which so has a full averaging window. With
    // awt 4, shown week 0 sits at index 3 and sums indexes 0 to 3.
    std::vector<int> weeks;
    for (int i = 1 - awt; i < 16; ++i)
        weeks.push_back(WeekWorkMinutesFrom(days, FirstShownWeek + 7 * i));
    for (int i = 0; i < 16; ++i) {
        const int own = i + awt - 1;
        WeekWorkMinutes[i] = weeks[own];
        int sum = 0;
        for (int k = own - awt + 1; k <= own; ++k)
            sum += weeks[k];
        WeekAverages[i] = static_cast<int>(std::nearbyint(static_cast<double>(sum) / awt));
    }
}

// Adds the daily counts per week, from seven weeks back through the whole current week, including
// days after now.
void TRestTimesData::CountInfringements(const TDriverDayList& days) {
    FirstCountWeek = WeekStart - 49;
    if (days.Count() == 0)
        return;
    for (int week = 0; week < 8; ++week) {
        for (int dayNumber = FirstCountWeek + 7 * week; dayNumber < FirstCountWeek + 7 * (week + 1);
             ++dayNumber) {
            const TDriverDay* day = days.Find(dayNumber);
            if (day == nullptr)
                continue;
            VerySeriousCounts[week] += day->VerySeriousCount;
            SeriousCounts[week] += day->SeriousCount;
            MinorCounts[week] += day->MinorCount;
            UngradedCounts[week] += day->UngradedCount;
            day->CollectInfringements(&Infringements);
        }
    }
}

// The 2 must match ExtendedDrivesMax and the test in ComputeDriving.
int TRestTimesData::ExtendedDrivesLeft() const {
    return std::max(0, 2 - ExtendedDrivesTaken);
}

int TRestTimesData::ReducedRestsLeft() const {
    return std::max(0, 3 - ReducedRestsTaken);
}

int TRestTimesData::ShiftDrivingLeft() const {
    return std::max(0, DayDrivingLimit - DayDriving);
}

int TRestTimesData::WeekDrivingLeft() const {
    return std::max(0, WeekDrivingLimit - WeekDriving);
}

// ShiftElapsed is set for state 0 alone, so 0 marks the time outside a shift. With 600 of 900
// minutes elapsed the rest is due 300 minutes from now.
double TRestTimesData::NextDailyRestStart() const {
    if (ShiftElapsed == 0 || ShiftElapsed > ShiftWindow)
        return 0;
    return Now + (ShiftWindow - ShiftElapsed) * OneMinute;
}

} // namespace qelm
