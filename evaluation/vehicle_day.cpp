/*
 * Collects the activities and events of one vehicle day in two lists, one per card slot, and
 * derives cards, scope, totals, odometer values and distances from them. The Add methods mostly
 * just append an entry under a key made from its moment and a code; SortAndRemoveDuplicates then
 * brings the lists into order. The later passes walk by position and need that order. Cards, scope
 * and odometer values reach across midnight: forward through the reference parameters, backward
 * through callbacks for the day before. CalcDistance comes last, since it uses the driving minutes
 * and both odometer values.
 */
#include "evaluation/vehicle_day.h"

#include "acquisition/file_records.h"
#include "acquisition/vu_records.h"
#include "archive/comment_data.h"
#include "evaluation/driver_day.h"
#include "platform/rtl/date_time.h"

#include <algorithm>
#include <cstdio>

namespace qelm {

namespace {

// 23:59:59 as a fraction of a day, so that entries closing a day still belong to it.
constexpr double LastSecondOfDay = 86399.0 / 86400.0;

std::string& SlotCard(TVehicleEventData& entry, bool coDriver) {
    return coDriver ? entry.CoDriverSlotCard : entry.DriverSlotCard;
}

void SetSlotCardIfEmpty(TVehicleEventData& entry, bool coDriver, const std::string& key) {
    if (coDriver)
        entry.SetCoDriverSlotCardIfEmpty(key);
    else
        entry.SetDriverSlotCardIfEmpty(key);
}

bool IsCardInOut(const TVehicleEventData& entry) {
    return entry.Kind == vekCardIn || entry.Kind == vekCardOut;
}

std::string CommentKey(const TCommentData& comment, const TVehicleEventData& entry) {
    char id[16];
    // The id is held to five digits so that it compares correctly as text; 42 becomes "00042" and
    // 123456 becomes "23456".
    std::snprintf(id, sizeof id, "%05d", comment.Id % 100000);
    // A key that extends EntryId compares greater than EntryId itself, so the comment sorts behind
    // a row bearing that key. Without one, the comment is placed by its own moment.
    if (!comment.EntryId.empty())
        return comment.EntryId + id;
    return MomentKey(entry.Moment, std::string("2") + id);
}

// Rows of a slot walked back from the end of the list (or from `from`), taking the key until a card
// event or another card's entry; true when the walk reached the start of the day.
bool BackfillCards(TVehicleEventList& list, bool coDriver, const std::string& key, std::size_t from) {
    for (std::size_t i = from; i-- > 0;) {
        TVehicleEventData& entry = *list[i].Event;
        if (entry.IsActivity) {
            SetSlotCardIfEmpty(entry, coDriver, key);
            continue;
        }
        const std::string& card = SlotCard(entry, coDriver);
        // Entries without a card or with the same card do not stop the walk.
        if (IsCardInOut(entry) || (!card.empty() && card != key))
            return false;
    }
    // Also the result for an empty list, so a day without entries does not stop a caller who goes
    // back day by day.
    return true;
}

// Marks the activities before `from` as out of scope until a begin or end entry is met. True means
// that none was met, so the period may reach into the day before.
bool BackfillOutOfScope(TVehicleEventList& list, std::size_t from) {
    for (std::size_t i = from; i-- > 0;) {
        TVehicleEventData& entry = *list[i].Event;
        if (entry.Kind == vekOutOfScopeBegin || entry.Kind == vekOutOfScopeEnd)
            return false;
        if (entry.IsActivity)
            entry.SetOutOfScope(true);
    }
    return true;
}

// One slot's part of TrimLastActivityAtDownload: 0 nothing found, 1 found and stop, 2 found and go on.
int TrimAtDownload(TVehicleEventList& list, bool& changed) {
    int downloadMinute = -1;
    for (std::size_t i = list.size(); i-- > 0;) {
        TVehicleEventData& entry = *list[i].Event;
        if (entry.Kind == vekDownload) {
            // Walking backwards, an earlier download overwrites a later one, so the first download
            // after the last activity counts.
            downloadMinute = entry.StartMinute;
            continue;
        }
        if (!entry.IsActivity)
            continue;
        // An activity with no download behind it: there is nothing to trim, and the search is
        // over.
        if (downloadMinute < 0)
            return 1;
        if (entry.StartMinute < downloadMinute) {
            // The activity now ends at the download: a start at 600 and a download at 700 give
            // 6000 seconds.
            entry.SetDuration((downloadMinute - entry.StartMinute) * 60);
            changed = true;
        }
        return 2;
    }
    return downloadMinute < 0 ? 0 : 1;
}

// The stable sort keeps entries with equal keys in the order they were filed, which decides what
// SortAndDeduplicate retains.
void SortByKey(TVehicleEventList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const TVehicleDayEntry& a, const TVehicleDayEntry& b) { return a.Key < b.Key; });
}

