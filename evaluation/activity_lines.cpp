/*
 * Turns raw activity lines into evaluation lines and cuts those into shifts and rests.
 * BuildEvalLines drops what comes before the first activity, merges each run of rests and unknown
 * periods into one rest and closes the list with a long rest and a one-minute marker, so that the
 * last shift also ends. CutShiftsAndRests then walks the lines: a rest may end the shift, which
 * ClosesShift helps to decide, and an activity running past the shift's time window is cut in two.
 * Lines point to days they do not own, so the temporary days must outlive them.
 */
#include "evaluation/activity_lines.h"

#include "archive/profiles_data.h"
#include "evaluation/driver_day_list.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qelm {

namespace {

constexpr double Minute = 1.0 / 1440.0;
constexpr double Hour = 1.0 / 24.0;
constexpr int ClosingRestMinutes = 10800;

// Digits at a 0-based position; false when any is not a digit.
bool ReadDigits(const std::string& text, std::size_t pos, std::size_t count, int& value) {
    if (text.size() < pos + count)
        return false;
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Relies on the codes from lcAvailability to lcDriving lying side by side, with rest and unknown
// outside them.
bool IsActivity(int code) {
    return code >= lcAvailability && code <= lcDriving;
}

int WindowHours(bool team) {
    return team ? 30 : 24;
}

// The day of a line's end, made for the evaluation when the end passes midnight.
TDriverDay* EndDayOf(const TEvalLine& line, int& endMinute, TTemporaryDays& temporaryDays) {
    // A line from minute 1380 with 120 minutes ends at 1500, minute 60 of the next day. An end at
    // 1440 is already minute 0 of the next day.
    const int end = line.Start + line.Length;
    endMinute = end % 1440;
    if (end / 1440 == 0)
        return line.Day;
    temporaryDays.push_back(std::make_unique<TDriverDay>(line.DayNumber + end / 1440, false, false));
    return temporaryDays.back().get();
}

TEvalLine RestAfter(const TEvalLine& last, int length, TTemporaryDays& temporaryDays) {
    TEvalLine rest;
    rest.Day = EndDayOf(last, rest.Start, temporaryDays);
    rest.DayNumber = rest.Day->DayNumber;
    rest.Length = length;
    return rest;
}

// The rest at the end of the data is long enough to close the last shift, then an end marker.
void CloseLines(TEvalLines& lines, TTemporaryDays& temporaryDays) {
    if (lines.empty())
        return;
    if (lines.back().IsRest())
        lines.back().Length = std::max(lines.back().Length, ClosingRestMinutes);
    else
        lines.push_back(RestAfter(lines.back(), ClosingRestMinutes, temporaryDays));
    // The marker gives ClosesShift a later rest to compare the last real rest with. The cutter
    // skips it, because the rest before it has ended the shift.
    lines.push_back(RestAfter(lines.back(), 1, temporaryDays));
}

int GapDays(int dayNumber, int lastDay) {
    return dayNumber > lastDay + 1 ? dayNumber - lastDay - 1 : 0;
}

// Merges the rest starting at `index` with the rests and unknown periods after it; returns the
// index of the line that stopped the merge.
std::size_t MergeRest(const std::vector<TEvalLine>& raw, std::size_t index, TEvalLines& evalLines) {
    TEvalLine rest = raw[index];
    rest.Code = lcRest;
    int lastDay = rest.DayNumber;
    std::size_t next = index + 1;
    for (; next < raw.size(); ++next) {
        const TEvalLine& line = raw[next];
        if (IsActivity(line.Code)) {
            // Days without a line before the activity are rest as well: a rest on day 100 and an
            // activity on day 103 add 2 * 1440 = 2880 minutes.
            rest.Length += 1440 * GapDays(line.DayNumber, lastDay);
            break;
        }
        rest.Length += line.Length + 1440 * GapDays(line.DayNumber, lastDay);
        lastDay = line.DayNumber;
        rest.Ferry = rest.Ferry && line.Ferry;
    }
    evalLines.push_back(rest);
    return next;
}

// Rounding to the nearest minute removes the error of day fractions. With the window ending at
// 06:00, a rest from 20:00 gives 600; a start after the window gives 0.
int ToWindow(const TEvalLine& line, double windowEnd) {
    return std::max(0, static_cast<int>(std::nearbyint((windowEnd - line.StartMoment()) * 1440.0)));
}

// The minutes of a later rest as the cutting compares them: its ferry parts added, cut to the window.
int LaterRestCounted(const TEvalLines& lines, int index, double windowEnd) {
    const int minutes = lines[index].Ferry ? FerryRestParts(lines, index).RestMinutes : lines[index].Length;
    return std::min(minutes, ToWindow(lines[index], windowEnd));
}

} // namespace

// ParseActivityLine reads by the positions these widths give: crew at 3, start at 5, length at 10,
// ferry at 28. A changed width has to be changed there too.
std::string TEvalLine::Text() const {
    int year = 0, month = 0, day = 0;
    DecodeDate(DayNumber, year, month, day);
    return Format("%.2d_%s_%.4d_%.8d_%.4d%.2d%.2d_%s", Code, Crew ? "1" : "0", Start, Length, year, month,
                  day, Ferry ? "1" : "0");
}

// Needs 29 characters, so that the flag at position 28 exists. The date in the text is not read;
// it comes from the day object. On false the line may be partly filled.
bool ParseActivityLine(const TActivityLine& raw, TEvalLine& line) {
    const std::string& text = raw.Text;
    if (!raw.Day || !ReadDigits(text, 0, 2, line.Code) || !ReadDigits(text, 5, 4, line.Start) ||
        !ReadDigits(text, 10, 8, line.Length) || text.size() < 29)
        return false;
    line.Crew = text[3] == '1';
    line.Ferry = text[28] == '1';
    line.Day = raw.Day;
    line.DayNumber = raw.Day->DayNumber;
    return true;
}

TEvalLines ReadActivityLines(const TActivityLines& rawLines) {
    TEvalLines values;
    values.reserve(rawLines.size());
    for (const TActivityLine& rawLine : rawLines) {
        TEvalLine line;
        if (ParseActivityLine(rawLine, line))
            values.push_back(line);
    }
    return values;
}

void BuildActivityLines(const TActivityLines& rawLines, TEvalLines& evalLines,
                        TTemporaryDays& temporaryDays) {
    BuildEvalLines(ReadActivityLines(rawLines), evalLines, temporaryDays);
}

// The two lists must be different objects, because the result is cleared before the raw lines are
// read. Without any activity the result stays empty; otherwise it begins with one.
void BuildEvalLines(const TEvalLines& rawLines, TEvalLines& evalLines, TTemporaryDays& temporaryDays) {
    evalLines.clear();
    const auto firstActivity = std::find_if(rawLines.begin(), rawLines.end(),
                                            [](const TEvalLine& line) { return IsActivity(line.Code); });
    std::vector<TEvalLine> raw;
    raw.reserve(static_cast<std::size_t>(rawLines.end() - firstActivity));
    std::copy_if(firstActivity, rawLines.end(), std::back_inserter(raw),
                 [](const TEvalLine& line) { return line.Code >= lcRest && line.Code <= lcUnknown; });
    evalLines.reserve(raw.size() + 2);
    for (std::size_t i = 0; i < raw.size();) {
        if (IsActivity(raw[i].Code))
            evalLines.push_back(raw[i++]);
        else
            i = MergeRest(raw, i, evalLines);
    }
    CloseLines(evalLines, temporaryDays);
}

// Looks ahead to the rest that ends the shift, 540 minutes or more than 180 once 1260 have passed,
// and tells whether a line up to there had the crew flag. Driving without crew must end within an
// hour of the first driving: begun at 06:00, driving alone until 06:50 passes, until 07:30 it
// rules out a team. Lines of one minute are ignored.
bool IsTeamShift(const TEvalLines& lines, int index) {
    bool crew = false;
    int sum = 0;
    double firstDriveStart = -1;
    for (std::size_t i = static_cast<std::size_t>(index); i < lines.size(); ++i) {
        const TEvalLine& line = lines[i];
        crew = crew || line.Crew;
        if (line.IsRest() && (line.Length >= 540 || (line.Length > 180 && sum >= 1260)))
            return crew;
        if (line.Code == lcDriving) {
            if (firstDriveStart < 0)
                firstDriveStart = line.StartMoment();
            if (!line.Crew && line.Length > 1 && line.EndMoment() > firstDriveStart + Hour)
                return false;
        }
        sum += line.Length;
    }
    return false;
}

// The activity before the ferry rest may add up to 60 minutes at most. Once another rest has been
// met, the next activity ends the search.
int NextFerryRest(const TEvalLines& lines, int index) {
    int activity = 0;
    bool restSeen = false;
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < lines.size(); ++i) {
        const TEvalLine& line = lines[i];
        if (line.IsRest()) {
            if (line.Ferry)
                return static_cast<int>(i);
            restSeen = true;
            continue;
        }
        if (restSeen)
            return -1;
        activity += line.Length;
        if (activity > 60)
            return -1;
    }
    return -1;
}

