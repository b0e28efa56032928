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
    // Aligned like the other thread-locals: a thread-local section aligned to less than 8 bytes can
    // end up just below the page that the loader protects after relocation, and the program then
    // does not start.
    alignas(8) thread_local std::array<TSlot, 512> slots;
    TSlot& slot = slots[static_cast<unsigned>(dayNumber) % slots.size()];
    if (!slot.Filled || slot.Day != dayNumber) {
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(dayNumber, year, month, day);
        // The calendar ends with 9999 and decodes anything outside it as 0000-00-00.
        const int digits[3][2] = {{year, 4}, {month, 2}, {day, 2}};
        std::size_t end = 0;
        for (const auto& [value, width] : digits) {
            end += static_cast<std::size_t>(width);
            for (int i = 1, rest = value; i <= width; ++i, rest /= 10)
                slot.Text[end - static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
        }
        slot.Filled = true;
        slot.Day = dayNumber;
    }
    return {slot.Text.data(), DateLength};
}

// A key as it is written, in room enough for any date, time and code made here.
class TKeyText {
public:
    void Append(std::string_view text) {
        const std::size_t count = std::min(text.size(), FText.size() - FSize);
        std::copy_n(text.data(), count, FText.data() + FSize);
        FSize += count;
    }
    void Cut(std::size_t size) { FSize = std::min(FSize, size); }
    TDayKey Key() const { return TDayKey(std::string_view(FText.data(), FSize)); }

private:
    std::array<char, 64> FText{};
    std::size_t FSize = 0;
};

// "hhnnss" of a second of a day.
void AppendTime(TKeyText& text, int second) {
    const int hour = (second / 3600) % 100;
    const int minute = second / 60 % 60;
    const int rest = second % 60;
    if (second < 0) {
        std::string negative;
        AppendZeroPadded(negative, hour, 2);
        AppendZeroPadded(negative, minute, 2);
        AppendZeroPadded(negative, rest, 2);
        text.Append(negative);
        return;
    }
    const char digits[6] = {static_cast<char>('0' + hour / 10),   static_cast<char>('0' + hour % 10),
                            static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10),
                            static_cast<char>('0' + rest / 10),   static_cast<char>('0' + rest % 10)};
    text.Append({digits, sizeof digits});
}

constexpr std::size_t MinuteKeyLength = 12;

TKeyText SecondKeyText(int dayNumber, int second) {
    TKeyText text;
    text.Append(DatePrefix(dayNumber));
    AppendTime(text, second);
    return text;
}

TKeyText MomentKeyText(double moment) {
    const auto milliseconds = static_cast<long long>(std::nearbyint(moment * 86400000.0));
    return SecondKeyText(static_cast<int>(milliseconds / 86400000),
                         static_cast<int>(milliseconds % 86400000 / 1000));
}

} // namespace

TDayKey& TDayKey::operator=(const TDayKey& other) {
    if (this != &other)
        Assign(other.View());
    return *this;
}

void TDayKey::Assign(std::string_view text) {
    if (text.size() > ShortCapacity) {
        FLong = std::make_unique<std::string>(text);
        FSize = 0;
        return;
    }
    FLong.reset();
    std::copy_n(text.data(), text.size(), FShort.data());
    FSize = static_cast<std::uint8_t>(text.size());
}

TDayKey operator+(const TDayKey& key, std::string_view tail) {
    const std::string_view head = key.View();
    if (head.size() + tail.size() > TDayKey::ShortCapacity)
        return TDayKey(std::string(head).append(tail));
    TDayKey joined(head);
    std::copy_n(tail.data(), tail.size(), joined.FShort.data() + head.size());
    joined.FSize = static_cast<std::uint8_t>(head.size() + tail.size());
    return joined;
}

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

TDayKey SecondKey(int dayNumber, int second, std::string_view code) {
    TKeyText text = SecondKeyText(dayNumber, second);
    text.Append(code);
    return text.Key();
}

TDayKey MomentKey(double moment, std::string_view code) {
    TKeyText text = MomentKeyText(moment);
    text.Append(code);
    return text.Key();
}

TDayKey MinuteKey(double moment, std::string_view code) {
    TKeyText text = MomentKeyText(moment);
    text.Cut(MinuteKeyLength);
    text.Append("00");
    text.Append(code);
    return text.Key();
}

} // namespace qelm
