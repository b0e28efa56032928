#include "reportforms/period_list_rows.h"
#include "evaluation/vehicle_locks.h"
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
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

} // namespace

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
