/*
 * Keeps one driver day as a list of keyed entries, with flags and counters set beside it as
 * entries come in. The Add methods turn a decoded record into an entry whose key joins its time
 * and a code, and either append it or insert it in order. Appended entries stay unsorted until
 * SortEvents runs, and the searches that go forwards or backwards through Events depend on that
 * order. The entries are stored in a pool, shared through the owning day list or private to a day
 * without one, while Events holds the keys and references. Ferry marking also reaches into the
 * following days through the owner.
 */
#include "evaluation/driver_day.h"

#include "acquisition/file_records.h"
#include "archive/comment_data.h"
#include "evaluation/card_records.h"
#include "evaluation/driver_day_list.h"
#include "evaluation/eval_line.h"
#include "evaluation/infringement.h"
#include "platform/rtl/date_time.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace qelm {

namespace {

// HasReportableData compares these with the numeric value of an entry's Kind, so they have to
// follow a renumbering of the kinds.
constexpr std::uint8_t ReportableKinds[] = {1, 2, 3, 5, 6, 7, 8, 10, 11, 14, 15, 16, 20, 21, 29};

// `a < b` as std::string orders them, eight bytes at a time: keys of one day share their first
// eight, and a day's entries are compared on every sort of it.
bool KeyLess(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    for (; i + 8 <= common; i += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x == y)
            continue;
        // A little-endian load puts the first character in the lowest byte. Swapping makes it the
        // highest, so that the integers compare as the text does; with two bytes, "AB" would load
        // as 0x4241 and "BA" as 0x4142, the wrong way round.
        if constexpr (std::endian::native == std::endian::little)
            return __builtin_bswap64(x) < __builtin_bswap64(y);
        return x < y;
    }
    // The last bytes, fewer than eight, are compared as unsigned, which is how std::string orders
    // them.
    for (; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    // With equal common parts the shorter key comes first, which is what puts a key with a suffix
    // behind the plain one.
    return a.size() < b.size();
}

bool EntryLess(const TDayEntry& a, const TDayEntry& b) {
    return KeyLess(a.Key.View(), b.Key.View());
}

// The result can be 1440: 23:59:40 rounds up to the end of the day and not to minute 0.
int RoundedMinuteOfDay(double moment) {
    return static_cast<int>(std::nearbyint((moment - std::floor(moment)) * 1440.0));
}

} // namespace

TDriverDay::TDriverDay(int dayNumber, bool unknownDay, bool noDataDay)
    : DayNumber(dayNumber), DayOfWeek(static_cast<std::uint8_t>(DayOfTheWeek(dayNumber))),
      WeekOfYear(WeekOfTheYear(dayNumber)), NoDataDay(noDataDay) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(dayNumber, year, month, day);
    DayOfMonth = static_cast<std::uint16_t>(day);
    // When both flags are set, the unknown marker wins and no no-data entry is added.
    if (unknownDay)
        MarkUnknownDay();
    else if (noDataDay)
        AddNoDataMarker();
}

TDayKey TDriverDay::DayKey(const char* code) const {
    return SecondKey(DayNumber, 0, code);
}

void TDriverDay::InsertWholeDay(std::uint8_t kind) {
    // Midnight with code 0000 is the lowest key used here, so the front is also where a sort would
    // put the entry.
    InsertFront(DayKey("0000"), std::move(*TDriverEventData::CreateWholeDay(kind, DayNumber)));
}

void TDriverDay::AddNoDataMarker() {
    // The marker is only for a day with neither recorded changes nor an attestation.
    if (ChangeCount < 1 && !Attested)
        InsertWholeDay(dekNoData);
}

void TDriverDay::MarkUnknownDay() {
    if (ChangeCount >= 1)
        return;
    UnknownDay = true;
    InsertWholeDay(dekUnknown);
    UnknownMinutes = 1440;
}

void TDriverDay::MarkGapDay() {
    if (ChangeCount >= 1)
        return;
    // Counting one change makes later calls of AddNoDataMarker, MarkUnknownDay and this method
    // return early. Unlike MarkUnknownDay, it does not set UnknownDay, which the log list uses to
    // skip a day.
    ChangeCount = 1;
    InsertWholeDay(dekUnknown);
    UnknownMinutes = 1440;
}

