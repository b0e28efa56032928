#pragma once
// A statistics request as the wizard fills it and the printout reads it: the key, the drivers or
// branches, the period and the results that the collection walk leaves, one per driver, branch or
// the whole company.
#include "export/stat_inf_data.h"
#include "platform/rtl/string_list.h"
#include "reportforms/report_loading.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TDriverDetailsData;
class TPrintPreview;

// One calendar week from its Monday.
class TStatWeek {
public:
    TStatWeek(int firstDay, int minutes) : FirstDay(firstDay), Minutes(minutes) {}

    std::int32_t FirstDay;
    std::int32_t Minutes;
    std::int32_t RunningSum = 0;
    std::int32_t Average = 0;
};

// Driving, work and the credited leave and sick minutes of the day.
int StatWorkMinutes(const TDriverDetailsData& details, int dayNumber);

// The weekly working minutes of one driver with their running averages.
class TStatAvgData {
public:
    explicit TStatAvgData(std::string driverKey) : DriverKey(std::move(driverKey)) {}

    void Clear();
    // The AverageWeeks leading empty weeks, then the weeks from FromDay's to ToDay's; the number of
    // entries, 0 when AverageWeeks is below 1.
    int Build(const TDriverData* driver, const TDriverDetailsData& details, int toDay, int fromDay);

    std::vector<TStatWeek> Weeks;
    std::int32_t AverageWeeks = 0;
    std::string DriverKey;
};

class TStatData {
public:
    TStatData();

    // Drivers, branches, results, key and period; the orientation and averaging weeks stay.
    void Clear();
    // Surname and first names, no separator, with the record: the branch grid's sort text.
    void AddDriver(TDriverData& driver);

    // The pages of the key (stat_pages.cpp); any other key draws nothing.
    void BuildPages(TPrintPreview& preview);
    double GetPrintDate() const;
    // The clock's now, the local time when no clock is set.
    double Now() const;
    std::string DecimalMark() const;

    std::uint8_t Orientation = 0; // 0 portrait, 1 landscape
    std::string StatisticKey;
    TStringList<TDriverData> Drivers;
    TStringList<> Branches;
    std::int32_t FromDay = 0;
    std::int32_t ToDay = 0;
    std::int32_t AverageWeeks = 16;
    std::vector<std::unique_ptr<TStatInfData>> InfringementResults;
    std::vector<std::unique_ptr<TStatAvgData>> AverageResults;

    // What the pages ask of their surroundings; tests put their own in.
    std::function<double()> OnGetNow;
    std::function<std::string()> OnGetDecimalSeparator;
    // The branch grid's day model of a driver; unset: the program's cache.
    std::function<TDriverDetailsData*(const std::string& key)> OnGetDriverDetails;
};

// The day models the collection walks through, one driver at a time.
class TStatDayModels {
public:
    virtual ~TStatDayModels() = default;
    virtual bool Available() const = 0;
    virtual TDriverDetailsData* GetForReport(const std::string& driverKey) = 0;
    // An empty hook detaches the walk's.
    virtual void SetProgress(std::function<void(int percent)> hook) = 0;
};

// The program's driver-details cache and its report slot.
class TCacheDayModels : public TStatDayModels {
public:
    bool Available() const override;
    TDriverDetailsData* GetForReport(const std::string& driverKey) override;
    void SetProgress(std::function<void(int percent)> hook) override;
};

struct TStatCollectInput {
    bool IgnoreNoData = true;
    int BranchCount = 0;
    // Milliseconds since start; the walk lasts at least MinimumMilliseconds by it.
    std::function<std::int64_t()> Tick;
};

inline constexpr int StatMinimumMilliseconds = 300;

// Fills the request's results afresh; the rough number of pages, 0 when there is nothing to print.
// A cancel stops after the current driver.
int CollectStatData(TStatData& stat, const TStatCollectInput& input, TStatDayModels& models,
                    const TLoadObserver& observer);

} // namespace qelm
