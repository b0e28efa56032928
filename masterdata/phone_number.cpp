/*
 * Turns phone text as typed into the international form. NormalizePhoneNumber maps letters to
 * keypad digits, cleans the text, adds the default area and country, splits off the country code
 * and, for Germany, the area or service, then restores the typed grouping and formats. The order
 * matters: FindCountryCode hands on the national part with a leading "0", by which FindGermanArea
 * tells it from a short number beginning with "11". With the defaults "0049" and "089", "123 45"
 * becomes "12345", then "08912345", then "00498912345", and comes out as "+49 89 123 45".
 */
#include "masterdata/phone_data.h"

#include "masterdata/tel_data.h"

#include <algorithm>
#include <charconv>

namespace qelm {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSeparator(char c) {
    return c == ' ' || c == '-';
}
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.starts_with(prefix);
}

// The digits as a number, so that leading zeros do not count; -1 when there are none or too many.
long long PrefixNumber(std::string_view digits) {
    // The value stays -1 when nothing can be read. "089" gives 89, the form in which FindEntry
    // compares with the lists.
    long long value = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return digits.empty() || digits.size() > 12 ? -1 : value;
}

// The same digits twice: Digits for the lookups, Grouped for RegroupSubscriber, which relies on
// single separators between digits and none at either end.
struct TCleaned {
    std::string Grouped;
    std::string Digits;
};

TCleaned CleanPhoneNumber(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (IsDigit(c) || c == ' ' || c == '(' || c == ')' || c == '+' || c == '-' || c == '/')
            kept += c;
    // The plus becomes the international prefix "00", unless a zero follows it already.
    if (StartsWith(kept, "+")) {
        kept.erase(0, 1);
        if (!kept.empty() && kept[0] != '0')
            kept.insert(0, "00");
    }
    TCleaned result;
    bool afterDigit = false;
    // The first sign after a digit decides the separator and the rest of the run is skipped: "+49
    // (0)89/123" gives Grouped "0049 0 89-123" and Digits "0049089123".
    for (char c : kept) {
        if (IsDigit(c)) {
            result.Grouped += c;
            result.Digits += c;
            afterDigit = true;
        } else if (c != '+' && afterDigit) {
            result.Grouped += c == '-' || c == '/' ? '-' : ' ';
            afterDigit = false;
        }
    }
    if (!result.Grouped.empty() && !IsDigit(result.Grouped.back()))
        result.Grouped.pop_back();
    return result;
}

// Keypad letters are not converted here, so a default without digits yields the fallback.
std::string DigitsOr(const std::string& text, const char* fallback) {
    std::string digits = CleanPhoneNumber(text).Digits;
    return digits.empty() ? fallback : digits;
}

char KeypadDigit(char c) {
    // Indexed by the letter's distance from 'A'; P to S share 7 and W to Z share 9, so "FLOWER"
    // becomes "356937".
    static constexpr std::string_view keys = "22233344455566677778889999";
    return c >= 'A' && c <= 'Z' ? keys[c - 'A'] : c;
}

std::string KeypadLettersToDigits(const std::string& text) {
    std::string result;
    for (char c : text)
        result += KeypadDigit(c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
    return result;
}

struct TSplit {
    std::string Prefix;
    std::string Rest;
    std::string Name;
};

TSplit FindCountryCode(const std::string& digits) {
    TSplit split{"", digits, ""};
    if (digits.size() < 3 || !StartsWith(digits, "00"))
        return split;
    const auto countries = CountryList();
    // The longest prefix is tried first, so that a longer entry wins over a shorter one it begins
    // with. The entries include the "00", hence the lower end of 3.
    for (std::size_t length = std::min<std::size_t>(digits.size(), 7); length >= 3; --length) {
        const std::string_view head(digits.data(), length);
        const auto found = std::find_if(countries.begin(), countries.end(),
                                        [&](const TCountryEntry& e) { return e.Prefix == head; });
        if (found == countries.end())
            continue;
        split = {std::string(head), digits.substr(length), std::string(found->Name)};
        // The national part gets its leading "0" if it was typed without one, so "+49 89" and "+49
        // (0)89" look the same from here on.
        if (!StartsWith(split.Rest, "0"))
            split.Rest = "0" + split.Rest;
        return split;
    }
    // For an unlisted country the first four digits serve as the code, with no name. Zeros that
    // follow are moved to the code, so the rest begins with exactly one "0", the one added below.
    split.Prefix = digits.substr(0, 4);
    split.Rest = digits.substr(std::min<std::size_t>(4, digits.size()));
    while (StartsWith(split.Rest, "0")) {
        split.Prefix += '0';
        split.Rest.erase(0, 1);
    }
    split.Rest = "0" + split.Rest;
    return split;
}

const TNumberedEntry* FindEntry(std::span<const TNumberedEntry> list, std::string_view digits) {
    const long long number = PrefixNumber(digits);
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const TNumberedEntry& e) { return e.Number == number; });
    return found == list.end() ? nullptr : &*found;
}