void TDriverDay::MarkNoRecordDay() {
    // Code 1000 is the one FillActivities gives to the change at index 0, so the entry takes the
    // place of the day's first activity.
    AddEntry(DayKey("1000"), TDriverEventData::CreateWholeDay(dekUnknown, DayNumber), false);
    ChangeCount = 1;
}

void TDriverDay::FillActivities(std::span<const std::uint16_t> changeWords) {
    // Counts every word, including those dropped below as invalid or without length, so a day with
    // unusable words is still not blank.
    ChangeCount = static_cast<int>(changeWords.size());
    std::vector<TChangeData> kept;
    kept.reserve(changeWords.size());
    for (std::size_t i = 0; i < changeWords.size(); ++i) {
        TChangeData change(changeWords[i], static_cast<int>(i));
        if (!change.Valid)
            continue;
        // A word earlier than the one before (the hour repeated when summer time ends, or words kept
        // in stored order) starts where that one starts, so that no two activities overlap.
        if (!kept.empty() && change.Minute < kept.back().Minute)
            change.Minute = kept.back().Minute;
        kept.push_back(change);
    }
    Events.reserve(Events.size() + kept.size());
    std::string code;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Each activity lasts until the next one starts, the last until midnight. Starts at 0, 480
        // and 450 become 0, 480 and 480: the first gets 480 minutes, the second none and is
        // dropped, the third 960.
        const int end = i + 1 < kept.size() ? kept[i + 1].Minute : 1440;
        kept[i].Duration = end - kept[i].Minute;
        if (kept[i].Duration <= 0)
            continue;
        code.clear();
        // The position in the original words gives the code, 1007 for index 7, so the stored order
        // survives sorting. It also puts an activity behind the entries with 00 codes at the same
        // second.
        AppendZeroPadded(code, 1000 + kept[i].Index, 4);
        AddEntry(SecondKey(DayNumber, kept[i].Minute * 60, code),
                 TDriverEventData::CreateActivity(kept[i], DayNumber), false);
    }
}

void TDriverDay::AddEventBegin(const TDecEventRecord& record) {
    // The codes settle the order within one moment: events 0020, faults 0030, controls 0050,
    // specific conditions 0060, infringements 0100. The entry is only appended, so the list has to
    // be sorted afterwards.
    AddEntry(MomentKey(record.Begin, "0020"), TDriverEventData::CreateEvent(record, true), true);
    HasEvents = true;
}

void TDriverDay::AddEventEnd(const TDecEventRecord& record) {
    AddEntry(MomentKey(record.End, "0020"), TDriverEventData::CreateEvent(record, false), true);
    HasEvents = true;
}

void TDriverDay::AddFaultBegin(const TDecEventRecord& record) {
    AddEntry(MomentKey(record.Begin, "0030"), TDriverEventData::CreateFault(record, true), true);
    HasFaults = true;
}

void TDriverDay::AddFaultEnd(const TDecEventRecord& record) {
    AddEntry(MomentKey(record.End, "0030"), TDriverEventData::CreateFault(record, false), true);
    HasFaults = true;
}

void TDriverDay::AddVehicleFirstUse(const TDecCardVehicleRecord& record) {
    // The minute only: seconds of the key are always "00".
    AddEntry(MinuteKey(record.FirstUse, "0010"), TDriverEventData::CreateCardInOut(record, true), true);
    HasCardInOut = true;
    // Code 0013 puts the opening odometer reading behind the card insertion of the same minute.
    AddEntry(MinuteKey(record.FirstUse, "0013"),
             TDriverEventData::CreateOdometer(record.OdometerBegin, record.VehicleKey, record.FirstUse),
             true);
    HasPlaces = true;
}

