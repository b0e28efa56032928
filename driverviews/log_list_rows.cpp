/*
 * Works out the heights of log list rows and builds the lines of infringements and notes.
 * DriverLogRowHeight sorts a tree row by its key, gives hidden rows a height of 0 and hands
 * entries to DriverEntryHeight, which checks the section switches. The caller supplies the line
 * count of an infringement through a callback. Heights and texts are computed separately and must
 * agree, or rows would overlap or leave gaps.
 */
#include "driverviews/log_list_rows.h"

#include "evaluation/driver_day.h"
#include "evaluation/infringement.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"

namespace qelm {

std::vector<std::string> InfringementLines(const TDriverEventData& entry, const TProfilesData* profile,
                                           bool details) {
    const std::string text =
        InfringementText(entry.InfringementType, entry.DurationSeconds / 60, entry.InfringementParam, false);
    const std::string caption = SeverityCaption(entry.InfringementSeverity);
    std::vector<std::string> lines{text.empty() ? caption : caption + ": " + text};
    // Details need both the flag and a profile; with a null profile the result is the single
    // severity line.
    if (details && profile) {
        std::vector<std::string> more;
        InfringementDetailLines(*profile, entry.InfringementType, entry.DurationSeconds / 60,
                                entry.InfringementStart, entry.InfringementEnd, entry.InfringementDuration,
                                &more);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

std::string InfringementNoteText(const TDriverEventData& entry) {
    std::string text = LangText(1296) + ": " + LangText(2230);
    // An end of 0 means there is none. The added 1.0 / 86400 is one second as a fraction of a day,
    // so an end of 23:59:59 is shown as 00:00 of the next day.
    if (entry.InfringementEnd > 0)
        text += " (" + LangText(2231) + ": " +
                FormatDateTime("dd.mm.yyyy - hh:nn", entry.InfringementEnd + 1.0 / 86400) + ")";
    return text;
}

// Codes 1 to 7 map to the texts 2858 to 2864; any other code gives an empty text.
std::string NoteCodeText(int code) {
    return code >= 1 && code <= 7 ? LangText(2857 + code) : std::string();
}

namespace {

// Counts what ControlLines builds: one line for the country, one more for a complete period and
// one for named data. A control with both takes three.
int ControlHeight(const TDriverEventData& entry) {
    int height = LogLineHeight;
    if (entry.DownloadPeriodBegin != 0 && entry.DownloadPeriodEnd != 0)
        height += LogLineHeight;
    if ((entry.ControlFlags & 15) != 0)
        height += LogLineHeight;
    return height;
}

// Code 8 takes two lines, although NoteCodeText returns nothing for it. Codes outside 1 to 8 hide
// the row.
int NoteHeight(int code) {
    if (code >= 1 && code <= 7)
        return LogLineHeight;
    return code == 8 ? 2 * LogLineHeight : 0;
}

int Line(bool shown) {
    return shown ? LogLineHeight : 0;
}

bool DayShowsEntries(const TActListDay& day) {
    return day.Expanded && day.Visible;
}

// The cast is unchecked, so use it only for row kinds whose node is a day, not for years, months
// or entries.
const TActListDay& DayOf(const TActTreeRow& row) {
    return *static_cast<const TActListDay*>(row.Node);
}

} // namespace

// A height of 0 hides the entry. The kinds share switches: missing data goes with the faults, an
// unknown distance with the odometers.
int DriverEntryHeight(const TDriverEventData& entry, const TLogListSections& s,
                      const TInfringementLineCount& infringementLines) {
    switch (entry.Kind) {
    case dekRest:
    case dekAvailability:
    case dekWork:
    case dekDriving:
    case dekUnknown:
        return Line(s.ShowsActivity(entry.Kind));
    case dekEventBegin:
    case dekEventEnd:
    case dekOutOfScopeBegin:
    case dekOutOfScopeEnd:
    case dekSummerTimeBegin:
    case dekSummerTimeEnd:
        return Line(s.Events);
    case dekFaultBegin:
    case dekFaultEnd:
    case dekNoData:
        return Line(s.Faults);
    case dekOdometer:
    case dekDistanceUnknown:
        return Line(s.Odometers);
    case dekControl:
        return s.Controls ? ControlHeight(entry) : 0;
    case dekDistance:
        return Line(s.Distances);
    case dekCardIn:
    case dekCardOut:
        return Line(s.CardEvents);
    case dekFerryTrain:
        return Line(s.FerryTrain);
    case dekInformation:
        return s.Infringements ? NoteHeight(entry.EventType) : 0;
    case dekInfringement:
        // The callback runs only while infringements are shown.
        return s.Infringements ? LogLineHeight * infringementLines(entry) : 0;
    case dekComment:
        return Line(s.Comments);
    case dekAttested:
        return Line(s.Attests);
    default:
        return 0;
    }
}

int DriverLogRowHeight(const TActTreeRow& row, const TLogListSections& s,
                       const TInfringementLineCount& infringementLines, bool print) {
    const TLogRowKind kind = LogRowKind(row.Key);
    // Comes before the node test, so a row of no known kind keeps one line even without a node.
    if (kind == TLogRowKind::None)
        return LogLineHeight;
    if (!row.Node || !row.Node->Visible)
        return 0;
    switch (kind) {
    case TLogRowKind::Year:
    case TLogRowKind::Month:
        return 2 * LogLineHeight;
    case TLogRowKind::Day:
        return DayOf(row).Expanded ? 2 * LogLineHeight : LogLineHeight;
    case TLogRowKind::TableHead:
        return DayOf(row).Expanded ? 2 * LogLineHeight : 0;
    case TLogRowKind::TableFoot:
        return Line(DayOf(row).Expanded);
    case TLogRowKind::HourScale:
        // On paper this row takes the height of scale, diagram and ticks together, three lines; on
        // the screen each of the three rows has its own line.
        return DayOf(row).Expanded && s.Diagrams ? (print ? 3 : 1) * LogLineHeight : 0;
    // Zero in print, because the hour scale row has already counted these lines.
    case TLogRowKind::Diagram:
    case TLogRowKind::HourTicks:
        return !print && DayOf(row).Expanded && s.Diagrams ? LogLineHeight : 0;
    case TLogRowKind::Entry: {
        const auto& node = *static_cast<const TActListActivity*>(row.Node);
        // The node's own visibility is not enough: its day must be expanded and visible too.
        // DayNode must be set whenever Entry is.
        if (!node.Entry || !DayShowsEntries(*node.DayNode))
            return 0;
        return DriverEntryHeight(*node.Entry, s, infringementLines);
    }
    default:
        return 0;
    }
}

} // namespace qelm