// Starts at a rest and adds up to three rests while the activity between them stays within 60
// minutes in total. Rests of 300, 200 and 100 minutes around 20 minutes of driving and 30 of work
// give 600 minutes; with 45 of work the sum is 65, and the result stops at two parts and 500
// minutes.
TFerryRestParts FerryRestParts(const TEvalLines& lines, int index) {
    TFerryRestParts parts;
    parts.LastPart = index;
    double interruptionStart = 0;
    // The interruption being walked counts in the result only once a rest follows it.
    int interruptionDrive = 0;
    int interruptionOther = 0;
    for (std::size_t i = static_cast<std::size_t>(index); i < lines.size(); ++i) {
        const TEvalLine& line = lines[i];
        if (line.IsRest()) {
            ++parts.Parts;
            const int interruption = interruptionDrive + interruptionOther;
            if (parts.Parts == 2) {
                parts.FirstInterruptionStart = interruptionStart;
                parts.FirstInterruptionMinutes = interruption;
            } else if (parts.Parts == 3) {
                parts.SecondInterruptionStart = interruptionStart;
                parts.SecondInterruptionMinutes = interruption;
            }
            parts.DriveMinutes += interruptionDrive;
            parts.OtherMinutes += interruptionOther;
            interruptionDrive = interruptionOther = 0;
            parts.RestMinutes += line.Length;
            parts.LastPart = static_cast<int>(i);
            if (parts.Parts == 3)
                break;
            continue;
        }
        if (interruptionDrive + interruptionOther == 0)
            interruptionStart = line.StartMoment();
        (line.Code == lcDriving ? interruptionDrive : interruptionOther) += line.Length;
        if (parts.DriveMinutes + parts.OtherMinutes + interruptionDrive + interruptionOther > 60)
            break;
    }
    return parts;
}

