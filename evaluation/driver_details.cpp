/*
 * Builds one driver's day list from the held card image, the card files, the attestations and the
 * comments, has it evaluated, and answers questions about the result. Load passes a TLoad with the
 * range of list indexes through the steps of RunLoad, each relying on the range left by the one
 * before. LoadForPeriod only fills days, without passes or evaluation. Both write to the same
 * Days, which the counting and searching methods read afterwards.
 */
#include "evaluation/driver_details.h"

#include "acquisition/card_decoder.h"
#include "acquisition/file_records.h"
#include "archive/archive_names.h"
#include "archive/attests_table.h"
#include "archive/cfile_table.h"
#include "archive/comments.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/profiles_list.h"
#include "archive/vehicles_table.h"
#include "evaluation/day_passes.h"
#include "evaluation/driver_evaluation.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qelm {

namespace {

TLocalTimeRule LocalTimeRule() {
    return {UtcOffsetMinutes, UseSummerTime};
}

// Falls back from the driver's own profile to the list's default and last to a static one, so the
// result is never null; Profile is dereferenced later without a test.
const TProfilesData* ProfileOf(const std::string& driverKey) {
    if (const TDriverData* record = DriversTable ? DriversTable->Find(driverKey) : nullptr)
        if (const TProfilesData* profile = record->Profile())
            return profile;
    if (ProfilesList)
        return &ProfilesList->DefaultProfile();
    static const TProfilesData defaults;
    return &defaults;
}

int VehicleTypeOf(const std::string& vehicleKey) {
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(vehicleKey) : nullptr;
    return vehicle != nullptr ? vehicle->VehicleType : -1;
}

// Rounds down, so 38353.75 gives index 0 and 38352.5 gives -1. Callers clamp a negative index or
// leave it to At, which answers null.
int DayIndexOf(double date) {
    return static_cast<int>(std::floor(date)) - FirstDayNumber;
}

// Rounds to the nearest minute: .5 gives 720, and a time within the last half minute of a day
// gives 1440, not 0.
int MinuteOfDay(double date) {
    return static_cast<int>(std::nearbyint((date - std::floor(date)) * 1440));
}

// Rests on the order of the kinds: every kind up to dekDriving counts as a known activity, so a
// new kind must be placed with this in mind.
bool IsKnownActivity(const TDriverEventData& entry) {
    return entry.Kind <= dekDriving;
}

template <class F> bool AnyKnownActivity(const TDriverDay* day, F test) {
    if (day == nullptr)
        return false;
    return std::any_of(day->Events.begin(), day->Events.end(), [&](const TDayEntry& item) {
        return IsKnownActivity(*item.Event) && test(*item.Event);
    });
}

} // namespace

// What one load knows so far. First, Last and LastCard are list indexes, not day numbers, and -1
// means none found yet.
struct TDriverDetailsData::TLoad {
    TDriverData* Record = nullptr;
    const TAttestList* Attests = nullptr;
    int FileCount = 0;
    int First = -1;
    int Last = -1;
    int LastCard = -1;
    bool CardDays = false;
    std::vector<std::string> Failed;
};

// The initialisers read the member DriverKey, since the parameter has been moved from; DriverKey
// must therefore be declared before Profile and Comments, and Profile before RestTimes.
TDriverDetailsData::TDriverDetailsData(std::string driverKey)
    : DriverKey(std::move(driverKey)), Profile(ProfileOf(DriverKey)),
      Comments(std::make_unique<TCommentList>(DriverKey)),
      RestTimes(std::make_unique<TRestTimesData>(Profile)),
      ActivityTree(std::make_unique<TDriverActListData>()) {}

TDriverDetailsData::~TDriverDetailsData() = default;

// Gives false, without calling a listener, when there is no driver record or neither card data nor
// attestations. If a step throws, OnLoadEnd is still called before the exception goes on.
bool TDriverDetailsData::Load(TDriverData* driverRecord) {
    TLoad load;
    load.Record =
        driverRecord != nullptr ? driverRecord : (DriversTable ? DriversTable->Find(DriverKey) : nullptr);
    if (load.Record == nullptr)
        return false;
    load.FileCount = static_cast<int>(load.Record->CardFiles.size()) + (load.Record->HasCardImage() ? 1 : 0);
    load.Attests = AttestsTable ? AttestsTable->FindList(DriverKey) : nullptr;
    const bool hasAttests = load.Attests != nullptr && !load.Attests->Attestations().empty();
    if (load.FileCount == 0 && !hasAttests)
        return false;
    if (OnLoadStart)
        OnLoadStart(DriverKey, load.FileCount);
    try {
        RunLoad(load);
    } catch (...) {
        FinishLoad(load);
        throw;
    }
    return true;
}

