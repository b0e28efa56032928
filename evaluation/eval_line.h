#pragma once

// One activity of a day as the evaluation reads it: the values of the day model's activity line,
// kept as numbers so that the evaluation path never writes or reads the line's text.

#include <string>
#include <vector>

namespace qelm {

class TDriverDay;
class TDriverEventData;

enum TLineCode : int { lcRest = 0, lcAvailability = 1, lcWork = 2, lcDriving = 3, lcUnknown = 4 };

struct TEvalLine {
    int Code = lcRest;
    bool Crew = false;
    int Start = 0;  // minute of the day
    int Length = 0; // minutes
    bool Ferry = false;
    TDriverDay* Day = nullptr;
    int DayNumber = 0;

    bool IsRest() const { return Code == lcRest; }
    double StartMoment() const { return DayNumber + Start / 1440.0; }
    double EndMoment() const { return DayNumber + (Start + Length) / 1440.0; }
    // The line as the day model writes it: "03_0_0390_00000095_20140305_0".
    std::string Text() const;
};
using TEvalLines = std::vector<TEvalLine>;

// The activity line of a day entry, without its day; false for an entry that gives none.
bool ActivityLineValues(const TDriverEventData& entry, TEvalLine& line);
// The lines of a day's activities in the day's order, as AppendActivityLines writes them.
void AppendEvalLines(TDriverDay& day, TEvalLines& lines);

} // namespace qelm
