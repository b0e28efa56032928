#pragma once

// The evaluation lines (the day model's activity lines cleaned and merged, so that every stretch of
// rest between two activities is one line however many days it spans) and their cutting into the
// alternating list of shifts and rests.

#include "evaluation/driver_day.h"
#include "evaluation/eval_line.h"
#include "evaluation/shift_rest.h"

#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TDriverDayList;
class TProfilesData;

// Day objects made for the evaluation only (days after the last recorded one), owned by one run.
using TTemporaryDays = std::vector<std::unique_ptr<TDriverDay>>;

// Reads a raw line; false for a text that is not a line of the day model.
bool ParseActivityLine(const TActivityLine& raw, TEvalLine& line);
// The values of the raw lines that read, in their order.
TEvalLines ReadActivityLines(const TActivityLines& rawLines);

void BuildActivityLines(const TActivityLines& rawLines, TEvalLines& evalLines, TTemporaryDays& temporaryDays);
// The same from the lines' values as the days give them (AppendEvalLines).
void BuildEvalLines(const TEvalLines& rawLines, TEvalLines& evalLines, TTemporaryDays& temporaryDays);

// A rest interrupted by a ferry or train crossing, added up from a line on.
struct TFerryRestParts {
    int RestMinutes = 0;
    int Parts = 0;
    double FirstInterruptionStart = 0;
    int FirstInterruptionMinutes = 0;
    double SecondInterruptionStart = 0;
    int SecondInterruptionMinutes = 0;
    int DriveMinutes = 0;
    int OtherMinutes = 0;
    int LastPart = 0;
};

// Whether the shift starting at the line is driven in multi-manning.
bool IsTeamShift(const TEvalLines& lines, int index);
// A ferry rest shortly after the line: its index, or -1.
int NextFerryRest(const TEvalLines& lines, int index);
TFerryRestParts FerryRestParts(const TEvalLines& lines, int index);
void MarkFerryRest(const TEvalLines& lines, int parts, int index);

struct TClosingRest {
    bool Closes = false;
    int RestMinutes = 0;
    TFerryRestParts Parts;
};
// Whether the rest at `index` is the daily rest that ends the shift; `index` moves to the last part
// of a ferry rest that is taken.
TClosingRest ClosesShift(const TEvalLines& lines, int& index, bool team, double shiftStart);

// A line of a shift as the shift owns it: the first shortened at its start by TrimStart, the last
// at its end by TrimEnd.
struct TLineSpan {
    int Code = lcRest;
    int Start = 0; // minute of the line's day, may pass 1440 after a trimmed start
    int Length = 0;
    double StartMoment = 0;
    double EndMoment() const { return StartMoment + Length / 1440.0; }
};
TLineSpan ShiftLineSpan(const TShiftData2& shift, const TEvalLines& lines, int index);

// Availability counts as work only where the profile says so and the shift is not a team shift.
inline bool CountsAsWork(int code, bool availabilityIsWork) {
    return code == lcDriving || code == lcWork || (code == lcAvailability && availabilityIsWork);
}
// The moment at which a running total passed a limit within the line that made it pass.
inline double MomentReached(double lineStart, int lineLength, int total, int limit) {
    return lineStart + (lineLength - (total - limit)) / 1440.0;
}

void CutShiftsAndRests(const TProfilesData& profile, const TEvalLines& lines, const TDriverDayList& days,
                       TShiftRestList& shiftRestList);

} // namespace qelm