void MarkFerryRest(const TEvalLines& lines, int parts, int index) {
    const int restLines = std::min(parts, 3);
    int seen = 0;
    for (std::size_t i = static_cast<std::size_t>(index); i < lines.size() && seen < restLines; ++i) {
        lines[i].Day->MarkFerryAt(lines[i].Start);
        if (lines[i].IsRest())
            ++seen;
    }
}

// Lets the rest close the shift when no later rest in the window can match it, each counted up to
// the window's end. With a window ending at 06:00, a rest of 300 minutes at noon loses to one of
// 600 at 20:00, but closes the shift if the next rest starts at 02:00, where only 240 minutes are
// left.
TClosingRest ClosesShift(const TEvalLines& lines, int& index, bool team, double shiftStart) {
    const double windowEnd = shiftStart + WindowHours(team) * Hour;
    const int first = index;
    TClosingRest result;
    result.RestMinutes = lines[first].Length;
    result.Parts.Parts = 1;
    result.Parts.RestMinutes = lines[first].Length;
    result.Parts.LastPart = first;
    const int ferry = lines[first].Ferry ? first : NextFerryRest(lines, first);
    if (ferry >= 0) {
        const TFerryRestParts own = FerryRestParts(lines, first);
        // This rest is no ferry rest, but one follows shortly. If that one brings more minutes
        // within the window, the shift stays open for it.
        if (ferry != first) {
            const TFerryRestParts found = FerryRestParts(lines, ferry);
            if (std::min(found.RestMinutes, ToWindow(lines[ferry], windowEnd)) >
                std::min(own.RestMinutes, ToWindow(lines[first], windowEnd)))
                return result;
        }
        result.Parts = own;
        result.RestMinutes = own.RestMinutes;
        index = own.LastPart;
        MarkFerryRest(lines, own.Parts, first);
    }
    const int toWindow = ToWindow(lines[first], windowEnd);
    const int counted = std::min(result.RestMinutes, toWindow);
    if (counted < 180)
        return result;
    // The rest reaches past the window's end, so no later rest can start inside the window.
    if (toWindow < result.RestMinutes) {
        result.Closes = true;
        return result;
    }
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < lines.size(); ++i) {
        if (!lines[i].IsRest())
            continue;
        const int later = LaterRestCounted(lines, static_cast<int>(i), windowEnd);
        if (ToWindow(lines[i], windowEnd) < counted) {
            result.Closes = true;
            return result;
        }
        if (later >= result.RestMinutes)
            return result;
        // The later rest is shorter and fills the window to within a minute, so nothing longer can
        // follow.
        if (MinutesBetween(lines[i].StartMoment(), windowEnd) <= later + 1) {
            result.Closes = true;
            return result;
        }
    }
    return result;
}

