/*
 * Fills a driver's day list from one decoded card file. The change words of the daily records are
 * gathered by day in a word store, completed with unknown time and manual runs, moved from UTC to
 * local time and turned into the activities of the days. Vehicle uses, events, faults, the
 * control, places and specific conditions are then added straight from their own raw blocks. A day
 * that another file filled gives up its activities only for more change words, so the order in
 * which files are read matters.
 */
#include "evaluation/card_file_days.h"

#include "acquisition/card_activity.h"
#include "acquisition/card_decoder.h"
#include "acquisition/file_records.h"
#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace qelm {

namespace {

// 2005-01-01 to 2099-12-31.
constexpr int WordStoreSlots = 34698;
// Bit 13 alone: card not inserted and the activity not known, at minute 0. A minute can simply be
// added to it.
constexpr std::uint16_t UnknownWord = 0x2000;
constexpr std::size_t ActivityHeaderSize = 12;
constexpr int EventTypes = 6;
constexpr int FaultTypes = 2;
constexpr int SpecificConditionRecords = 56;

int MinuteOf(std::uint16_t word) {
    return word & 0x07FF;
}

// Slot, driving status or known, card not inserted and activity: bits 15-11.
std::uint16_t HeadOf(std::uint16_t word) {
    return static_cast<std::uint16_t>(word & 0xF800);
}

int ActivityOf(std::uint16_t word) {
    return (word >> 11) & 3;
}

// Card not inserted, yet the activity is known.
bool IsManualEntry(std::uint16_t word) {
    return (word & 0x6000) == 0x6000;
}

std::uint16_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

int DayNumberOf(double moment) {
    return static_cast<int>(std::floor(moment));
}

bool InWordStore(int dayIndex) {
    return dayIndex >= 0 && dayIndex < WordStoreSlots;
}

// Makes the day when it is missing. The result is null for a moment outside the store's years, so
// callers have to test it.
TDriverDay* DayOf(TDriverDayList& days, double moment) {
    const int dayNumber = DayNumberOf(moment);
    return InWordStore(dayNumber - FirstDayNumber) ? days.GetOrCreateDay(dayNumber) : nullptr;
}

struct TWordSlot {
    bool HasRecord = false;
    bool OnlyWrapped = false; // only what the day before ran past midnight in local time
    std::vector<std::uint16_t> Words;
};

// The change words of one file by day index, over the file's day range and the day after it.
class TWordStore {
public:
    // A second record for the same day replaces the one put before.
    void Put(int dayIndex, std::vector<std::uint16_t> words) { FRecords[dayIndex] = std::move(words); }

    // Lays the collected days out densely once the walk is over.
    void Close() {
        // Records for days 100 and 103 give five slots, 100 to 104: days without a record stay
        // empty, and the last slot takes what local time pushes past midnight. Without records the
        // range stays empty and there are no slots.
        if (FRecords.empty())
            return;
        Range.Take(FRecords.begin()->first, FRecords.rbegin()->first);
        FBase = Range.First;
        FSlots.resize(static_cast<std::size_t>(Range.Last - Range.First + 2));
        for (auto& [index, words] : FRecords)
            FSlots[static_cast<std::size_t>(index - FBase)] = {true, false, std::move(words)};
        FRecords.clear();
    }

    // Valid only after Close, for days from the first recorded one to the day after the last.
    TWordSlot& Slot(int dayIndex) { return FSlots[static_cast<std::size_t>(dayIndex - FBase)]; }
    bool Has(int dayIndex) const {
        return dayIndex >= FBase && dayIndex - FBase < static_cast<int>(FSlots.size());
    }

