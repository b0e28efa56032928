#include "evaluation/day_keys.h"

#include "platform/rtl/date_time.h"

#include <algorithm>
#include <cmath>

namespace qelm {

void AppendZeroPadded(std::string& text, int value, int width) {
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* first = end;
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const int padding = std::min(width - static_cast<int>(end - first) - (value < 0 ? 1 : 0), 16);
    for (int i = 0; i < padding; ++i)
        *--first = '0';
    if (value < 0)
        *--first = '-';
    text.append(first, static_cast<std::size_t>(end - first));
}

std::string DateText(double date) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    std::string text;
    AppendZeroPadded(text, year, 4);
    AppendZeroPadded(text, month, 2);
    AppendZeroPadded(text, day, 2);
    return text;
}

std::string DayKeyPrefix(int dayNumber) {
    // Entries come day by day: the date of the last key made is nearly always the next one's.
    thread_local int lastDay = 0;
    thread_local std::string lastPrefix;
    if (lastPrefix.empty() || dayNumber != lastDay) {
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(dayNumber, year, month, day);
        lastPrefix.clear();
        AppendZeroPadded(lastPrefix, year % 10000, 4);
        AppendZeroPadded(lastPrefix, month, 2);
        AppendZeroPadded(lastPrefix, day, 2);
        lastDay = dayNumber;
    }
    std::string text;
    text.reserve(18);
    text = lastPrefix;
    return text;
}

std::string TimeKey(int second) {
    const int hour = (second / 3600) % 100;
    const int minute = second / 60 % 60;
    const int rest = second % 60;
    if (second < 0) {
        std::string text;
        AppendZeroPadded(text, hour, 2);
        AppendZeroPadded(text, minute, 2);
        AppendZeroPadded(text, rest, 2);
        return text;
    }
    const char text[6] = {static_cast<char>('0' + hour / 10),   static_cast<char>('0' + hour % 10),
                          static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10),
                          static_cast<char>('0' + rest / 10),   static_cast<char>('0' + rest % 10)};
    return std::string(text, sizeof text);
}

std::string SecondKey(int dayNumber, int second) {
    return DayKeyPrefix(dayNumber) + TimeKey(second);
}

std::string MomentKey(double moment) {
    const auto milliseconds = static_cast<long long>(std::nearbyint(moment * 86400000.0));
    return SecondKey(static_cast<int>(milliseconds / 86400000),
                     static_cast<int>(milliseconds % 86400000 / 1000));
}

} // namespace qelm
