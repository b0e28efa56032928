#pragma once
// The update check's fields, the mapping of the server's answer and the update page's query.
#include "startup/versions.h"
#include <string>
#include <utility>
#include <vector>

namespace qelm {

// "SK" + major, minor and release in 3 digits + the build in 5; longer numbers are not cut.
std::string UpdateVersionValue(const TFileVersion& version);
// The same without "SK", as the update page's query carries it.
std::string UpdatePageVersion(const TFileVersion& version);
// Major and minor in 3 digits, the build in 5, then "x64" or "x86".
std::string UpdateOsValue(const TWindowsVersion& system);
// "version=…" then "osversion=…".
std::vector<std::pair<std::string, std::string>> UpdateCheckFields(const TFileVersion& version,
                                                                   const TWindowsVersion& system);
// "de" for language 7, "fr" for 12, else "en".
std::string UpdateLanguageCode(int langId);
// An address ending in "?" gets "lang=…&os=&ver=…"; any other stays as it is.
std::string UpdatePageAddress(const std::string& address, int langId, const TFileVersion& version);

struct TUpdateAnswer {
    enum TKind {
        uaNone,      // no newer version
        uaInstaller, // Text: the installer's address
        uaPage,      // Text: a page to open, possibly empty
        uaUnknown    // the update page opens
    } Kind = uaUnknown;
    std::string Text;
};

// "OK" + address, "URL" + page, exactly "NO"; anything else, the server's "ERR" too, is unknown.
TUpdateAnswer MapUpdateAnswer(const std::string& body);

} // namespace qelm
