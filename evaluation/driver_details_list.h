#pragma once

// The cache of loaded driver details that the driver pages ask dozens of times, and the one
// uncached slot beside it for reports, exports and statistics.

#include "evaluation/driver_details.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TDriverDetailsDataList {
public:
    struct TEntry {
        std::string Key;
        std::unique_ptr<TDriverDetailsData> Details;
    };

    TDriverDetailsDataList() = default;
    TDriverDetailsDataList(const TDriverDetailsDataList&) = delete;
    TDriverDetailsDataList& operator=(const TDriverDetailsDataList&) = delete;

    // The cached object, moved to the newest place, or a newly loaded one; beyond Capacity the
    // oldest is freed.
    TDriverDetailsData& Get(const std::string& driverKey);
    // The cached object without changing the cache order, else a load into the report slot; none
    // when it does not load. Valid until the next miss of GetForReport or GetWithCounts.
    TDriverDetailsData* GetForReport(const std::string& driverKey);
    TDriverDetailsData* GetWithCounts(const std::string& driverKey, int dayA, int dayB, int& dataDays,
                                      int& activeDays);
    void Remove(const std::string& driverKey);
    // Every cached object; the report slot stays.
    void Clear();

    bool HasDataInPeriod(const std::string& driverKey, double dateA, double dateB);
    bool HasDataInDays(const std::string& driverKey, int dayA, int dayB);
    void CountInPeriod(const std::string& driverKey, double dateA, double dateB, int& dataDays,
                       int& activeDays, int& pages, int& weeks, int& months);
    int CountEvents(const std::string& driverKey, double dateA, double dateB, bool eventsAndFaults,
                    bool group1, bool group2, bool group3);

    // Least recently placed first.
    const std::vector<TEntry>& Entries() const { return FEntries; }
    const TDriverDetailsData* ReportSlot() const { return FReportSlot.get(); }

    int Capacity = 20;
    std::function<void(const std::string& driverKey, int fileCount)> OnDetailsLoadStart;
    std::function<void(const std::string& driverKey, int percent)> OnDetailsProgress;
    std::function<void(const std::string& driverKey)> OnDetailsLoaded;
    std::function<void(const std::string& driverKey, const std::vector<std::string>& fileNames)>
        OnFilesFailed;
    std::function<void(const std::string& driverKey, int percent)> OnReportProgress;
    // Before a cached object is freed (eviction, Remove, Clear), so that whatever points into it
    // lets go first.
    std::function<void(const std::string& driverKey)> OnDropping;

private:
    TDriverDetailsData* Cached(const std::string& driverKey) const;
    // A fully loaded object outside the cache, its progress reported as a report's.
    std::unique_ptr<TDriverDetailsData> LoadUncached(const std::string& driverKey, bool& loaded) const;
    void Drop(std::vector<TEntry>::iterator entry);

    std::vector<TEntry> FEntries;
    std::unique_ptr<TDriverDetailsData> FReportSlot;
};

// The one cache, created by the main window.
extern std::unique_ptr<TDriverDetailsDataList> DriverDetailsList;

} // namespace qelm