void TDriverDetailsData::RunLoad(TLoad& load) {
    if (load.FileCount > 0)
        ReadCardFiles(load);
    Comments->Load();
    RunDayPasses(load);
    ApplyAttestations(load);
    if (load.CardDays) {
        for (const auto& comment : Comments->Comments())
            if (TDriverDay* day = Days.Find(comment->Day))
                day->AddCommentEvent(*comment);
    }
    // Without card days the range comes from attestations alone, and LastCard is set to its start
    // so that AddPlaceholderDays treats all of it as unknown days.
    if (load.LastCard == -1)
        load.LastCard = load.First;
    // When every day lies ahead of today, as with an attestation for coming days, the range is
    // pulled back so that it begins today.
    const int today = DayIndexOf(Date());
    if (today < load.First)
        load.First = load.LastCard = today;
    AddPlaceholderDays(load);
    if (load.CardDays)
        Evaluate(load);
    // The days up to the year's end must exist before the summer time marks are set, because those
    // go as far as the list does.
    AppendFutureDays();
    if (load.First >= 0 && load.Last >= 0) {
        AddSummerTimeMarks(load.First);
        ActivityTree->Build(Days, load.First, DriverKey, load.Last);
        RestTimesFlag = 0;
        ComputeRestTimes(RestTimesFlag, qelm::Now());
    }
    FinishLoad(load);
}

void TDriverDetailsData::ReadCardFiles(TLoad& load) {
    int handled = 0;
    const auto progress = [&] {
        ++handled;
        // RunLoad calls this method only with a file count above 0, so the division holds. With 4
        // files the calls report 25, 50, 75 and 100; failed files count too.
        if (OnProgress)
            OnProgress(DriverKey, handled * 100 / load.FileCount);
    };
    if (load.Record->HasCardImage()) {
        LoadHeldImage(load.Record->CardImage());
        progress();
    }
    // Newest download first; of two downloads of one day, the name that sorts last.
    std::vector<std::pair<std::string, std::string>> files;
    for (const TArchivedFile& file : load.Record->CardFiles) {
        std::string order;
        // Padding makes text order equal number order: day 9999 becomes "09999" and sorts before
        // "41000". The name follows it and decides between files of one day.
        AppendZeroPadded(order, file.Day, 5);
        files.emplace_back(order + file.FileName, file.FileName);
    }
    std::sort(files.begin(), files.end());
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        const std::string& name = it->second;
        if (!LoadCardFile(name, it == files.rbegin()) && Settings &&
            !ArchivedDiskName(Settings->CFilesPath(), ExtractFileName(name)).empty())
            load.Failed.push_back(name);
        progress();
    }
}

// Sets the range to the first and last filled slots. An empty list leaves LastCard at -1, which
// RunLoad tests for.
void TDriverDetailsData::RunDayPasses(TLoad& load) {
    RunFirstPasses(Days);
    for (int i = 0; i < Days.Count(); ++i) {
        if (Days.At(i) == nullptr)
            continue;
        if (load.First < 0)
            load.First = i;
        load.Last = i;
    }
    load.CardDays = load.First >= 0;
    if (!load.CardDays)
        return;
    RunMarkingPasses(Days, load.First, load.Last);
    RunDistancePasses(Days, load.First, load.Last);
    load.LastCard = load.Last;
}

// Widens the range but leaves LastCard alone: with card days 100 to 120, an attestation for 118 to
// 125 gives First 100 and Last 125 while LastCard stays 120.
void TDriverDetailsData::ApplyAttestations(TLoad& load) {
    if (load.Attests == nullptr)
        return;
    for (const auto& attestation : load.Attests->Attestations()) {
        if (std::floor(attestation->PeriodTo) < std::floor(attestation->PeriodFrom))
            continue;
        int first = 0, last = 0;
        if (!ApplyAttestationToDays(Days, *attestation, first, last))
            continue;
        load.First = load.First < 0 ? first : std::min(load.First, first);
        load.Last = std::max(load.Last, last);
    }
}