void SortAndDeduplicate(TVehicleEventList& list) {
    SortByKey(list);
    // Erases the later entry of an equal pair, so the one filed first survives. Going backwards,
    // an erase shifts only positions already visited.
    for (std::size_t i = list.size(); i-- > 1;)
        if (list[i].Key == list[i - 1].Key)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

// Puts the last driving activity ahead of the events that share its start minute. With rows at
// 479, 480 (odometer) and 480 (driving), the driving moves to second place. A card withdrawal
// found first ends the search, and driving without an inserted card is passed over.
void MoveLastDrivingIn(TVehicleEventList& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
        const TVehicleEventData& entry = *list[i].Event;
        if (entry.Kind == vekCardOut)
            return;
        if (entry.Kind != vekDriving || entry.CardNotInserted)
            continue;
        std::size_t j = i;
        while (j-- > 0) {
            const TVehicleEventData& before = *list[j].Event;
            if (before.StartMinute < entry.StartMinute)
                break;
            // Another activity in the same minute rules out the move, as the order of activities
            // must not change.
            if (before.IsActivity)
                return;
        }
        // When the loop runs off the front, j wraps to the largest value; no earlier row exists
        // then and nothing is moved. The second test means that the driving already follows the
        // earlier row directly.
        if (j == static_cast<std::size_t>(-1) || j + 1 == i)
            return;
        TVehicleDayEntry moved = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(j + 1), std::move(moved));
        return;
    }
}

// Indexed by the kind of the activity, which is why SumActivities admits only kinds below 4.
struct TSlotTotals {
    int Minutes[4] = {0, 0, 0, 0};
};

TSlotTotals SumActivities(const TVehicleEventList& list) {
    TSlotTotals totals;
    for (const TVehicleDayEntry& item : list)
        if (item.Event->IsActivity && item.Event->Kind < 4)
            totals.Minutes[item.Event->Kind] += item.Event->DurationSeconds / 60;
    return totals;
}

int UnknownOf(const TSlotTotals& totals) {
    // Held at 0 in case the activities add up to more than a day.
    return std::max(0, 1440 - totals.Minutes[0] - totals.Minutes[1] - totals.Minutes[2] - totals.Minutes[3]);
}

} // namespace

TVehicleDay::TVehicleDay(int dayNumber, bool withMarkers)
    : DayNumber(dayNumber), DayOfWeek(static_cast<std::uint8_t>(DayOfTheWeek(dayNumber))) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(dayNumber, year, month, day);
    DayOfMonth = static_cast<std::uint16_t>(day);
    if (withMarkers)
        AddNoDataMarkers();
}

// Appends without sorting and stores the key in the entry as well. The returned reference points
// to the event object itself, so it survives growth and sorting of the list but not the removal of
// the entry.
TVehicleEventData& TVehicleDay::File(TVehicleEventList& list, const std::string& code,
                                     std::unique_ptr<TVehicleEventData> entry) {
    std::string key = MomentKey(entry->Moment, code);
    entry->ListKey = key;
    list.push_back({std::move(key), std::move(entry)});
    return *list.back().Event;
}

// Calls make twice because each list owns its entries; the two slots cannot share one object.
void TVehicleDay::FileBoth(const std::string& code,
                           const std::function<std::unique_ptr<TVehicleEventData>()>& make) {
    File(DriverEvents, code, make());
    File(CoDriverEvents, code, make());
}

// Puts the entry first whatever its key is; a later sort places it by the key again.
void TVehicleDay::InsertFront(TVehicleEventList& list, const std::string& code,
                              std::unique_ptr<TVehicleEventData> entry) {
    std::string key = MomentKey(entry->Moment, code);
    entry->ListKey = key;
    list.insert(list.begin(), {std::move(key), std::move(entry)});
}

