#include "reportforms/period_list_rows.h"
#include "acquisition/file_records.h"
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

constexpr double NoBegin = 1000000.0;

std::string CompanyText(const TVehicleLocksData& lock) {
    if (lock.CompanyName.empty())
        return "---";
    return lock.CompanyAddress.empty() ? lock.CompanyName : lock.CompanyName + ", " + lock.CompanyAddress;
}

std::string CardText(const TVehicleLocksData& lock) {
    if (lock.CardNumber.empty())
        return "---";
    const std::string nation = NationAbbreviation(lock.CardNation);
    return "(" + (nation.empty() ? std::string("?") : nation) + ") " + lock.CardNumber;
}

constexpr int NoOdometer = 16777215;

double Local(double utc) {
    if (utc <= 0)
        return 0;
    SummerTimeShift(utc, UtcOffsetMinutes, UseSummerTime);
    return utc;
}

int MinuteOfDay(double moment) {
    return int(std::lround((moment - std::floor(moment)) * 1440));
}

bool KnownOdometer(int km) {
    return km != 0 && km != NoOdometer;
}

void Put(TUseCells& cells, int column, std::string text, std::int64_t key) {
    cells.Texts[std::size_t(column)] = std::move(text);
    cells.Keys[std::size_t(column)] = key;
}

void PutOdometer(TUseCells& cells, int column, int km) {
    if (KnownOdometer(km))
        Put(cells, column, GroupedDigits(km), km);
    else
        Put(cells, column, "---", 0);
}

void PutStatus(TUseCells& cells, const TVehicleData& vehicle) {
    if (!vehicle.Active()) {
        cells.Texts[8] = LangText(2536);
        cells.Status = usInactive;
    } else if (vehicle.VehicleUnitFiles.empty()) {
        cells.Texts[8] = LangText(3561);
        cells.Status = usNoData;
    } else {
        cells.Texts[8] = LangText(2535);
    }
}

} // namespace

std::string GroupedDigits(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(std::size_t(i), " ");
    return value < 0 ? "-" + digits : digits;
}

TUseCells UseCells(const TCFileVehicleUseData& use, const TVehicleData& vehicle) {
    TUseCells cells;
    cells.FirstUse = Local(use.FirstUse);
    cells.LastUse = Local(use.LastUse);
    const double first = cells.FirstUse, last = cells.LastUse;
    cells.Texts[0] = vehicle.DisplayName();
    if (first > 0) {
        Put(cells, 1, FormatDateTime(DateFormatText, first), std::lround(first * 1440));
        Put(cells, 2, FormatDateTime(TimeFormatText, first), MinuteOfDay(first));
    }
    if (last > 0)
        Put(cells, 3, FormatDateTime(TimeFormatText, last), MinuteOfDay(last));
    else
        Put(cells, 3, "---", 0);
    if (first > 0 && last > 0) {
        const int minutes = int(std::lround((last - first) * 1440));
        Put(cells, 4, Trim(MinutesToHourText(minutes, 4)), minutes);
    } else {
        Put(cells, 4, "---", 0);
    }
    PutOdometer(cells, 5, use.OdometerBegin);
    PutOdometer(cells, 6, use.OdometerEnd);
    if (KnownOdometer(use.OdometerBegin) && KnownOdometer(use.OdometerEnd))
        Put(cells, 7, std::to_string(use.OdometerEnd - use.OdometerBegin),
            use.OdometerEnd - use.OdometerBegin);
    else
        Put(cells, 7, "---", 0);
    PutStatus(cells, vehicle);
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
    return first > 0 && first >= fromDay && std::floor(last) <= toDay;
}

void TPeriodBounds::Note(double first, double last) {
    if (first > 0)
        FEarliest = std::min(FEarliest, first);
    FLatest = std::max(FLatest, last);
}

int TPeriodBounds::FromDay(int today) const {
    if (FEarliest >= NoBegin)
        return 0;
    return std::min(today, std::max(int(FirstPeriodDay()), int(std::floor(FEarliest))));
}

int TPeriodBounds::ToDay(int today) const {
    if (FLatest <= 0)
        return 0;
    return std::max(int(FirstPeriodDay()), std::min(today, int(std::floor(FLatest))));
}

} // namespace qelm
