/*
 * Turns a period choice into a first and a last day, and into the caption shown for them. Both
 * functions end in whole day numbers, so a time of day in today or in a stored date drops out.
 * IntervalChoiceCaption gets its two days from IntervalChoiceToDates and builds the text from
 * them, so the days and the caption agree.
 */
#include "dialogs/interval_choice.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

int DayOf(double date) {
    return static_cast<int>(std::floor(date));
}

int FirstOfMonth(int year, int month) {
    return DayOf(EncodeDate(year, month, 1));
}

int LastOfMonth(int year, int month) {
    return month == 12 ? FirstOfMonth(year + 1, 1) - 1 : FirstOfMonth(year, month + 1) - 1;
}

} // namespace

void IntervalChoiceToDates(const TIntervalChoice& choice, double today, int& fromDay, int& toDay) {
    int year = 0, month = 0, day = 0;
    DecodeDate(today, year, month, day);
    fromDay = FirstIntervalDay;
    toDay = LastOfMonth(year, month);
    switch (choice.Kind) {
    case 1:
        // Today's month counts as the first, so Months 3 in February 2024 steps back twice, past
        // January to December 2023. Months 0 and 1 both give today's month alone.
        for (int step = 1; step < choice.Months; ++step)
            if (--month == 0)
                month = 12, --year;
        fromDay = std::max(FirstOfMonth(year, month), FirstIntervalDay);
        break;
    case 2:
        fromDay = DayOf(choice.FromDate);
        if (choice.HasToDate)
            toDay = DayOf(choice.ToDate);
        break;
    case 3:
        fromDay = FirstOfMonth(year, month);
        break;
    case 4:
        fromDay = FirstOfMonth(choice.Year, 1);
        toDay = LastOfMonth(choice.Year, 12);
        break;
    case 5:
        DecodeDate(choice.MonthDate, year, month, day);
        fromDay = FirstOfMonth(year, month);
        toDay = LastOfMonth(year, month);
        break;
    // Kind 0 and unknown kinds keep the full range set before the switch.
    default:
        break;
    }
}

void IntervalChoiceCaption(const TIntervalChoice& choice, double today, int& fromDay, int& toDay,
                           std::string& caption, bool& coversAll) {
    IntervalChoiceToDates(choice, today, fromDay, toDay);
    coversAll = fromDay <= FirstIntervalDay && toDay >= DayOf(today);
    caption = coversAll
                  ? LangText(2789)
                  : FormatDateTime(DateFormatText, fromDay) + " - " + FormatDateTime(DateFormatText, toDay);
}

} // namespace qelm