void TVehicleDay::AddNoDataMarkers() {
    // Once change words were read, the day has data and gets no marker, even if the words were
    // invalid.
    if (ChangeCount != 0)
        return;
    InsertFront(DriverEvents, "0000", TVehicleEventData::CreateDayMarker(vekNoData, DayNumber));
    InsertFront(CoDriverEvents, "0000", TVehicleEventData::CreateDayMarker(vekNoData, DayNumber));
}

// Splits the change words by slot and turns each change into an activity that lasts until the next
// change of the same slot. A slot's last activity runs to the end of the day, or to endMinute if
// that is earlier.
void TVehicleDay::BuildActivities(std::span<const std::uint16_t> changeWords, int endMinute) {
    ChangeCount = static_cast<std::int32_t>(changeWords.size());
    std::vector<TChangeData> slots[2];
    for (std::size_t position = 0; position < changeWords.size(); ++position) {
        TChangeData change(changeWords[position], static_cast<int>(position));
        if (!change.Valid)
            continue;
        std::vector<TChangeData>& sequence = slots[change.CoDriverSlot ? 1 : 0];
        // Only rising minutes are accepted within a slot: of changes at 0, 480, 470 and 600, the
        // one at 470 is dropped. This keeps durations from turning negative.
        if (sequence.empty() || change.Minute > sequence.back().Minute)
            sequence.push_back(change);
    }
    for (std::vector<TChangeData>& sequence : slots) {
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            TChangeData& change = sequence[i];
            const int next = i + 1 < sequence.size() ? sequence[i + 1].Minute : 1440;
            // With endMinute 1300, a last change at 1200 lasts 100 minutes, and one at 1310 gets 0
            // and is not filed.
            change.Duration = std::max(0, std::min(next, endMinute) - change.Minute);
            if (change.Duration <= 0)
                continue;
            char code[16];
            // These codes start at 1000 and so compare above the event codes, all of which begin
            // with "00"; the index keeps activities apart.
            std::snprintf(code, sizeof code, "%04d", 1000 + change.Index);
            File(change.CoDriverSlot ? CoDriverEvents : DriverEvents, code,
                 TVehicleEventData::CreateActivity(change, DayNumber));
        }
    }
}

// Removes activities only; events, flags and totals stay, so CalcTotals has to run again. With
// ChangeCount at 0, AddNoDataMarkers can take effect once more.
void TVehicleDay::ClearActivities() {
    for (TVehicleEventList* list : {&DriverEvents, &CoDriverEvents})
        std::erase_if(*list, [](const TVehicleDayEntry& item) { return item.Event->IsActivity; });
    ChangeCount = 0;
    ActivitiesFromCarry = false;
}

void TVehicleDay::AddEventBegin(const TVuEventRecord& record) {
    FileBoth("0020", [&] { return TVehicleEventData::CreateEvent(record, true); });
    HasEvents = true;
}

void TVehicleDay::AddEventEnd(const TVuEventRecord& record) {
    FileBoth("0020", [&] { return TVehicleEventData::CreateEvent(record, false); });
    HasEvents = true;
}

void TVehicleDay::AddFaultBegin(const TVuFaultRecord& record) {
    FileBoth("0030", [&] { return TVehicleEventData::CreateFault(record, true); });
    HasFaults = true;
}

void TVehicleDay::AddFaultEnd(const TVuFaultRecord& record) {
    // Differs from the code of a fault begin, so a fault that begins and ends at one moment keeps
    // both entries, the begin with the lower code.
    FileBoth("0031", [&] { return TVehicleEventData::CreateFault(record, false); });
    HasFaults = true;
}

void TVehicleDay::AddOverspeedBegin(const TVuOverSpeedingEventRecord& record) {
    File(DriverEvents, "0040", TVehicleEventData::CreateOverspeed(record, true));
    HasOverspeeds = true;
}

void TVehicleDay::AddOverspeedEnd(const TVuOverSpeedingEventRecord& record) {
    File(DriverEvents, "0040", TVehicleEventData::CreateOverspeed(record, false));
    HasOverspeeds = true;
}

void TVehicleDay::AddCardInsertion(const TCardIWRecord& record) {
    File(record.Slot != 0 ? CoDriverEvents : DriverEvents, "0010",
         TVehicleEventData::CreateCardInOut(record, true));
    // The odometer goes to the driver list even for a co-driver card, because the odometer and
    // distance passes read only that list.
    File(DriverEvents, "0013",
         TVehicleEventData::CreateOdometer(record.OdometerInserted, false, record.Inserted));
    HasCardInOut = true;
    HasOdometer = true;
}

