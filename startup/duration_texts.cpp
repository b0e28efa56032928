#include "startup/tacho_time.h"

#include <algorithm>
#include <cstdio>

namespace qelm {
namespace {

constexpr int MinutesPerDay = 1440;

// printf with one int and a width or precision; the texts here stay far below the buffer.
std::string FormatNumber(const char* pattern, int size, int number) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, size, number);
    return text;
}

std::string TwoDigits(int number) {
    return FormatNumber("%.*d", 2, number);
}

// Division truncates, as the program's div and mod do, also for negative counts.
int WholeHours(int minutes) {
    return minutes % MinutesPerDay / 60 + minutes / MinutesPerDay * 24;
}

} // namespace

std::string MinutesToHourText(int minutes, int width) {
    const int w = std::max(width, 4);
    return FormatNumber("%*d", w - 3, WholeHours(minutes)) + ":" + TwoDigits(minutes % MinutesPerDay % 60);
}

std::string MinutesToHHMM(int minutes) {
    return TwoDigits(WholeHours(minutes)) + ":" + TwoDigits(minutes % MinutesPerDay % 60);
}

std::string SecondsToHourText(int seconds, int width) {
    return MinutesToHourText(seconds / 60, width - 3) + ":" + TwoDigits(seconds % 60);
}

std::string MinutesToDayHourText(int minutes, int width) {
    const int w = std::max(width, 4);
    const int days = minutes / MinutesPerDay;
    const int dayMinutes = minutes % MinutesPerDay;
    std::string text = days > 0 ? std::to_string(days) + "d" : std::string();
    return text + FormatNumber("%.*d", w - 3, dayMinutes / 60) + "h" + TwoDigits(dayMinutes % 60) + "m";
}

std::string SecondsToDayHourText(int seconds, int width) {
    return MinutesToDayHourText(seconds / 60, width - 3) + TwoDigits(seconds % 60) + "s";
}

} // namespace qelm
