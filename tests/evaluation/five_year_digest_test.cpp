// The whole evaluation of the benchmarks' five-year driver, reduced to one digest: every day's
// entries in their order, the day totals, the infringements, shifts and rests. Speed work on the
// load and evaluation paths must leave it as it is.

#include "bench/evaluation/five_year_card_files.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/infringement.h"
#include "startup/look_values.h"
#include "tests/archive/provider_folder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace qelm {
namespace {

// Must name the driver whose card files the fixture's test writes, as the details are looked up by
// it.
constexpr const char* DriverKey = "013_DF000001234560";

// FNV-1a over the values in the order they are added; doubles by their exact bits.
class TDigest {
public:
    // Hashes the eight bytes as they lie in memory, so the digest depends on the machine's byte
    // order. Callers widen their integers first, because a plain int would be ambiguous between
    // this overload and the one for double.
    void Add(std::int64_t value) { AddBytes(&value, sizeof value); }
    // The exact bits make the digest react to a change in the last binary digit, and 0.0 and -0.0
    // count as different.
    void Add(double value) { Add(std::bit_cast<std::int64_t>(value)); }
    void Add(const std::string& text) {
        // The length goes in first so that neighbouring texts cannot run together: "ab", "c" and
        // "a", "bc" give different digests.
        Add(static_cast<std::int64_t>(text.size()));
        AddBytes(text.data(), text.size());
    }
    std::uint64_t Value() const { return FValue; }

private:
    // Each byte is mixed in before the multiplication, so the result depends on the order of the
    // bytes. The product wraps modulo 2^64, which unsigned arithmetic defines.
    void AddBytes(const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            FValue = (FValue ^ static_cast<const std::uint8_t*>(data)[i]) * 0x100000001b3ULL;
    }
    std::uint64_t FValue = 0xcbf29ce484222325ULL;
};

// The order of the fields is part of the expected digest: adding, dropping or moving one changes
// the result even when the evaluation is the same.
void AddEntry(TDigest& digest, const TDayEntry& item) {
    const TDriverEventData& e = *item.Event;
    digest.Add(item.Key);
    digest.Add(e.ListKey);
    for (const std::int64_t value :
         {std::int64_t{e.Kind}, std::int64_t{e.StartSecond}, std::int64_t{e.DurationSeconds},
          std::int64_t{e.Value}, std::int64_t{e.FerryRest}, std::int64_t{e.PlaceCountry},
          std::int64_t{e.InfringementType}, std::int64_t{e.InfringementSeverity},
          std::int64_t{e.InfringementGroup}, std::int64_t{e.InfringementDuration},
          std::int64_t{e.InfringementParam}, std::int64_t{e.CrewOrKnown}, std::int64_t{e.CardNotInserted}})
        digest.Add(value);
    for (const double value : {e.Moment, e.InfringementStart, e.InfringementEnd})
        digest.Add(value);
    digest.Add(e.VehicleKey);
}

// Shifts and rests enter here only by their number; their contents go into the second digest
// through AddShiftOrRest. The entries follow in list order, so a different sort order shows as
// well.
void AddDay(TDigest& digest, const TDriverDay& day) {
    for (const std::int64_t value :
         {std::int64_t{day.DayNumber}, std::int64_t{day.Distance}, std::int64_t{day.DrivingMinutes},
          std::int64_t{day.RestMinutes}, std::int64_t{day.WorkMinutes}, std::int64_t{day.AvailabilityMinutes},
          std::int64_t{day.UnknownMinutes}, std::int64_t{day.ChangeCount}, std::int64_t{day.WorstSeverity},
          std::int64_t{day.VerySeriousCount}, std::int64_t{day.SeriousCount}, std::int64_t{day.MinorCount},
          std::int64_t{day.UngradedCount}, std::int64_t{day.UnknownDay}, std::int64_t{day.NoDataDay},
          std::int64_t{day.HasInfringements}, static_cast<std::int64_t>(day.Shifts.size()),
          static_cast<std::int64_t>(day.ShiftsAndRests.size())})
        digest.Add(value);
    digest.Add(day.AverageSpeed);
    for (const TDayEntry& item : day.Events)
        AddEntry(digest, item);
}

// The closing rest counts only as present or absent, since an address would differ from run to
// run.
void AddShift(TDigest& digest, const TShiftData2& shift) {
    for (const std::int64_t value :
         {std::int64_t{shift.DrivingMinutes}, std::int64_t{shift.WorkMinutes},
          std::int64_t{shift.AvailWorkMinutes}, std::int64_t{shift.AvailMinutes},
          std::int64_t{shift.BreakMinutes}, std::int64_t{shift.WorkingMinutes},
          std::int64_t{shift.NightMinutes}, std::int64_t{shift.DailyRestMinutes},
          std::int64_t{shift.DailyRestCounted}, std::int64_t{shift.Team}, std::int64_t{shift.Night},
          std::int64_t{shift.ReducedRestNo}, std::int64_t{shift.ExtendedDriveNo},
          std::int64_t{shift.ExtendedDrive}, std::int64_t{shift.ClosingRest != nullptr}})
        digest.Add(value);
    for (const double value : {shift.Work10hTime, shift.Drive9hTime, shift.Drive10hTime})
        digest.Add(value);
}

// The number of compensations is added before their values, which marks where each rest's list
// ends.
void AddRest(TDigest& digest, const TRestData& rest) {
    for (const std::int64_t value :
         {std::int64_t{rest.Ferry}, std::int64_t{rest.RestKind}, std::int64_t{rest.CountedMinutes},
          std::int64_t{rest.CompensationDue}, std::int64_t{rest.CompensationIndex},
          std::int64_t{rest.ReducedNo}, std::int64_t{rest.Reduced}, std::int64_t{rest.UsedAsWeekly},
          std::int64_t{rest.Borrowed}, std::int64_t{rest.Continuation},
          static_cast<std::int64_t>(rest.Compensations.size())})
        digest.Add(value);
    for (const TCompensation& compensation : rest.Compensations) {
        digest.Add(compensation.StartTime);
        digest.Add(compensation.EndTime);
        digest.Add(std::int64_t{compensation.Minutes});
    }
}

// Adds the fields shifts and rests share, then those of the actual type. Days are represented by
// their number, with -1 for a null pointer, so that no address reaches the digest.
void AddShiftOrRest(TDigest& digest, const TShiftRestData& record) {
    for (const std::int64_t value :
         {std::int64_t{record.Valid}, std::int64_t{record.Minutes}, std::int64_t{record.IsRest},
          std::int64_t{record.FirstLine}, std::int64_t{record.LastLine}, std::int64_t{record.TwelveDays},
          std::int64_t{record.Split}, std::int64_t{record.StartDay ? record.StartDay->DayNumber : -1},
          std::int64_t{record.EndDay ? record.EndDay->DayNumber : -1}})
        digest.Add(value);
    for (const double value : {record.StartTime, record.EndTime, record.SplitStart, record.SplitEnd})
        digest.Add(value);
    // The list holds base class pointers, so the cast finds the actual type; it gives null for the
    // other kind, whose fields are then left out.
    if (const auto* shift = dynamic_cast<const TShiftData2*>(&record))
        AddShift(digest, *shift);
    if (const auto* rest = dynamic_cast<const TRestData*>(&record))
        AddRest(digest, *rest);
}

// Sets the global time settings and a fresh details list for the test, and puts the settings back
// afterwards so that later tests in the same process do not inherit them.
class FiveYearDriver : public test::TProviderFolder {
protected:
    void SetUp() override {
        TProviderFolder::SetUp();
        // Fixed values keep whatever the globals held before from reaching the evaluation.
        UtcOffsetMinutes = 60;
        UseSummerTime = true;
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
    }
    void TearDown() override {
        // Torn down in the reverse order of SetUp: the list goes before the folder fixture it was
        // created after.
        DriverDetailsList.reset();
        UtcOffsetMinutes = FOffset;
        UseSummerTime = FSummerTime;
        TProviderFolder::TearDown();
    }

private:
    // Initialised when the fixture is constructed, which is before SetUp overwrites the globals,
    // so these hold the values to restore.
    const int FOffset = UtcOffsetMinutes;
    const bool FSummerTime = UseSummerTime;
};

TEST_F(FiveYearDriver, EvaluationGivesTheSameDaysInfringementsShiftsAndRests) {
    // The card files must be in place before the program starts, and the details are asked for
    // only after that.
    WriteFiveYearCardFiles(First());
    StartProgram();
    const TDriverDetailsData& details = DriverDetailsList->Get(DriverKey);

    TDigest days;
    int infringements = 0;
    for (int i = 0; i < details.Days.Count(); ++i) {
        const TDriverDay* day = details.Days.At(i);
        // An empty slot adds a 0 and a present day a 1, so a day that moves to another slot
        // changes the digest.
        days.Add(std::int64_t{day != nullptr});
        if (day == nullptr)
            continue;
        AddDay(days, *day);
        for (const TDayEntry& item : day->Events)
            infringements += item.Event->Kind == dekInfringement || item.Event->Kind == dekInformation;
    }
    TDigest shifts;
    for (const auto& record : details.Shifts)
        AddShiftOrRest(shifts, *record);

    // The plain counts narrow down a mismatch that a digest can only report. The day count
    // includes slots without a day.
    EXPECT_EQ(details.Days.Count(), 6209);
    EXPECT_EQ(infringements, 7375);
    EXPECT_EQ(details.Shifts.size(), 3175u);
    EXPECT_EQ(days.Value(), 36716369852139734u);
    EXPECT_EQ(shifts.Value(), 18150968046032941058u);
}

} // namespace
} // namespace qelm
