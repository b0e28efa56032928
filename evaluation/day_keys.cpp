#include "evaluation/day_keys.h"

#include "platform/rtl/date_time.h"

#include <cmath>

namespace qelm {

void AppendZeroPadded(std::string& text, int value, int width) {
    char digits[12];
    int count = 0;
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        text += '-';
        --width;
    }
    if (count < width)
        text.append(static_cast<std::size_t>(width - count), '0');
    while (count > 0)
        text += digits[--count];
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
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(dayNumber, year, month, day);
    std::string text;
    text.reserve(18);
    AppendZeroPadded(text, year % 10000, 4);
    AppendZeroPadded(text, month, 2);
    AppendZeroPadded(text, day, 2);
    return text;
}

std::string TimeKey(int second) {
    std::string text;
    AppendZeroPadded(text, (second / 3600) % 100, 2);
    AppendZeroPadded(text, second / 60 % 60, 2);
    AppendZeroPadded(text, second % 60, 2);
    return text;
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
