#include "mainwindow/devices/status_bar_texts.h"

#include "platform/rtl/strings.h"
#include "startup/file_tools.h"
#include "startup/languages.h"

namespace qelm {

std::string StatusBarTimeZoneText(int timeZone, bool summerTime) {
    switch (timeZone) {
    case 2:
        return summerTime ? "(EET / EEST)" : "(EET)";
    case 1:
        return summerTime ? "(CET / CEST)" : "(CET)";
    default:
        return summerTime ? "(WET / WEST)" : "UTC";
    }
}

std::string DeviceStateText(const std::string& drive, int foundText, int noneText) {
    if (drive.empty())
        return LangText(noneText);
    // The first letter of a mount point is "/" and says nothing; it is shown without its final "/".
    if (drive.front() == '/')
        return Format(LangText(foundText), ExcludeTrailingPathDelimiter(drive));
    return Format(LangText(foundText), drive.substr(0, 1)) + ":";
}

} // namespace qelm
