#pragma once

// The run-time library's string routines that the program was written against, with their
// behaviour: blanks are every character up to ' ', UpperCase and LowerCase change A-Z only, and
// the number parsers give the default on anything they cannot read. Texts are UTF-8.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace qelm {

// Remove every character up to and including ' ' (control characters too) from the ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// A-Z and a-z only; every other byte, UTF-8 sequences included, stays as it is.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Case mapping of every letter, accented and non-Latin ones included.
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// Compares after upper-casing a-z: negative, 0 or positive.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// Byte-wise compare: negative, 0 or positive.
int CompareStr(std::string_view a, std::string_view b);

// Decimal with an optional sign, or hexadecimal after "$" or "0x"; leading blanks are skipped,
// anything after the number, an empty text or a value out of range gives the default.
int StrToIntDef(std::string_view text, int defaultValue);
std::int64_t StrToInt64Def(std::string_view text, std::int64_t defaultValue);

std::string IntToStr(std::int64_t value);
// Upper-case hexadecimal of at least `digits` digits.
std::string IntToHex(std::uint64_t value, int digits);

// 1-based position of the first occurrence of `sought` in `text`; 0 when absent or empty.
int Pos(std::string_view sought, std::string_view text);
// `count` characters from the 1-based `index`, clipped to the text; an index below 1 counts as 1.
std::string Copy(std::string_view text, int index, int count);

// One argument of Format: a whole number or a text.
using TFormatArg = std::variant<std::int64_t, std::string_view>;

// The run-time library's Format for %[-][width][.precision] with d, u, x (upper-case) and s (the
// type letter in either case), and %% for a percent sign. Arguments are used in order. Texts for
// Format come from language libraries, so a bad specifier or a missing argument is written out as
// it stands, a number given for %s is written in decimal and a text given for %d as it is.
std::string FormatArgs(std::string_view format, std::initializer_list<TFormatArg> args);

template <class... TArgs> std::string Format(std::string_view format, const TArgs&... args) {
    auto toArg = [](const auto& arg) -> TFormatArg {
        using T = std::decay_t<decltype(arg)>;
        static_assert(!std::is_same_v<T, char>, "pass a character as a text");
        if constexpr (std::is_integral_v<T>)
            return static_cast<std::int64_t>(arg);
        else
            return std::string_view(arg);
    };
    return FormatArgs(format, {toArg(args)...});
}

} // namespace qelm
