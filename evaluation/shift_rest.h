#pragma once

// The evaluation's picture of a driver's time: an alternating list of shifts and the rests between
// them, filled with the figures that the rule checks compute, and the short-lived records of the
// weekly-rest check (candidates, compensations, double weeks) and of the working-time check
// (weeks). All times are date-times in local time; minutes are whole minutes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TDriverDay;
class TProfilesData;
class TRestData;

// Rounded minutes from one date-time to another.
int MinutesBetween(double from, double to);

class TShiftRestData {
public:
    TShiftRestData(const TProfilesData* profile, bool isRest, double startTime, double endTime);
    virtual ~TShiftRestData() = default;
    TShiftRestData(const TShiftRestData&) = delete;
    TShiftRestData& operator=(const TShiftRestData&) = delete;

    // A one-line text dump of the record, for debugging.
    virtual void WriteDebugLine(std::vector<std::string>& lines) const = 0;

    const TProfilesData* Profile = nullptr;
    bool Valid = false;
    int Minutes = 0;
    bool IsRest = false;
    double StartTime = 0;
    double EndTime = 0;
    int FirstLine = 0;
    int LastLine = 0;
    TDriverDay* StartDay = nullptr;
    TDriverDay* EndDay = nullptr;
    bool TwelveDays = false;
    bool Split = false;
    double SplitStart = 0;
    double SplitEnd = 0;
};

class TShiftData2 : public TShiftRestData {
public:
    TShiftData2(const TProfilesData* profile, bool team, double startTime, double endTime, bool split,
                double splitStart, double splitEnd, int firstLine, int lastLine, TDriverDay* startDay,
                TDriverDay* endDay);

    void WriteDebugLine(std::vector<std::string>& lines) const override;

    void SetActivitySums(int driving, int work, int availWork, int avail, int breaks);
    // Also sets Night from the profile's minimum of night work.
    void SetNightMinutes(int minutes);
    // Takes the rest only when none is set yet.
    void SetClosingRest(TRestData* rest);

    int RestMinutes() const;
    int RestCountedMinutes() const;

    int DrivingMinutes = 0;
    int WorkMinutes = 0;
    int AvailWorkMinutes = 0;
    int AvailMinutes = 0;
    int BreakMinutes = 0;
    int DriveWorkMinutes = 0;
    int WorkingMinutes = 0;
    int NightMinutes = 0;
    double Work10hTime = 0;
    double Drive9hTime = 0;
    double Drive10hTime = 0;
    int DailyRestMinutes = 0;
    int DailyRestCounted = 0;
    bool Team = false;
    bool Night = false;
    int DriveSinceBreak = 0;
    double DriveSinceBreakStart = 0;
    double LastDriveEnd = 0;
    bool SplitBreakBegun = false;
    int WorkTotal = 0;
    int WorkBlock = 0;
    int WorkBreaks = 0;
    double LastWorkEnd = 0;
    int ReducedRestNo = 0;
    int ExtendedDriveNo = 0;
    TRestData* ClosingRest = nullptr;
    int TrimStart = 0;
    int TrimEnd = 0;
    bool ExtendedDrive = false;
};

// A block of rest that compensates a reduced weekly rest.
struct TCompensation {
    double StartTime = 0;
    double EndTime = 0;
    int Minutes = 0;
    int StartMinute = 0;
    int EndMinute = 0;
    TRestData* Reduced = nullptr;
};

class TRestData : public TShiftRestData {
public:
    TRestData(const TProfilesData* profile, double startTime, double endTime, int index, TDriverDay* startDay,
              TDriverDay* endDay, bool split, double splitStart, double splitEnd, bool ferry,
              int ferryDriveMinutes, int ferryOtherMinutes);

    void WriteDebugLine(std::vector<std::string>& lines) const override;
    void SetCounted(int minutes) { CountedMinutes = minutes; }

    bool Ferry = false;
    int FerryDriveMinutes = 0;
    int FerryOtherMinutes = 0;
    std::vector<TCompensation> Compensations;
    std::uint8_t RestKind = 0; // 0 daily, 1 reduced weekly, 2 regular weekly
    int StartWeek = 0;
    int EndWeek = 0;
    int CountedMinutes = 0;
    int CompensationDue = 0;
    TRestData* CompensatingRest = nullptr;
    int CompensationIndex = -1;
    int ReducedNo = 0;
    bool Reduced = false;
    bool UsedAsWeekly = false;
    bool Borrowed = false;
    bool Continuation = false;
    int CandidateNo = 0;
};

// Stands where a shift was cut at its window without any rest: start = end.
class TDummyRestData : public TRestData {
public:
    TDummyRestData(const TProfilesData* profile, TDriverDay* day, double time);
};

using TShiftRestList = std::vector<std::unique_ptr<TShiftRestData>>;

// A rest long enough to be a weekly rest.
class TWRZCandidate {
public:
    TWRZCandidate(TRestData* rest, const TShiftData2* previousShift, int shiftsBefore);

    void SetState(std::uint8_t state);
    void ResetState();
    // Books a compensation from the surplus into this candidate's rest; returns its index there.
    int AddCompensation(int minutes, TRestData* reduced);
    void SetCompensatedBy(TRestData* rest, int index);

    std::uint8_t State = 0;
    double StartTime = 0;
    double EndTime = 0;
    int Minutes = 0;
    int ShiftsBefore = 0;
    TRestData* Rest = nullptr;
    int StartWeek = 0;
    int EndWeek = 0;
    bool CloseNeighbour = false;
    bool Team = false;
    int CompensationDue = 0;
    double CompensationDeadline = 0;
    int Surplus = 0;
    double SurplusStart = 0;
    TRestData* CompensatingRest = nullptr;
    int CompensationIndex = -1;

private:
    void SetDailySurplus(int base);
};

// Two calendar weeks with the weekly rests that fall into them.
class TDoubleWeek2 {
public:
    explicit TDoubleWeek2(int firstDay);

    void Add(TRestData* rest, int candidateNo);
    void Insert(TRestData* rest, int candidateNo);

    int FirstDay = 0;
    int LastDay = 0;
    std::vector<TRestData*> Rests;
    int FirstWeek = 0;
    int LastWeek = 0;
};

// One calendar week's working time.
struct TWeek {
    TWeek(int firstDay, int minutes) : FirstDay(firstDay), Minutes(minutes) {}

    int FirstDay = 0;
    int Minutes = 0;
    int Sum = 0;
};

} // namespace qelm