void TDriverDay::AddVehicleLastUse(const TDecCardVehicleRecord& record) {
    AddEntry(MinuteKey(record.LastUse, "0010"), TDriverEventData::CreateCardInOut(record, false), true);
    HasCardInOut = true;
    // The closing reading has the higher code 0015, so it follows an opening reading of the same
    // minute.
    AddEntry(MinuteKey(record.LastUse, "0015"),
             TDriverEventData::CreateOdometer(record.OdometerEnd, record.VehicleKey, record.LastUse), true);
    // The flag covers odometer readings as well as places.
    HasPlaces = true;
}

void TDriverDay::AddControl(const TDecCardControlRecord& record) {
    AddEntry(MomentKey(record.ControlTime, "0050"), TDriverEventData::CreateControl(record), true);
    HasControl = true;
}

void TDriverDay::AddPlaceEntry(const TDecPlaceRecord& record) {
    // Without an odometer value no entry of its own is made: the place goes to an entry already in
    // the list, and is dropped when none qualifies. Activities and odometer entries therefore have
    // to be added before such places.
    if (record.Odometer == UnknownOdometer) {
        const int minute = RoundedMinuteOfDay(record.EntryTime);
        for (TDayEntry& item : Events) {
            TDriverEventData& entry = *item.Event;
            if (entry.StartMinute <= minute && (entry.Kind <= dekDriving || entry.Kind == dekOdometer)) {
                entry.AttachPlace(record);
                return;
            }
        }
        return;
    }
    AddEntry(MinuteKey(record.EntryTime, "0013"), TDriverEventData::CreatePlace(record), true);
    HasPlaces = true;
}

void TDriverDay::AddSpecificCondition(const TDecSpecificConditionRecord& record) {
    auto entry = TDriverEventData::CreateSpecificCondition(record);
    (entry->Kind == dekFerryTrain ? HasFerryTrain : HasEvents) = true;
    // The kind had to be read before this line, which moves the entry away.
    AddEntry(MomentKey(record.EntryTime, "0060"), std::move(entry), true);
}

void TDriverDay::AddInfringement(const TInfringementData2& infringement) {
    // Keeps the list in order at once, for a single infringement added to a finished day.
    InsertSorted(MomentKey(infringement.RefDate, "0100"), TDriverEventData::CreateInfringement(infringement),
                 true);
    CountInfringement(infringement);
}

void TDriverDay::AddInfringements(std::span<const TInfringementData2* const> infringements) {
    for (const TInfringementData2* infringement : infringements) {
        AddEntry(MomentKey(infringement->RefDate, "0100"),
                 TDriverEventData::CreateInfringement(*infringement), true);
        CountInfringement(*infringement);
    }
    // One sort for the whole batch, since the loop above only appends.
    SortEvents();
}

void TDriverDay::CountInfringement(const TInfringementData2& infringement) {
    HasInfringements = true;
    switch (infringement.Severity) {
    case 3:
        // 3 is the highest grade and can be set directly; the lower grades use max so that they
        // never reduce it.
        WorstSeverity = 3;
        ++VerySeriousCount;
        break;
    case 2:
        WorstSeverity = std::max<std::uint8_t>(WorstSeverity, 2);
        ++SeriousCount;
        break;
    case 1:
        WorstSeverity = std::max<std::uint8_t>(WorstSeverity, 1);
        ++MinorCount;
        break;
    default:
        // Ungraded infringements count as serious.
        WorstSeverity = std::max<std::uint8_t>(WorstSeverity, 2);
        // Only the worst severity treats them as serious; their number is kept apart from
        // SeriousCount.
        ++UngradedCount;
        break;
    }
}

void TDriverDay::AddSummerTimeStart() {
    // 7200 seconds in the key and 2.0 / 24 in the moment are both 02:00 and have to stay equal.
    // AddSummerTimeEnd does the same for 03:00.
    InsertSorted(SecondKey(DayNumber, 7200, "0000"),
                 TDriverEventData::CreateMarker(dekSummerTimeBegin, 0, 0, DayNumber + 2.0 / 24), true);
    HasEvents = true;
}

void TDriverDay::AddSummerTimeEnd() {
    InsertSorted(SecondKey(DayNumber, 10800, "0000"),
                 TDriverEventData::CreateMarker(dekSummerTimeEnd, 0, 0, DayNumber + 3.0 / 24), true);
    HasEvents = true;
}