// For a first line, start 1400, length 120 and TrimStart 60 give start 1460 and length 60. If the
// shift has a single line, both trims apply to it.
TLineSpan ShiftLineSpan(const TShiftData2& shift, const TEvalLines& lines, int index) {
    const TEvalLine& line = lines[static_cast<std::size_t>(index)];
    TLineSpan span{line.Code, line.Start, line.Length, line.StartMoment()};
    if (index == shift.FirstLine) {
        span.Start += shift.TrimStart;
        span.Length -= shift.TrimStart;
        span.StartMoment += shift.TrimStart * Minute;
    }
    if (index == shift.LastLine)
        span.Length -= shift.TrimEnd;
    return span;
}

namespace {

// The state of the walk over the lines while cutting.
class TShiftCutter {
public:
    TShiftCutter(const TProfilesData& profile, const TEvalLines& lines, const TDriverDayList& days,
                 TShiftRestList& list)
        : FProfile(profile), FLines(lines), FDays(days), FList(list) {}

    // Rests are skipped while a new shift is awaited, so a shift begins with an activity. A shift
    // still open after the last line would not reach the list, hence the closing rest of
    // CloseLines.
    void Run() {
        for (int i = 0; i < static_cast<int>(FLines.size()); ++i) {
            if (!FLines[i].IsRest())
                WorkLine(i);
            else if (!FNewShiftExpected)
                i = RestLine(i);
        }
    }

private:
    TDriverDay* DayAt(double moment) const { return FDays.Find(static_cast<int>(std::floor(moment))); }
    double WindowEnd() const { return FShiftStart + WindowHours(FTeam) * Hour; }

    void StartShift(int index, double start) {
        FShiftStart = start;
        FFirstLine = index;
        FSplit = false;
        FSplitStart = FSplitEnd = 0;
        FNewShiftExpected = false;
    }

    void WorkLine(int index) {
        const TEvalLine& line = FLines[index];
        if (FNewShiftExpected) {
            FTeam = IsTeamShift(FLines, index);
            FCarried = 0;
            StartShift(index, line.StartMoment());
            return;
        }
        if (MinutesBetween(FShiftStart, line.EndMoment()) <= WindowHours(FTeam) * 60)
            return;
        // The window ends within this activity, which both shifts then share. With a shift from
        // 06:00 and an activity from 05:30 to 07:00 the next day, `before` is 30, TrimEnd is 60
        // and the new shift gets 30 as TrimStart.
        const double cut = WindowEnd();
        const int before = static_cast<int>(std::nearbyint((cut - line.StartMoment()) * 1440.0));
        // Built before StartShift, which overwrites the start, first line and split that MakeShift
        // reads.
        auto shift = MakeShift(cut, index);
        shift->TrimEnd = line.Length - before;
        if (FList.empty())
            AddLeadingRests();
        FList.push_back(std::move(shift));
        FList.push_back(std::make_unique<TDummyRestData>(&FProfile, DayAt(cut), cut));
        FCarried = before;
        StartShift(index, cut);
    }

    std::unique_ptr<TShiftData2> MakeShift(double end, int lastLine) const {
        auto shift =
            std::make_unique<TShiftData2>(&FProfile, FTeam, FShiftStart, end, FSplit, FSplitStart, FSplitEnd,
                                          FFirstLine, lastLine, DayAt(FShiftStart), DayAt(end));
        shift->TrimStart = FCarried;
        return shift;
    }

    // Returns the index of the last line that the rest took.
    int RestLine(int index) {
        const TEvalLine& line = FLines[index];
        const int first = index;
        const TClosingRest closing = ClosesShift(FLines, index, FTeam, FShiftStart);
        // 660 minutes end the shift whatever follows. A shorter rest needs ClosesShift to agree,
        // and either 180 minutes in one piece or at least two ferry parts.
        if (line.Length >= 660 || (line.Length >= 180 && closing.Closes) ||
            (closing.Closes && closing.Parts.Parts >= 2)) {
            EndShift(first, closing);
            return index;
        }
        // A rest that passes 24 hours from the shift's start ends the shift however short it is,
        // and counts with this line alone.
        if (MinutesBetween(FShiftStart, line.EndMoment()) > 1440) {
            TClosingRest own;
            own.RestMinutes = line.Length;
            own.Parts.RestMinutes = line.Length;
            own.Parts.Parts = 1;
            EndShift(first, own);
        } else if (line.Length >= 180) {
            // A rest of three hours or more that leaves the shift open is kept as its split part;
            // a later one replaces it.
            FSplit = true;
            FSplitStart = line.StartMoment();
            FSplitEnd = line.EndMoment();
        }
        // Not `index`, which ClosesShift may have moved along a ferry rest: the lines after the
        // first part still have to be walked.
        return first;
    }

