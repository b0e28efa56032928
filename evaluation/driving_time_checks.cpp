/*
 * Adds up driving minutes against the daily, weekly, double-weekly and continuous limits and adds
 * infringements to the caller's list. The daily check walks shifts and also marks the extended
 * ones in place. The other two feed activity lines one by one to an accumulator, then call its
 * Finish to report what is still open. Each accumulator notes the moment a limit is first passed,
 * with 0 for not passed, and reports only when the week or driving period closes, so the excess
 * covers all its driving. Shifts and lines must come in time order.
 */
#include "evaluation/driving_time_checks.h"

#include "platform/rtl/date_time.h"
#include "startup/tacho_time.h"

namespace qelm {

namespace {

bool IsBreak(const TEvalLine& line) {
    return line.Code == lcRest || line.Code == lcAvailability;
}

// A line opens a new calendar week when its ISO week differs or it lies more than 7 days on. `week`
// is the previous line's: a line of the same day stays in it without asking the calendar.
bool OpensWeek(int dayNumber, int week, int previousDay) {
    // The gap test catches a line with the same ISO week number in a later year, which the week
    // comparison alone would take for the same week.
    return dayNumber != previousDay && (WeekOfTheYear(dayNumber) != week || dayNumber - previousDay > 7);
}

// Sums driving per calendar week and per pair of adjoining weeks, the pairs overlapping by one
// week. With 3000 minutes in one week and 2500 in the next, FDoubleDriving reaches 5500, so type 5
// is reported with an excess of 100 although neither week passed 3360.
class TWeeklyDriving {
public:
    explicit TWeeklyDriving(TInfringementList& infringements) : FInfringements(infringements) {}

    void Line(const TEvalLine& line) {
        if (FWeek < 0 || OpensWeek(line.DayNumber, FWeek, FPreviousDay))
            NewWeek(line);
        FPreviousDay = line.DayNumber;
        if (line.Code != lcDriving)
            return;
        const double start = line.StartMoment();
        FWeekDriving += line.Length;
        if (FWeekDriving > 3360 && FWeekPassed == 0)
            FWeekPassed = MomentReached(start, line.Length, FWeekDriving, 3360);
        FDoubleDriving += line.Length;
        if (FDoubleDriving > 5400 && FDoublePassed == 0)
            FDoublePassed = MomentReached(start, line.Length, FDoubleDriving, 5400);
    }

    void Finish(int lastDay) { Report(lastDay); }

private:
    void NewWeek(const TEvalLine& line) {
        const int monday = StartOfWeek(line.DayNumber);
        const int week = WeekOfTheYear(line.DayNumber);
        if (FWeek < 0) {
            FDoubleMonday = monday;
        } else {
            // The ended week is reported before its sums and Mondays are overwritten, as Report
            // reads them.
            Report(line.DayNumber);
            // By Mondays only: the week number alone would pair week n with week n + 1 of a later year.
            const bool consecutive = monday - FMonday < 14;
            FDoubleMonday = consecutive ? FMonday : monday;
            FDoubleDriving = consecutive ? FWeekDriving : 0;
        }
        FMonday = monday;
        FWeek = week;
        FWeekDriving = 0;
    }

    // A week that passed its limit before the weekly limit applied is not reported, but its mark
    // must not outlive the week, or no later week could be reported.
    void Report(int fileDay) {
        if (FWeekPassed != 0 && FWeekPassed >= Ec561BreakRuleDay)
            FInfringements.Add(fileDay, 4, FWeekPassed, FWeekDriving - 3360, FMonday, FMonday + 7, 0);
        FWeekPassed = 0;
        if (FDoublePassed != 0)
            FInfringements.Add(fileDay, 5, FDoublePassed, FDoubleDriving - 5400, FDoubleMonday,
                               FDoubleMonday + 14, 0);
        FDoublePassed = 0;
    }

    TInfringementList& FInfringements;
    int FWeek = -1;
    int FMonday = 0;
    int FWeekDriving = 0;
    int FDoubleMonday = 0;
    int FDoubleDriving = 0;
    int FPreviousDay = 0;
    double FWeekPassed = 0;
    double FDoublePassed = 0;
};

class TContinuousDriving {
public:
    explicit TContinuousDriving(TInfringementList& infringements) : FInfringements(infringements) {}

    void Line(const TEvalLines& lines, std::size_t index) {
        const TEvalLine& line = lines[index];
        if (line.Code == lcDriving) {
            Drive(line);
        } else if (line.Code == lcWork) {
            FBreak = 0;
        } else if (FDriving > 0) {
            // Rest and availability lines that follow each other are joined before judging: 20
            // minutes of rest and 25 of availability count as one break of 45.
            FBreak += line.Length;
            if (index + 1 < lines.size() && IsBreak(lines[index + 1]))
                return;
            JudgeBreak(line);
        }
    }