void TDriverDay::AddCommentEvent(const TCommentData& comment) {
    std::string id;
    AppendZeroPadded(id, comment.Id, 5);
    auto entry = TDriverEventData::CreateComment(comment);
    // Without an EntryId, comment 42 gets the code 200042 and sorts behind the activities of its
    // second, whose codes start with 1. Otherwise the id is added to EntryId, so the comment sorts
    // behind an entry that has EntryId as its key.
    TDayKey key = comment.EntryId.empty() ? SecondKey(DayNumber, entry->StartSecond, "2" + id)
                                          : TDayKey(comment.EntryId + id);
    InsertSorted(std::move(key), std::move(*entry), false);
    HasComments = true;
}

void TDriverDay::DeleteCommentEvent(const TDriverEventData* entry) {
    // Finds the entry by address, not by content; an entry that is not in this day changes
    // nothing.
    const auto found = std::find_if(Events.begin(), Events.end(),
                                    [entry](const TDayEntry& item) { return item.Event.get() == entry; });
    if (found == Events.end())
        return;
    Events.erase(found);
    // Other comments may remain, so the flag is worked out again instead of cleared.
    HasComments = std::any_of(Events.begin(), Events.end(),
                              [](const TDayEntry& item) { return item.Event->Kind == dekComment; });
}

void TDriverDay::AppendActivityLines(TActivityLines& lines) {
    const std::string date = DateText(DayNumber);
    for (const TDayEntry& item : Events) {
        TEvalLine line;
        if (!ActivityLineValues(*item.Event, line))
            continue;
        std::string text;
        text.reserve(29);
        // Zero padding keeps the fields at fixed places: code 3, no crew, start 480 and length 60
        // give 03_0_0480_00000060_ before the date and the ferry digit.
        AppendZeroPadded(text, line.Code, 2);
        text += line.Crew ? "_1_" : "_0_";
        AppendZeroPadded(text, line.Start, 4);
        text += '_';
        AppendZeroPadded(text, line.Length, 8);
        text += '_';
        text += date;
        text += line.Ferry ? "_1" : "_0";
        // The line keeps a pointer to this day, so the day has to outlive the lines.
        lines.push_back({std::move(text), this});
    }
}

bool TDriverDay::IsBlank() const {
    return NoDataDay && ChangeCount == 0 && !Attested && !UnknownDay;
}

int TDriverDay::ManualEntryValue() const {
    if (!Attested)
        return -1;
    // The first attested entry in list order decides; -1 means that there is none.
    for (const TDayEntry& item : Events)
        if (item.Event->Kind == dekAttested)
            return item.Event->AttestationReason;
    return -1;
}

int TDriverDay::CountFlags() const {
    int count = 0;
    // Counts the set bits 0 to 5 and ignores higher ones: 37 is 32 + 4 + 1 and gives 3.
    for (int bit = 0; bit <= 5; ++bit)
        count += (AttestationReasons >> bit) & 1;
    return count;
}

bool TDriverDay::HasReportableData() const {
    // Any minutes in the totals settle the answer without a scan of the entries.
    if (DrivingMinutes + WorkMinutes + AvailabilityMinutes > 0)
        return true;
    return std::any_of(Events.begin(), Events.end(), [](const TDayEntry& item) {
        return std::find(std::begin(ReportableKinds), std::end(ReportableKinds), item.Event->Kind) !=
               std::end(ReportableKinds);
    });
}

double TDriverDay::LastDataTime() const {
    for (std::size_t i = Events.size(); i-- > 1;) {
        const TDriverEventData& entry = *Events[i].Event;
        if (entry.Kind == dekUnknown)
            continue;
        // A known activity counts up to its end: start 600 and duration 90 give minute 690 of the
        // day. Other entries count at their own moment.
        if (entry.IsKnownActivity)
            return DayNumber + (entry.StartMinute + entry.DurationMinutes) / 1440.0;
        return entry.Moment;
    }
    return 0;
}