// Leaves no empty slot between First and Last. With First 100, LastCard 120 and Last 125, days 120
// to 125 become unknown, the last card day included, and empty slots from 100 to 119 become gap
// days or no-data days.
void TDriverDetailsData::AddPlaceholderDays(TLoad& load) {
    if (load.LastCard < 0)
        return;
    for (int i = load.LastCard; i <= load.Last; ++i) {
        if (TDriverDay* day = Days.At(i))
            day->MarkUnknownDay();
        else
            Days.Replace(std::make_unique<TDriverDay>(i + FirstDayNumber, true, false));
    }
    for (int i = std::max(load.First, 0); i < load.LastCard; ++i) {
        if (Days.At(i) != nullptr)
            continue;
        const int dayNumber = i + FirstDayNumber;
        if (IsGapBetweenCards(dayNumber, *load.Record))
            Days.Replace(std::make_unique<TDriverDay>(dayNumber, false, false))->MarkGapDay();
        else
            Days.Replace(std::make_unique<TDriverDay>(dayNumber, false, true));
    }
}

// The first round makes sure that every slot of the range holds a day, so the second can use At
// without a null test.
void TDriverDetailsData::Evaluate(TLoad& load) {
    for (int i = load.First; i <= load.Last; ++i) {
        TDriverDay* day = Days.At(i);
        if (day == nullptr)
            Days.Replace(std::make_unique<TDriverDay>(i + FirstDayNumber, false, i < load.LastCard));
        else if (day->ChangeCount == 0 && !day->UnknownDay)
            day->AddNoDataMarker();
    }
    RunTotalPasses(Days, load.First, load.Last, Profile->IgnoreSuspectWork != 0);
    TEvalLines lines;
    for (int i = load.First; i <= load.Last; ++i) {
        TDriverDay* day = Days.At(i);
        if (day->UnknownDay)
            continue;
        // Days keep plain pointers to the records of the last evaluation.
        day->ClearShifts();
        day->ShiftsAndRests.clear();
        AppendEvalLines(*day, lines);
    }
    Shifts.clear();
    TInfringementList infringements;
    EvaluateDriver(*Profile, Days, lines, infringements, Shifts, VehicleTypeOf);
    FileInfringements(infringements);
}

// Each day takes its infringements in their order in one go and sorts its entries once.
void TDriverDetailsData::FileInfringements(const TInfringementList& infringements) {
    std::vector<std::pair<int, const TInfringementData2*>> kept;
    kept.reserve(static_cast<std::size_t>(infringements.Count()));
    for (const auto& item : infringements) {
        const int day = DayIndexOf(item.Infringement->RefDate);
        if (InfringementGroupEnabled(*item.Infringement, *Profile) && Days.At(day) != nullptr)
            kept.emplace_back(day, item.Infringement.get());
    }
    // Must be stable to keep the evaluation's order within a day: days 5, 3, 5 with a, b, c become
    // 3 with b, then 5 with a and c, which makes two calls of AddInfringements.
    std::ranges::stable_sort(kept, {}, &std::pair<int, const TInfringementData2*>::first);
    std::vector<const TInfringementData2*> ofDay;
    for (auto run = kept.begin(); run != kept.end();) {
        const int day = run->first;
        ofDay.clear();
        for (; run != kept.end() && run->first == day; ++run)
            ofDay.push_back(run->second);
        Days.At(day)->AddInfringements(ofDay);
    }
}

// Fills the list with unknown days to the end of the year, or of the next year when the last day
// is in November or December: 2014-03-05 leads to 2014-12-31, 2014-11-20 to 2015-12-31.
void TDriverDetailsData::AppendFutureDays() {
    const TDriverDay* last = Days.Count() > 0 ? Days.At(Days.Count() - 1) : nullptr;
    if (last == nullptr)
        return;
    int year = 0, month = 0, day = 0;
    DecodeDate(last->DayNumber, year, month, day);
    const int target = static_cast<int>(EncodeDate(month < 11 ? year : year + 1, 12, 31));
    for (int dayNumber = last->DayNumber + 1; dayNumber <= target; ++dayNumber)
        Days.Replace(std::make_unique<TDriverDay>(dayNumber, true, false));
}

