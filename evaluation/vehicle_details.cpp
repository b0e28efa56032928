/*
 * Builds the day-by-day history of a vehicle from its downloaded files and keeps recently opened
 * histories in memory. A load decodes the files one after another into a shared vector of days,
 * indexed by day number minus FirstDayNumber, and then runs passes over the range from the first
 * to the last day found. The passes depend on their order: some carry state forward, some walk
 * back into earlier days through temporary hooks, and the gaps are filled only near the end. The
 * list class on top owns the loaded histories, hands out plain pointers to them and passes load
 * progress on to its own handlers.
 */
#include "evaluation/vehicle_details.h"

#include "acquisition/vu_decoder.h"
#include "evaluation/driver_day.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <cmath>

namespace qelm {

std::unique_ptr<TVehicleDetailsDataList> VehicleDetailsList;

TVehicleDetailsData::TVehicleDetailsData(std::string vehicleKey, const TVehicleFileSource& source,
                                         const TTimeZone& zone)
    : VehicleKey(std::move(vehicleKey)), FSource(source), FZone(zone) {}

// The qualified name is needed because the member hides the namespace function of the same name.
TVehicleDay* TVehicleDetailsData::DayOf(int dayNumber) {
    return qelm::DayOf(Days, dayNumber);
}

TVehicleDay* TVehicleDetailsData::ExistingDay(int dayNumber) const {
    return qelm::ExistingDay(Days, dayNumber);
}

// False covers both an unreadable and an undecodable file; ReadFiles tells them apart. Days and
// speeds are touched only after decoding succeeds, so a failed file adds nothing to them.
bool TVehicleDetailsData::LoadFile(const std::string& fileName) {
    const std::optional<std::vector<std::uint8_t>> image = FSource.ReadVehicleUnitFile(fileName);
    if (!image)
        return false;
    auto details = std::make_unique<TMFileDetailsRaw>();
    if (!DecodeVuFile(*image, details.get(), FZone))
        return false;
    AddSpeedDays(*details);
    BuildDays(*details);
    return true;
}

void TVehicleDetailsData::BuildDays(TMFileDetailsRaw& details) {
    qelm::BuildDays(Days, Locks, details, FZone);
}

void TVehicleDetailsData::AddSpeedDays(const TMFileDetailsRaw& details) {
    // A minute belongs to the day in the whole part of its start, so 39000.75 goes to day 39000.
    // Minutes without a valid start have no day and are left out.
    for (const TVehicleSpeedBlock& block : details.SpeedBlocks)
        for (const TVuSpeedBlockRecord& minute : block.Data.Blocks)
            if (minute.BeginValid)
                SpeedDays.AddMinute(static_cast<int>(std::floor(minute.Begin)), minute);
}

// False means only that the vehicle has no files. Corrupt files still give true and are reported
// through OnCorruptFiles.
bool TVehicleDetailsData::Load() {
    const std::vector<std::string> files = FSource.VehicleUnitFiles(VehicleKey);
    if (files.empty())
        return false;
    if (OnLoadStart)
        OnLoadStart(VehicleKey, static_cast<int>(files.size()));
    std::vector<std::string> corrupt;
    // The window waiting on the load hears its end also when a file breaks it off.
    try {
        ReadFiles(files, corrupt);
    } catch (...) {
        FinishLoad(corrupt);
        throw;
    }
    // Stands outside the try block, so an exception from a handler called here cannot run
    // FinishLoad a second time.
    FinishLoad(corrupt);
    return true;
}

void TVehicleDetailsData::ReadFiles(const std::vector<std::string>& files,
                                    std::vector<std::string>& corrupt) {
    const int count = static_cast<int>(files.size());
    for (int handled = 1; handled <= count; ++handled) {
        // The list is read from its back to its front: with three files the indexes are 2, 1, 0
        // and the reported progress is 33, 66, 100.
        const std::string& file = files[static_cast<std::size_t>(count - handled)];
        // A file that has disappeared since the list was made also fails to load, but does not
        // count as corrupt.
        if (!LoadFile(file) && FSource.VehicleUnitFileExists(file))
            corrupt.push_back(file);
        if (OnLoadProgress)
            OnLoadProgress(VehicleKey, handled * 100 / count);
    }
    // Must come before FinishDays, which files these comments into the days.
    Comments = FSource.VehicleComments(VehicleKey);
    SpeedDays.CalcAllMaxAverage();
    const auto firstDay =
        std::find_if(Days.begin(), Days.end(), [](const auto& day) { return day != nullptr; });
    if (firstDay != Days.end()) {
        const auto lastDay =
            std::find_if(Days.rbegin(), Days.rend(), [](const auto& day) { return day != nullptr; });
        // The distance from a reverse iterator to rend is the index plus one. With ten slots and
        // the last day in slot 7 the distance is 8, giving 7.
        FinishDays(static_cast<int>(firstDay - Days.begin()), static_cast<int>(Days.rend() - lastDay) - 1);
    }
}

void TVehicleDetailsData::FinishLoad(const std::vector<std::string>& corrupt) {
    if (OnLoadEnd)
        OnLoadEnd(VehicleKey);
    if (!corrupt.empty() && OnCorruptFiles)
        OnCorruptFiles(VehicleKey, corrupt);
}

// The passes run while gaps are still null, because a gap ends the out-of-scope state.
// CompleteRange may lower `last`, so the steps after it work on the shortened range.
void TVehicleDetailsData::FinishDays(int first, int last) {
    RunCardPasses(first, last);
    RunOutOfScopePasses(first, last);
    RunOdometerPasses(first, last);
    for (const TCommentData& comment : Comments)
        if (TVehicleDay* day = ExistingDay(comment.Day))
            day->AddComment(comment);
    CompleteRange(first, last);
    AddSummerTimeMarkers(first, last);
    ActListData.Build(Days, first, last);
    SortLocks(Locks);
}

// The two card keys run through the whole range and survive a gap, unlike the out-of-scope state.
// Sorting comes first because the later steps work on the ordered entries.
void TVehicleDetailsData::RunCardPasses(int first, int last) {
    std::string driverCard;
    std::string coDriverCard;
    for (int index = first; index <= last; ++index) {
        TVehicleDay* day = Days[static_cast<std::size_t>(index)].get();
        if (day == nullptr)
            continue;
        day->SortAndRemoveDuplicates();
        day->MoveLastDriving();
        // Both slots share one hook, so it is set anew before each slot's pass with the matching
        // flag and cleared afterwards.
        day->OnCardBackfill = [this](int dayNumber, const std::string& key) {
            CardBackfillDays(dayNumber, key, false);
        };
        day->AssignDriverSlotCards(driverCard);
        day->OnCardBackfill = [this](int dayNumber, const std::string& key) {
            CardBackfillDays(dayNumber, key, true);
        };
        day->AssignCoDriverSlotCards(coDriverCard);
        day->OnCardBackfill = nullptr;
        day->RemoveRepeatedPlaces();
        day->CalcTotals();
    }
}

void TVehicleDetailsData::RunOutOfScopePasses(int first, int last) {
    bool driverOutOfScope = false;
    bool coDriverOutOfScope = false;
    for (int index = first; index <= last; ++index) {
        TVehicleDay* day = Days[static_cast<std::size_t>(index)].get();
        if (day == nullptr) {
            // Nothing is known about a missing day, so neither slot's state is carried across it.
            driverOutOfScope = coDriverOutOfScope = false;
            continue;
        }
        day->OnOutOfScopeBackfill = [this](int dayNumber) { OutOfScopeBackfillDays(dayNumber, false); };
        day->MarkDriverOutOfScope(driverOutOfScope);
        day->OnOutOfScopeBackfill = [this](int dayNumber) { OutOfScopeBackfillDays(dayNumber, true); };
        day->MarkCoDriverOutOfScope(coDriverOutOfScope);
        day->OnOutOfScopeBackfill = nullptr;
    }
}

// Runs from the last day to the first, so an end odometer that SetStartOdometer passes to the
// previous day is in place before that day's own markers and distance are worked out.
void TVehicleDetailsData::RunOdometerPasses(int first, int last) {
    bool trimmed = false;
    for (int index = last; index >= first; --index) {
        TVehicleDay* day = Days[static_cast<std::size_t>(index)].get();
        if (day == nullptr)
            continue;
        // Trimming is tried from the last day backwards until one day reports success; earlier
        // days are then left alone.
        if (!trimmed)
            trimmed = day->TrimLastActivityAtDownload();
        day->OnSetEndOdometer = [this](int dayNumber, int value) { SetEndOdometerOfDay(dayNumber, value); };
        day->OnGetLastOdometer = [this](int dayNumber) { return LastOdometerOfDay(dayNumber); };
        day->SetStartOdometer();
        day->OnSetEndOdometer = nullptr;
        day->OnGetLastOdometer = nullptr;
        day->AddDistanceMarkers();
        day->CalcDistance();
    }
}

// Every day of the range exists afterwards; a last day without activity data is dropped.
void TVehicleDetailsData::CompleteRange(int first, int& last) {
    for (int index = first; index <= last; ++index) {
        std::unique_ptr<TVehicleDay>& day = Days[static_cast<std::size_t>(index)];
        if (!day)
            day = std::make_unique<TVehicleDay>(index + FirstDayNumber, true);
        else
            day->AddNoDataMarkers();
    }
    // Only one day is dropped, even if the one before it has no activity data either. A range of a
    // single day is kept, so the range never becomes empty.
    if (first < last && Days[static_cast<std::size_t>(last)]->HasNoActivityData()) {
        Days[static_cast<std::size_t>(last)].reset();
        --last;
    }
}

// Needs CompleteRange to have run, since the days are used without a null check. Both changes of
// each year are tested against the range: one from June to December of the same year gets only the
// end marker.
void TVehicleDetailsData::AddSummerTimeMarkers(int first, int last) {
    int firstYear = 0;
    int lastYear = 0;
    int month = 0;
    int dayOfMonth = 0;
    DecodeDate(first + FirstDayNumber, firstYear, month, dayOfMonth);
    DecodeDate(last + FirstDayNumber, lastYear, month, dayOfMonth);
    for (int year = firstYear; year <= lastYear; ++year) {
        int marchDay = 0;
        int octoberDay = 0;
        SummerTimeBounds(year, marchDay, octoberDay);
        const auto inRange = [&](int dayNumber) {
            const int index = dayNumber - FirstDayNumber;
            return index >= first && index <= last;
        };
        if (inRange(marchDay))
            Days[static_cast<std::size_t>(marchDay - FirstDayNumber)]->AddSummerTimeBegin();
        if (inRange(octoberDay))
            Days[static_cast<std::size_t>(octoberDay - FirstDayNumber)]->AddSummerTimeEnd();
    }
}

// The walks stop at the first day whose own walk met a card event or another card.
void TVehicleDetailsData::CardBackfillDays(int dayNumber, const std::string& key, bool coDriver) {
    for (TVehicleDay* day = ExistingDay(dayNumber); day != nullptr; day = ExistingDay(--dayNumber)) {
        // This loop does the stepping from day to day; without a hook, a day's own walk cannot
        // start another one.
        day->OnCardBackfill = nullptr;
        if (!(coDriver ? day->CardBackfillCoDriver(key) : day->CardBackfillDriver(key)))
            return;
    }
}

// Goes back one day at a time until a day's walk stops short of its start or no day exists.
void TVehicleDetailsData::OutOfScopeBackfillDays(int dayNumber, bool coDriver) {
    for (TVehicleDay* day = ExistingDay(dayNumber); day != nullptr; day = ExistingDay(--dayNumber))
        if (!(coDriver ? day->OutOfScopeBackfillCoDriver() : day->OutOfScopeBackfillDriver()))
            return;
}

void TVehicleDetailsData::SetEndOdometerOfDay(int dayNumber, int value) {
    if (TVehicleDay* day = ExistingDay(dayNumber))
        day->SetEndOdometer(value);
}

int TVehicleDetailsData::LastOdometerOfDay(int dayNumber) const {
    const TVehicleDay* day = ExistingDay(dayNumber);
    // -1 is also the value of an odometer field that has not been set.
    return day != nullptr ? day->LastOdometer() : -1;
}

// Both bounds are inclusive and may lie outside the stored days. It counts days that exist, so
// gaps that a load filled with marker days count too.
int TVehicleDetailsData::CountDaysWithData(int firstDay, int lastDay) const {
    int count = 0;
    for (int dayNumber = std::max(firstDay, FirstDayNumber); dayNumber <= lastDay; ++dayNumber) {
        if (dayNumber - FirstDayNumber >= static_cast<int>(Days.size()))
            break;
        if (ExistingDay(dayNumber) != nullptr)
            ++count;
    }
    return count;
}

void TVehicleDetailsData::AddComment(const TCommentData& comment) {
    if (TVehicleDay* day = ExistingDay(comment.Day))
        day->AddComment(comment);
    ActListData.RefreshDay(comment.Day);
}

void TVehicleDetailsData::DeleteComment(const TVehicleEventData* entry) {
    // Taken before the removal, because the day owns the entry and `entry` must not be read once
    // it is gone.
    const int dayNumber = static_cast<int>(std::floor(entry->Moment));
    if (TVehicleDay* day = ExistingDay(dayNumber))
        day->RemoveEvent(entry);
    ActListData.RefreshDay(dayNumber);
}

// The zone is a function called for each new history, so a changed zone applies to later loads and
// not to histories already held.
TVehicleDetailsDataList::TVehicleDetailsDataList(const TVehicleFileSource& source, TZoneSource zone)
    : FSource(source), FZone(std::move(zone)) {}

TVehicleDetailsDataList::TVehicleDetailsDataList(const TVehicleFileSource& source, const TTimeZone& zone)
    : TVehicleDetailsDataList(source, [zone] { return zone; }) {}

// Leaves the order of the entries alone, unlike Get, so a lookup here does not affect which one is
// dropped next.
TVehicleDetailsData* TVehicleDetailsDataList::Cached(const std::string& vehicleKey) const {
    for (const std::unique_ptr<TVehicleDetailsData>& entry : Entries)
        if (SameText(entry->VehicleKey, vehicleKey))
            return entry.get();
    return nullptr;
}

TVehicleDetailsData* TVehicleDetailsDataList::Get(const std::string& vehicleKey) {
    const auto found = std::find_if(Entries.begin(), Entries.end(), [&](const auto& entry) {
        return SameText(entry->VehicleKey, vehicleKey);
    });
    if (found != Entries.end()) {
        // Drops are taken from the front, so a hit trades places with the last entry: A B C
        // becomes C B A after asking for A. Only the owning pointers move, and pointers handed out
        // earlier stay valid.
        std::iter_swap(found, Entries.end() - 1);
        return Entries.back().get();
    }
    auto entry = std::make_unique<TVehicleDetailsData>(vehicleKey, FSource, FZone());
    // The handlers are looked up when the event occurs, so one set on the list later is still
    // reached. The captured `this` requires the list to outlive its entries' loads at the same
    // address.
    entry->OnLoadStart = [this](const std::string& key, int files) {
        if (OnLoadStart)
            OnLoadStart(key, files);
    };
    entry->OnLoadProgress = [this](const std::string& key, int percent) {
        if (OnLoadProgress)
            OnLoadProgress(key, percent);
    };
    entry->OnLoadEnd = [this](const std::string& key) {
        if (OnLoadEnd)
            OnLoadEnd(key);
    };
    entry->OnCorruptFiles = [this](const std::string& key, const std::vector<std::string>& files) {
        if (OnCorruptFiles)
            OnCorruptFiles(key, files);
    };
    // The result is ignored on purpose of the flow here: a vehicle without files is cached as an
    // empty history, and the caller gets a pointer either way. If the load throws, nothing is
    // added.
    entry->Load();
    Entries.push_back(std::move(entry));
    if (Entries.size() > Capacity)
        Drop(Entries.begin());
    return Entries.back().get();
}

// Only progress is connected, and to the report's own handler, so such a load triggers none of the
// list's start, end or corrupt-file handlers.
std::unique_ptr<TVehicleDetailsData> TVehicleDetailsDataList::CreateForReport(const std::string& vehicleKey) {
    auto entry = std::make_unique<TVehicleDetailsData>(vehicleKey, FSource, FZone());
    entry->OnLoadProgress = [this](const std::string& key, int percent) {
        if (OnReportProgress)
            OnReportProgress(key, percent);
    };
    return entry;
}

TVehicleDetailsData* TVehicleDetailsDataList::GetForReport(const std::string& vehicleKey) {
    if (TVehicleDetailsData* cached = Cached(vehicleKey))
        return cached;
    // Frees the previous report history before the next is loaded, so the two are not held
    // together. A pointer returned from it earlier ends here.
    ReportEntry.reset();
    ReportEntry = CreateForReport(vehicleKey);
    return ReportEntry->Load() ? ReportEntry.get() : nullptr;
}

TVehicleDetailsData* TVehicleDetailsDataList::GetWithDayCount(const std::string& vehicleKey, int dayA,
                                                              int dayB, int& count) {
    TVehicleDetailsData* entry = GetForReport(vehicleKey);
    count = entry != nullptr ? entry->CountDaysWithData(std::min(dayA, dayB), std::max(dayA, dayB)) : 0;
    return entry;
}

// Loads into a temporary on a cache miss, so the history held for a report, and pointers to it,
// stay valid. The two days may come in either order.
void TVehicleDetailsDataList::CountDays(const std::string& vehicleKey, int dayA, int dayB, int& count) {
    count = 0;
    const int first = std::min(dayA, dayB);
    const int last = std::max(dayA, dayB);
    if (const TVehicleDetailsData* cached = Cached(vehicleKey)) {
        count = cached->CountDaysWithData(first, last);
        return;
    }
    std::unique_ptr<TVehicleDetailsData> temporary = CreateForReport(vehicleKey);
    if (temporary->Load())
        count = temporary->CountDaysWithData(first, last);
}

void TVehicleDetailsDataList::Remove(const std::string& vehicleKey) {
    const auto found = std::find_if(Entries.begin(), Entries.end(), [&](const auto& entry) {
        return SameText(entry->VehicleKey, vehicleKey);
    });
    if (found != Entries.end())
        Drop(found);
}

// Goes through Drop so that OnDropping is heard for each entry. The report history is not touched.
void TVehicleDetailsDataList::Clear() {
    while (!Entries.empty())
        Drop(Entries.begin());
}

void TVehicleDetailsDataList::Drop(std::vector<std::unique_ptr<TVehicleDetailsData>>::iterator entry) {
    // Called while the entry still exists, so listeners can let go of pointers into it before the
    // erase destroys it.
    if (OnDropping)
        OnDropping((*entry)->VehicleKey);
    Entries.erase(entry);
}

} // namespace qelm
