/*
 * Reports file changes in a folder through inotify. AddTree places the watches and records the
 * path of each, and Rearm drains the queued events, extends the tree when a folder appears and
 * drops watches that the kernel has ended. The watch map joins the two: an event carries only a
 * watch number and a bare name, so the full path of a new folder comes from the map. WaitForAny
 * lets a caller wait on such handles together with others.
 */
#include "platform/folderwatch/folder_notification.h"

#include <filesystem>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace qelm {

namespace {

constexpr unsigned kFileNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr unsigned kLastWriteEvents = IN_MODIFY | IN_CLOSE_WRITE;

} // namespace

TFolderNotification::TFolderNotification(const std::string& folder, bool subfolders, unsigned filter)
    : FHandle(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), FSubfolders(subfolders), FFilter(filter) {
    if (FHandle < 0)
        return;
    AddTree(folder);
    // A new inotify instance hands out rising watch numbers and AddTree watches the root before
    // anything below it, so the smallest key is the root.
    if (!FWatches.empty())
        FRootWatch = FWatches.begin()->first;
}

TFolderNotification::~TFolderNotification() {
    if (FHandle >= 0)
        close(FHandle);
}

unsigned TFolderNotification::Mask() const {
    unsigned mask = IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (FFilter & ffFileName)
        mask |= kFileNameEvents;
    if (FFilter & ffLastWrite)
        mask |= kLastWriteEvents;
    // New folders must be seen to watch them, whatever the filter.
    if (FSubfolders)
        mask |= IN_CREATE | IN_MOVED_TO;
    return mask;
}

bool TFolderNotification::AddTree(const std::string& folder) {
    // The watch comes before the listing, so a folder created meanwhile is either listed or
    // reported as an event. Watching a folder twice yields the same number and just overwrites its
    // entry.
    const int watch = inotify_add_watch(FHandle, folder.c_str(), Mask());
    if (watch < 0)
        return false;
    FWatches[watch] = folder;
    bool holdsFiles = false;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        // AddTree stands first in the `||` because it must run for each folder, even once a file
        // has been found. A link to a folder is neither entered, which could loop, nor counted as
        // a file.
        if (FSubfolders && entry.is_directory(error) && !entry.is_symlink(error))
            holdsFiles = AddTree(entry.path().string()) || holdsFiles;
        else if (!entry.is_directory(error))
            holdsFiles = true;
    }
    return holdsFiles;
}

bool TFolderNotification::Rearm(bool* changed) {
    bool seen = false;
    bool rootGone = false;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t length = read(FHandle, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // Records vary in length: `len` bytes of padded name follow the fixed part.
            at += sizeof(inotify_event) + event->len;
            const bool isFolder = event->mask & IN_ISDIR;
            if (event->wd == FRootWatch && (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)))
                rootGone = true;
            // The kernel has removed this watch, so its path must no longer serve as a parent.
            if (event->mask & IN_IGNORED) {
                FWatches.erase(event->wd);
                continue;
            }
            if (isFolder && FSubfolders && (event->mask & (IN_CREATE | IN_MOVED_TO)) && event->len) {
                const auto parent = FWatches.find(event->wd);
                // Files written before the new folder's watch began count as changes.
                if (parent != FWatches.end() && AddTree(parent->second + "/" + event->name) &&
                    (FFilter & ffFileName))
                    seen = true;
            }
            // The watch mask can be wider than the filter: with subfolders and only ffLastWrite,
            // creations arrive as well and must not count here.
            const unsigned wanted = ((FFilter & ffFileName) ? kFileNameEvents : 0) |
                                    ((FFilter & ffLastWrite) ? kLastWriteEvents : 0);
            if (!isFolder && (event->mask & wanted))
                seen = true;
        }
    }
    if (changed)
        *changed = seen;
    // Tells whether the root is still in place; what was seen goes out through `changed`, which
    // may be null.
    return !rootGone;
}

// When several handles are ready the lowest index wins. A negative time-out waits without limit,
// as poll does.
int WaitForAny(std::span<const int> handles, int timeoutMs) {
    std::vector<pollfd> polls;
    for (int handle : handles)
        polls.push_back({handle, POLLIN, 0});
    if (poll(polls.data(), polls.size(), timeoutMs) <= 0)
        return -1;
    for (std::size_t i = 0; i < polls.size(); ++i)
        if (polls[i].revents & POLLIN)
            return static_cast<int>(i);
    return -1;
}

} // namespace qelm