// Takes a list index and covers the appended future days too. A list from June to December gets
// only the October mark, because the March day lies before its first day.
void TDriverDetailsData::AddSummerTimeMarks(int first) {
    const int firstDay = first + FirstDayNumber;
    const int lastDay = Days.Count() - 1 + FirstDayNumber;
    int fromYear = 0, toYear = 0, month = 0, day = 0;
    DecodeDate(firstDay, fromYear, month, day);
    DecodeDate(lastDay, toYear, month, day);
    for (int year = fromYear; year <= toYear; ++year) {
        int march = 0, october = 0;
        SummerTimeBounds(year, march, october);
        TDriverDay* marchDay = march >= firstDay && march <= lastDay ? Days.Find(march) : nullptr;
        if (marchDay != nullptr)
            marchDay->AddSummerTimeStart();
        TDriverDay* octoberDay = october >= firstDay && october <= lastDay ? Days.Find(october) : nullptr;
        if (octoberDay != nullptr)
            octoberDay->AddSummerTimeEnd();
    }
}

void TDriverDetailsData::FinishLoad(const TLoad& load) {
    if (OnLoadEnd)
        OnLoadEnd(DriverKey);
    if (!load.Failed.empty() && OnFilesFailed)
        OnFilesFailed(DriverKey, load.Failed);
}

// Compares the nearest file ending before the day with the nearest beginning after it. If one
// card's file ends on 41000 and another card's begins on 41010, day 41005 is a gap; with equal
// card numbers, or a file covering the day, it is not.
bool TDriverDetailsData::IsGapBetweenCards(int dayNumber, const TDriverData& record) const {
    if (!CFileTable)
        return false;
    const TCFileData* before = nullptr;
    const TCFileData* after = nullptr;
    for (const TArchivedFile& file : record.CardFiles) {
        const TCFileData* summary = CFileTable->Find(UpperCase(file.FileName));
        if (summary == nullptr)
            continue;
        const int first = static_cast<int>(std::floor(summary->FirstActivity));
        const int last = static_cast<int>(std::floor(summary->LastActivity));
        if (first <= dayNumber && dayNumber <= last)
            return false;
        if (last < dayNumber && (before == nullptr || summary->LastActivity > before->LastActivity))
            before = summary;
        if (first > dayNumber && (after == nullptr || summary->FirstActivity < after->FirstActivity))
            after = summary;
    }
    return before != nullptr && after != nullptr && before->CardNumber != after->CardNumber;
}

void TDriverDetailsData::TakeCardDays() {
    FirstCardDay = FCardDays.Empty ? 0 : FCardDays.First;
    LastCardDay = FCardDays.Empty ? 0 : FCardDays.Last;
}

// The buffer takes its size from the catalogue entry. After false the bytes must not be used, as
// they may be resized but not filled.
bool TDriverDetailsData::ReadCatalogued(const std::string& fileName, std::vector<std::uint8_t>& bytes) const {
    const std::string name = UpperCase(fileName);
    const TCFileData* summary = CFileTable ? CFileTable->Find(name) : nullptr;
    if (summary == nullptr || summary->FileSize <= 0)
        return false;
    const std::string path = CFileTable->FilePath(name);
    if (path.empty())
        return false;
    bytes.resize(static_cast<std::size_t>(summary->FileSize));
    return ReadFileBytes(path, bytes);
}

bool TDriverDetailsData::LoadCardFile(const std::string& fileName, bool isNewest) {
    std::vector<std::uint8_t> bytes;
    if (!ReadCatalogued(fileName, bytes))
        return false;
    const bool loaded = LoadCardImage(Days, FCardDays, bytes, LocalTimeRule(), {false, fileName, isNewest});
    TakeCardDays();
    return loaded;
}

bool TDriverDetailsData::LoadHeldImage(std::span<const std::uint8_t> image) {
    const bool loaded = LoadCardImage(Days, FCardDays, image, LocalTimeRule(), {true, {}, false});
    TakeCardDays();
    return loaded;
}

