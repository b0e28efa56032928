#pragma once

// Tachograph times and dates turned into the program's date-time values (days since 1899-12-30),
// local time by the configured UTC offset and the EU summer-time rule, duration texts, weeks and
// months, and the download dates that archive file names carry. No function fails with an error:
// each gives a Boolean or 0.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qelm {

// TimeReal: big-endian seconds since 1970-01-01 00:00 UTC, 0 meaning no time. Only the years
// 2000-2099 convert; anything else, and fewer than four bytes, gives false with the value 0. The
// value is UTC, to the minute unless `withSeconds`.
bool TimeRealToDateTime(std::span<const std::uint8_t> raw, double& value, bool withSeconds);
// The same for a TimeReal already read as a number.
bool TimeRealToDateTime(std::uint32_t seconds, double& value, bool withSeconds);

// TimeRealToDateTime, then the shift into local time when an offset or summer time is set.
bool TimeRealToLocal(std::span<const std::uint8_t> raw, double& value, bool withSeconds, int utcOffsetMinutes,
                     bool useSummerTime);
bool TimeRealToLocal(std::uint32_t seconds, double& value, bool withSeconds, int utcOffsetMinutes,
                     bool useSummerTime);

// A BCD date of four bytes: century and year, month, day. False, the value untouched, when the
// date cannot be built or fewer than four bytes are given.
bool BcdDateToDateTime(std::span<const std::uint8_t> raw, double& value);

std::uint16_t SwapWord(std::uint16_t value);
// The big-endian value of the first three bytes; 0 when fewer are given.
std::uint32_t BigEndian24(std::span<const std::uint8_t> bytes);

// Day numbers of the last Sundays of March and October of a year.
void SummerTimeBounds(int year, int& marchDay, int& octoberDay);
// 0 winter, 1 the March change day, 2 summer, 3 the October change day.
int SummerTimeState(double dateTime);
// Moves a UTC value to local time: the offset, plus an hour in summer when summer time is on. EU
// summer time begins and ends at 01:00 UTC on the change days, whatever the zone.
void SummerTimeShift(double& dateTime, int utcOffsetMinutes, bool useSummerTime);

// Durations as text: "h:mm" with the hours right-aligned to width - 3 (width at least 4).
std::string MinutesToHourText(int minutes, int width);
std::string MinutesToHHMM(int minutes);
std::string SecondsToHourText(int seconds, int width);
// "1d2h05m": the days only when there are any, the hours zero-padded to width - 3.
std::string MinutesToDayHourText(int minutes, int width);
std::string SecondsToDayHourText(int seconds, int width);

// Day numbers of the Monday and the Sunday of the value's ISO week, of its month's first and last day.
int StartOfWeek(double dateTime);
int EndOfWeek(double dateTime);
int StartOfMonthDay(double dateTime);
int EndOfMonthDay(double dateTime);
// Strict: periods that only touch do not overlap.
bool PeriodsOverlap(double start1, double end1, double start2, double end2);

// The first day that the history views show, counted back from today.
double HistoryStartDate(bool twoYears);
// The same counted back from a given day.
double HistoryStartDate(bool twoYears, double today);

// The download date that the archive naming schemes put into a file name; 0 when none is found,
// it is impossible, before 2005 or later than now.
double DateFromArchiveFileName(std::string_view fileName);
// The date and time written after the last "_20", "-20" or " 20" of a file name; 0 when none.
double DateTimeFromFileName(std::string_view fileName);

// Position, counted from 1, of the last occurrence of `sought` in `text`; 0 when absent or empty.
int LastPos(std::string_view sought, std::string_view text);

} // namespace qelm
