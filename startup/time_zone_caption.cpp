/*
 * Turns a zone setting into minutes and minutes into a caption. TimeZoneSettingOffset gives only
 * 0, 60 or 120, each of which has a case in TimeZoneCaption.
 */
#include "startup/time_zone_caption.h"

#include "startup/languages.h"

namespace qelm {

std::string TimeZoneCaption(int utcOffsetMinutes, bool summerTime) {
    switch (utcOffsetMinutes) {
    case 60:
        return LangText(summerTime ? 2048 : 2049);
    case 120:
        return LangText(summerTime ? 2046 : 2047);
    case 0:
        return LangText(summerTime ? 2050 : 1436);
    default:
        return {};
    }
}

int TimeZoneSettingOffset(int timeZone) {
    return timeZone == 1 ? 60 : timeZone == 2 ? 120 : 0;
}

} // namespace qelm
