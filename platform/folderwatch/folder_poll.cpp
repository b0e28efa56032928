/*
 * Detects changes by listing a folder at intervals and comparing names, sizes and write times with
 * the previous listing. Poll drives it: the first listing that succeeds is only the baseline, and
 * each later one replaces it after Differs has compared the two. No thread or timer runs here, so
 * nothing is noticed unless the owner keeps calling Poll.
 */
#include "platform/folderwatch/folder_poll.h"

#include "platform/folderwatch/folder_notification.h"

#include <filesystem>

namespace qelm {

namespace fs = std::filesystem;

TFolderPoll::TFolderPoll(const std::string& folder, bool subfolders, unsigned filter,
                         std::chrono::milliseconds interval)
    : FFolder(folder), FSubfolders(subfolders), FFilter(filter), FInterval(interval) {}

bool TFolderPoll::Poll(TClock::time_point now) {
    if (!FListed) {
        FListed = List(FListing);
        FLast = now;
        return false;
    }
    if (now - FLast < FInterval)
        return false;
    // Set before the listing, so a folder that fails is not tried again until another interval has
    // passed.
    FLast = now;
    // Listed into a separate map: if the listing fails halfway, the old one stays whole and a
    // later call still finds the change.
    TListing listing;
    if (!List(listing))
        return false;
    const bool changed = Differs(listing);
    FListing = std::move(listing);
    return changed;
}

// Files only, as the kernel watch reports them; folders count through the files they hold.
bool TFolderPoll::List(TListing& listing) const {
    std::error_code error;
    const auto add = [&](const fs::directory_entry& entry) {
        std::error_code ignored;
        if (entry.is_directory(ignored))
            return;
        const auto time = entry.last_write_time(ignored).time_since_epoch();
        // The key is the path below the folder, so files of the same name in different subfolders
        // stay apart.
        listing[entry.path().lexically_relative(FFolder).string()] = {
            entry.file_size(ignored), std::chrono::duration_cast<std::chrono::nanoseconds>(time).count()};
    };
    if (FSubfolders) {
        fs::recursive_directory_iterator it(FFolder, error);
        for (fs::recursive_directory_iterator end; !error && it != end; it.increment(error))
            add(*it);
    } else {
        fs::directory_iterator it(FFolder, error);
        for (fs::directory_iterator end; !error && it != end; it.increment(error))
            add(*it);
    }
    return !error;
}

// Renaming a.txt to b.txt leaves the count equal, but b.txt is not in the old listing, so both
// flags are set. Going from three files to two sets only `names`.
bool TFolderPoll::Differs(const TListing& listing) const {
    bool names = listing.size() != FListing.size();
    bool writes = false;
    for (const auto& [name, state] : listing) {
        const auto old = FListing.find(name);
        // A new file was written too; a gone one was not.
        if (old == FListing.end())
            names = writes = true;
        else if (!(old->second == state))
            writes = true;
    }
    return (names && (FFilter & ffFileName)) || (writes && (FFilter & ffLastWrite));
}

} // namespace qelm
