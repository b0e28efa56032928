/*
 * Turns a day's entries into numeric activity lines, dropping those that are no activity or do not
 * fit the line's fields.
 */
#include "evaluation/eval_line.h"

#include "evaluation/driver_day.h"

namespace qelm {

bool ActivityLineValues(const TDriverEventData& entry, TEvalLine& line) {
    // Whole minutes only: an entry of 59 seconds gives 0 and no line.
    const int minutes = entry.DurationSeconds / 60;
    if (minutes <= 0 || (entry.Kind > dekUnknown && entry.Kind != dekAttested))
        return false;
    const bool attested = entry.Kind == dekAttested;
    // Attested time is evaluated as unknown, without crew or ferry marks.
    line.Code = attested ? int{dekUnknown} : int{entry.Kind};
    line.Crew = !attested && entry.CrewOrKnown && !entry.CardNotInserted;
    line.Start = entry.StartMinute;
    line.Length = minutes;
    line.Ferry = !attested && entry.FerryRest;
    return true;
}

void AppendEvalLines(TDriverDay& day, TEvalLines& lines) {
    for (const TDayEntry& item : day.Events) {
        TEvalLine line;
        // Values the line's text could not hold are what reading the text would refuse.
        if (ActivityLineValues(*item.Event, line) && line.Start >= 0 && line.Start <= 9999 &&
            line.Length <= 99999999) {
            // The line only points to its day, so the day must outlive the lines.
            line.Day = &day;
            line.DayNumber = day.DayNumber;
            lines.push_back(line);
        }
    }
}

} // namespace qelm
