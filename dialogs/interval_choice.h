#pragma once
// The period shown on the driver page or the vehicle page, and what it means in days. Nothing of
// the archive is asked: all data runs from 2005-01-01 to the end of today's month. Today is an
// argument so that the rules can be checked against a fixed date.
#include <cstdint>
#include <string>

namespace qelm {

struct TIntervalChoice {
    // 0 all data, 1 last Months months, 2 from FromDate (to ToDate), 3 current month, 4 Year,
    // 5 the month of MonthDate.
    std::uint8_t Kind = 0;
    std::int32_t Months = 3;
    std::int32_t Year = 0;
    double MonthDate = 0;
    double FromDate = 0;
    double ToDate = 0;
    bool HasToDate = false;

    bool operator==(const TIntervalChoice&) const = default;
};

// The first day a period can reach, 2005-01-01.
inline constexpr int FirstIntervalDay = 38353;

// Both days included, as day numbers (days since 1899-12-30).
void IntervalChoiceToDates(const TIntervalChoice& choice, double today, int& fromDay, int& toDay);
// The caption above the views: text 2789 when the period reaches from 2005-01-01 or earlier to
// today or later (coversAll), else both days in the configured date format.
void IntervalChoiceCaption(const TIntervalChoice& choice, double today, int& fromDay, int& toDay,
                           std::string& caption, bool& coversAll);

} // namespace qelm
