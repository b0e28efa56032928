/*
 * Builds the hint markup for shifts, rests and compensations. Value writes one labelled line with
 * a coloured value, Moment and Length format a time or a duration for it, and Span joins a start,
 * an end and a length. These pieces begin with a line break, so a title has to come before them.
 * RestHint takes its title from RestTitle and gives up when that is empty.
 */
#include "driverviews/shift_hints.h"

#include "driverviews/drv_shift_list.h"
#include "evaluation/act_list_nodes.h"
#include "evaluation/shift_rest.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"

namespace qelm {
namespace {

// Limits in minutes: 45, 24 and 9 hours. They only decide whether a length is shown in red.
constexpr int WeeklyMinimum = 2700;
constexpr int ReducedWeeklyMinimum = 1440;
constexpr int DailyMinimum = 540;

std::string Value(int text, const std::string& value, bool red = false) {
    return "<br>" + LangText(text) + ": <c:" + (red ? "clRed" : "clBlue") + ">" + value + "</c>";
}

std::string Moment(int text, double moment) {
    return Value(text, FormatDateTime("dd.mm.yyyy - hh:nn", moment));
}

std::string Length(int minutes, bool red = false) {
    return Value(1100, MinutesToHourText(minutes, 1), red);
}

std::string Title(int text) {
    return "<b>" + LangText(text) + "</b>";
}

std::string Span(double from, double to, int minutes) {
    return Moment(3395, from) + Moment(2233, to) + Length(minutes);
}

// An empty result means that the sections hide this kind of rest. Kind 2 and kind 1 have their own
// flags; other kinds are split by Reduced, and a reduced one is titled with its running number.
std::string RestTitle(const TActListRest& rest, const TShiftSections& s) {
    switch (rest.RestKind) {
    case 2:
        return s.ShowFullWRZ ? Title(3437) : std::string();
    case 1:
        return s.ShowReducedWRZ ? Title(3439) : std::string();
    default:
        if (rest.Reduced)
            return s.ShowReducedTRZ
                       ? "<b>" + std::to_string(rest.Rest->ReducedNo) + ". " + LangText(3443) + "</b>"
                       : std::string();
        return s.ShowFullTRZ ? Title(3441) : std::string();
    }
}

// The compensation of a reduced weekly rest, or what it still owes.
std::string OwedCompensation(const TRestData& r) {
    std::string text = "<br>" + Title(3445);
    const TRestData* carrier = r.CompensatingRest;
    // The index is checked against the carrier's list before use. Without a valid link the text
    // falls back to the minutes still due.
    if (carrier && r.CompensationIndex >= 0 && r.CompensationIndex < int(carrier->Compensations.size())) {
        const TCompensation& c = carrier->Compensations[std::size_t(r.CompensationIndex)];
        return text + Span(c.StartTime, c.EndTime, c.Minutes);
    }
    return text + Length(r.CompensationDue) + "<br>No compensation found";
}

} // namespace

std::string ShiftHint(const TShiftData2& shift) {
    std::string text = Title(shift.Team ? 3435 : 3433) + Span(shift.StartTime, shift.EndTime, shift.Minutes) +
                       Value(1095, MinutesToHourText(shift.DrivingMinutes, 1));
    if (shift.Split)
        text += "<br>" + LangText(3447);
    return text;
}

std::string RestHint(const TActListRest& rest, const TShiftSections& sections) {
    std::string text = RestTitle(rest, sections);
    if (text.empty())
        return {};
    const TRestData& r = *rest.Rest;
    // The limit follows the kind: a rest of kind 0 shown with 530 minutes is red, one with 540 is
    // blue.
    const int minimum = rest.RestKind == 2 ? WeeklyMinimum : rest.RestKind == 1 ? ReducedWeeklyMinimum : DailyMinimum;
    text += Moment(3395, r.StartTime) + Moment(2233, rest.ShownEnd) +
            Length(rest.ShownMinutes, rest.ShownMinutes < minimum);
    if (rest.Ferry)
        text += "<br>" + LangText(1540);
    if (rest.RestKind == 1)
        text += OwedCompensation(r);
    const bool weekly = rest.RestKind != 0;
    // A weekly rest can also have counted minutes, which get a title and length of their own,
    // measured against the daily limit.
    if (weekly && r.CountedMinutes >= 1)
        text += "<br>" + Title(rest.Reduced ? 3443 : 3441) +
                Value(1100, MinutesToHourText(r.CountedMinutes, 5), r.CountedMinutes < DailyMinimum);
    // For a weekly rest the split note appears only if the counted part was written above.
    if (r.Split && (!weekly || r.CountedMinutes >= 1))
        text += "<br>" + LangText(3447);
    return text;
}

std::string CompensationHint(const TCompensation& c) {
    std::string text = Title(3445) + Span(c.StartTime, c.EndTime, c.Minutes) + "<br><b>" + LangText(3448) + " " +
                       LangText(3439) + "</b>";
    const TRestData* r = c.Reduced;
    if (r && r->RestKind == 1) {
        // A split rest is judged without 180 of its minutes: 1560 become 1380, which is below 1440
        // and shown in red. The start and end stay those of the whole rest.
        const int minutes = r->Minutes - (r->Split ? 180 : 0);
        text += Moment(3395, r->StartTime) + Moment(2233, r->EndTime) + Length(minutes, minutes < ReducedWeeklyMinimum);
    }
    return text;
}

} // namespace qelm