    TCardDayRange Range;

private:
    std::map<int, std::vector<std::uint16_t>> FRecords;
    std::vector<TWordSlot> FSlots;
    int FBase = 0;
};

struct TCardGeometry {
    std::uint16_t Size = 0; // activity buffer length + 4; 0 without a usable buffer
    int Oldest = 0;
    int Newest = 0;
    int EventsPerType = 0;
    int FaultsPerType = 0;
    int VehicleRecords = 0;
    int PlaceRecords = 0;
};

// Without an identification the counts stay 0, so the loops over counted records do nothing and
// ReadWords returns false. The 4 added to the length are the two pointers in front of the ring.
TCardGeometry ReadGeometry(const TCFileDetailsRaw& details) {
    TCardGeometry geometry;
    if (!details.HasApplicationIdentification)
        return geometry;
    const auto& identification = details.ApplicationIdentification;
    geometry.EventsPerType = identification[3];
    geometry.FaultsPerType = identification[4];
    geometry.VehicleRecords = BigEndian16(identification, 7);
    geometry.PlaceRecords = identification[9];
    const std::size_t length = BigEndian16(identification, 5);
    if (details.HasDriverActivityData && length > 0 && length <= CardActivityBufferMaxSize) {
        geometry.Size = static_cast<std::uint16_t>(length + 4);
        geometry.Oldest = BigEndian16(details.DriverActivityData, 0);
        geometry.Newest = BigEndian16(details.DriverActivityData, 2);
    }
    return geometry;
}

// Visits the daily records, newest first when the newest pointer is usable, else oldest first.
template <typename TVisit>
void VisitDailyRecords(const TCFileDetailsRaw& details, const TCardGeometry& geometry, TVisit visit) {
    // A newest pointer outside the buffer cannot start a walk back, so the walk then goes forward
    // from the oldest record.
    const bool backwards = geometry.Newest < geometry.Size;
    const int stop = backwards ? geometry.Newest : geometry.Oldest;
    const int length = geometry.Size - 4;
    // Positions are the same when they differ by whole rounds of the ring: with length 100, -4 and
    // 96 are one place. Size must not be 0 here; ReadWords tests that first.
    const auto samePlace = [length](int a, int b) {
        return (a % length + length) % length == (b % length + length) % length;
    };
    int position = stop;
    auto record = std::make_unique<TCardActivityRecord>();
    // Every record holds a header, so one round of a closed ring takes no more steps.
    for (int step = 0; step <= geometry.Size / static_cast<int>(ActivityHeaderSize); ++step) {
        // In a full ring the oldest record lies just after the newest, where the stop test measured
        // from the newest would refuse it: it is read on its own and ends the walk.
        const bool oldest = backwards && samePlace(position, geometry.Oldest);
        if (!NextCardActivityRecord(details.DriverActivityData, geometry.Size, *record, position,
                                    oldest ? geometry.Oldest : stop, backwards))
            return;
        visit(*record);
        if (oldest || (backwards && record->PreviousLength == 0) || samePlace(position, stop))
            return;
    }
}

// The change words of a record as the card stores them.
std::vector<std::uint16_t> StoredWords(const TCardActivityRecord& record) {
    const std::size_t count = (record.Length - ActivityHeaderSize) / 2;
    std::vector<std::uint16_t> words(count);
    for (std::size_t i = 0; i < count; ++i)
        words[i] = BigEndian16(record.Bytes, ActivityHeaderSize + 2 * i);
    return words;
}

// A day whose first word is at minute 480 gets unknown time from 0 to 480. An empty day stays
// empty.
void StartWithUnknown(std::vector<std::uint16_t>& words) {
    if (!words.empty() && MinuteOf(words.front()) != 0)
        words.insert(words.begin(), UnknownWord);
}

// Words in ascending minutes: a repeated minute replaces the word before, an earlier one is dropped.
// Some cards repeat the first word as the third after a midnight word; reading starts there then.
std::vector<std::uint16_t> KeptWords(const TCardActivityRecord& record) {
    const std::vector<std::uint16_t> stored = StoredWords(record);
    const bool repeatedStart = stored.size() > 3 && stored[0] == stored[2] && MinuteOf(stored[1]) == 0;
    std::vector<std::uint16_t> kept;
    kept.reserve(stored.size() + 1);
    // Words at minutes 0, 300, 300, 200 and 400 leave 0, the second 300 and 400.
    for (std::size_t i = repeatedStart ? 2 : 0; i < stored.size(); ++i) {
        const std::uint16_t word = stored[i];
        if (kept.empty() || MinuteOf(word) > MinuteOf(kept.back()))
            kept.push_back(word);
        else if (MinuteOf(word) == MinuteOf(kept.back()))
            kept.back() = word;
    }
    StartWithUnknown(kept);
    return kept;
}

bool RecordDayIndex(const TCardActivityRecord& record, double lower, double upper, int& dayIndex) {
    double date = 0;
    if (record.Length == 0 || !TimeRealToDateTime(std::span(record.Bytes).subspan(4, 4), date, false))
        return false;
    dayIndex = DayNumberOf(date) - FirstDayNumber;
    return date >= lower && date <= upper && InWordStore(dayIndex);
}

// The fallback is used without an identification block or when the four bytes give no time.
double CardDate(const TCFileDetailsRaw& details, std::size_t offset, double fallback) {
    double value = 0;
    if (!details.HasIdentification ||
        !TimeRealToDateTime(std::span(details.Identification).subspan(offset, 4), value, true))
        return fallback;
    return value;
}

// Works on references to the caller's objects and keeps the file's words between its steps, so an
// instance serves a single Run or RunInPeriod.
class TCardFileBuild {
public:
    TCardFileBuild(TDriverDayList& days, TCardDayRange& cardDays, const TCFileDetailsRaw& details,
                   const TLocalTimeRule& rule)
        : FDays(days), FCardDays(cardDays), FDetails(details), FRule(rule), FGeometry(ReadGeometry(details)) {
    }

