#pragma once

// Program-wide look values that windows, views and reports read: activity and mark colours
// ($00BBGGRR), the readable text colour on each activity colour, the user-interface font as plain
// data, the date and time format strings, the time-zone values and the program version. All are
// read and written on the main thread.

#include "startup/color_tools.h"

#include <array>
#include <cstdint>
#include <string>

namespace qelm {

inline constexpr TColor DefaultDriveColor = 0x1616B2;
inline constexpr TColor DefaultWorkColor = 0x11C8EF;
inline constexpr TColor DefaultAvailColor = 0xDE6916;
inline constexpr TColor DefaultBreakColor = 0x169E16;
inline constexpr TColor DefaultUnknownColor = 0xF0F0F0;
inline constexpr TColor DefaultHolidayColor = 0xF5C48B;
inline constexpr TColor DefaultSickColor = 0xA278F0;
inline constexpr TColor DefaultShiftColor = 0x088AF8;
inline constexpr TColor DefaultRedTRZColor = 0x106810;
inline constexpr TColor DefaultFullTRZColor = 0x158B15;
inline constexpr TColor DefaultRedWRZColor = 0x57D557;
inline constexpr TColor DefaultFullWRZColor = 0xBBE9BB;
inline constexpr TColor DefaultCompColor = 0xD5D157;
inline constexpr TColor DefaultUsage0Color = 0x008000;
inline constexpr TColor DefaultUsage50Color = 0x00FFFF;
inline constexpr TColor DefaultUsage100Color = 220;

extern TColor DriveColor;
extern TColor WorkColor;
extern TColor AvailColor;
extern TColor BreakColor;
extern TColor UnknownColor;
extern TColor HolidayColor;
extern TColor SickColor;
extern TColor LightBreakColor; // ShadeColor of BreakColor, never stored
extern TColor ShiftColor;
extern TColor RedTRZColor;
extern TColor FullTRZColor;
extern TColor RedWRZColor;
extern TColor FullWRZColor;
extern TColor CompColor;
extern TColor Usage0Color;
extern TColor Usage50Color;
extern TColor Usage100Color;

// White or black text on DriveColor, WorkColor, AvailColor, BreakColor, UnknownColor and
// LightBreakColor, in this order.
extern std::array<TColor, 6> ActivityTextColors;

extern std::string UiFontName;
extern TColor UiFontColor;
extern int UiFontSize;        // points
extern int UiCaptionFontSize; // points

extern std::string DateFormatText;
extern std::string DateTimeFormatText;
extern std::string DateTimeSecFormat;
extern std::string TimeFormatText;
extern std::string TimeSecFormat;
extern std::string ShortDatePattern;     // the date as a short-date pattern: "dd.MM.yyyy"
extern std::string SortableDateFormat;   // always "yyyy-mm-dd"
extern std::string DateTimeNoDashFormat; // date and time without the dash between them
extern std::string TimeFormatText2;      // a second time slot, as TimeFormatText

extern int UtcOffsetMinutes; // local standard time east of UTC, from the settings
extern bool UseSummerTime;

// The system's time zone: what turns a local time into UTC.
struct TSystemTimeZoneInfo {
    int Bias = 0;         // minutes west of UTC in standard time
    int DaylightBias = 0; // minutes added to Bias in summer time (-60 for an hour), 0 without
};
extern TSystemTimeZoneInfo SystemTimeZoneInfo;
// Reads it from the system's time-zone rules for the given year.
TSystemTimeZoneInfo ReadSystemTimeZoneInfo(int year);

extern std::string ProgramVersion;
extern std::int32_t ProgramVersionMajor;
extern std::int32_t ProgramVersionMinor;
extern std::int32_t ProgramVersionRelease;
extern std::int32_t ProgramVersionBuild;

// White (0xFFFFFF) when the integer average of the three channels is below 128, else black.
TColor TextColorOn(TColor background);
// Recomputes ActivityTextColors from the current colours.
void UpdateTextColors();
// Every activity and mark colour back to its default, LightBreakColor and the text colours with them.
void SetDefaultColors();

} // namespace qelm
