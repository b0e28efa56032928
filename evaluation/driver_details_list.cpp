/*
 * Keeps loaded driver details in a vector whose back is the newest place, and answers questions
 * about a driver's period. The queries look in the cache first without changing its order; on a
 * miss they load an object that stays outside it, in the report slot or in a temporary that ends
 * with the call. Only Get adds entries, and they leave through Drop, which tells the listener
 * first. The callbacks of loaded objects lead back to this list, so it has to outlive them.
 */
#include "evaluation/driver_details_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qelm {

std::unique_ptr<TDriverDetailsDataList> DriverDetailsList;

namespace {

void Order(double& a, double& b) {
    if (b < a)
        std::swap(a, b);
}

} // namespace

TDriverDetailsData* TDriverDetailsDataList::Cached(const std::string& driverKey) const {
    const auto it = std::find_if(FEntries.begin(), FEntries.end(),
                                 [&](const TEntry& entry) { return entry.Key == driverKey; });
    return it != FEntries.end() ? it->Details.get() : nullptr;
}

// Entries hold their details through pointers, so the returned reference survives moves inside the
// vector and ends when the entry is dropped.
TDriverDetailsData& TDriverDetailsDataList::Get(const std::string& driverKey) {
    const auto it = std::find_if(FEntries.begin(), FEntries.end(),
                                 [&](const TEntry& entry) { return entry.Key == driverKey; });
    if (it != FEntries.end()) {
        std::swap(*it, FEntries.back());
        return *FEntries.back().Details;
    }
    auto details = std::make_unique<TDriverDetailsData>(driverKey);
    // Hooked up before Load so that its reports are passed on. The list's own callback is tested
    // when an event arrives, so it can be set or replaced later.
    details->OnLoadStart = [this](const std::string& key, int count) {
        if (OnDetailsLoadStart)
            OnDetailsLoadStart(key, count);
    };
    details->OnProgress = [this](const std::string& key, int percent) {
        if (OnDetailsProgress)
            OnDetailsProgress(key, percent);
    };
    details->OnLoadEnd = [this](const std::string& key) {
        if (OnDetailsLoaded)
            OnDetailsLoaded(key);
    };
    details->OnFilesFailed = [this](const std::string& key, const std::vector<std::string>& names) {
        if (OnFilesFailed)
            OnFilesFailed(key, names);
    };
    // The result is not looked at: a driver that does not load takes a place in the cache too. The
    // entry is added after loading, so Cached does not find the driver while Load still runs.
    details->Load();
    FEntries.push_back({driverKey, std::move(details)});
    // Checked after the push, so Capacity must be at least 1 for the new entry to stay. With 20,
    // the 21st entry drops the one at the front.
    if (static_cast<int>(FEntries.size()) > Capacity)
        Drop(FEntries.begin());
    return *FEntries.back().Details;
}

std::unique_ptr<TDriverDetailsData> TDriverDetailsDataList::LoadUncached(const std::string& driverKey,
                                                                         bool& loaded) const {
    auto details = std::make_unique<TDriverDetailsData>(driverKey);
    details->OnProgress = [this](const std::string& key, int percent) {
        if (OnReportProgress)
            OnReportProgress(key, percent);
    };
    loaded = details->Load();
    return details;
}

TDriverDetailsData* TDriverDetailsDataList::GetForReport(const std::string& driverKey) {
    if (TDriverDetailsData* cached = Cached(driverKey))
        return cached;
    // Frees the previous object before loading the next, so the two are not held together. The
    // slot is not searched for the key: asking twice for an uncached driver loads twice.
    FReportSlot.reset();
    bool loaded = false;
    FReportSlot = LoadUncached(driverKey, loaded);
    return loaded ? FReportSlot.get() : nullptr;
}

TDriverDetailsData* TDriverDetailsDataList::GetWithCounts(const std::string& driverKey, int dayA, int dayB,
                                                          int& dataDays, int& activeDays) {
    dataDays = activeDays = 0;
    TDriverDetailsData* details = GetForReport(driverKey);
    if (details != nullptr) {
        int pages = 0, weeks = 0, months = 0;
        details->CountDataInRange(std::min(dayA, dayB), std::max(dayA, dayB), dataDays, activeDays, pages,
                                  weeks, months);
    }
    return details;
}

void TDriverDetailsDataList::Drop(std::vector<TEntry>::iterator entry) {
    // The handler runs while the entry and its key still exist. It must not add or remove entries,
    // because the iterator is used again afterwards.
    if (OnDropping)
        OnDropping(entry->Key);
    FEntries.erase(entry);
}

void TDriverDetailsDataList::Remove(const std::string& driverKey) {
    const auto it = std::find_if(FEntries.begin(), FEntries.end(),
                                 [&](const TEntry& entry) { return entry.Key == driverKey; });
    if (it != FEntries.end())
        Drop(it);
}

void TDriverDetailsDataList::Clear() {
    while (!FEntries.empty())
        Drop(FEntries.begin());
}

bool TDriverDetailsDataList::HasDataInPeriod(const std::string& driverKey, double dateA, double dateB) {
    Order(dateA, dateB);
    if (const TDriverDetailsData* cached = Cached(driverKey))
        return cached->HasKnownActivityInPeriod(dateA, dateB);
    TDriverDetailsData temporary(driverKey);
    // Fills an object that ends with this call, leaving cache and report slot alone. The answer
    // comes from the days it holds, not from the load result.
    temporary.LoadForPeriod(dateA, dateB);
    return temporary.HasKnownActivityInPeriod(dateA, dateB);
}

bool TDriverDetailsDataList::HasDataInDays(const std::string& driverKey, int dayA, int dayB) {
    if (dayB < dayA)
        std::swap(dayA, dayB);
    if (const TDriverDetailsData* cached = Cached(driverKey))
        return cached->HasKnownActivityInDays(dayA, dayB);
    TDriverDetailsData temporary(driverKey);
    temporary.LoadForPeriod(dayA, dayB);
    return temporary.HasKnownActivityInDays(dayA, dayB);
}

void TDriverDetailsDataList::CountInPeriod(const std::string& driverKey, double dateA, double dateB,
                                           int& dataDays, int& activeDays, int& pages, int& weeks,
                                           int& months) {
    Order(dateA, dateB);
    // Cleared first, so a driver that does not load gives zeros and not the caller's old values.
    dataDays = activeDays = pages = weeks = months = 0;
    if (const TDriverDetailsData* cached = Cached(driverKey)) {
        cached->CountDataInRange(dateA, dateB, dataDays, activeDays, pages, weeks, months);
        return;
    }
    bool loaded = false;
    const auto temporary = LoadUncached(driverKey, loaded);
    if (loaded)
        temporary->CountDataInRange(dateA, dateB, dataDays, activeDays, pages, weeks, months);
}

int TDriverDetailsDataList::CountEvents(const std::string& driverKey, double dateA, double dateB,
                                        bool eventsAndFaults, bool group1, bool group2, bool group3) {
    Order(dateA, dateB);
    // Whole days are compared: 7300.25 to 7302.75 becomes days 7300 to 7302.
    const int fromDay = static_cast<int>(std::floor(dateA));
    const int toDay = static_cast<int>(std::floor(dateB));
    if (const TDriverDetailsData* cached = Cached(driverKey))
        return cached->CountEvents(fromDay, toDay, eventsAndFaults, group1, group2, group3);
    bool loaded = false;
    const auto temporary = LoadUncached(driverKey, loaded);
    return loaded ? temporary->CountEvents(fromDay, toDay, eventsAndFaults, group1, group2, group3) : 0;
}

} // namespace qelm
