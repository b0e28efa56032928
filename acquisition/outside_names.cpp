/*
 * Tests names that arrive from outside and joins them to folder paths. PathInFolder passes a name
 * through IsPlainName, joins it and then tests the joined path again, while EntryNoCase searches
 * the disk for the spelling in use. The functions share no state, so their order of calls is free.
 */
#include "acquisition/outside_names.h"

#include "platform/rtl/strings.h"
#include "startup/file_tools.h"

#include <algorithm>
#include <filesystem>

namespace qelm {

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || HoldsControlCharacter(name))
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; });
}

bool HoldsControlCharacter(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool IsMessageName(std::string_view name) {
    constexpr std::size_t kDigits = 14;
    // 7 is the length of ".zeqmsg": "20240131120000.ZEQMSG" has 21 characters and passes. The
    // length test comes first because substr throws on a name shorter than 14.
    if (name.size() != kDigits + 7 || !SameText(name.substr(kDigits), ".zeqmsg"))
        return false;
    return std::all_of(name.begin(), name.begin() + kDigits, [](char c) { return c >= '0' && c <= '9'; });
}

std::string PathInFolder(const std::string& folder, std::string_view name) {
    if (folder.empty() || !IsPlainName(name))
        return {};
    std::string path = IncludeTrailingPathDelimiter(folder) + std::string(name);
    return IsPathInside(folder, path) ? path : std::string();
}

std::string EntryNoCase(const std::string& folder, std::string_view name) {
    const std::string exact = IncludeTrailingPathDelimiter(folder) + std::string(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error))
        return exact;
    // A folder that cannot be opened sets the error and ends the loop, so the joined path comes
    // back.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (SameText(it->path().filename().string(), name))
            return it->path().string();
    return exact;
}

} // namespace qelm
