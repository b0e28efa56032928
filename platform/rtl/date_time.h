#pragma once

// Date-time values as the program counts them: a double of days since 1899-12-30 00:00, the
// fraction being the time of day (2005-01-01 is 38353). The functions behave as the run-time
// library's date functions that the program was written against.

#include <chrono>
#include <string>
#include <string_view>

namespace qelm {

// Day number of 1970-01-01, the start of Unix and tachograph time.
inline constexpr int UnixDateDelta = 25569;

bool IsLeapYear(int year);
// Days of a month (1-12) of a year; 0 for a month outside 1-12.
int DaysInAMonth(int year, int month);
int DaysInMonth(double dateTime);

// The run-time library raises on an impossible date or time; here the Try forms report it and the
// plain forms give 0, the program's "not set".
bool TryEncodeDate(int year, int month, int day, double& date);
double EncodeDate(int year, int month, int day);
bool TryEncodeTime(int hour, int minute, int second, int msec, double& time);
double EncodeTime(int hour, int minute, int second, int msec);

// Both round the value to the millisecond first, so 23:59:59.9996 decodes as the next midnight.
void DecodeDate(double dateTime, int& year, int& month, int& day);
void DecodeTime(double dateTime, int& hour, int& minute, int& second, int& msec);

double DateOf(double dateTime);
double TimeOf(double dateTime);

// ISO day of the week: Monday 1 to Sunday 7.
int DayOfTheWeek(double dateTime);
// Day of the week counted from Sunday 1 to Saturday 7.
int DayOfWeek(double dateTime);

// ISO 8601 week number; the second form also gives the week-numbering year
// (2021-01-01 lies in week 53 of 2020).
int WeekOfTheYear(double dateTime);
int WeekOfTheYear(double dateTime, int& year);
// 52 or 53: the number of ISO weeks of a week-numbering year.
int WeeksInAYear(int year);
// The date of an ISO weekday (Monday 1) in an ISO week; 0 when the week does not exist.
double EncodeDateWeek(int year, int week, int dayOfWeek = 1);

// Months and years added; a day beyond the end of the target month becomes its last day. The time
// of day is kept.
double IncMonth(double dateTime, int months = 1);
double IncYear(double dateTime, int years = 1);

// Local time of the machine.
double LocalDateTimeOf(std::chrono::system_clock::time_point moment);
double Now();
double Date();

// The run-time library's FormatDateTime with English names and "/" and ":" as the date and time
// separators: d dd ddd dddd, m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh, n nn,
// s ss, z zzz, AM/PM, A/P, AMPM, quoted literals in '...' or "..."; anything else stands as it is.
std::string FormatDateTime(std::string_view format, double dateTime);

} // namespace qelm
