/*
 * Files one decoded vehicle unit download into the vehicle's days and lock list. BuildDays first
 * moves the activity words into local time, carrying those that pass midnight into the next day,
 * then builds the activity rows, and after that files the dated records, from odometer readings
 * and card uses to locks and controls. Days live in a vector indexed from FirstDayNumber and are
 * created when first needed. When several files cover a day, the first one filed supplies its
 * activities, unless those were only carried over midnight.
 */
#include "evaluation/vu_file_days.h"

#include "acquisition/field_values.h"
#include "acquisition/vu_decoder.h"
#include "evaluation/card_file_days.h"
#include "evaluation/driver_day.h"
#include "startup/code_pages.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qelm {

namespace {

// An odometer field with this value holds no reading: it is not filed at midnight and not used to
// compare places.
constexpr int NoOdometer = 0xFFFFFF;
constexpr std::uint16_t HeadMask = 0xF800; // slot, crew, card and activity bits

bool IsCoDriverWord(std::uint16_t word) {
    return (word & 0x8000) != 0;
}

// Change words that passed the midnight of a downloaded day and found no downloaded day after it.
struct TSpillOver {
    int DayNumber = 0;
    // Already in local time, the driver's slot before the co-driver's.
    std::vector<std::uint16_t> Words;
    int EndMinute = 0; // where the download's UTC day ends in local time
};

// Works block by block and holds back the words past midnight until the next block shows whether
// it is the following day. An object serves one run, since Run moves its result out, and it refers
// to the zone and the day set, which must outlive it.
class TLocalTimeShift {
public:
    TLocalTimeShift(const TTimeZone& zone, const std::set<int>& blockDays)
        : FZone(zone), FBlockDays(blockDays) {}

    std::vector<TSpillOver> Run(std::vector<TVehicleActivityBlock>& blocks) {
        for (TVehicleActivityBlock& block : blocks)
            Shift(block.Data);
        // The last block has no successor to trigger this, so without the call its words past
        // midnight would be lost.
        Spill();
        return std::move(FSpills);
    }

private:
    void Shift(TVuActivityData& data) {
        // Without a date there is no following day to carry into, so the chain ends here. The
        // block's words stay unshifted; BuildActivityDays skips such blocks.
        if (!data.DateValid) {
            Spill();
            FPrevious = NoDay;
            return;
        }
        const int day = static_cast<int>(data.Date);
        const int state = FZone.SummerTime ? SummerTimeState(day) : 0;
        // After a gap or a jump in the dates, the held words do not belong to this block. This has
        // to run before the loop below moves them into FCarry.
        if (FPrevious == NoDay || day != FPrevious + 1)
            Spill();
        for (int slot = 0; slot < 2; ++slot) {
            FToday[slot].clear();
            FCarry[slot] = std::move(FMidnight[slot]);
            FMidnight[slot].clear();
        }
        for (std::uint16_t word : data.Changes) {
            const int slot = IsCoDriverWord(word) ? 1 : 0;
            // The word is changed in place, and the result tells whether it passed midnight: with
            // local time 120 minutes ahead, 23:30 becomes 01:30 of the next day.
            const bool passed = ShiftChangeToLocalTime(word, state, FZone.OffsetMinutes);
            (passed ? FMidnight : FToday)[slot].push_back(word);
        }
        // A first word with the same head bits as the last carried one is no change. Two hours
        // ahead of UTC, driving carried in from 00:00 makes the block's own driving word at 00:00
        // UTC, now 02:00, redundant.
        for (int slot = 0; slot < 2; ++slot)
            if (!FCarry[slot].empty() && !FToday[slot].empty() &&
                (FCarry[slot].back() & HeadMask) == (FToday[slot].front() & HeadMask))
                FToday[slot].erase(FToday[slot].begin());
        // The list is rebuilt with the driver's words first, then the co-driver's, and within each
        // slot the carried words lead.
        data.Changes.clear();
        for (int slot = 0; slot < 2; ++slot) {
            data.Changes.insert(data.Changes.end(), FCarry[slot].begin(), FCarry[slot].end());
            data.Changes.insert(data.Changes.end(), FToday[slot].begin(), FToday[slot].end());
        }
        // Runs after Changes is written, because it may put a carried word into FToday merely as a
        // working value.
        for (int slot = 0; slot < 2; ++slot)
            CarryRunningActivity(slot);
        FPrevious = day;
        // Local minute at which this UTC day ends: offset 60 with state 1 gives 120, so the
        // download reaches 02:00 of the next local day.
        FPreviousEnd = FZone.OffsetMinutes + (state == 1 || state == 2 ? 60 : 0);
    }

