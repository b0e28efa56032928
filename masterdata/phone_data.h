#pragma once

// Brings a telephone or fax number as the user typed it into one international form ("+49 89 123
// 45 67") and analyses it on the way: prefix and country, the German area code or service with its
// place or name, and the subscriber part.

#include <string>

namespace qelm {

struct TPhoneData {
    std::string Number;
    // "00" and the country code assumed for a national number; "0049" when it holds no digit.
    std::string DefaultCountry;
    std::string CountryCode;
    std::string CountryName;
    // The area code with its leading 0 assumed for a local number; "089" when it holds no digit.
    std::string DefaultArea;
    // German numbers only, with the leading 0.
    std::string AreaCode;
    std::string PlaceName;
    // A German non-geographic number: "11…", a service prefix or any other "01…".
    bool Recognised = false;
    std::string Subscriber;
};

// Fills every output of the record (nothing of an earlier call survives) and returns the formatted
// number; any input gives a result, possibly empty.
std::string NormalizePhoneNumber(TPhoneData& data);

} // namespace qelm