void TVehicleDay::AddCardWithdrawal(const TCardIWRecord& record) {
    auto entry = TVehicleEventData::CreateCardInOut(record, false);
    // In the co-driver list a withdrawal has a higher code than an insertion.
    if (record.Slot != 0)
        File(CoDriverEvents, "0015", std::move(entry));
    else
        File(DriverEvents, "0010", std::move(entry));
    File(DriverEvents, "0013",
         TVehicleEventData::CreateOdometer(record.OdometerWithdrawn, false, record.Withdrawn));
    HasCardInOut = true;
    HasOdometer = true;
}

void TVehicleDay::AddWithdrawalWithoutInsertion(double moment) {
    File(DriverEvents, "0014", TVehicleEventData::CreateMarker(vekWithdrawalWithoutInsertion, 0, moment));
    HasFaults = true;
}

// Both lists get their own entry; the caller receives the one in the driver list. AddLockOut does
// the same.
TVehicleEventData& TVehicleDay::AddLockIn(const TLockRecord& record) {
    TVehicleEventData& entry = File(DriverEvents, "0005", TVehicleEventData::CreateLock(record, true));
    File(CoDriverEvents, "0005", TVehicleEventData::CreateLock(record, true));
    HasLocks = true;
    return entry;
}

TVehicleEventData& TVehicleDay::AddLockOut(const TLockRecord& record) {
    TVehicleEventData& entry = File(DriverEvents, "0005", TVehicleEventData::CreateLock(record, false));
    File(CoDriverEvents, "0005", TVehicleEventData::CreateLock(record, false));
    HasLocks = true;
    return entry;
}

void TVehicleDay::AddControl(const TControlRecord& record) {
    File(DriverEvents, "0050", TVehicleEventData::CreateControl(record));
    HasControl = true;
}

void TVehicleDay::AddPlace(const TPlaceRecord& record) {
    // Shares its code with the card odometer entries. If two of them have an equal key,
    // SortAndRemoveDuplicates keeps the one filed first.
    File(DriverEvents, "0013", TVehicleEventData::CreatePlace(record));
    HasOdometer = true;
}

void TVehicleDay::AddCondition(const TVuConditionRecord& record) {
    FileBoth("0060", [&] { return TVehicleEventData::CreateCondition(record); });
    if (record.ConditionType == 3)
        HasFerryTrain = true;
    else
        HasEvents = true;
}

void TVehicleDay::AddDownload(std::uint8_t cardType, std::uint8_t cardNation, const std::string& companyName,
                              const std::string& cardNumber, double moment) {
    FileBoth("0070", [&] {
        return TVehicleEventData::CreateDownload(cardType, companyName, cardNumber, cardNation, moment);
    });
    HasDownload = true;
}

void TVehicleDay::AddMidnightOdometer(int value, double moment) {
    File(DriverEvents, "0000", TVehicleEventData::CreateOdometer(value, true, moment));
    HasOdometer = true;
}

void TVehicleDay::AddSummerTimeBegin() {
    File(DriverEvents, "0000", TVehicleEventData::CreateMarker(vekSummerTimeBegin, 0, DayNumber + 2.0 / 24));
    // Sorted at once, so the marker can also be added to a list that is already in order.
    SortByKey(DriverEvents);
    HasEvents = true;
}

void TVehicleDay::AddSummerTimeEnd() {
    File(DriverEvents, "0000", TVehicleEventData::CreateMarker(vekSummerTimeEnd, 0, DayNumber + 3.0 / 24));
    SortByKey(DriverEvents);
    HasEvents = true;
}

void TVehicleDay::AddComment(const TCommentData& comment) {
    auto entry = TVehicleEventData::CreateComment(comment);
    // The comment has a key of its own making and therefore does not go through File.
    std::string key = CommentKey(comment, *entry);
    entry->ListKey = key;
    DriverEvents.push_back({std::move(key), std::move(entry)});
    SortByKey(DriverEvents);
    HasComment = true;
}

// Finds the entry by identity and destroys it, so the pointer is dead afterwards. Only HasComment
// is worked out again; the other flags stay as they are.
void TVehicleDay::RemoveEvent(const TVehicleEventData* entry) {
    std::erase_if(DriverEvents, [entry](const TVehicleDayEntry& item) { return item.Event.get() == entry; });
    HasComment = std::any_of(DriverEvents.begin(), DriverEvents.end(),
                             [](const TVehicleDayEntry& item) { return item.Event->Kind == vekComment; });
}

