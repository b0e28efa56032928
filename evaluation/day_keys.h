#pragma once

// The texts under which day entries are filed and sorted, "yyyymmddhhnnss" and the like, written
// digit by digit: they are made for every entry on the load path, where a formatted print or an
// allocation costs more than the rest of the entry.

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace qelm {

// A day entry's key, kept inside the entry: nearly every key has 18 characters, more than a string
// holds without allocating, and a driver's load files tens of thousands of them. A longer key (a
// comment filed after an entry of another day model) lives on the heap.
class TDayKey {
public:
    TDayKey() = default;
    explicit TDayKey(std::string_view text) { Assign(text); }
    TDayKey(const std::string& text) : TDayKey(std::string_view(text)) {}
    TDayKey(const char* text) : TDayKey(std::string_view(text)) {}
    TDayKey(const TDayKey& other) : TDayKey(other.View()) {}
    TDayKey(TDayKey&& other) noexcept = default;
    TDayKey& operator=(const TDayKey& other);
    TDayKey& operator=(TDayKey&& other) noexcept = default;

    std::string_view View() const {
        return FLong ? std::string_view(*FLong) : std::string_view(FShort.data(), FSize);
    }
    operator std::string() const { return std::string(View()); }
    std::size_t size() const { return View().size(); }
    bool empty() const { return size() == 0; }
    std::string substr(std::size_t position, std::size_t count = std::string::npos) const {
        return std::string(View().substr(position, count));
    }

    friend TDayKey operator+(const TDayKey& key, std::string_view tail);
    friend bool operator==(const TDayKey& a, const TDayKey& b) { return a.View() == b.View(); }
    friend bool operator==(const TDayKey& a, const std::string& b) { return a.View() == b; }
    friend bool operator==(const TDayKey& a, const char* b) { return a.View() == b; }
    friend std::strong_ordering operator<=>(const TDayKey& a, const TDayKey& b) {
        return a.View() <=> b.View();
    }
    friend std::ostream& operator<<(std::ostream& out, const TDayKey& key) { return out << key.View(); }

private:
    static constexpr std::size_t ShortCapacity = 23;

    void Assign(std::string_view text);

    std::array<char, ShortCapacity> FShort{};
    std::uint8_t FSize = 0;
    std::unique_ptr<std::string> FLong;
};

// Appends the value as "%0*d" writes it, for widths up to 16.
void AppendZeroPadded(std::string& text, int value, int width);

// "yyyymmdd" of a date-time, as FormatDateTime writes it.
std::string DateText(double date);
// "yyyymmddhhnnss" of a second of a day, the year cut to four digits, followed by the code.
TDayKey SecondKey(int dayNumber, int second, std::string_view code = {});
// "yyyymmddhhnnss" of a date-time, seconds truncated after rounding to the millisecond, followed by
// the code.
TDayKey MomentKey(double moment, std::string_view code = {});
// The same with the seconds written as "00": the key of entries filed by the minute.
TDayKey MinuteKey(double moment, std::string_view code);

} // namespace qelm
