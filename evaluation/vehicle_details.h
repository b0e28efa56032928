#pragma once

// Everything known about one vehicle's recorded activity, built from all its archived vehicle unit
// files: its days, speed days, comments, company locks and the activity-list tree of the vehicle
// views; and the cache of loaded vehicles that the main window, reports and exports ask.

#include "acquisition/field_values.h"
#include "archive/comment_data.h"
#include "evaluation/speed_days.h"
#include "evaluation/vehicle_act_list.h"
#include "evaluation/vehicle_locks.h"
#include "evaluation/vu_file_days.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qelm {

struct TMFileDetailsRaw;

// What the archive tells the loader about a vehicle's files and comments; the M-file catalogue and
// the comment files answer it.
class TVehicleFileSource {
public:
    virtual ~TVehicleFileSource() = default;
    // The vehicle's vehicle unit files in the order in which the catalogue registered them with the
    // vehicle; empty for a vehicle that is not known.
    virtual std::vector<std::string> VehicleUnitFiles(const std::string& vehicleKey) const = 0;
    // The bytes of a catalogued file; nothing when the catalogue does not know it or it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>>
    ReadVehicleUnitFile(const std::string& fileName) const = 0;
    // Whether the file lies in the M-file folder.
    virtual bool VehicleUnitFileExists(const std::string& fileName) const = 0;
    virtual std::vector<TCommentData> VehicleComments(const std::string& vehicleKey) const = 0;
};

using TVehicleLoadStartEvent = std::function<void(const std::string& vehicleKey, int fileCount)>;
using TVehicleLoadProgressEvent = std::function<void(const std::string& vehicleKey, int percent)>;
using TVehicleLoadEndEvent = std::function<void(const std::string& vehicleKey)>;
using TVehicleCorruptFilesEvent =
    std::function<void(const std::string& vehicleKey, const std::vector<std::string>& fileNames)>;

class TVehicleDetailsData {
public:
    TVehicleDetailsData(std::string vehicleKey, const TVehicleFileSource& source, const TTimeZone& zone);
    TVehicleDetailsData(const TVehicleDetailsData&) = delete;
    TVehicleDetailsData& operator=(const TVehicleDetailsData&) = delete;

    // False only for a vehicle that is not known or has no files.
    bool Load();
    // False when the catalogue does not know the file, it cannot be read or does not decode.
    bool LoadFile(const std::string& fileName);
    // Files one decoded download (changes its words into local time).
    void BuildDays(TMFileDetailsRaw& details);
    void AddSpeedDays(const TMFileDetailsRaw& details);
    TVehicleDay* DayOf(int dayNumber);
    TVehicleDay* ExistingDay(int dayNumber) const;

    int CountDaysWithData(int firstDay, int lastDay) const;
    void AddComment(const TCommentData& comment);
    void DeleteComment(const TVehicleEventData* entry);

    std::string VehicleKey;
    TSpeedDayList SpeedDays;
    TVehicleActListData ActListData;
    TVehicleDays Days;
    std::vector<TCommentData> Comments;
    TVehicleLockList Locks;
    // The views' vertical positions, kept across a refill; only the main window uses them.
    int SpeedListPos = 0;
    int UseListPos = 0;
    int LogListPos = 0;
    int CalListPos = 0;

    TVehicleLoadStartEvent OnLoadStart;
    TVehicleLoadProgressEvent OnLoadProgress;
    TVehicleLoadEndEvent OnLoadEnd;
    TVehicleCorruptFilesEvent OnCorruptFiles;

private:
    void ReadFiles(const std::vector<std::string>& files, std::vector<std::string>& corrupt);
    void FinishLoad(const std::vector<std::string>& corrupt);
    void FinishDays(int first, int last);
    void RunCardPasses(int first, int last);
    void RunOutOfScopePasses(int first, int last);
    void RunOdometerPasses(int first, int last);
    void CompleteRange(int first, int& last);
    void AddSummerTimeMarkers(int first, int last);
    void CardBackfillDays(int dayNumber, const std::string& key, bool coDriver);
    void OutOfScopeBackfillDays(int dayNumber, bool coDriver);
    void SetEndOdometerOfDay(int dayNumber, int value);
    int LastOdometerOfDay(int dayNumber) const;

    const TVehicleFileSource& FSource;
    TTimeZone FZone;
};

// The cache of loaded vehicles: at most `Capacity`, the most recently asked for last, and one slot
// for reports and exports beside it. Vehicle keys compare exactly.
class TVehicleDetailsDataList {
public:
    // The zone each vehicle is loaded in, asked anew for every load: a vehicle loaded after a
    // change of the settings' zone is in the new zone.
    using TZoneSource = std::function<TTimeZone()>;
    TVehicleDetailsDataList(const TVehicleFileSource& source, TZoneSource zone);
    // Every vehicle in the one zone.
    TVehicleDetailsDataList(const TVehicleFileSource& source, const TTimeZone& zone);
    TVehicleDetailsDataList(const TVehicleDetailsDataList&) = delete;
    TVehicleDetailsDataList& operator=(const TVehicleDetailsDataList&) = delete;

    TVehicleDetailsData* Get(const std::string& vehicleKey);
    // Nothing when the vehicle is not cached and does not load.
    TVehicleDetailsData* GetForReport(const std::string& vehicleKey);
    TVehicleDetailsData* GetWithDayCount(const std::string& vehicleKey, int dayA, int dayB, int& count);
    void CountDays(const std::string& vehicleKey, int dayA, int dayB, int& count);
    void Remove(const std::string& vehicleKey);
    void Clear();

    std::vector<std::unique_ptr<TVehicleDetailsData>> Entries;
    std::size_t Capacity = 20;
    std::unique_ptr<TVehicleDetailsData> ReportEntry;

    TVehicleLoadStartEvent OnLoadStart;
    TVehicleLoadProgressEvent OnLoadProgress;
    TVehicleLoadEndEvent OnLoadEnd;
    TVehicleCorruptFilesEvent OnCorruptFiles;
    TVehicleLoadProgressEvent OnReportProgress;
    // Before a cached object is freed (eviction, Remove, Clear), so that whatever points into it
    // lets go first.
    std::function<void(const std::string& vehicleKey)> OnDropping;

    // The cached day model of the vehicle; none when it is not cached. Loads nothing.
    TVehicleDetailsData* Cached(const std::string& vehicleKey) const;

private:
    std::unique_ptr<TVehicleDetailsData> CreateForReport(const std::string& vehicleKey);
    void Drop(std::vector<std::unique_ptr<TVehicleDetailsData>>::iterator entry);

    const TVehicleFileSource& FSource;
    TZoneSource FZone;
};

// Created and freed by the main window.
extern std::unique_ptr<TVehicleDetailsDataList> VehicleDetailsList;

} // namespace qelm
