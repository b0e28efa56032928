/*
 * Converts lock and use records into cell texts with numeric sort keys, and decides which period a
 * window opens with and which uses it shows. Moments are day numbers with the time as fraction,
 * and 0 stands for a missing one. Both UseCells functions size the row first, fill the name cells,
 * then let PutUse write seven cells and PutStatus the last. Their odometer and missing-begin
 * differences are passed in as a TUseRule.
 */
#include "reportforms/period_list_rows.h"
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "evaluation/vehicle_locks.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

// Must equal the starting value of FEarliest in TPeriodBounds, since FromDay takes a value this
// high to mean that no begin was noted.
constexpr double NoBegin = 1000000.0;

std::string CompanyText(const TVehicleLocksData& lock) {
    // Without a name the dashes appear even if an address is present.
    if (lock.CompanyName.empty())
        return "---";
    return lock.CompanyAddress.empty() ? lock.CompanyName : lock.CompanyName + ", " + lock.CompanyAddress;
}

std::string CardText(const TVehicleLocksData& lock) {
    if (lock.CardNumber.empty())
        return "---";
    const std::string nation = NationAbbreviation(lock.CardNation);
    // A nation without an abbreviation is shown as "?", so the number still has its bracketed
    // prefix.
    return "(" + (nation.empty() ? std::string("?") : nation) + ") " + lock.CardNumber;
}

// The largest 24-bit value; KnownOdometer treats it, like 0, as no reading.
constexpr int NoOdometer = 16777215;

double Local(double utc) {
    // A missing moment has to stay 0: shifted by the UTC offset it could turn positive and pass
    // for a real time.
    if (utc <= 0)
        return 0;
    SummerTimeShift(utc, UtcOffsetMinutes, UseSummerTime);
    return utc;
}

int MinuteOfDay(double moment) {
    // Takes the fraction of the day as minutes, so 0.75 gives 1080. Rounding lets the last half
    // minute of a day reach 1440.
    return int(std::lround((moment - std::floor(moment)) * 1440));
}

bool KnownOdometer(int km) {
    return km != 0 && km != NoOdometer;
}

bool NonZeroOdometer(int km) {
    return km != 0;
}

void Put(TUseCells& cells, int column, std::string text, std::int64_t key) {
    // The column is not checked, so EmptyCells must have made the row long enough.
    cells.Texts[std::size_t(column)] = std::move(text);
    cells.Keys[std::size_t(column)] = key;
}

// What the two kinds of use read differently.
struct TUseRule {
    std::string MissingBegin; // date and time-from of a missing first use
    bool (*Known)(int km);
};

// The eight cells from the date on, starting at `column`.
void PutUse(TUseCells& cells, int column, int kmBegin, int kmEnd, const TUseRule& rule) {
    // For a use from 45000.5 to 45000.75 the keys are 64800720 for the date, 720 and 1080 for the
    // times and 360 for the duration. The date key includes the time, so uses of one day still
    // sort in order. A missing value gets key 0.
    const double first = cells.FirstUse, last = cells.LastUse;
    if (first > 0) {
        Put(cells, column, FormatDateTime(DateFormatText, first), std::lround(first * 1440));
        Put(cells, column + 1, FormatDateTime(TimeFormatText, first), MinuteOfDay(first));
    } else {
        Put(cells, column, rule.MissingBegin, 0);
        Put(cells, column + 1, rule.MissingBegin, 0);
    }
    if (last > 0)
        Put(cells, column + 2, FormatDateTime(TimeFormatText, last), MinuteOfDay(last));
    else
        Put(cells, column + 2, "---", 0);
    if (first > 0 && last > 0) {
        const int minutes = int(std::lround((last - first) * 1440));
        Put(cells, column + 3, Trim(MinutesToHourText(minutes, 4)), minutes);
    } else {
        Put(cells, column + 3, "---", 0);
    }
    const int readings[2] = {kmBegin, kmEnd};
    for (int i = 0; i < 2; ++i) {
        if (rule.Known(readings[i]))
            Put(cells, column + 4 + i, GroupedDigits(readings[i]), readings[i]);
        else
            Put(cells, column + 4 + i, "---", 0);
    }
    // The distance needs both readings. From 12000 to 12345 it shows "345", while the readings
    // themselves are grouped as "12 000" and "12 345".
    if (rule.Known(kmBegin) && rule.Known(kmEnd))
        Put(cells, column + 6, std::to_string(kmEnd - kmBegin), kmEnd - kmBegin);
    else
        Put(cells, column + 6, "---", 0);
}

