#pragma once

// Everything known about one driver's activities, loaded from the archive and evaluated: the days
// from 2005-01-01, the shifts and rests, the comments, the remaining times and the activity-list
// tree that the driver views draw from.

#include "evaluation/card_file_days.h"
#include "evaluation/driver_act_list.h"
#include "evaluation/driver_day_list.h"
#include "evaluation/rest_times.h"
#include "evaluation/shift_rest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qelm {

class TCommentList;
class TDriverData;
class TInfringementList;
class TProfilesData;
struct TCommentData;

// What CountEvents counts: card events and faults with `eventsAndFaults`, infringements of a
// switched-on rule group (1 EC 561, 2 the directive, 3 the national act) other than type 37.
bool IsCountedEvent(const TDriverEventData& entry, bool eventsAndFaults, bool group1, bool group2,
                    bool group3);

class TDriverDetailsData {
public:
    // The key, the profile and empty lists; nothing is loaded.
    explicit TDriverDetailsData(std::string driverKey);
    ~TDriverDetailsData();
    TDriverDetailsData(const TDriverDetailsData&) = delete;
    TDriverDetailsData& operator=(const TDriverDetailsData&) = delete;

    // Card files (newest download first, the held card image first of all), comments and
    // attestations into days, the passes, the evaluation and the tree. False for an unknown driver
    // or one with neither card files nor attestations. The record is looked up when none is given.
    bool Load(TDriverData* driverRecord = nullptr);
    // Only the activities of the period, for the question whether the driver has data in it.
    bool LoadForPeriod(double fromDate, double toDate);

    // False, the days unchanged, when the catalogue does not know the file or it does not read or
    // decode completely.
    bool LoadCardFile(const std::string& fileName, bool isNewest);
    bool LoadCardFileForPeriod(const std::string& fileName, int fromDay, int toDay);
    bool LoadHeldImage(std::span<const std::uint8_t> image);
    bool FillHeldImageInPeriod(std::span<const std::uint8_t> image);
    TDriverDay* GetOrCreateDay(int dayNumber) { return Days.GetOrCreateDay(dayNumber); }

    int FirstDay() const { return FirstDayNumber + FirstCardDay; }
    int LastDay() const { return FirstDayNumber + LastCardDay; }
    bool OverlapsPeriod(int fromDay, int toDay) const;
    // A day of the range is a full day of leave or sick leave.
    bool HasDataIn(int fromDay, int toDay) const;
    double LastDataTime() const;
    void CountDataInRange(double fromDate, double toDate, int& dataDays, int& activeDays, int& pages,
                          int& weeks, int& months) const;
    int CountEvents(int fromDay, int toDay, bool eventsAndFaults, bool group1, bool group2,
                    bool group3) const;
    bool HasKnownActivityInPeriod(double fromDate, double toDate) const;
    bool HasKnownActivityInDays(int fromDay, int toDay) const;
    void ComputeRestTimes(std::uint8_t& restState, double moment);
    // The working minutes of `count` weeks from a Monday.
    std::vector<int> WeeklyWorkTimes(int firstMonday, int count) const;

    void AddComment(const TCommentData& comment);
    void DeleteComment(const TDriverEventData* entry);

    const std::string DriverKey;
    const TProfilesData* Profile = nullptr;
    TDriverDayList Days;
    TShiftRestList Shifts;
    std::unique_ptr<TCommentList> Comments;
    std::unique_ptr<TRestTimesData> RestTimes;
    std::unique_ptr<TDriverActListData> ActivityTree;
    // Smallest and largest day index that received activities from a card file; 0 when none did.
    std::int32_t FirstCardDay = 0;
    std::int32_t LastCardDay = 0;
    std::uint8_t RestTimesFlag = 0;
    // The views' vertical positions, kept across a refill; only the main window uses them.
    int UseListPos = 0;
    int LogListPos = 0;
    int CalListPos = 0;
    int RemTimesPos = 0;
    int ShiftListPos = 0;

    std::function<void(const std::string& driverKey, int fileCount)> OnLoadStart;
    std::function<void(const std::string& driverKey, int percent)> OnProgress;
    std::function<void(const std::string& driverKey)> OnLoadEnd;
    std::function<void(const std::string& driverKey, const std::vector<std::string>& fileNames)>
        OnFilesFailed;

private:
    struct TLoad;

    void RunLoad(TLoad& load);
    void ReadCardFiles(TLoad& load);
    void RunDayPasses(TLoad& load);
    void ApplyAttestations(TLoad& load);
    void AddPlaceholderDays(TLoad& load);
    void Evaluate(TLoad& load);
    void FileInfringements(const TInfringementList& infringements);
    void AppendFutureDays();
    void AddSummerTimeMarks(int first);
    void FinishLoad(const TLoad& load);
    // A day without data between files of two different cards is unknown, not a no-data day.
    bool IsGapBetweenCards(int dayNumber, const TDriverData& record) const;
    void TakeCardDays();
    bool ReadCatalogued(const std::string& fileName, std::vector<std::uint8_t>& bytes) const;

    TCardDayRange FCardDays;
};

} // namespace qelm
