#pragma once

// A change notification on one folder, optionally with every folder below it: one inotify watch
// per folder of the tree, folders created later included. It becomes readable when a change of the
// filtered kind happened; `Rearm` takes the pending changes and makes it wait for the next one.

#include <map>
#include <span>
#include <string>

namespace qelm {

enum TFolderFilter : unsigned {
    // A file was created, deleted or renamed.
    ffFileName = 1,
    // A file's content was written.
    ffLastWrite = 2,
};

class TFolderNotification {
public:
    // Invalid (`Valid` false) when the folder cannot be watched.
    TFolderNotification(const std::string& folder, bool subfolders, unsigned filter);
    ~TFolderNotification();
    TFolderNotification(const TFolderNotification&) = delete;
    TFolderNotification& operator=(const TFolderNotification&) = delete;

    bool Valid() const { return FHandle >= 0 && !FWatches.empty(); }
    int Handle() const { return FHandle; }
    // Takes the pending changes; true when one of them is of the filtered kind. False also when the
    // watched folder itself went away.
    bool Rearm(bool* changed = nullptr);

private:
    // Watches the folder and, with subfolders, every folder below; true when it holds files.
    bool AddTree(const std::string& folder);
    unsigned Mask() const;

    int FHandle = -1;
    bool FSubfolders = false;
    unsigned FFilter = 0;
    std::map<int, std::string> FWatches;
    int FRootWatch = -1;
};

// Waits at most `timeoutMs` for one of the handles to become readable; its index, or -1 on a
// time-out or a failed wait.
int WaitForAny(std::span<const int> handles, int timeoutMs);

} // namespace qelm