// The period is widened by a day on each side: for 41000 to 41010, a file ending on 40999 is read
// and one ending on 40998 is not.
bool TDriverDetailsData::LoadCardFileForPeriod(const std::string& fileName, int fromDay, int toDay) {
    const TCFileData* summary = CFileTable ? CFileTable->Find(UpperCase(fileName)) : nullptr;
    if (summary == nullptr || std::floor(summary->FirstActivity) > toDay + 1 ||
        std::floor(summary->LastActivity) < fromDay - 1)
        return false;
    std::vector<std::uint8_t> bytes;
    auto details = std::make_unique<TCFileDetailsRaw>();
    if (!ReadCatalogued(fileName, bytes) || !DecodeCardActivityFile(bytes, *details))
        return false;
    FillFromCardFileInPeriod(Days, FCardDays, *details, LocalTimeRule(), fromDay, toDay);
    TakeCardDays();
    return true;
}

bool TDriverDetailsData::FillHeldImageInPeriod(std::span<const std::uint8_t> image) {
    auto details = std::make_unique<TCFileDetailsRaw>();
    if (!DecodeCardFile(image, *details))
        return false;
    FillFromCardFileInPeriod(Days, FCardDays, *details, LocalTimeRule(), 0, static_cast<int>(Date()));
    TakeCardDays();
    return true;
}

// Adds to Days what the files hold for the period, and gives true even without a driver record or
// when files cannot be read.
bool TDriverDetailsData::LoadForPeriod(double fromDate, double toDate) {
    TDriverData* record = DriversTable ? DriversTable->Find(DriverKey) : nullptr;
    if (record == nullptr)
        return true;
    const int fromDay = static_cast<int>(std::floor(fromDate));
    const int toDay = static_cast<int>(std::floor(toDate));
    for (const TArchivedFile& file : record->CardFiles)
        LoadCardFileForPeriod(file.FileName, fromDay, toDay);
    if (record->HasCardImage())
        FillHeldImageInPeriod(record->CardImage());
    return true;
}

bool TDriverDetailsData::OverlapsPeriod(int fromDay, int toDay) const {
    return !(toDay < FirstDay() || LastDay() < fromDay);
}

// Asks only for full leave or full sick days; a day with nothing but card activities does not
// count.
bool TDriverDetailsData::HasDataIn(int fromDay, int toDay) const {
    for (int dayNumber = fromDay; dayNumber <= toDay; ++dayNumber)
        if (const TDriverDay* day = Days.Find(dayNumber);
            day != nullptr && (day->FullLeaveDay || day->FullSickDay))
            return true;
    return false;
}

// Searches backwards from the last card day, held within the list, for a day with a time of its
// own; 0 means none was found.
double TDriverDetailsData::LastDataTime() const {
    if (LastCardDay < 0 || Days.Count() == 0)
        return 0;
    for (int i = std::min(LastCardDay, Days.Count() - 1); i >= 1; --i)
        if (const TDriverDay* day = Days.At(i); day != nullptr && day->LastDataTime() != 0)
            return day->LastDataTime();
    return 0;
}

void TDriverDetailsData::CountDataInRange(double fromDate, double toDate, int& dataDays, int& activeDays,
                                          int& pages, int& weeks, int& months) const {
    dataDays = activeDays = pages = weeks = months = 0;
    const int lastIndex = Days.Count() - 1;
    const int from = std::max(DayIndexOf(fromDate), 0);
    const int to = std::min(DayIndexOf(toDate), lastIndex);
    int first = -1, last = -1;
    for (int i = from; i <= to; ++i) {
        const TDriverDay* day = Days.At(i);
        if (day == nullptr)
            continue;
        ++dataDays;
        if (day->DrivingMinutes + day->WorkMinutes + day->RestMinutes + day->AvailabilityMinutes > 0)
            ++activeDays;
        // Divided day by day: 69 entries add no page, 140 add two.
        pages += static_cast<int>(day->Events.size()) / 70;
        if (first < 0)
            first = i;
        last = i;
    }
    if (first < 0)
        return;
    // Taken from the span between the first and last data day, not from the calendar: indexes 10
    // and 17 give 2 weeks, 10 and 40 give 2 months.
    weeks = (last - first) / 7 + 1;
    months = (last - first) / 30 + 1;
}

