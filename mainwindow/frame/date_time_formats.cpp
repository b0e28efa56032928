/*
 * Turns two numbers from the settings into the shared format strings. A small pattern table gives
 * the date part, and the combined date and time strings are made by appending to it. The settings
 * are read at each call, so a change shows only after another call.
 */
#include "mainwindow/frame/date_time_formats.h"

#include "startup/look_values.h"
#include "startup/settings.h"

#include <string>

namespace qelm {
namespace {

struct TDatePatterns {
    const char* Quoted;
    const char* Short;
};

TDatePatterns DatePatterns(int dateFormat) {
    switch (dateFormat) {
    case 1:
        return {"dd\"/\"mm\"/\"yyyy", "dd/MM/yyyy"};
    case 2:
        return {"yyyy\"-\"mm\"-\"dd", "yyyy-MM-dd"};
    case 3:
        return {"mm\"/\"dd\"/\"yyyy", "MM/dd/yyyy"};
    default:
        return {"dd\".\"mm\".\"yyyy", "dd.MM.yyyy"};
    }
}

} // namespace

void ApplyDateTimeFormats() {
    // Without settings the format is 0, which falls to the dotted default with the 24-hour clock.
    const int dateFormat = Settings ? Settings->DateFormat : 0;
    const bool twelveHours = Settings && Settings->TimeFormat == 1;
    const TDatePatterns patterns = DatePatterns(dateFormat);
    const bool knownFormat = dateFormat >= 1 && dateFormat <= 3;
    DateFormatText = patterns.Quoted;
    ShortDatePattern = patterns.Short;
    SortableDateFormat = "yyyy-mm-dd";
    // Built on DateFormatText, which therefore has to be set first.
    DateTimeFormatText = DateFormatText + " - hh:nn";
    DateTimeNoDashFormat = DateFormatText + " hh:nn";
    // The dotted date keeps its 24-hour look in the seconds slot; the program has always done so.
    DateTimeSecFormat = DateFormatText + " - hh:nn:ss" + (twelveHours && knownFormat ? " A/P" : "");
    TimeSecFormat = twelveHours ? "hh:nn:ss A/P" : "hh:nn:ss";
    TimeFormatText = twelveHours ? "hh:nn A/P" : "hh:nn";
    TimeFormatText2 = TimeFormatText;
}

} // namespace qelm
