#pragma once

// A folder compared with its own listing of a while ago: for folders whose changes reach no kernel
// watch, such as those on a network share that another machine writes to. It tells the same kinds
// of change as a TFolderNotification with the same filter (TFolderFilter).

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace qelm {

class TFolderPoll {
public:
    using TClock = std::chrono::steady_clock;

    // Lists nothing yet: a folder on a slow share must not hold its creator.
    TFolderPoll(const std::string& folder, bool subfolders, unsigned filter,
                std::chrono::milliseconds interval);

    // The first call takes the listing to compare with; later ones list the folder again when the
    // interval has passed, true when a file of the filtered kind changed since the last listing. A
    // folder that cannot be listed changes nothing.
    bool Poll(TClock::time_point now = TClock::now());

private:
    struct TFileState {
        std::uintmax_t Size = 0;
        std::int64_t Time = 0;
        bool operator==(const TFileState&) const = default;
    };
    using TListing = std::map<std::string, TFileState>;

    bool List(TListing& listing) const;
    bool Differs(const TListing& listing) const;

    std::string FFolder;
    bool FSubfolders = false;
    unsigned FFilter = 0;
    std::chrono::milliseconds FInterval;
    bool FListed = false;
    TClock::time_point FLast;
    TListing FListing;
};

} // namespace qelm