// Appends without clearing, so one list can gather several days. The pointers refer to the stored
// entries and do not pass on ownership.
void TDriverDay::CollectInfringements(std::vector<TDriverEventData*>* list) const {
    if (list == nullptr)
        return;
    for (const TDayEntry& item : Events)
        if (item.Event->Kind == dekInfringement)
            list->push_back(item.Event.get());
}

int TDriverDay::CountryAtOrAfter(int minute) const {
    for (const TDayEntry& item : Events) {
        const TDriverEventData& entry = *item.Event;
        if (entry.StartMinute < minute)
            continue;
        // Checked before the driving test, because a place can be attached to a driving entry
        // itself. A driving entry without a country ends the search.
        if (entry.PlaceCountry > 0)
            return entry.PlaceCountry;
        if (entry.Kind == dekDriving)
            return -1;
    }
    return -1;
}

bool TDriverDay::CountryAtOrBefore(int minute, int& country) const {
    country = -1;
    for (std::size_t i = Events.size(); i-- > 0;) {
        const TDriverEventData& entry = *Events[i].Event;
        if (entry.StartMinute > minute)
            continue;
        if (entry.PlaceCountry > 0) {
            country = entry.PlaceCountry;
            return true;
        }
        // The search also ends at a card insertion or withdrawal, and then returns true with
        // country -1. False means that the day had neither a country nor a card entry up to the
        // minute.
        if (entry.Kind == dekCardIn || entry.Kind == dekCardOut)
            return true;
    }
    return false;
}

// Returns 0 when nothing speaks against a single vehicle of type 3, 1 when its type is not known,
// 2 for another type and 3 when a second vehicle appears. minutes, abroad and vehicleKey are read
// as well as written, so a caller can carry them from one call to the next.
int TDriverDay::CheckSingleVehicle(int fromMinute, int toMinute, int& minutes, bool& abroad,
                                   std::string& vehicleKey, int homeCountry,
                                   const TVehicleTypeLookup& vehicleType) const {
    for (const TDayEntry& item : Events) {
        const TDriverEventData& entry = *item.Event;
        if (entry.StartMinute < fromMinute || entry.StartMinute > toMinute)
            continue;
        if (entry.PlaceCountry > 0) {
            // A negative homeCountry makes every country count as home.
            abroad = !(entry.PlaceCountry == homeCountry || homeCountry < 0);
            // Coming home clears the minutes abroad only below a full day: 600 goes back to 0,
            // 1500 stays.
            if (!abroad && minutes < 1440)
                minutes = 0;
        }
        // Comes after the place check, so an activity that itself carries a foreign country
        // already counts, with its whole duration even beyond toMinute.
        if (entry.IsActivity && abroad)
            minutes += entry.DurationMinutes;
        if (entry.VehicleKey.empty())
            continue;
        // The type is looked up only when the key is first taken; a key passed in by the caller is
        // just compared.
        if (vehicleKey.empty()) {
            vehicleKey = entry.VehicleKey;
            const int type = vehicleType ? vehicleType(vehicleKey) : -1;
            if (type < 0)
                return 1;
            if (type != 3)
                return 2;
        } else if (entry.VehicleKey != vehicleKey) {
            return 3;
        }
    }
    return 0;
}

int TDriverDay::MarkFerryAt(int minute) {
    int result = -1;
    bool reachesMidnight = false;
    for (std::size_t i = 0; i < Events.size(); ++i) {
        TDriverEventData& entry = *Events[i].Event;
        if (!entry.IsActivity || entry.StartMinute != minute)
            continue;
        entry.SetFerryRest(true);
        // Before noon the index of the last matching entry is returned, from noon on that of the
        // first; -1 means no match.
        if (minute < 720 || result < 0)
            result = static_cast<int>(i);
        reachesMidnight = reachesMidnight || entry.EndMinute() >= 1440;
    }
    // A rest that reaches midnight goes on in the next days. With 22:00 to 24:00, then a full day,
    // then 00:00 to 06:00, all three are marked, and the walk stops at the third because it does
    // not fill the day.
    for (TDriverDay* day = reachesMidnight ? NextDay() : nullptr; day != nullptr; day = day->NextDay()) {
        bool wholeDay = false;
        for (TDayEntry& item : day->Events) {
            TDriverEventData& entry = *item.Event;
            if (!entry.IsActivity || entry.StartMinute != 0)
                continue;
            entry.SetFerryRest(true);
            wholeDay = wholeDay || entry.DurationMinutes >= 1440;
        }
        if (!wholeDay)
            break;
    }
    return result;
}

