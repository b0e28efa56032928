/*
 * Builds a driver's days, entries, shifts and rests directly in code, so that view tests need no
 * card file. Days come first, then their entries; each addition sorts the day and computes its
 * totals again. Build makes the tree over the range of days that Cover has collected, and only
 * after it can AddShift and AddRest hang their nodes on a day.
 */
#include "tests/driverviews/driver_fixture.h"

#include "evaluation/day_passes.h"
#include "platform/rtl/date_time.h"
#include "tests/fixtures/fixture_values.h"

#include <algorithm>
#include <vector>

namespace qelm::test {

int DayOf(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

TDriverFixture::TDriverFixture() {
    Driver.FirstNames = "Jana";
    Driver.Surname = "Novak";
}

// Packs the pairs into change words and lets the day unpack them, then sorts and totals it. {0,
// 0}, {2, 330} means activity 0 from 00:00 to 05:30 and activity 2 from there on.
TDriverDay& TDriverFixture::AddDay(int dayNumber, std::initializer_list<std::pair<int, int>> changes) {
    std::vector<std::uint16_t> words;
    for (const auto& [activity, minute] : changes)
        words.push_back(ChangeWord(activity, minute));
    TDriverDay& day = *Details.GetOrCreateDay(dayNumber);
    day.FillActivities(words);
    day.SortEvents();
    ComputeDayTotals(day);
    Cover(dayNumber);
    return day;
}

// Gets neither activities nor totals, but still widens the range, so the tree reaches over it.
TDriverDay& TDriverFixture::AddBlankDay(int dayNumber) {
    TDriverDay& day = *Details.Days.Replace(std::make_unique<TDriverDay>(dayNumber, false, true));
    Cover(dayNumber);
    return day;
}

void TDriverFixture::Cover(int dayNumber) {
    const int index = dayNumber - FirstDayNumber;
    // Zero stands for no day yet, so days must lie after FirstDayNumber. Indexes 100, 98 and 103
    // give the range 98 to 103, whatever their order.
    FFirst = FFirst == 0 ? index : std::min(FFirst, index);
    FLast = std::max(FLast, index);
}

TDriverEventData& TDriverFixture::AddEntry(TDriverDay& day, std::uint8_t kind, int minute,
                                           int durationSeconds) {
    auto entry = std::make_unique<TDriverEventData>();
    entry->Kind = kind;
    entry->Moment = day.DayNumber + minute / 1440.0;
    entry->StartMinute = minute;
    entry->StartSecond = minute * 60;
    entry->DurationSeconds = durationSeconds;
    // Whole minutes only: 95 seconds become 1.
    entry->DurationMinutes = durationSeconds / 60;
    // Relies on the order of the kinds: those up to dekUnknown are activities, and dekUnknown
    // itself is the one that is not known.
    entry->IsActivity = kind <= dekUnknown;
    entry->IsKnownActivity = kind < dekUnknown;
    // The running number, from 5001 on, keeps entries of the same second in the order they were
    // added.
    TDriverEventData& added = day.AddEntry(SecondKey(day.DayNumber, minute * 60) + std::to_string(++FOrder),
                                           std::move(entry), false);
    day.SortEvents();
    ComputeDayTotals(day);
    return added;
}

// Call it after the last day was added, as the range is read here. A second call destroys the
// earlier tree together with the shifts and rests hung on it.
void TDriverFixture::Build() {
    Details.FirstCardDay = FFirst;
    Details.LastCardDay = FLast;
    Details.ActivityTree = std::make_unique<TDriverActListData>();
    Details.ActivityTree->Build(Details.Days, FFirst, Details.DriverKey, FLast);
}

void TDriverFixture::ExpandAll() {
    TDriverActListData& tree = *Details.ActivityTree;
    for (int index = FFirst; index <= FLast; ++index)
        tree.ExpandToDay(FirstDayNumber + index);
}

// The day must be in the built tree, as its node is used unchecked.
TActListShift& TDriverFixture::AddShift(int dayNumber, int from, int to, bool team, int driving) {
    TActListDay& day = *Details.ActivityTree->DayNode(dayNumber);
    // The tree node keeps only a pointer to this record, so the fixture owns it; held by
    // unique_ptr, it stays in place when the vector grows.
    FShifts.push_back(std::make_unique<TShiftData2>(nullptr, team, dayNumber + from / 1440.0,
                                                    dayNumber + to / 1440.0, false, 0, 0, 0, 0, day.Day,
                                                    day.Day));
    TShiftData2& data = *FShifts.back();
    data.Minutes = to - from;
    data.DrivingMinutes = driving;
    auto entry = std::make_unique<TActListShift>(&day, &data);
    entry->StartMinute = from;
    entry->EndMinute = to;
    day.ShiftsAndRests.push_back(std::move(entry));
    // The list holds the base type; the cast is right because the element was appended just above.
    return static_cast<TActListShift&>(*day.ShiftsAndRests.back());
}

TActListRest& TDriverFixture::AddRest(int dayNumber, int from, int counted, int to, int kind) {
    TActListDay& day = *Details.ActivityTree->DayNode(dayNumber);
    FRests.push_back(std::make_unique<TRestData>(nullptr, dayNumber + from / 1440.0, dayNumber + to / 1440.0,
                                                 0, day.Day, day.Day, false, 0, 0, false, 0, 0));
    TRestData& data = *FRests.back();
    data.RestKind = std::uint8_t(kind);
    data.Minutes = to - from;
    // A rest from 60 to 780 that counts until 720 has 720 minutes, of which 660 are counted.
    data.CountedMinutes = counted - from;
    auto entry = std::make_unique<TActListRest>(&day, &data);
    entry->StartMinute = from;
    entry->CountedEndMinute = counted;
    entry->EndMinute = to;
    entry->RestKind = std::uint8_t(kind);
    entry->IsMain = true;
    entry->ShownMinutes = to - from;
    entry->ShownEnd = dayNumber + to / 1440.0;
    day.ShiftsAndRests.push_back(std::move(entry));
    return static_cast<TActListRest&>(*day.ShiftsAndRests.back());
}

// Leaves the tree unbuilt; the caller still has to call Build.
void FillSampleWeek(TDriverFixture& f) {
    for (int d = 3; d <= 9; ++d) {
        TDriverDay& day =
            f.AddDay(DayOf(2014, 3, d),
                     {{0, 0}, {2, 330}, {3, 360}, {0, 630}, {3, 675}, {2, 900}, {1, 960}, {0, 1020}});
        // Gives each day its own distance, 423 to 429, so mixed-up days show.
        day.Distance = 420 + d;
    }
    TDriverDay& rich = *f.Details.Days.Find(DayOf(2014, 3, 5));
    TDriverEventData& event = f.AddEntry(rich, dekEventBegin, 400, 1500);
    event.EventType = 9;
    // AddEntry fills only the entry itself, so the day's matching flag is set by hand here and
    // after the entries below.
    rich.HasEvents = true;
    TDriverEventData& fault = f.AddEntry(rich, dekFaultBegin, 700, 95);
    fault.EventType = 2;
    rich.HasFaults = true;
    TDriverEventData& control = f.AddEntry(rich, dekControl, 720);
    control.DownloadPeriodBegin = DayOf(2014, 3, 1);
    control.DownloadPeriodEnd = DayOf(2014, 3, 28);
    control.ControlFlags = 3;
    control.ControlCardNation = 13;
    rich.HasControl = true;
    TDriverEventData& infringement = f.AddEntry(rich, dekInfringement, 1019, 1200);
    infringement.InfringementType = 1;
    infringement.InfringementSeverity = 2;
    infringement.InfringementParam = 9;
    rich.HasInfringements = true;
    // Matches the severity of the day's only infringement.
    rich.WorstSeverity = 2;
    TDriverEventData& comment = f.AddEntry(rich, dekComment, 1020);
    comment.CommentText = "Waited at the ferry terminal";
    rich.HasComments = true;
    TDriverEventData& attest = f.AddEntry(rich, dekAttested, 1100, 3600);
    attest.AttestationReason = 3;
    attest.AttestedFrom = rich.DayNumber + 1100 / 1440.0;
    // 1100 plus the 3600 seconds of the entry, 60 minutes, is 1160.
    attest.AttestedTo = rich.DayNumber + 1160 / 1440.0;
    rich.Attested = true;
}

} // namespace qelm::test
