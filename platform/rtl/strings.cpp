/*
 * Trims, compares, changes case, parses numbers and formats text held as UTF-8 bytes. The ASCII
 * routines work byte by byte, while the Ansi case functions decode code points and encode them
 * again. Both number parsers share ParseInteger. FormatArgs copies literal text, has ParseSpec
 * read what follows a "%", and has FormatOne render the next argument. The only state kept between
 * calls is the locale handle.
 */
#include "platform/rtl/strings.h"

#include "platform/rtl/utf.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <locale.h>
#include <optional>
#include <wctype.h>

namespace qelm {

namespace {

bool IsBlank(char c) {
    // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed, and
    // would count as a blank.
    return static_cast<unsigned char>(c) <= ' ';
}

// The trims as views, so that Trim builds one string, not one for each side.
std::string_view TrimmedLeft(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    return text.substr(static_cast<std::size_t>(first - text.begin()));
}

std::string_view TrimmedRight(std::string_view text) {
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank);
    // base() points just after the character found, so "ab  " gives length 2; a text of blanks
    // only gives 0.
    return text.substr(0, static_cast<std::size_t>(last.base() - text.begin()));
}

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The case tables of Unicode, independent of the user's locale.
locale_t UnicodeLocale() {
    // Created on the first call and then shared for the life of the program. newlocale gives null
    // when the system lacks this locale, and the Ansi functions then fall back to the ASCII
    // mapping.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

template <class TMap> std::string MapLetters(std::string_view text, TMap map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        int length = 1;
        const auto cp = DecodeUtf8At(text, pos, length);
        // A byte that does not decode is copied unchanged and `length` is 1, so broken input
        // passes through without being replaced or stopping the loop.
        if (cp)
            AppendUtf8(out, map(*cp));
        else
            out += text[pos];
        pos += length;
    }
    return out;
}

// Bytes of the first `count` code points.
std::size_t CodePointPrefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t seen = 0; pos < text.size(); ++pos) {
        // Continuation bytes are not counted, so the cut falls before a lead byte and never inside
        // a valid character. For "é!" and a count of 1, the lead byte of "é" makes `seen` 1, its
        // second byte is passed over, and "!" stops the loop at 2.
        if ((static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80 && seen++ == count)
            break;
    }
    return pos;
}

// Reads the sign and the base prefix by hand, because std::from_chars takes neither "+" nor "$"
// nor "0x". The digits go into the unsigned type of the same width, which leaves room for the
// smallest negative value and for full-width hexadecimal.
template <class T> std::optional<T> ParseInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    int base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    const std::string_view digits = text.substr(pos);
    // One sign is allowed, and it stands before the prefix: "-$10" is -16, while "$-10" gives
    // nothing.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+')
        return std::nullopt;
    using TUnsigned = std::make_unsigned_t<T>;
    TUnsigned magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    // from_chars stops quietly at the first character that is not a digit, so "12x" is caught only
    // by comparing `end`. Overflow of the unsigned type comes back in `error`.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    const auto limit = static_cast<TUnsigned>(std::numeric_limits<T>::max());
    if (base == 16 && !negative)
        return static_cast<T>(magnitude); // hexadecimal fills the sign bit, as "$FFFFFFFF" is -1
    // The negative side reaches one further: in 32 bits, 2147483648 is accepted only after a minus
    // sign.
    if (magnitude > limit + (negative ? 1u : 0u))
        return std::nullopt;
    // Subtracting as unsigned avoids the signed overflow that negating the smallest value would
    // cause.
    return negative ? static_cast<T>(TUnsigned(0) - magnitude) : static_cast<T>(magnitude);
}

// Precision is optional because zero has its own meaning: "%.0s" prints no text, while "%s" prints
// all of it.
struct TFormatSpec {
    bool LeftAlign = false;
    std::size_t Width = 0;
    std::optional<std::size_t> Precision;
    char Type = 0;
};

// Parses the part after "%"; `pos` ends after the type letter. Nothing when it is not a spec.
std::optional<TFormatSpec> ParseSpec(std::string_view format, std::size_t& pos) {
    TFormatSpec spec;
    auto readNumber = [&](std::size_t& value) {
        const auto start = pos;
        // Stopping after six digits keeps the padding below a million characters. A seventh digit
        // is then taken for the type letter, and the specifier is refused.
        while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9' && pos - start < 6)
            value = value * 10 + static_cast<std::size_t>(format[pos++] - '0');
    };
    if (pos < format.size() && format[pos] == '-') {
        spec.LeftAlign = true;
        ++pos;
    }
    readNumber(spec.Width);
    if (pos < format.size() && format[pos] == '.') {
        ++pos;
        std::size_t precision = 0;
        readNumber(precision);
        spec.Precision = precision;
    }
    if (pos >= format.size())
        return std::nullopt;
    // `pos` moves past the letter even when it is refused, so FormatArgs can copy the bad
    // specifier whole.
    spec.Type = UpperAscii(format[pos++]);
    if (spec.Type != 'D' && spec.Type != 'U' && spec.Type != 'X' && spec.Type != 'S')
        return std::nullopt;
    return spec;
}