    // The closing rest's own index becomes the shift's last line. The end of a ferry rest includes
    // its interruptions: 300 and 200 minutes of rest with 20 of driving end 520 minutes after the
    // start.
    void EndShift(int firstLine, const TClosingRest& closing) {
        const double restStart = FLines[firstLine].StartMoment();
        const int interruptions = closing.Parts.DriveMinutes + closing.Parts.OtherMinutes;
        const double restEnd = restStart + (closing.RestMinutes + interruptions) * Minute;
        if (FList.empty())
            AddLeadingRests();
        FList.push_back(MakeShift(restStart, firstLine));
        auto* shift = static_cast<TShiftData2*>(FList.back().get());
        AddRestPieces(restStart, restEnd, closing.Parts, shift);
        FNewShiftExpected = true;
        FCarried = 0;
    }

    // Two rests of 45 hours give the first shift a rest before it, too. They are placed by
    // FShiftStart, so this runs before StartShift moves it on.
    void AddLeadingRests() {
        const double start = FShiftStart - 90 * Hour;
        const double middle = FShiftStart - 45 * Hour;
        AddRest(start, middle, false, false, 0, 0);
        AddRest(middle, FShiftStart, false, false, 0, 0);
    }

    TRestData* AddRest(double start, double end, bool split, bool ferry, int ferryDrive, int ferryOther) {
        const int index = static_cast<int>(FList.size());
        FList.push_back(std::make_unique<TRestData>(&FProfile, start, end, index, DayAt(start), DayAt(end),
                                                    split, split ? FSplitStart : 0, split ? FSplitEnd : 0,
                                                    ferry, ferryDrive, ferryOther));
        return static_cast<TRestData*>(FList.back().get());
    }

    // A long rest is kept in pieces of 45 hours, the last piece running to its end.
    void AddRestPieces(double start, double end, const TFerryRestParts& parts, TShiftData2* shift) {
        const bool ferry = parts.Parts >= 2;
        const int interruptions = parts.DriveMinutes + parts.OtherMinutes;
        double pieceStart = start;
        bool first = true;
        auto addPiece = [&](double pieceEnd) {
            TRestData* rest =
                first ? AddRest(pieceStart, pieceEnd, FSplit, ferry, parts.DriveMinutes, parts.OtherMinutes)
                      : AddRest(pieceStart, pieceEnd, false, false, 0, 0);
            rest->Continuation = !first;
            // The shift refers to the first piece only, which also carries the split and the ferry
            // values.
            if (first)
                shift->SetClosingRest(rest);
            first = false;
            pieceStart = pieceEnd;
        };
        // 100 hours give pieces of 45 and 55, 70 hours give 45 and 25, and 60 hours stay whole.
        // The first piece is longer by the interruptions, so that it still holds 45 hours of rest.
        while (MinutesBetween(pieceStart, end) >= 90 * 60)
            addPiece(pieceStart + 45 * Hour + (first ? interruptions * Minute : 0));
        if (MinutesBetween(pieceStart, end) >= 65 * 60)
            addPiece(pieceStart + 45 * Hour + (first ? interruptions * Minute : 0));
        addPiece(end);
    }

    const TProfilesData& FProfile;
    const TEvalLines& FLines;
    const TDriverDayList& FDays;
    TShiftRestList& FList;
    bool FNewShiftExpected = true;
    double FShiftStart = 0;
    int FFirstLine = 0;
    bool FTeam = false;
    bool FSplit = false;
    double FSplitStart = 0;
    double FSplitEnd = 0;
    // Minutes of the first line that belong to the shift before; 0 unless that shift was cut.
    int FCarried = 0;
};

} // namespace

void CutShiftsAndRests(const TProfilesData& profile, const TEvalLines& lines, const TDriverDayList& days,
                       TShiftRestList& shiftRestList) {
    shiftRestList.clear();
    TShiftCutter(profile, lines, days, shiftRestList).Run();
}

} // namespace qelm