// Only the begin of an event or fault is counted, so a begin and its end count once.
bool IsCountedEvent(const TDriverEventData& entry, bool eventsAndFaults, bool group1, bool group2,
                    bool group3) {
    if (entry.Kind == dekEventBegin || entry.Kind == dekFaultBegin)
        return eventsAndFaults;
    // Slot 0 only makes the group number the index; the range test comes before the lookup and
    // keeps it inside the array.
    const bool groups[] = {false, group1, group2, group3};
    return entry.Kind == dekInfringement && entry.InfringementType != 37 && entry.InfringementGroup >= 1 &&
           entry.InfringementGroup <= 3 && groups[entry.InfringementGroup];
}

int TDriverDetailsData::CountEvents(int fromDay, int toDay, bool eventsAndFaults, bool group1, bool group2,
                                    bool group3) const {
    int count = 0;
    for (int dayNumber = fromDay; dayNumber <= toDay; ++dayNumber) {
        const TDriverDay* day = Days.Find(dayNumber);
        if (day == nullptr)
            continue;
        for (const TDayEntry& item : day->Events)
            count += IsCountedEvent(*item.Event, eventsAndFaults, group1, group2, group3) ? 1 : 0;
    }
    return count;
}

// The first day is tested by end minutes, the last by start minutes; for the days between, one
// known activity is enough.
bool TDriverDetailsData::HasKnownActivityInPeriod(double fromDate, double toDate) const {
    const int lastIndex = Days.Count() - 1;
    const int from = DayIndexOf(fromDate);
    if (from > lastIndex)
        return false;
    const bool limited = DayIndexOf(toDate) > lastIndex;
    const int to = limited ? lastIndex : DayIndexOf(toDate);
    const int fromMinute = MinuteOfDay(fromDate);
    const int toMinute = limited ? 1440 : MinuteOfDay(toDate);
    if (AnyKnownActivity(Days.At(from),
                         [&](const TDriverEventData& e) { return e.EndMinute() >= fromMinute; }))
        return true;
    if (AnyKnownActivity(Days.At(to), [&](const TDriverEventData& e) { return e.StartMinute < toMinute; }))
        return true;
    for (int i = std::max(from + 1, 0); i < to; ++i)
        if (AnyKnownActivity(Days.At(i), [](const TDriverEventData&) { return true; }))
            return true;
    return false;
}

bool TDriverDetailsData::HasKnownActivityInDays(int fromDay, int toDay) const {
    const int lastIndex = Days.Count() - 1;
    const int from = std::max(fromDay - FirstDayNumber, 0);
    if (fromDay - FirstDayNumber > lastIndex)
        return false;
    const int to = std::min(toDay - FirstDayNumber, lastIndex);
    for (int i = from; i <= to; ++i)
        if (AnyKnownActivity(Days.At(i), [](const TDriverEventData&) { return true; }))
            return true;
    return false;
}

// Uses the shifts of the last evaluation, so it can be repeated for another moment without loading
// again.
void TDriverDetailsData::ComputeRestTimes(std::uint8_t& restState, double moment) {
    RestTimes->Compute(Days, Shifts, restState, moment);
}

// Each value belongs to the week 7 days after the one before: 41701 with a count of 3 asks for
// 41701, 41708 and 41715.
std::vector<int> TDriverDetailsData::WeeklyWorkTimes(int firstMonday, int count) const {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(WeekWorkMinutesFrom(Days, firstMonday + 7 * i));
    return values;
}

void TDriverDetailsData::AddComment(const TCommentData& comment) {
    if (TDriverDay* day = Days.Find(comment.Day))
        day->AddCommentEvent(comment);
    ActivityTree->RefreshDay(comment.Day);
}

void TDriverDetailsData::DeleteComment(const TDriverEventData* entry) {
    // Read before the deletion, because the entry belongs to the day and may be gone when the tree
    // is refreshed.
    const int dayNumber = static_cast<int>(std::floor(entry->Moment));
    if (TDriverDay* day = Days.Find(dayNumber))
        day->DeleteCommentEvent(entry);
    ActivityTree->RefreshDay(dayNumber);
}

} // namespace qelm