std::string FormatNumber(const TFormatSpec& spec, std::int64_t value) {
    // Like the run-time library's 32-bit integers, a negative value in that range shows as unsigned 32 bits.
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    // With -1, "%x" gives FFFFFFFF and "%u" gives 4294967295. Values below the 32-bit range keep
    // all 64 bits.
    if (spec.Type != 'D' && value < 0 && value >= std::numeric_limits<std::int32_t>::min())
        magnitude = static_cast<std::uint32_t>(value);
    bool negative = false;
    if (spec.Type == 'D' && value < 0) {
        negative = true;
        magnitude = std::uint64_t(0) - magnitude;
    }
    std::string digits = spec.Type == 'X' ? IntToHex(magnitude, 1) : std::to_string(magnitude);
    // Precision is a minimum digit count, filled before the sign is added: "%.3d" with -5 gives
    // "-005".
    if (spec.Precision && digits.size() < *spec.Precision)
        digits.insert(0, *spec.Precision - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

// The argument's own type picks the branch before the type letter does, so a mismatch still
// prints. Precision cuts a text only under "%s", and is ignored for a number printed with "%s".
std::string FormatOne(const TFormatSpec& spec, const TFormatArg& arg) {
    std::string body;
    if (const auto* number = std::get_if<std::int64_t>(&arg))
        body = spec.Type == 'S' ? std::to_string(*number) : FormatNumber(spec, *number);
    else if (const auto text = std::get<std::string_view>(arg); spec.Type == 'S' && spec.Precision)
        body = std::string(text.substr(0, CodePointPrefix(text, *spec.Precision)));
    else
        body = std::string(text);
    // Width counts code points, not bytes, so "%3s" puts two spaces before "é" although it takes
    // two bytes.
    const std::size_t length = Utf8Length(body);
    if (length < spec.Width)
        spec.LeftAlign ? body.append(spec.Width - length, ' ') : body.insert(0, spec.Width - length, ' ');
    return body;
}

} // namespace

std::string Trim(std::string_view text) {
    return std::string(TrimmedLeft(TrimmedRight(text)));
}

std::string TrimLeft(std::string_view text) {
    return std::string(TrimmedLeft(text));
}

std::string TrimRight(std::string_view text) {
    return std::string(TrimmedRight(text));
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), UpperAscii);
    return out;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

std::string AnsiUpperCase(std::string_view text) {
    const locale_t locale = UnicodeLocale();
    if (!locale)
        return UpperCase(text);
    return MapLetters(text, [locale](char32_t cp) {
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), locale));
    });
}

std::string AnsiLowerCase(std::string_view text) {
    const locale_t locale = UnicodeLocale();
    if (!locale)
        return LowerCase(text);
    return MapLetters(text, [locale](char32_t cp) {
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), locale));
    });
}

// The first differing byte decides, compared as unsigned so that UTF-8 bytes sort after ASCII. If
// one text is the start of the other, the shorter comes first. Folding to upper case also fixes
// where punctuation falls: "_" (95) sorts after "a", which counts as 65.
int CompareText(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference =
            static_cast<unsigned char>(UpperAscii(a[i])) - static_cast<unsigned char>(UpperAscii(b[i]));
        if (difference != 0)
            return difference;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool SameText(std::string_view a, std::string_view b) {
    return CompareText(a, b) == 0;
}

int CompareStr(std::string_view a, std::string_view b) {
    const int result = a.compare(b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int StrToIntDef(std::string_view text, int defaultValue) {
    return ParseInteger<std::int32_t>(text).value_or(defaultValue);
}

std::int64_t StrToInt64Def(std::string_view text, std::int64_t defaultValue) {
    return ParseInteger<std::int64_t>(text).value_or(defaultValue);
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

std::string IntToHex(std::uint64_t value, int digits) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string out;
    // The body runs at least once, so zero gives "0" and not an empty text.
    do {
        out.insert(out.begin(), hexDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    // Comparing as int makes a negative `digits` add nothing; as unsigned it would be a huge
    // count.
    if (static_cast<int>(out.size()) < digits)
        out.insert(0, static_cast<std::size_t>(digits) - out.size(), '0');
    return out;
}

int Pos(std::string_view sought, std::string_view text) {
    // find would report an empty text at 0, which would come out as position 1.
    if (sought.empty())
        return 0;
    const auto found = text.find(sought);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string Copy(std::string_view text, int index, int count) {
    // Positions are bytes here as in Pos, so a result of Pos can be passed on directly. Raising
    // the index to 1 before subtracting keeps a negative one from becoming a huge offset.
    const std::size_t start = static_cast<std::size_t>(std::max(index, 1) - 1);
    if (count <= 0 || start >= text.size())
        return {};
    return std::string(text.substr(start, static_cast<std::size_t>(count)));
}

std::string FormatArgs(std::string_view format, std::initializer_list<TFormatArg> args) {
    std::string out;
    auto nextArg = args.begin();
    for (std::size_t pos = 0; pos < format.size();) {
        const std::size_t percent = format.find('%', pos);
        out.append(
            format.substr(pos, percent == std::string_view::npos ? std::string_view::npos : percent - pos));
        if (percent == std::string_view::npos)
            break;
        // Checked before ParseSpec, so "%%" uses up no argument.
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out += '%';
            pos = percent + 2;
            continue;
        }
        pos = percent + 1;
        const auto spec = ParseSpec(format, pos);
        // A refused specifier leaves the argument for the next one: "%q %d" with 7 gives "%q 7".
        if (!spec || nextArg == args.end()) {
            out.append(format.substr(percent, pos - percent));
            continue;
        }
        out += FormatOne(*spec, *nextArg++);
    }
    return out;
}

} // namespace qelm