struct TArea {
    std::string Code;
    std::string Rest;
    std::string Place;
    bool Recognised = false;
};

// The first entry of the list matching the first n digits, n running from `from` to `to`.
TArea FindPrefix(std::span<const TNumberedEntry> list, const std::string& digits, int from, int to,
                 bool keepWholeRest) {
    // The step follows the direction, and `to` itself is still tried. A rising range finds the
    // shortest match first, a falling one the longest.
    const int step = from <= to ? 1 : -1;
    for (int n = from; n != to + step; n += step) {
        if (n > static_cast<int>(digits.size()))
            continue;
        if (const TNumberedEntry* entry = FindEntry(list, std::string_view(digits).substr(0, n)))
            return {digits.substr(0, n), keepWholeRest ? digits : digits.substr(n), std::string(entry->Name),
                    true};
    }
    return {"", digits, "", false};
}

// Digits after an emergency number are dropped; an enquiry number keeps them.
TArea FindShortNumber(const std::string& digits) {
    // Longest first, 6 down to 3 digits. The number is returned in Rest with an empty Code, since
    // a short number has no area, and it counts as recognised even when neither list knows it.
    TArea emergency = FindPrefix(EmergencyList(), digits, 6, 3, false);
    if (emergency.Recognised)
        return {"", emergency.Code, emergency.Place, true};
    TArea enquiry = FindPrefix(EnquiryList(), digits, 6, 3, true);
    return {"", digits, enquiry.Place, true};
}

TArea UnlistedArea(const std::string& number) {
    // Needs at least three digits. Zeros after them join the code, so that the subscriber part
    // does not begin with "0": "0190012345" gives "01900" and "12345".
    TArea area{number.substr(0, 3), number.substr(3), "", false};
    while (StartsWith(area.Rest, "0")) {
        area.Code += '0';
        area.Rest.erase(0, 1);
    }
    return area;
}

TArea FindGermanArea(const std::string& number) {
    if (!StartsWith(number, "0"))
        return FindShortNumber(number);
    // Services come before the areas, as a match here must set Recognised and skip the geographic
    // lookup.
    TArea service = FindPrefix(ServiceList(), number, 3, 5, false);
    if (service.Recognised)
        return service;
    // Protects the access to number[1] and the three digits that UnlistedArea takes.
    if (number.size() < 3)
        return {"", number, "", false};
    if (number[1] == '1') {
        TArea area = UnlistedArea(number);
        area.Recognised = true;
        return area;
    }
    if (number[1] < '2' || number[1] > '9')
        return {"", number, "", false};
    // The second digit, 2 to 9, selects the area list. FindPrefix reports a match as Recognised,
    // but that flag marks non-geographic numbers, so it is reset.
    TArea area = FindPrefix(AreaList(number[1] - '0'), number, 3, 6, false);
    area.Recognised = false;
    return area.Code.empty() ? UnlistedArea(number) : area;
}