void TVehicleDay::SortAndRemoveDuplicates() {
    SortAndDeduplicate(DriverEvents);
    SortAndDeduplicate(CoDriverEvents);
}

void TVehicleDay::MoveLastDriving() {
    MoveLastDrivingIn(DriverEvents);
    MoveLastDrivingIn(CoDriverEvents);
}

// Gives each activity the card that was in the slot at that time. currentKey enters with the card
// carried over from the day before and leaves with the card still inserted at the end, so the days
// have to be processed in ascending order with the same string.
void TVehicleDay::AssignSlotCards(TVehicleEventList& list, bool coDriver, std::string& currentKey) {
    bool withdrawn = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TVehicleEventData& entry = *list[i].Event;
        const std::string& card = SlotCard(entry, coDriver);
        if (entry.IsActivity) {
            SetSlotCardIfEmpty(entry, coDriver, currentKey);
        } else if (entry.Kind == vekCardOut) {
            // Only the driver list remembers a withdrawal for the check on later events below.
            withdrawn = !coDriver;
            // Rows before a withdrawal with no card known were driven with the withdrawn card.
            if (currentKey.empty() && BackfillCards(list, coDriver, card, i) && OnCardBackfill)
                OnCardBackfill(DayNumber - 1, card);
            currentKey.clear();
        } else if (entry.Kind == vekCardIn) {
            withdrawn = false;
            currentKey = card;
            // An activity starts on a full minute, an insertion at a second within it. For an
            // insertion at 08:00:25 the activity from 08:00 stands before it, yet it belongs to
            // the inserted card.
            if (i > 0) {
                TVehicleEventData& before = *list[i - 1].Event;
                if (before.IsActivity && before.StartMinute == entry.StartSecond / 60)
                    SetSlotCardIfEmpty(before, coDriver, currentKey);
            }
        } else if (!card.empty()) {
            // An event that names a card shows which card is in the slot, even without an
            // insertion entry.
            if (!withdrawn) {
                currentKey = card;
                continue;
            }
            // After a withdrawal the event counts only if it lies in a later minute than the
            // nearest withdrawal before it. With a withdrawal in minute 600, an event in 600 is
            // ignored and one in 601 sets the card.
            for (std::size_t j = i; j-- > 0;) {
                if (list[j].Event->Kind != vekCardOut)
                    continue;
                if (entry.StartSecond / 60 > list[j].Event->StartMinute)
                    currentKey = card;
                break;
            }
        }
    }
}

void TVehicleDay::AssignDriverSlotCards(std::string& currentKey) {
    AssignSlotCards(DriverEvents, false, currentKey);
}

void TVehicleDay::AssignCoDriverSlotCards(std::string& currentKey) {
    AssignSlotCards(CoDriverEvents, true, currentKey);
}

// Takes up a backfill that a later day began. True means the whole day was passed, so the caller
// can go on with the day before.
bool TVehicleDay::CardBackfillDriver(const std::string& key) {
    return BackfillCards(DriverEvents, false, key, DriverEvents.size());
}

bool TVehicleDay::CardBackfillCoDriver(const std::string& key) {
    return BackfillCards(CoDriverEvents, true, key, CoDriverEvents.size());
}