void PutStatus(TUseCells& cells, bool active, bool hasFiles) {
    // Writes to the last cell, so it fits rows of nine and of ten cells. Inactivity is tested
    // first and hides the lack of files; an active record with files keeps the default usActive.
    // The sort key of this cell stays 0.
    std::string& text = cells.Texts.back();
    if (!active) {
        text = LangText(2536);
        cells.Status = usInactive;
    } else if (!hasFiles) {
        text = LangText(3561);
        cells.Status = usNoData;
    } else {
        text = LangText(2535);
    }
}

TUseCells EmptyCells(int count, double first, double last) {
    TUseCells cells;
    cells.Texts.resize(std::size_t(count));
    cells.Keys.resize(std::size_t(count));
    cells.FirstUse = first;
    cells.LastUse = last;
    return cells;
}

} // namespace

std::string GroupedDigits(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so positions still to come are not moved by an insertion: 1234567
    // becomes "1234 567", then "1 234 567". The sign is added afterwards so that it doesn't count
    // as a digit.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(std::size_t(i), " ");
    return value < 0 ? "-" + digits : digits;
}

TUseCells UseCells(const TCFileVehicleUseData& use, const TVehicleData& vehicle) {
    TUseCells cells = EmptyCells(9, Local(use.FirstUse), Local(use.LastUse));
    cells.Texts[0] = vehicle.DisplayName();
    cells.RecordKey = vehicle.Key;
    PutUse(cells, 1, use.OdometerBegin, use.OdometerEnd, {"", KnownOdometer});
    PutStatus(cells, vehicle.Active(), !vehicle.VehicleUnitFiles.empty());
    return cells;
}

TUseCells UseCells(const TMFileDriverUseData& use, const TDriverData& driver) {
    // Unlike the card's times above, these moments are not shifted; negative ones are just raised
    // to 0, the mark for missing.
    TUseCells cells = EmptyCells(10, std::max(0.0, use.Inserted), std::max(0.0, use.Withdrawn));
    cells.Texts[0] = driver.Surname;
    cells.Texts[1] = driver.FirstNames;
    cells.RecordKey = driver.Key;
    PutUse(cells, 2, use.OdometerInserted, use.OdometerWithdrawn, {"---", NonZeroOdometer});
    PutStatus(cells, driver.Active(), !driver.CardFiles.empty());
    return cells;
}

double FirstPeriodDay() {
    return EncodeDate(2005, 1, 1);
}

TLockCells LockCells(const TVehicleLocksData& lock) {
    return {FormatDateTime(DateTimeFormatText, lock.Moment), int(std::lround(lock.Moment * 1440)),
            CompanyText(lock), CardText(lock), LangText(lock.IsLockIn ? 1524 : 1525)};
}

std::string PrintedPeriod(int fromDay, int toDay) {
    if (fromDay <= 0 || toDay <= 0)
        return {};
    return FormatDateTime(DateFormatText, fromDay) + " - " + FormatDateTime(DateFormatText, toDay);
}

bool ShownInPeriod(double first, double last, int fromDay, int toDay) {
    // The end is cut to its day, so a use ending at 45010.75 still passes for a toDay of 45010. A
    // fromDay of 0 sets no lower limit.
    return first > 0 && first >= fromDay && std::floor(last) <= toDay;
}

void TPeriodBounds::Note(double first, double last) {
    // A missing begin must be skipped or its 0 would become the earliest day. A missing end needs
    // no test, as 0 can't exceed FLatest.
    if (first > 0)
        FEarliest = std::min(FEarliest, first);
    FLatest = std::max(FLatest, last);
}

int TPeriodBounds::FromDay(int today) const {
    if (FEarliest >= NoBegin)
        return 0;
    // An earliest use at 38000.4 gives 38353, the first period day. The outer limit is today,
    // which wins if the two limits conflict.
    return std::min(today, std::max(int(FirstPeriodDay()), int(std::floor(FEarliest))));
}

int TPeriodBounds::ToDay(int today) const {
    if (FLatest <= 0)
        return 0;
    // Here the first period day is the outer limit. A latest end at 45010 with today at 45000
    // gives 45000.
    return std::max(int(FirstPeriodDay()), std::min(today, int(std::floor(FLatest))));
}

} // namespace qelm
