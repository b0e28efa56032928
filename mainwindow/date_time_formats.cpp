/*
 * Builds the program's shared date and time format texts from the settings; they keep their old
 * values until this is called again.
 */
#include "mainwindow/date_time_formats.h"

#include "startup/look_values.h"
#include "startup/settings.h"

#include <string>

namespace qelm {
namespace {

std::string DatePattern(int dateFormat) {
    switch (dateFormat) {
    case 1:
        return "dd\"/\"mm\"/\"yyyy";
    case 2:
        return "yyyy\"-\"mm\"-\"dd";
    case 3:
        return "mm\"/\"dd\"/\"yyyy";
    default:
        return "dd\".\"mm\".\"yyyy";
    }
}

} // namespace

void ApplyDateTimeFormats() {
    const int dateFormat = Settings ? Settings->DateFormat : 0;
    // Without settings the default applies: day.month.year and 24 hours.
    const bool twelveHours = Settings && Settings->TimeFormat == 1;
    // This must be set first, as the next two texts start with it.
    DateFormatText = DatePattern(dateFormat);
    DateTimeFormatText = DateFormatText + " - hh:nn";
    DateTimeSecFormat = DateFormatText + " - hh:nn:ss" + (twelveHours ? " A/P" : "");
    TimeFormatText = twelveHours ? "hh:nn A/P" : "hh:nn";
    TimeSecFormat = twelveHours ? "hh:nn:ss A/P" : "hh:nn:ss";
}

} // namespace qelm
