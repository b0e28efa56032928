#pragma once
// The items of an FTP folder listing: MLSD facts, or LIST lines in the Unix form (with the year,
// or with the time for the last months) and the DOS form. "." and ".." are dropped; names are
// taken as the server sends them.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

struct TFtpItem {
    std::string Name;
    bool IsFolder = false;
    // Seconds since 1970 UTC; MLSD times are UTC, LIST times are read as local time.
    std::int64_t Modified = 0;
    // Bytes of a file; -1 when the listing does not tell.
    std::int64_t Size = -1;
};

std::vector<TFtpItem> ParseMlsd(std::string_view text);
// `now` places a Unix line without a year in the last twelve months.
std::vector<TFtpItem> ParseList(std::string_view text, std::time_t now);

} // namespace qelm