    void Finish(int lastDay) {
        // Driving past the limit with no sufficient break after it is still reported. The type
        // then follows the day the limit was passed, as no closing break gives a day.
        if (FPassed != 0)
            Report(lastDay, FPassedDay < Ec561BreakRuleDay ? 6 : 7);
    }

private:
    void Drive(const TEvalLine& line) {
        FBreak = 0;
        if (FDriving == 0)
            FStart = line.StartMoment();
        FDriving += line.Length;
        FLastEnd = line.EndMoment();
        if (FDriving > 270 && FPassed == 0) {
            FPassed = MomentReached(line.StartMoment(), line.Length, FDriving, 270);
            FPassedDay = line.DayNumber;
        }
    }

    void JudgeBreak(const TEvalLine& line) {
        if (line.DayNumber >= Ec561BreakRuleDay) {
            // A break of 45 minutes, or one of 15 followed by one of 30.
            if (FBreak >= 45)
                FFirst = FSecond = true;
            // Testing for the second part before setting the first keeps a single break of 30
            // minutes from counting as both. Breaks of 15 and then 30 end the period; 30 and then
            // 15 do not.
            if (FBreak >= 30 && FFirst)
                FSecond = true;
            if (FBreak >= 15)
                FFirst = true;
            if (FFirst && FSecond)
                EndPeriod(line.DayNumber, 7);
            return;
        }
        // The older rule: one break of 45 minutes or three of 15.
        if (FBreak >= 45)
            FFirst = FSecond = FThird = true;
        if (FBreak >= 15) {
            // The marks move up starting from the last, so that one break of 15 sets only one of
            // them: three such breaks set FFirst, FSecond and FThird in turn.
            FThird = FThird || FSecond;
            FSecond = FSecond || FFirst;
            FFirst = true;
        }
        if (FFirst && FSecond && FThird)
            EndPeriod(line.DayNumber, 6);
    }

    // Reports before clearing, as Report reads the sums. FBreak may keep its value: break lines
    // are ignored while FDriving is 0, and the next driving line resets it.
    void EndPeriod(int fileDay, std::uint8_t type) {
        if (FPassed != 0)
            Report(fileDay, type);
        FDriving = 0;
        FStart = FLastEnd = FPassed = 0;
        FFirst = FSecond = FThird = false;
    }

    void Report(int fileDay, std::uint8_t type) {
        FInfringements.Add(fileDay, type, FPassed, FDriving - 270, FStart, FLastEnd, 0);
    }

    TInfringementList& FInfringements;
    int FDriving = 0;
    double FStart = 0;
    double FLastEnd = 0;
    double FPassed = 0;
    int FPassedDay = 0;
    int FBreak = 0;
    bool FFirst = false;
    bool FSecond = false;
    bool FThird = false;
};

} // namespace

// Counts shifts over 540 minutes per calendar week of their start. From the third on, 540 is the
// limit and type 2 is no longer tried. Shifts of 570, 620 and 560 minutes in one week give
// nothing, then type 2 with 20, then type 1 with 20 and type 3 with 1.
void CheckDailyDriving(const TShiftRestList& list, TInfringementList& infringements) {
    int extended = 0;
    int previousWeek = -1;
    int previousDay = 0;
    for (const auto& entry : list) {
        if (entry->IsRest)
            continue;
        auto& shift = static_cast<TShiftData2&>(*entry);
        const int day = static_cast<int>(shift.StartTime);
        const int week = WeekOfTheYear(shift.StartTime);
        if (week != previousWeek || day - previousDay > 7)
            extended = 0;
        if (shift.DrivingMinutes > 540) {
            shift.ExtendedDrive = true;
            shift.ExtendedDriveNo = ++extended;
            if (extended > 2) {
                const int monday = StartOfWeek(shift.StartTime);
                infringements.Add(shift.Drive9hTime, 1, shift.Drive9hTime, shift.DrivingMinutes - 540,
                                  shift.StartTime, shift.EndTime, 0);
                infringements.Add(shift.Drive9hTime, 3, shift.Drive9hTime, extended - 2, monday, monday + 7,
                                  0);
            } else if (shift.DrivingMinutes > 600) {
                infringements.Add(shift.Drive10hTime, 2, shift.Drive10hTime, shift.DrivingMinutes - 600,
                                  shift.StartTime, shift.EndTime, 0);
            }
        }
        previousWeek = week;
        previousDay = day;
    }
}

void CheckWeeklyDriving(const TEvalLines& lines, TInfringementList& infringements) {
    if (lines.empty())
        return;
    TWeeklyDriving check(infringements);
    for (const TEvalLine& line : lines)
        check.Line(line);
    check.Finish(lines.back().DayNumber);
}

void CheckContinuousDriving(const TEvalLines& lines, TInfringementList& infringements) {
    if (lines.empty())
        return;
    TContinuousDriving check(infringements);
    for (std::size_t i = 0; i < lines.size(); ++i)
        check.Line(lines, i);
    check.Finish(lines.back().DayNumber);
}

} // namespace qelm