    // The activity running at midnight goes on from 00:00 of the next day.
    void CarryRunningActivity(int slot) {
        std::vector<std::uint16_t>& today = FToday[slot];
        std::vector<std::uint16_t>& midnight = FMidnight[slot];
        // With no change of its own today, the slot still runs the activity carried into the day.
        if (today.empty() && !FCarry[slot].empty())
            today.push_back(FCarry[slot].back());
        // Nothing is known about this slot, so no activity is carried on for it.
        if (today.empty())
            return;
        // Clearing the low eleven bits sets the word's time to 00:00.
        const auto running = static_cast<std::uint16_t>(today.back() & HeadMask);
        // Say driving runs at midnight. If the first word past it is driving at 00:30, that word
        // is pulled to 00:00; if it is rest at 00:30, driving at 00:00 goes in front of it. A
        // first word already at 00:00 stays.
        if (midnight.empty())
            midnight.push_back(running);
        else if ((midnight.front() & 0x07FF) != 0) {
            if ((midnight.front() & HeadMask) == running)
                midnight.front() = running;
            else
                midnight.insert(midnight.begin(), running);
        }
    }

    // The words past midnight start the next day when the file has no block for it, up to where the
    // download's last UTC day ends.
    void Spill() {
        const int next = FPrevious + 1;
        // When local time is not ahead of UTC, the UTC day ends by local midnight and nothing
        // spills. If the file has a block for the next day elsewhere, the held words are dropped
        // in its favour.
        if (FPrevious != NoDay && FPreviousEnd > 0 && !FBlockDays.contains(next)) {
            TSpillOver spill{next, {}, FPreviousEnd};
            for (const std::vector<std::uint16_t>& words : FMidnight)
                spill.Words.insert(spill.Words.end(), words.begin(), words.end());
            if (!spill.Words.empty())
                FSpills.push_back(std::move(spill));
        }
        // Cleared whether or not a spill was made, so held words cannot leak into a block that
        // does not follow their day.
        FMidnight[0].clear();
        FMidnight[1].clear();
    }