TEntryPool& TDriverDay::Pool() {
    if (Owner != nullptr)
        return Owner->Entries();
    if (!FOwnEntries)
        FOwnEntries = std::make_unique<TEntryPool>();
    return *FOwnEntries;
}

TDayEntry TDriverDay::Filed(TDayKey key, TDriverEventData&& entry, bool withListKey) {
    // The copy has to be made before the return statement moves the key away.
    if (withListKey)
        entry.ListKey = key;
    return {std::move(key), TDayEntryRef(Pool().Add(std::move(entry)))};
}

TDriverEventData& TDriverDay::AddEntry(TDayKey key, TDriverEventData&& entry, bool withListKey) {
    // Goes to the end whatever its key, so the order holds again only after SortEvents.
    Events.push_back(Filed(std::move(key), std::move(entry), withListKey));
    return *Events.back().Event;
}

void TDriverDay::InsertFront(TDayKey key, TDriverEventData&& entry) {
    InsertAt(0, std::move(key), std::move(entry));
}

// Does not check the order: the caller has to choose an index that suits the key.
void TDriverDay::InsertAt(std::size_t index, TDayKey key, TDriverEventData&& entry) {
    Events.insert(Events.begin() + static_cast<std::ptrdiff_t>(index),
                  Filed(std::move(key), std::move(entry), false));
}

void TDriverDay::RemoveAt(std::size_t index) {
    Events.erase(Events.begin() + static_cast<std::ptrdiff_t>(index));
}

void TDriverDay::InsertSorted(TDayKey key, TDriverEventData&& entry, bool withListKey) {
    // The binary search below needs a sorted list. While appended entries are still waiting for a
    // sort, the new one is appended too and the whole list sorted.
    if (!std::is_sorted(Events.begin(), Events.end(), EntryLess)) {
        AddEntry(std::move(key), std::move(entry), withListKey);
        SortEvents();
        return;
    }
    // After every entry of the same key, where a stable sort of the appended entry would put it.
    const auto at =
        std::upper_bound(Events.begin(), Events.end(), key, [](const TDayKey& k, const TDayEntry& item) {
            return KeyLess(k.View(), item.Key.View());
        });
    Events.insert(at, Filed(std::move(key), std::move(entry), withListKey));
}

void TDriverDay::SortEvents() {
    // A day's few entries, mostly in order already, sort in place faster than with a merge buffer.
    constexpr std::size_t FewEntries = 64;
    // Both ways keep entries with equal keys in the order they were added, so the size does not
    // affect the result.
    if (Events.size() > FewEntries) {
        std::stable_sort(Events.begin(), Events.end(), EntryLess);
        return;
    }
    for (auto it = Events.begin(); it != Events.end(); ++it) {
        if (it == Events.begin() || !EntryLess(*it, *(it - 1)))
            continue;
        // Everything before it is already sorted. For keys 1, 3, 2 the search for 2 stops at the
        // 3, which moves one place right to make room; taking the position after equal keys keeps
        // the sort stable.
        const auto at = std::upper_bound(Events.begin(), it, *it, EntryLess);
        // Saved first, because the shift overwrites this place.
        TDayEntry item = std::move(*it);
        std::move_backward(at, it, it + 1);
        *at = std::move(item);
    }
}

// A day without an owner has no neighbours, so the result is null, as in NextDay.
TDriverDay* TDriverDay::PreviousDay() const {
    return Owner != nullptr ? Owner->Find(DayNumber - 1) : nullptr;
}

TDriverDay* TDriverDay::NextDay() const {
    return Owner != nullptr ? Owner->Find(DayNumber + 1) : nullptr;
}

} // namespace qelm