// Of equal readings less than 6 minutes apart, the later one stays. With the same value and place
// at 600, 604 and 608, the entry at 604 goes, while 600 stays because it is compared with 608. The
// first row of the list is never removed.
void TVehicleDay::RemoveRepeatedPlaces() {
    const TVehicleEventData* later = nullptr;
    for (std::size_t i = DriverEvents.size(); i-- > 1;) {
        const TVehicleEventData& entry = *DriverEvents[i].Event;
        if (entry.Kind != vekOdometer)
            continue;
        if (later != nullptr && later->Value == entry.Value && later->PlaceCountry == entry.PlaceCountry &&
            later->PlaceEntryType == entry.PlaceEntryType && later->StartMinute - entry.StartMinute < 6) {
            DriverEvents.erase(DriverEvents.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        later = &entry;
    }
}

// Has to be repeated whenever the activities change, as TrimLastActivityAtDownload does. The
// unknown minutes are what the four kinds leave of 1440.
void TVehicleDay::CalcTotals() {
    const TSlotTotals driver = SumActivities(DriverEvents);
    RestMinutes = driver.Minutes[vekRest];
    AvailMinutes = driver.Minutes[vekAvailability];
    WorkMinutes = driver.Minutes[vekWork];
    DriveMinutes = driver.Minutes[vekDriving];
    UnknownMinutes = UnknownOf(driver);
    Rest15Minutes = Rest30Minutes = Rest45Minutes = Rest60Minutes = 0;
    for (const TVehicleDayEntry& item : DriverEvents) {
        if (!item.Event->IsActivity || item.Event->Kind != vekRest)
            continue;
        const int minutes = item.Event->DurationSeconds / 60;
        // Each sum takes the rests up to its length, so the sums overlap. Rests of 10, 20 and 50
        // minutes give 10 for Rest15Minutes, 30 for Rest30Minutes and Rest45Minutes, and 80 for
        // Rest60Minutes.
        Rest60Minutes += minutes <= 60 ? minutes : 0;
        Rest45Minutes += minutes <= 45 ? minutes : 0;
        Rest30Minutes += minutes <= 30 ? minutes : 0;
        Rest15Minutes += minutes <= 15 ? minutes : 0;
    }
    const TSlotTotals coDriver = SumActivities(CoDriverEvents);
    CoRestMinutes = coDriver.Minutes[vekRest];
    CoAvailMinutes = coDriver.Minutes[vekAvailability];
    CoWorkMinutes = coDriver.Minutes[vekWork];
    CoDriveMinutes = coDriver.Minutes[vekDriving];
    CoUnknownMinutes = UnknownOf(coDriver);
}

// outOfScope holds the state at the start of the day on entry and at its end on return, so it can
// be handed on to the next day.
void TVehicleDay::MarkOutOfScope(TVehicleEventList& list, bool& outOfScope) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        TVehicleEventData& entry = *list[i].Event;
        if (entry.IsActivity) {
            // Also passes false, so marks from an earlier run are overwritten.
            entry.SetOutOfScope(outOfScope);
        } else if (entry.Kind == vekOutOfScopeBegin) {
            outOfScope = true;
        } else if (entry.Kind == vekOutOfScopeEnd) {
            if (outOfScope) {
                outOfScope = false;
                continue;
            }
            // An end without a begin in force: the period began before the day.
            if (BackfillOutOfScope(list, i) && OnOutOfScopeBackfill)
                OnOutOfScopeBackfill(DayNumber - 1);
        }
    }
}

void TVehicleDay::MarkDriverOutOfScope(bool& outOfScope) {
    MarkOutOfScope(DriverEvents, outOfScope);
}

void TVehicleDay::MarkCoDriverOutOfScope(bool& outOfScope) {
    MarkOutOfScope(CoDriverEvents, outOfScope);
}

bool TVehicleDay::OutOfScopeBackfillDriver() {
    return BackfillOutOfScope(DriverEvents, DriverEvents.size());
}

bool TVehicleDay::OutOfScopeBackfillCoDriver() {
    return BackfillOutOfScope(CoDriverEvents, CoDriverEvents.size());
}

// Looks at the co-driver list unless the driver list ended the search with 1. The result tells
// whether either list held a download or an activity, even if no duration was changed.
bool TVehicleDay::TrimLastActivityAtDownload() {
    bool changed = false;
    int found = TrimAtDownload(DriverEvents, changed);
    if (found != 1 && TrimAtDownload(CoDriverEvents, changed) != 0)
        found = 1;
    if (changed)
        CalcTotals();
    return found != 0;
}