// The subscriber digits with the spaces and hyphens that the user typed within them.
std::string RegroupSubscriber(const std::string& digits, const std::string& grouped) {
    std::string result;
    // Both strings are walked from the end, because the subscriber is the tail of what was typed
    // while the front may hold a country and area code. "12345" with "089 123-45" gives "123-45",
    // and the space before the 1 is not reached.
    int g = static_cast<int>(grouped.size()) - 1;
    for (int d = static_cast<int>(digits.size()) - 1; d >= 0; --d) {
        const char digit = digits[d];
        if (g < 0) {
            // The typed text is used up, which happens when a default area supplied some of these
            // digits; they go in front ungrouped.
            result.insert(result.begin(), digit);
        } else if (digit == grouped[g]) {
            result.insert(result.begin(), digit);
            --g;
        } else if (IsSeparator(grouped[g])) {
            // The separator is written only together with a digit before it, so the result cannot
            // begin with one. Both the separator and the digit in front of it are then used up,
            // hence the step of 2.
            result.insert(0, std::string(1, digit) + grouped[g]);
            g -= 2;
        } else {
            break;
        }
    }
    return result;
}

std::string FormatPhoneNumber(const TPhoneData& data) {
    std::string result;
    if (!data.CountryCode.empty())
        result += "+" + data.CountryCode.substr(2);
    if (!data.AreaCode.empty())
        result += " " + data.AreaCode.substr(1);
    result += " " + data.Subscriber;
    // The parts are joined with spaces even if some are empty, so the ends are trimmed; nothing
    // but spaces gives an empty string.
    const auto first = result.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return result.substr(first, result.find_last_not_of(' ') - first + 1);
}

// A local number becomes national with the default area, a national one international with the
// default country; numbers beginning with "11" take no defaults.
std::string WithDefaults(std::string digits, const std::string& country, const std::string& area) {
    if (digits.empty() || StartsWith(digits, "11"))
        return digits;
    // The area must come first: its leading "0" is what makes the country step below apply. A
    // number that begins with "00" passes both steps unchanged.
    if (digits[0] != '0')
        digits = area + digits;
    if (digits.size() >= 2 && digits[0] == '0' && digits[1] != '0')
        digits = country + digits.substr(1);
    return digits;
}

void TakeArea(TPhoneData& data, const TArea& area) {
    data.AreaCode = area.Code;
    data.PlaceName = area.Place;
    data.Recognised = area.Recognised;
}

} // namespace

std::string NormalizePhoneNumber(TPhoneData& data) {
    data.CountryCode.clear();
    data.CountryName.clear();
    data.AreaCode.clear();
    data.PlaceName.clear();
    data.Subscriber.clear();
    data.Recognised = false;

    std::string upper = data.Number;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    // Letters must become digits before the cleaning, which would drop them.
    const TCleaned cleaned = CleanPhoneNumber(KeypadLettersToDigits(upper));
    std::string number = WithDefaults(cleaned.Digits, DigitsOr(data.DefaultCountry, "0049"),
                                      DigitsOr(data.DefaultArea, "089"));

    const TSplit split = FindCountryCode(number);
    data.CountryCode = split.Prefix;
    data.CountryName = split.Name;
    std::string rest = split.Rest;
    if (split.Prefix == "0049") {
        // The check for "11" further down must see the national number, not the one with the
        // country code.
        number = rest;
        const TArea area = FindGermanArea(number);
        TakeArea(data, area);
        rest = area.Rest;
    } else if (!split.Prefix.empty()) {
        // Every foreign number, "00800" included, is dialled without the national "0".
        if (StartsWith(rest, "0"))
            rest.erase(0, 1);
    } else if (StartsWith(number, "11")) {
        const TArea area = FindGermanArea(number);
        TakeArea(data, area);
        rest = area.Rest;
    }
    // Short numbers stay ungrouped. Digits after an emergency number may have been dropped, so
    // matching from the end would not line up with the typed text.
    if (!StartsWith(number, "11"))
        rest = RegroupSubscriber(rest, cleaned.Grouped);
    data.Subscriber = rest;
    return FormatPhoneNumber(data);
}

} // namespace qelm