    static constexpr int NoDay = -1;
    const TTimeZone& FZone;
    const std::set<int>& FBlockDays;
    int FPrevious = NoDay;
    int FPreviousEnd = 0;
    std::vector<std::uint16_t> FToday[2];
    // Words of the day after FPrevious, waiting for its block.
    std::vector<std::uint16_t> FMidnight[2];
    std::vector<std::uint16_t> FCarry[2];
    std::vector<TSpillOver> FSpills;
};

// A day built from an earlier file keeps its rows; one without rows, or with rows only carried
// over midnight, takes this file's and keeps its other entries.
TVehicleDay* DayForActivities(TVehicleDays& days, int dayNumber) {
    if (dayNumber < FirstDayNumber)
        return nullptr;
    TVehicleDay* day = ExistingDay(days, dayNumber);
    if (day == nullptr)
        return DayOf(days, dayNumber);
    // Null tells the caller to leave the day's present rows alone.
    if (!day->HasNoActivityData() && !day->ActivitiesFromCarry)
        return nullptr;
    day->ClearActivities();
    return day;
}

void BuildActivityDays(TVehicleDays& days, const TMFileDetailsRaw& details,
                       const std::vector<TSpillOver>& spills) {
    for (const TVehicleActivityBlock& block : details.ActivityBlocks) {
        if (!block.Data.DateValid)
            continue;
        if (TVehicleDay* day = DayForActivities(days, static_cast<int>(block.Data.Date)))
            day->BuildActivities(block.Data.Changes);
    }
    for (const TSpillOver& spill : spills) {
        TVehicleDay* day = DayForActivities(days, spill.DayNumber);
        if (day == nullptr)
            continue;
        day->BuildActivities(spill.Words, spill.EndMinute);
        // Marks the rows as partial, so a later file with a block for this day can replace them.
        day->ActivitiesFromCarry = true;
    }
}

// Creates the day if needed; null for a moment before FirstDayNumber, which is why callers test
// the result.
TVehicleDay* DayOfMoment(TVehicleDays& days, double moment) {
    return DayOf(days, static_cast<int>(std::floor(moment)));
}

void FilePlaces(TVehicleDays& days, const std::vector<TPlaceRecord>& places) {
    int rememberedDay = -1;
    int rememberedOdometer = NoOdometer;
    for (const TPlaceRecord& place : places) {
        if (!place.EntryTimeValid)
            continue;
        const int day = static_cast<int>(std::floor(place.EntryTime));
        // After a place of type 0 at 1000 km, one of type 4 at 1200 on the same day is skipped and
        // 1000 stays remembered. A type 1 at 1400 is filed and remembered, and then a type 4 at
        // 1400 is filed too. If the remembered reading is missing, nothing is skipped.
        if (place.EntryType > 1 && day == rememberedDay && place.Odometer != rememberedOdometer &&
            rememberedOdometer != NoOdometer)
            continue;
        rememberedDay = day;
        rememberedOdometer = place.Odometer;
        if (TVehicleDay* target = DayOf(days, day))
            target->AddPlace(place);
    }
}

void FileActivityRecords(TVehicleDays& days, const TMFileDetailsRaw& details, const TTimeZone& zone) {
    for (const TVehicleActivityBlock& block : details.ActivityBlocks) {
        const TVuActivityData& data = block.Data;
        if (!data.DateValid)
            continue;
        if (data.OdometerMidnight != NoOdometer) {
            // The reading belongs to the end of the UTC day, so it starts from the next day's
            // 00:00 and is then shifted. An offset of 60 without summer time files it there at
            // 01:00; a negative offset leaves it on the block's own date.
            double moment = data.Date + 1;
            SummerTimeShift(moment, zone.OffsetMinutes, zone.SummerTime);
            if (TVehicleDay* day = DayOfMoment(days, moment))
                day->AddMidnightOdometer(data.OdometerMidnight, moment);
        }
        for (const TCardIWRecord& card : data.CardIW) {
            if (card.InsertedValid)
                if (TVehicleDay* day = DayOfMoment(days, card.Inserted))
                    day->AddCardInsertion(card);
            if (!card.WithdrawnValid)
                continue;
            if (TVehicleDay* day = DayOfMoment(days, card.Withdrawn)) {
                day->AddCardWithdrawal(card);
                // With no insertion time to show, the marker takes the moment of the withdrawal.
                if (!card.InsertedValid)
                    day->AddWithdrawalWithoutInsertion(card.Withdrawn);
            }
        }
        FilePlaces(days, data.Places);
        for (const TVuConditionRecord& condition : data.Conditions)
            if (condition.EntryTimeValid && condition.ConditionType >= 1 && condition.ConditionType <= 3)
                if (TVehicleDay* day = DayOfMoment(days, condition.EntryTime))
                    day->AddCondition(condition);
    }
}

// Types whose end the vehicle unit records at the begin (or not at all).
bool EndIsFiled(std::uint8_t type) {
    // Fault types and event types are both checked against this one list.
    static constexpr std::uint8_t WithoutEnd[] = {5, 6, 19, 34, 52, 64};
    return std::find(std::begin(WithoutEnd), std::end(WithoutEnd), type) == std::end(WithoutEnd);
}

// Begin and end are filed independently: a span over midnight lands on two days, and one with a
// single valid time gives one entry. Both member pointers must have the same type, as TAdd is
// deduced from each.
template <typename TRecord, typename TAdd>
void FileBeginAndEnd(TVehicleDays& days, const TRecord& record, std::uint8_t type, TAdd addBegin,
                     TAdd addEnd) {
    if (record.BeginValid)
        if (TVehicleDay* day = DayOfMoment(days, record.Begin))
            (day->*addBegin)(record);
    if (record.EndValid && EndIsFiled(type))
        if (TVehicleDay* day = DayOfMoment(days, record.End))
            (day->*addEnd)(record);
}

// Rejects moments before day 1 even when flagged valid: 0.5 fails, 1.0 passes. DayOf still refuses
// days before FirstDayNumber.
bool HasDay(bool valid, double moment) {
    return valid && std::floor(moment) > 0;
}

void FileEventsAndFaults(TVehicleDays& days, const TMFileDetailsRaw& details) {
    for (const TVehicleEventBlock& block : details.EventBlocks) {
        for (const TVuFaultRecord& fault : block.Data.Faults)
            FileBeginAndEnd(days, fault, fault.FaultType, &TVehicleDay::AddFaultBegin,
                            &TVehicleDay::AddFaultEnd);
        for (const TVuEventRecord& event : block.Data.Events)
            FileBeginAndEnd(days, event, event.EventType, &TVehicleDay::AddEventBegin,
                            &TVehicleDay::AddEventEnd);
        for (const TVuOverSpeedingEventRecord& overspeed : block.Data.Overspeeds) {
            if (HasDay(overspeed.BeginValid, overspeed.Begin))
                if (TVehicleDay* day = DayOfMoment(days, overspeed.Begin))
                    day->AddOverspeedBegin(overspeed);
            if (HasDay(overspeed.EndValid, overspeed.End))
                if (TVehicleDay* day = DayOfMoment(days, overspeed.End))
                    day->AddOverspeedEnd(overspeed);
        }
    }
}

void FileOverview(TVehicleDays& days, TVehicleLockList& locks, const TVuOverviewData& overview) {
    if (HasDay(overview.DownloadTimeValid, overview.DownloadTime))
        if (TVehicleDay* day = DayOfMoment(days, overview.DownloadTime))
            day->AddDownload(overview.DownloadCardType, overview.DownloadCardNation,
                             TachoTextToUtf8(overview.DownloadCompanyName, overview.DownloadCompanyCodePage),
                             overview.DownloadCardNumber, overview.DownloadTime);
    // The small addition keeps a time stored just below a full minute from being cut to the minute
    // before.
    const auto wholeMinutes = [](double moment) { return std::llround(std::floor(moment * 1440.0 + 1e-6)); };
    // The current time gets an entry of its own, without card or company, only if it falls in
    // another minute than the download time.
    if (wholeMinutes(overview.DownloadTime) != wholeMinutes(overview.CurrentTime) &&
        HasDay(overview.CurrentTimeValid, overview.CurrentTime))
        if (TVehicleDay* day = DayOfMoment(days, overview.CurrentTime))
            day->AddDownload(0, 0, "", "", overview.CurrentTime);
    // Each valid side goes into its day and, as a copy, into the lock list, which is not sorted or
    // cleared of repeats here.
    for (const TLockRecord& lock : overview.Locks) {
        if (HasDay(lock.LockInValid, lock.LockIn))
            if (TVehicleDay* day = DayOfMoment(days, lock.LockIn))
                AddLock(locks, day->AddLockIn(lock));
        if (HasDay(lock.LockOutValid, lock.LockOut))
            if (TVehicleDay* day = DayOfMoment(days, lock.LockOut))
                AddLock(locks, day->AddLockOut(lock));
    }
    for (const TControlRecord& control : overview.Controls)
        if (HasDay(control.ControlTimeValid, control.ControlTime))
            if (TVehicleDay* day = DayOfMoment(days, control.ControlTime))
                day->AddControl(control);
}

} // namespace