// Finds the odometer value at the start of the day and reports it as the end value of the day
// before. A midnight reading that precedes all driving is preferred; otherwise the first driving
// or odometer entry decides. With neither of them, nothing is set or reported.
void TVehicleDay::SetStartOdometer() {
    bool drove = false;
    for (std::size_t i = 0; i < DriverEvents.size(); ++i) {
        TVehicleEventData& entry = *DriverEvents[i].Event;
        if (entry.Kind == vekDriving)
            drove = true;
        if (entry.Kind != vekMidnightOdometer)
            continue;
        // After driving, the reading no longer shows the value at the start of the day, so it
        // becomes an ordinary odometer entry.
        if (drove) {
            entry.SetKind(vekOdometer);
            break;
        }
        entry.MidnightToDayStart();
        TVehicleDayEntry moved = std::move(DriverEvents[i]);
        DriverEvents.erase(DriverEvents.begin() + static_cast<std::ptrdiff_t>(i));
        DriverEvents.insert(DriverEvents.begin(), std::move(moved));
        StartOdometer = entry.Value;
        if (OnSetEndOdometer)
            OnSetEndOdometer(DayNumber - 1, StartOdometer);
        return;
    }
    for (const TVehicleDayEntry& item : DriverEvents) {
        const TVehicleEventData& entry = *item.Event;
        if (entry.Kind == vekDriving) {
            // The vehicle moved before the first reading of this day, so only the day before can
            // supply the value.
            if (OnGetLastOdometer)
                StartOdometer = OnGetLastOdometer(DayNumber - 1);
            // Reports -1 as well, so that the day before also learns that the value is unknown.
            if (OnSetEndOdometer)
                OnSetEndOdometer(DayNumber - 1, StartOdometer);
            if (StartOdometer == -1)
                InsertFront(DriverEvents, "0000",
                            TVehicleEventData::CreateMarker(vekDistanceUnknown, 0, DayNumber));
            // InsertFront has invalidated the iterators of this loop, so it must be left here.
            return;
        }
        if (entry.Kind == vekOdometer) {
            StartOdometer = entry.Value;
            if (OnSetEndOdometer)
                OnSetEndOdometer(DayNumber - 1, StartOdometer);
            return;
        }
    }
}

// A reading followed by driving no longer holds at the end of the day, hence -1 as soon as driving
// is met first.
int TVehicleDay::LastOdometer() const {
    for (std::size_t i = DriverEvents.size(); i-- > 0;) {
        const TVehicleEventData& entry = *DriverEvents[i].Event;
        if (entry.Kind == vekDriving)
            return -1;
        if (entry.Kind == vekOdometer)
            return entry.Value;
    }
    return -1;
}

// Appends the closing entry at 23:59:59. For -1 it is a marker for an unknown distance instead of
// a reading.
void TVehicleDay::SetEndOdometer(int value) {
    EndOdometer = value;
    const double moment = DayNumber + LastSecondOfDay;
    if (value == -1)
        File(DriverEvents, "0090", TVehicleEventData::CreateMarker(vekDistanceUnknown, 0, moment));
    else
        File(DriverEvents, "0000", TVehicleEventData::CreateOdometer(value, true, moment));
}

// Walks back through the readings and puts a distance marker in front of the later one of each
// pair. With start 1000, readings 1040 and 1100 and end 1100, it inserts 60 before the reading
// 1100 and 40 before the reading 1040; the equal end value gives no marker.
void TVehicleDay::AddDistanceMarkers() {
    int later = EndOdometer;
    double moment = DayNumber + LastSecondOfDay;
    std::size_t place = DriverEvents.size();
    const auto insertMarker = [&](int value) {
        auto marker = TVehicleEventData::CreateMarker(vekDistance, later - value, moment);
        std::string key = MomentKey(moment, "0012");
        marker->ListKey = key;
        DriverEvents.insert(DriverEvents.begin() + static_cast<std::ptrdiff_t>(place),
                            {std::move(key), std::move(marker)});
    };
    // The markers go in behind position i, so the rows still to be visited do not shift. Row 0 is
    // left out.
    for (std::size_t i = DriverEvents.size(); i-- > 1;) {
        const TVehicleEventData& entry = *DriverEvents[i].Event;
        if (entry.Kind != vekOdometer)
            continue;
        if (entry.Value < later)
            insertMarker(entry.Value);
        // Must follow the insertion, which still needs the value, moment and place of the later
        // reading.
        later = entry.Value;
        moment = entry.Moment;
        place = i;
    }
    if (StartOdometer != -1 && StartOdometer < later)
        insertMarker(StartOdometer);
}

void TVehicleDay::CalcDistance() {
    // If either value is unknown, Distance keeps what it had. A falling odometer counts as 0.
    if (EndOdometer != -1 && StartOdometer != -1)
        Distance = std::max(0, EndOdometer - StartOdometer);
    if (DriveMinutes > 0) {
        // In km/h: a distance of 90 in 75 driving minutes gives 72. Results above 200 are taken as
        // implausible and set to 0.
        AverageSpeed = Distance / (DriveMinutes / 60.0);
        if (!(AverageSpeed >= 0) || AverageSpeed > 200)
            AverageSpeed = 0;
    }
}

} // namespace qelm
