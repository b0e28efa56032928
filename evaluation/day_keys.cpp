#include "evaluation/day_keys.h"

#include "platform/rtl/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

namespace {

constexpr std::size_t DateLength = 8;

// "yyyymmdd" of a day, the part of its keys that every entry of the day shares. Keys are made day
// by day, and out of order only within a few months (vehicle records, infringements), so a small
// table of recent days spares nearly every decoding.
std::string_view DatePrefix(int dayNumber) {
    struct TSlot {
        bool Filled = false;
        int Day = 0;
        std::array<char, DateLength> Text{};
    };
    thread_local std::array<TSlot, 512> slots;
    TSlot& slot = slots[static_cast<unsigned>(dayNumber) % slots.size()];
    if (!slot.Filled || slot.Day != dayNumber) {
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(dayNumber, year, month, day);
        // The calendar ends with 9999 and decodes anything outside it as 0000-00-00.
        std::string text;
        AppendZeroPadded(text, year % 10000, 4);
        AppendZeroPadded(text, month, 2);
        AppendZeroPadded(text, day, 2);
        slot.Filled = true;
        slot.Day = dayNumber;
        std::copy_n(text.data(), DateLength, slot.Text.data());
    }
    return {slot.Text.data(), DateLength};
}

// "hhnnss" of a second of a day.
void AppendTime(std::string& text, int second) {
    const int hour = (second / 3600) % 100;
    const int minute = second / 60 % 60;
    const int rest = second % 60;
    if (second < 0) {
        AppendZeroPadded(text, hour, 2);
        AppendZeroPadded(text, minute, 2);
        AppendZeroPadded(text, rest, 2);
        return;
    }
    const char digits[6] = {static_cast<char>('0' + hour / 10),   static_cast<char>('0' + hour % 10),
                            static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10),
                            static_cast<char>('0' + rest / 10),   static_cast<char>('0' + rest % 10)};
    text.append(digits, sizeof digits);
}

constexpr std::size_t SecondKeyLength = 14;
constexpr std::size_t MinuteKeyLength = 12;

void AppendSecondKey(std::string& key, int dayNumber, int second) {
    key += DatePrefix(dayNumber);
    AppendTime(key, second);
}

void SplitMoment(double moment, int& dayNumber, int& second) {
    const auto milliseconds = static_cast<long long>(std::nearbyint(moment * 86400000.0));
    dayNumber = static_cast<int>(milliseconds / 86400000);
    second = static_cast<int>(milliseconds % 86400000 / 1000);
}

} // namespace

std::string DateText(double date) {
    if (date == std::floor(date) && date >= 0 && date <= std::numeric_limits<int>::max())
        return std::string(DatePrefix(static_cast<int>(date)));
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

std::string SecondKey(int dayNumber, int second, std::string_view code) {
    std::string key;
    key.reserve(SecondKeyLength + code.size());
    AppendSecondKey(key, dayNumber, second);
    key += code;
    return key;
}

std::string MomentKey(double moment, std::string_view code) {
    int dayNumber = 0;
    int second = 0;
    SplitMoment(moment, dayNumber, second);
    return SecondKey(dayNumber, second, code);
}

std::string MinuteKey(double moment, std::string_view code) {
    int dayNumber = 0;
    int second = 0;
    SplitMoment(moment, dayNumber, second);
    std::string key;
    key.reserve(SecondKeyLength + code.size());
    AppendSecondKey(key, dayNumber, second);
    key.resize(std::min(key.size(), MinuteKeyLength));
    key += "00";
    key += code;
    return key;
}

} // namespace qelm
