#pragma once

// The numbering-plan lists that the telephone-number normaliser looks numbers up in: international
// prefixes with German country names, German service prefixes, enquiry and emergency numbers, and
// the German geographic area codes by their first digit. Filled at compile time, never changed.

#include <cstddef>
#include <span>
#include <string_view>

namespace qelm {

struct TCountryEntry {
    // "00" and the country code, such as "0049" or "001242".
    std::string_view Prefix;
    std::string_view Name;
};

struct TNumberedEntry {
    // The prefix without its leading 0 (151 for 0151, 89 for 089).
    int Number;
    std::string_view Name;
};

std::span<const TCountryEntry> CountryList();
std::span<const TNumberedEntry> ServiceList();
std::span<const TNumberedEntry> EnquiryList();
std::span<const TNumberedEntry> EmergencyList();
// The area codes beginning with that digit, 2 to 9; none for any other digit.
std::span<const TNumberedEntry> AreaList(int digit);

// The generated arrays behind the lists.
extern const TCountryEntry CountryEntries[];
extern const std::size_t CountryEntryCount;
extern const std::span<const TNumberedEntry> AreaEntries[8];

} // namespace qelm