TVehicleDay* ExistingDay(const TVehicleDays& days, int dayNumber) {
    const int index = dayNumber - FirstDayNumber;
    if (index < 0 || index >= static_cast<int>(days.size()))
        return nullptr;
    // A slot inside the range can be empty, so null also covers a day that nothing has created
    // yet.
    return days[static_cast<std::size_t>(index)].get();
}

TVehicleDay* DayOf(TVehicleDays& days, int dayNumber) {
    const int index = dayNumber - FirstDayNumber;
    if (index < 0)
        return nullptr;
    // On an empty list, day FirstDayNumber + 9 makes ten slots, nine of them staying null. Growing
    // moves the owning pointers but not the days, so day pointers handed out earlier remain valid;
    // the reference below must be taken after it.
    if (index >= static_cast<int>(days.size()))
        days.resize(static_cast<std::size_t>(index) + 1);
    std::unique_ptr<TVehicleDay>& place = days[static_cast<std::size_t>(index)];
    if (!place)
        place = std::make_unique<TVehicleDay>(dayNumber, false);
    return place.get();
}

// Shifts the words inside details, so filing the same object twice would shift them twice in a
// zone other than plain UTC.
void BuildDays(TVehicleDays& days, TVehicleLockList& locks, TMFileDetailsRaw& details,
               const TTimeZone& zone) {
    std::vector<TSpillOver> spills;
    if (zone.OffsetMinutes != 0 || zone.SummerTime) {
        // All dates are gathered before shifting starts, because Spill asks about days whose
        // blocks may come later in the list.
        std::set<int> blockDays;
        for (const TVehicleActivityBlock& block : details.ActivityBlocks)
            if (block.Data.DateValid)
                blockDays.insert(static_cast<int>(block.Data.Date));
        spills = TLocalTimeShift(zone, blockDays).Run(details.ActivityBlocks);
    }
    BuildActivityDays(days, details, spills);
    FileActivityRecords(days, details, zone);
    FileEventsAndFaults(days, details);
    FileOverview(days, locks, details.Overview);
}

} // namespace qelm
