/*
 * Defines the program-wide colours, font, formats, time-zone and version values with their
 * starting contents. The variables are initialised from top to bottom, and some are computed from
 * earlier ones, so their order matters. LightBreakColor and ActivityTextColors are derived: code
 * that changes a colour has to renew LightBreakColor from BreakColor first and then call
 * UpdateTextColors. The time zone is read once at start-up for the year then current.
 */
#include "startup/look_values.h"

#include <ctime>

namespace qelm {

TColor DriveColor = DefaultDriveColor;
TColor WorkColor = DefaultWorkColor;
TColor AvailColor = DefaultAvailColor;
TColor BreakColor = DefaultBreakColor;
TColor UnknownColor = DefaultUnknownColor;
TColor HolidayColor = DefaultHolidayColor;
TColor SickColor = DefaultSickColor;
TColor LightBreakColor = ShadeColor(DefaultBreakColor);
TColor ShiftColor = DefaultShiftColor;
TColor RedTRZColor = DefaultRedTRZColor;
TColor FullTRZColor = DefaultFullTRZColor;
TColor RedWRZColor = DefaultRedWRZColor;
TColor FullWRZColor = DefaultFullWRZColor;
TColor CompColor = DefaultCompColor;
TColor Usage0Color = DefaultUsage0Color;
TColor Usage50Color = DefaultUsage50Color;
TColor Usage100Color = DefaultUsage100Color;

// Reads the colours above, so it must stay below them; the order of entries has to match
// UpdateTextColors.
std::array<TColor, 6> ActivityTextColors = {TextColorOn(DriveColor),   TextColorOn(WorkColor),
                                            TextColorOn(AvailColor),   TextColorOn(BreakColor),
                                            TextColorOn(UnknownColor), TextColorOn(LightBreakColor)};

std::string UiFontName = "Tahoma";
TColor UiFontColor = 0;
int UiFontSize = 8;
int UiCaptionFontSize = 10;

// In these patterns "mm" is the month and "nn" the minutes; ShortDatePattern writes the month as
// "MM".
std::string DateFormatText = "dd\".\"mm\".\"yyyy";
std::string DateTimeFormatText = "dd\".\"mm\".\"yyyy - hh:nn";
std::string DateTimeSecFormat = "dd\".\"mm\".\"yyyy - hh:nn:ss";
std::string TimeFormatText = "hh:nn";
std::string TimeSecFormat = "hh:nn:ss";
std::string ShortDatePattern = "dd.MM.yyyy";
std::string SortableDateFormat = "yyyy-mm-dd";
std::string DateTimeNoDashFormat = "dd\".\"mm\".\"yyyy hh:nn";
std::string TimeFormatText2 = "hh:nn";

int UtcOffsetMinutes = 0;
bool UseSummerTime = true;

TSystemTimeZoneInfo SystemTimeZoneInfo = ReadSystemTimeZoneInfo([] {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900.
    return local.tm_year + 1900;
}());

std::string ProgramVersion;
std::int32_t ProgramVersionMajor = 0;
std::int32_t ProgramVersionMinor = 0;
std::int32_t ProgramVersionRelease = 0;
std::int32_t ProgramVersionBuild = 0;

namespace {

// The offset east of UTC, in minutes, and the summer-time flag at noon of a day of the year.
std::tm LocalNoon(int year, int month, long& offsetEast) {
    std::tm probe{};
    probe.tm_year = year - 1900;
    probe.tm_mon = month;
    probe.tm_mday = 15;
    probe.tm_hour = 12;
    // -1 lets mktime find out whether summer time applies on that day; a fixed value could shift
    // the hour.
    probe.tm_isdst = -1;
    std::time_t moment = std::mktime(&probe);
    std::tm local{};
    localtime_r(&moment, &local);
    // tm_gmtoff is in seconds and positive east of UTC.
    offsetEast = local.tm_gmtoff / 60;
    return local;
}

} // namespace

TSystemTimeZoneInfo ReadSystemTimeZoneInfo(int year) {
    long january = 0, july = 0;
    std::tm winter = LocalNoon(year, 0, january);
    std::tm summer = LocalNoon(year, 6, july);
    // On the southern half of the world January is the summer.
    long standard = winter.tm_isdst > 0 ? july : january;
    long daylight = winter.tm_isdst > 0 ? january : july;
    TSystemTimeZoneInfo info;
    info.Bias = int(-standard);
    // With 60 minutes in January and 120 in July, Bias is -60 and DaylightBias 60 - 120 = -60.
    // With summer time in January, 660 and 600 give -600 and -60. Without summer time in either
    // month it is 0.
    info.DaylightBias = (winter.tm_isdst > 0 || summer.tm_isdst > 0) ? int(standard - daylight) : 0;
    return info;
}

TColor TextColorOn(TColor background) {
    // Red sits in the lowest byte. DefaultBreakColor 0x169E16 averages (22 + 158 + 22) / 3 = 67
    // and gets white text; DefaultWorkColor 0x11C8EF averages 152 and gets black.
    int red = int(background & 0xFF), green = int(background >> 8 & 0xFF),
        blue = int(background >> 16 & 0xFF);
    return (red + green + blue) / 3 < 128 ? 0xFFFFFF : 0;
}

void UpdateTextColors() {
    ActivityTextColors = {TextColorOn(DriveColor), TextColorOn(WorkColor),    TextColorOn(AvailColor),
                          TextColorOn(BreakColor), TextColorOn(UnknownColor), TextColorOn(LightBreakColor)};
}

void SetDefaultColors() {
    DriveColor = DefaultDriveColor;
    WorkColor = DefaultWorkColor;
    AvailColor = DefaultAvailColor;
    BreakColor = DefaultBreakColor;
    UnknownColor = DefaultUnknownColor;
    HolidayColor = DefaultHolidayColor;
    SickColor = DefaultSickColor;
    ShiftColor = DefaultShiftColor;
    RedTRZColor = DefaultRedTRZColor;
    FullTRZColor = DefaultFullTRZColor;
    RedWRZColor = DefaultRedWRZColor;
    FullWRZColor = DefaultFullWRZColor;
    CompColor = DefaultCompColor;
    Usage0Color = DefaultUsage0Color;
    Usage50Color = DefaultUsage50Color;
    Usage100Color = DefaultUsage100Color;
    // Needs BreakColor already reset, and must precede UpdateTextColors, which reads the shade for
    // its last entry.
    LightBreakColor = ShadeColor(BreakColor);
    UpdateTextColors();
}

} // namespace qelm
