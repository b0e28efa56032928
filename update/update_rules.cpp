/*
 * Builds the texts the update check sends and the address of the update page, and sorts the
 * server's answer into a kind the caller can act on. Both version texts come from the same
 * fixed-width digits, so the form and the page's query carry the same number. The functions depend
 * on their arguments alone and can be called in any order.
 */
#include "update/update_rules.h"
#include "platform/rtl/strings.h"

namespace qelm {

namespace {

// Fills with zeros on the left: 7 in 3 digits gives "007", 1234 stays "1234". Expects no negative
// value, as the zeros would land before the sign.
std::string Padded(std::int64_t value, std::size_t digits) {
    std::string text = std::to_string(value);
    return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

} // namespace

// Version 4.12.3 build 87 gives "004" + "012" + "003" + "00087" = "00401200300087".
std::string UpdatePageVersion(const TFileVersion& version) {
    return Padded(version.Major, 3) + Padded(version.Minor, 3) + Padded(version.Release, 3) +
           Padded(version.Build, 5);
}

std::string UpdateVersionValue(const TFileVersion& version) {
    return "SK" + UpdatePageVersion(version);
}

std::string UpdateOsValue(const TWindowsVersion& system) {
    return Padded(system.WinMajorVersion, 3) + Padded(system.WinMinorVersion, 3) +
           Padded(system.WinBuildNumber, 5) + (system.IsWin64 ? "x64" : "x86");
}

std::vector<std::pair<std::string, std::string>> UpdateCheckFields(const TFileVersion& version,
                                                                   const TWindowsVersion& system) {
    return {{"version", UpdateVersionValue(version)}, {"osversion", UpdateOsValue(system)}};
}

std::string UpdateLanguageCode(int langId) {
    return langId == 7 ? "de" : langId == 12 ? "fr" : "en";
}

std::string UpdatePageAddress(const std::string& address, int langId, const TFileVersion& version) {
    // The empty test must come first, as back() on an empty string is undefined.
    if (address.empty() || address.back() != '?')
        return address;
    // No Windows kind applies on this system, so "os=" stays empty.
    return address + "lang=" + UpdateLanguageCode(langId) + "&os=&ver=" + UpdatePageVersion(version);
}

// The body is compared as it came, so case and leading blanks count; only the text behind a prefix
// is trimmed.
TUpdateAnswer MapUpdateAnswer(const std::string& body) {
    if (body.starts_with("OK")) {
        std::string address = Trim(body.substr(2));
        // "OK" without an address is no newer version, as the empty answer of the check is.
        return address.empty() ? TUpdateAnswer{TUpdateAnswer::uaNone, {}}
                               : TUpdateAnswer{TUpdateAnswer::uaInstaller, std::move(address)};
    }
    // An empty page stays uaPage here, while an empty address after "OK" turns into uaNone.
    if (body.starts_with("URL"))
        return {TUpdateAnswer::uaPage, Trim(body.substr(3))};
    if (body == "NO")
        return {TUpdateAnswer::uaNone, {}};
    // The default Kind makes this uaUnknown with an empty Text.
    return {};
}

} // namespace qelm