    void Run(const TCardFileSource& source);
    void RunInPeriod(int fromDay, int toDay);

private:
    bool ReadWords(bool inPeriod, double lower, double upper);
    void AppendDownloadMark(const std::string& fileName, double latestUse);
    void FillManualRuns();
    void ShiftToLocalTime(bool inPeriod);
    void ReceiveWrapped(int dayIndex, int summerState, std::vector<std::uint16_t>& wrapped);
    void BuildDays(bool fromHeldImage, bool markHeldImage);
    double LatestUse() const;
    void AddVehiclesUsed();
    void AddEventsAndFaults(std::span<const std::uint8_t> data, int types, int perType, bool faults);
    void AddControl();
    void AddPlaces();
    void AddSpecificConditions();
    // 0 means no summer time and 2 a whole day of it; 1 and 3 are the days on which it begins and
    // ends at 01:00 UTC, as ShiftChangeToLocalTime applies them.
    int SummerState(int dayIndex) const {
        return FRule.UseSummerTime ? SummerTimeState(dayIndex + FirstDayNumber) : 0;
    }

    TDriverDayList& FDays;
    TCardDayRange& FCardDays;
    const TCFileDetailsRaw& FDetails;
    const TLocalTimeRule& FRule;
    TCardGeometry FGeometry;
    TWordStore FStore;
};

bool TCardFileBuild::ReadWords(bool inPeriod, double lower, double upper) {
    if (FGeometry.Size == 0)
        return false;
    VisitDailyRecords(FDetails, FGeometry, [&](const TCardActivityRecord& record) {
        int dayIndex = 0;
        if (!RecordDayIndex(record, lower, upper, dayIndex))
            return;
        // A period run takes the words as stored; the full run also drops repeated and
        // out-of-order minutes.
        std::vector<std::uint16_t> words = inPeriod ? StoredWords(record) : KeptWords(record);
        if (inPeriod)
            StartWithUnknown(words);
        FStore.Put(dayIndex, std::move(words));
    });
    FStore.Close();
    return !FStore.Range.Empty;
}

// The records follow a 2-byte field. The result is 0 when no record can be read, so that the last
// change then counts as later.
double TCardFileBuild::LatestUse() const {
    double latest = 0;
    for (int i = 0; i < FGeometry.VehicleRecords; ++i) {
        const std::size_t offset = 2 + CardVehicleRecordSize * static_cast<std::size_t>(i);
        if (offset + CardVehicleRecordSize > FDetails.VehiclesUsed.size())
            break;
        TDecCardVehicleRecord record;
        if (DecodeVehicleRecord(std::span(FDetails.VehiclesUsed).subspan(offset), FRule, record))
            latest = std::max(latest, record.LastUse);
    }
    return latest;
}

// The newest download ends with unknown time from the download, or from a minute after the last
// change, unless a vehicle was used later.
void TCardFileBuild::AppendDownloadMark(const std::string& fileName, double latestUse) {
    const int lastDay = FStore.Range.Last;
    std::vector<std::uint16_t>& words = FStore.Slot(lastDay).Words;
    if (words.empty())
        return;
    // With the last change at minute 900 and a download at 17:00 the same day, step is 1020 - 900
    // = 120 and the mark stands at 1020. A download on another day or before the last change
    // leaves step at 1, so the mark stands at 901.
    const int lastMinute = MinuteOf(words.back());
    int step = 1;
    const double downloaded = DateTimeFromFileName(fileName);
    const int downloadMinute =
        static_cast<int>(std::nearbyint((downloaded - std::floor(downloaded)) * 1440.0));
    if (DayNumberOf(downloaded) == lastDay + FirstDayNumber && downloadMinute > lastMinute)
        step = downloadMinute - lastMinute;
    // The minute stays below 1440, so adding it to UnknownWord changes only the minute bits. A
    // mark that would fall on the next day is left out.
    if (lastDay + FirstDayNumber + lastMinute / 1440.0 > latestUse && lastMinute + step < 1440)
        words.push_back(static_cast<std::uint16_t>(UnknownWord + lastMinute + step));
}

// A manually entered activity that stands before and after days without records covers them.
void TCardFileBuild::FillManualRuns() {
    const int last = FStore.Range.Last;
    // The first and last day of the range have records, so a gap has a recorded day on both sides.
    // If day 10 ends and day 13 begins with the same manual activity, days 11 and 12 each get it
    // as one word at minute 0.
    for (int day = FStore.Range.First + 1; day < last;) {
        if (FStore.Slot(day).HasRecord) {
            ++day;
            continue;
        }
        int next = day;
        while (next < last && !FStore.Slot(next).HasRecord)
            ++next;
        const std::vector<std::uint16_t>& before = FStore.Slot(day - 1).Words;
        const std::vector<std::uint16_t>& after = FStore.Slot(next).Words;
        if (!before.empty() && !after.empty() && IsManualEntry(before.back()) &&
            IsManualEntry(after.front()) && ActivityOf(before.back()) == ActivityOf(after.front())) {
            const auto word = static_cast<std::uint16_t>(0x6000 | ActivityOf(before.back()) << 11);
            for (int run = day; run < next; ++run)
                FStore.Slot(run).Words = {word};
        }
        day = next;
    }
}

// Gives a day without words the tail of the day before; `wrapped` must not be empty. With an
// offset of 60, an activity running at midnight covers 00:00 to 01:00, and unknown time starts at
// minute 60. At offset 0 a first word at midnight only repeats the running activity and is
// removed.
void TCardFileBuild::ReceiveWrapped(int dayIndex, int summerState, std::vector<std::uint16_t>& wrapped) {
    const int offset = FRule.UtcOffsetMinutes + (summerState == 1 || summerState == 2 ? 60 : 0);
    if (offset == 0 && MinuteOf(wrapped.front()) == 0)
        wrapped.erase(wrapped.begin());
    if (!wrapped.empty()) {
        if (HeadOf(wrapped.front()) != UnknownWord)
            wrapped.push_back(static_cast<std::uint16_t>(UnknownWord + offset));
        TWordSlot& slot = FStore.Slot(dayIndex);
        slot.Words = std::move(wrapped);
        slot.OnlyWrapped = true;
        // The range grows into the spare slot when the tail passes the last recorded day, so that
        // BuildDays reaches it.
        if (dayIndex > FStore.Range.Last)
            FStore.Range.Last = dayIndex;
    }
    wrapped.clear();
}

// Goes through the days in ascending order, since words that pass midnight in local time belong to
// the next day. `wrapped` collects them for that day, `carried` holds those from the day before,
// and `stay` those that keep their day.
void TCardFileBuild::ShiftToLocalTime(bool inPeriod) {
    std::vector<std::uint16_t> wrapped;
    std::vector<std::uint16_t> carried;
    std::vector<std::uint16_t> stay;
    int lastWithWords = INT_MIN;
    // Fixed before the loop, because ReceiveWrapped may raise Range.Last while the store has just
    // one slot after the recorded days.
    const int end = FStore.Range.Last + 1;
    for (int day = FStore.Range.First; day <= end && InWordStore(day); ++day) {
        std::vector<std::uint16_t>& words = FStore.Slot(day).Words;
        const int summerState = SummerState(day);
        if (words.empty()) {
            // In a period run a tail that meets an empty day is dropped.
            if (!wrapped.empty() && !inPeriod)
                ReceiveWrapped(day, summerState, wrapped);
            wrapped.clear();
            continue;
        }
        if (lastWithWords != day - 1)
            wrapped.clear();
        carried = std::move(wrapped);
        wrapped.clear();
        stay.clear();
        for (std::uint16_t word : words) {
            if (ShiftChangeToLocalTime(word, summerState, FRule.UtcOffsetMinutes))
                wrapped.push_back(word);
            else
                stay.push_back(word);
        }
        // The day's first own word repeats the activity carried over, so it marks no change;
        // activity 3 keeps its word.
        if (!carried.empty() && !stay.empty() && HeadOf(carried.back()) == HeadOf(stay.front()) &&
            ActivityOf(stay.front()) != 3)
            stay.erase(stay.begin());
        if (carried.empty()) {
            words = stay;
            // Nothing came from the day before, so the day has to be opened at minute 0: with
            // offset 60, a first word at 00:00 UTC now stands at 60. An unknown activity is moved
            // back to 0, another one gets an unknown word before it.
            if (!words.empty() && MinuteOf(words.front()) != 0) {
                if ((words.front() & 0x6000) == UnknownWord)
                    words.front() = UnknownWord;
                else
                    words.insert(words.begin(), UnknownWord);
            }
        } else {
            words = carried;
            words.insert(words.end(), stay.begin(), stay.end());
        }
        // The day's words all moved on, so the activity running at midnight is the last one
        // carried in.
        if (stay.empty() && !carried.empty())
            stay = {carried.back()};
        if (!stay.empty()) {
            // The activity running at midnight goes on from 00:00 of the next day.
            const std::uint16_t running = HeadOf(stay.back());
            // HeadOf has cleared the minutes, so `running` is a word at 00:00. It goes first
            // unless the wrapped words already start there; a first word with the same head is
            // moved back to 00:00 instead of being doubled.
            if (wrapped.empty())
                wrapped = {running};
            else if (MinuteOf(wrapped.front()) != 0) {
                if (HeadOf(wrapped.front()) == running)
                    wrapped.front() = running;
                else
                    wrapped.insert(wrapped.begin(), running);
            }
        }
        lastWithWords = day;
    }
}

// A day that another file filled keeps its entries; only its activities give way to a file with
// more change words. The tail an older download carries past its last day is no record of that
// day: it never replaces what a newer download, read first, built there (the newer one's end).
void TCardFileBuild::BuildDays(bool fromHeldImage, bool markHeldImage) {
    for (int index = FStore.Range.First; index <= FStore.Range.Last; ++index) {
        const TWordSlot& slot = FStore.Slot(index);
        const std::vector<std::uint16_t>& words = slot.Words;
        const int dayNumber = index + FirstDayNumber;
        TDriverDay* day = FDays.Find(dayNumber);
        if (words.empty()) {
            // A gap day is entered as a day without record, unless the list already has it.
            if (day == nullptr)
                FDays.Replace(std::make_unique<TDriverDay>(dayNumber, false, false))->MarkNoRecordDay();
            continue;
        }
        // Equal counts keep the day: 8 changes stay against 8 words and give way to 9.
        if (day != nullptr && (slot.OnlyWrapped || day->ChangeCount >= static_cast<int>(words.size())))
            continue;
        if (day == nullptr)
            day = FDays.Replace(std::make_unique<TDriverDay>(dayNumber, false, false));
        else
            std::erase_if(day->Events, [](const TDayEntry& item) { return item.Event->IsActivity; });
        day->FillActivities(words);
        // A period run leaves the flag of an existing day as it was.
        if (markHeldImage)
            day->FromHeldImage = fromHeldImage;
    }
}

void TCardFileBuild::AddVehiclesUsed() {
    for (int i = 0; i < FGeometry.VehicleRecords; ++i) {
        // The records follow a 2-byte field; a block shorter than the count promises ends the
        // loop.
        const std::size_t offset = 2 + CardVehicleRecordSize * static_cast<std::size_t>(i);
        if (!FDetails.HasVehiclesUsed || offset + CardVehicleRecordSize > FDetails.VehiclesUsed.size())
            return;
        TDecCardVehicleRecord record;
        if (!DecodeVehicleRecord(std::span(FDetails.VehiclesUsed).subspan(offset), FRule, record))
            continue;
        if (TDriverDay* day = DayOf(FDays, record.FirstUse))
            day->AddVehicleFirstUse(record);
        if (record.LastUse == 0)
            continue;
        if (TDriverDay* day = DayOf(FDays, record.LastUse))
            day->AddVehicleLastUse(record);
    }
}

void TCardFileBuild::AddEventsAndFaults(std::span<const std::uint8_t> data, int types, int perType,
                                        bool faults) {
    constexpr std::uint8_t CardInsertionWhileDriving = 5;
    for (int i = 0; i < types * perType; ++i) {
        const std::size_t offset = CardEventRecordSize * static_cast<std::size_t>(i);
        if (offset + CardEventRecordSize > data.size())
            return;
        TDecEventRecord record;
        if (!DecodeEventRecord(data.subspan(offset), FRule, record))
            continue;
        if (TDriverDay* day = DayOf(FDays, record.Begin))
            faults ? day->AddFaultBegin(record) : day->AddEventBegin(record);
        // No end is entered for a single moment, for a record without an end or for a card
        // inserted while driving. Otherwise begin and end each go to their own day, which may
        // differ.
        if (record.Begin == record.End || record.End == 0 ||
            (!faults && record.EventType == CardInsertionWhileDriving))
            continue;
        if (TDriverDay* day = DayOf(FDays, record.End))
            faults ? day->AddFaultEnd(record) : day->AddEventEnd(record);
    }
}

void TCardFileBuild::AddControl() {
    TDecCardControlRecord record;
    if (!FDetails.HasControlActivityData || !DecodeControlRecord(FDetails.ControlActivityData, FRule, record))
        return;
    if (TDriverDay* day = DayOf(FDays, record.ControlTime))
        day->AddControl(record);
}

// A manual place entry of a day whose previous place gave another odometer is a correction that the
// earlier entry already stands for.
void TCardFileBuild::AddPlaces() {
    if (!FDetails.HasPlaces)
        return;
    bool havePrevious = false;
    TDecPlaceRecord previous;
    for (int i = 0; i < FGeometry.PlaceRecords; ++i) {
        const std::size_t offset = 1 + CardPlaceRecordSize * static_cast<std::size_t>(i);
        if (offset + CardPlaceRecordSize > FDetails.Places.size())
            return;
        TDecPlaceRecord record;
        if (!DecodePlaceRecord(std::span(FDetails.Places).subspan(offset), FRule, record))
            continue;
        // `previous` is the last entry kept, so a dropped one is not compared with. After an entry
        // with odometer 120500, one of type 2 on the same day with 120510 is dropped; with 120500
        // it is kept.
        if (havePrevious && record.EntryType > 1 &&
            DayNumberOf(record.EntryTime) == DayNumberOf(previous.EntryTime) &&
            previous.Odometer != UnknownOdometer && record.Odometer != previous.Odometer)
            continue;
        if (TDriverDay* day = DayOf(FDays, record.EntryTime))
            day->AddPlaceEntry(record);
        previous = record;
        havePrevious = true;
    }
}

// Out-of-scope periods are paired in time order: a second begin replaces an open one, an end without
// a begin is dropped, and a begin left open stays.
void TCardFileBuild::AddSpecificConditions() {
    if (!FDetails.HasSpecificConditions)
        return;
    std::vector<std::pair<std::string, TDecSpecificConditionRecord>> outOfScope;
    for (int i = 0; i < SpecificConditionRecords; ++i) {
        TDecSpecificConditionRecord record;
        const auto raw = std::span(FDetails.SpecificConditions).subspan(CardSpecificConditionRecordSize * i);
        if (!DecodeSpecificConditionRecord(raw, FRule, record))
            continue;
        if (record.ConditionType == 3) {
            if (TDriverDay* day = DayOf(FDays, record.EntryTime))
                day->AddSpecificCondition(record);
        } else if (record.ConditionType == 1 || record.ConditionType == 2) {
            outOfScope.emplace_back(MomentKey(record.EntryTime, record.ConditionType == 1 ? "B" : "E"),
                                    record);
        }
    }
    std::stable_sort(outOfScope.begin(), outOfScope.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TDecSpecificConditionRecord> kept;
    // While `open` is true the last kept record is a begin, so kept.back() can be replaced. Begins
    // at 08:00 and 09:00 with ends at 10:00 and 11:00 leave 09:00 and 10:00.
    bool open = false;
    for (const auto& [key, record] : outOfScope) {
        if (record.ConditionType == 1) {
            if (open)
                kept.back() = record;
            else
                kept.push_back(record);
            open = true;
        } else if (open) {
            kept.push_back(record);
            open = false;
        }
    }
    for (const TDecSpecificConditionRecord& record : kept)
        if (TDriverDay* day = DayOf(FDays, record.EntryTime))
            day->AddSpecificCondition(record);
}

// The download mark and the manual runs are set while the words are still in UTC, so that the
// shift moves them like the recorded ones and carries them over midnight. Vehicles and the other
// entries are added even when no daily record could be read, since they come from blocks of their
// own.
void TCardFileBuild::Run(const TCardFileSource& source) {
    const double latestUse = source.IsNewest ? LatestUse() : 0;
    // Daily records outside these two dates are not taken; a missing date falls back to 2100 or
    // 2000.
    const double upper = CardDate(FDetails, 61, EncodeDate(2100, 1, 1));
    const double lower = CardDate(FDetails, 57, EncodeDate(2000, 1, 1));
    if (ReadWords(false, lower, upper)) {
        if (source.IsNewest)
            AppendDownloadMark(source.FileName, latestUse);
        FillManualRuns();
        if (FRule.UtcOffsetMinutes != 0 || FRule.UseSummerTime)
            ShiftToLocalTime(false);
        FCardDays.Take(FStore.Range.First, FStore.Range.Last);
        BuildDays(source.FromHeldImage, true);
    }
    AddVehiclesUsed();
    AddEventsAndFaults(FDetails.EventsData, EventTypes, FGeometry.EventsPerType, false);
    AddEventsAndFaults(FDetails.FaultsData, FaultTypes, FGeometry.FaultsPerType, true);
    AddControl();
    AddPlaces();
    AddSpecificConditions();
}

// Reads one day more on each side, because the shift to local time may carry words from one day
// into the next. Only activities are filled here.
void TCardFileBuild::RunInPeriod(int fromDay, int toDay) {
    if (!ReadWords(true, fromDay - 1, toDay + 1))
        return;
    if (FRule.UtcOffsetMinutes != 0 || FRule.UseSummerTime)
        ShiftToLocalTime(true);
    FCardDays.Take(FStore.Range.First, FStore.Range.Last);
    BuildDays(false, false);
}

} // namespace

// The first call sets the range and later ones can only widen it: 5 to 9 and 7 to 12 give 5 to 12.
// Days between two separate ranges count as inside.
void TCardDayRange::Take(int first, int last) {
    if (Empty) {
        First = first;
        Last = last;
        Empty = false;
        return;
    }
    First = std::min(First, first);
    Last = std::max(Last, last);
}

// True means that the word now belongs to the next day. Minute 1410 with offset 60 in summer gives
// 1530, so the word moves to minute 90. On the day summer time begins, minute 59 becomes 119 and
// minute 60 becomes 180.
bool ShiftChangeToLocalTime(std::uint16_t& word, int summerState, int utcOffsetMinutes) {
    constexpr int ChangeMinuteUtc = 60;
    const int minute = MinuteOf(word);
    const bool summer = summerState == 2 || (summerState == 1 && minute >= ChangeMinuteUtc) ||
                        (summerState == 3 && minute < ChangeMinuteUtc);
    int local = minute + utcOffsetMinutes + (summer ? 60 : 0);
    const bool passedMidnight = local >= 1440;
    if (passedMidnight)
        local -= 1440;
    word = static_cast<std::uint16_t>(HeadOf(word) | (local & 0x07FF));
    return passedMidnight;
}

void FillFromCardFile(TDriverDayList& days, TCardDayRange& cardDays, const TCFileDetailsRaw& details,
                      const TLocalTimeRule& rule, const TCardFileSource& source) {
    TCardFileBuild(days, cardDays, details, rule).Run(source);
}

// An image that does not decode returns false before the day list or the range is touched.
bool LoadCardImage(TDriverDayList& days, TCardDayRange& cardDays, std::span<const std::uint8_t> image,
                   const TLocalTimeRule& rule, const TCardFileSource& source) {
    auto details = std::make_unique<TCFileDetailsRaw>();
    if (!DecodeCardFile(image, *details))
        return false;
    FillFromCardFile(days, cardDays, *details, rule, source);
    return true;
}

void FillFromCardFileInPeriod(TDriverDayList& days, TCardDayRange& cardDays, const TCFileDetailsRaw& details,
                              const TLocalTimeRule& rule, int fromDay, int toDay) {
    TCardFileBuild(days, cardDays, details, rule).RunInPeriod(fromDay, toDay);
}

} // namespace qelm
