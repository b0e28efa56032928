#pragma once

// Threads that watch the archive's folders and tell the main window by posted messages, the
// backup copy into the second data folder, and the one file-copy routine of the acquisition.

#include "platform/folderwatch/folder_event.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qelm {

class TFolderNotification;
class TFolderPoll;

inline constexpr unsigned WM_MESSAGEFILESCHANGED = 0x0400 + 12;
inline constexpr unsigned WM_SCHEDULETASK = 0x0400 + 13;

// Posts a window message to the main window; called on the worker threads.
using TPostMessageProc = std::function<void(unsigned msg, std::intptr_t wParam, std::intptr_t lParam)>;

enum TMonitorCommand : int { mcNone = 0, mcStop = 1, mcReload = 2 };

// How far a monitor's thread has come with the folders asked of it: a caller that changes a
// folder right after asking must first know that its watches are in place.
class TWatchProgress {
public:
    // The folders changed; called after they are stored for the thread.
    void Ask();
    // The number of the last change asked; the thread reads it before the folders.
    int Asked() const;
    // The thread's round with the watches of that change (and a first listing of polled
    // folders) is through.
    void Done(int asked);
    // Whether the watches of the last change are in place, waiting up to the timeout.
    bool Wait(std::chrono::milliseconds timeout);

private:
    mutable std::mutex FLock;
    std::condition_variable FChanged;
    int FAsked = 0;
    int FDone = -1;
};

// Watches "KnownDrivers.txt" in the message folder and the selected driver's message subfolder;
// folders on a network or FUSE mount are also listed again, as the folder monitor lists them.
class TMessageFilesMonitorThread {
public:
    TMessageFilesMonitorThread(TPostMessageProc post, const std::string& messageFolder);
    ~TMessageFilesMonitorThread();

    // The subfolder (a driver key) to watch from now on; none when it does not exist.
    void SetSubFolder(const std::string& name);
    // Whether the watches of the folder and of the last subfolder set are in place, waiting up to
    // the timeout.
    bool WaitUntilWatching(std::chrono::milliseconds timeout) { return FProgress.Wait(timeout); }
    void Stop();

private:
    void Execute(const std::stop_token& stop);
    void CheckKnownDrivers();
    // The watches of the subfolder asked for last; none when it does not exist.
    void WatchSubFolder(std::unique_ptr<TFolderNotification>& watch, std::unique_ptr<TFolderPoll>& poll);

    TPostMessageProc FPost;
    std::string FMessageFolder;
    std::mutex FLock;
    std::string FRequestedSubFolder;
    std::atomic<int> FCommand{mcNone};
    TFolderEvent FEvent;
    TWatchProgress FProgress;
    double FKnownDriversTime = 0;
    // Made before the thread starts, so that no change after construction is missed.
    std::unique_ptr<TFolderNotification> FFolderWatch;
    std::unique_ptr<TFolderPoll> FFolderPoll;
    std::jthread FThread;
};

struct TWatchedFolder {
    std::string Path;
    int Kind = 0;
};

// Watches the import and archive folders; posts WM_SCHEDULETASK with the folder's kind.
class TFileSystemMonitorThread {
public:
    static constexpr std::size_t kMaxFolders = 9;

    TFileSystemMonitorThread(TPostMessageProc post, const std::vector<TWatchedFolder>& folders);
    ~TFileSystemMonitorThread();

    void SetFolders(const std::vector<TWatchedFolder>& folders);
    // Whether the watches of the folders set last are in place, and polled folders listed once,
    // waiting up to the timeout.
    bool WaitUntilWatching(std::chrono::milliseconds timeout) { return FProgress.Wait(timeout); }
    int KindOf(int index) const;
    void Stop();

private:
    void Execute(const std::stop_token& stop);

    TPostMessageProc FPost;
    mutable std::mutex FLock;
    std::vector<TWatchedFolder> FFolders;
    std::atomic<int> FCommand{mcNone};
    TFolderEvent FEvent;
    TWatchProgress FProgress;
    // A folder's notification, and its listing when it lies on a network or FUSE mount.
    struct TWatch {
        TWatch(const TWatchedFolder& folder, bool subfolders, unsigned filter);
        ~TWatch();
        TWatch(TWatch&&) noexcept;
        std::unique_ptr<TFolderNotification> Notification;
        std::unique_ptr<TFolderPoll> Poll;
        int Kind = 0;
    };
    // The thread's watches; made before it starts.
    std::vector<TWatch> FWatches;
    std::jthread FThread;
};

// Copies the files of the source folder that the target folder lacks; never replaces one.
class TCopyBackupFilesThread {
public:
    TCopyBackupFilesThread(const std::string& source, const std::string& target);
    // Waits for the end of the copy.
    void Wait();

private:
    std::jthread FThread;
};

// Starts the backup copy when `DoubleSave` is on and the source exists, creating the target.
// Destroying the result stops the copy after the current file.
std::unique_ptr<TCopyBackupFilesThread> StartBackupCopy(const std::string& source, const std::string& target);

// Copies through a temporary file in the target's folder that is flushed and renamed over the
// target, so a failed or killed copy leaves no partial file. With `keepExisting` an existing target stays
// untouched and the result is true.
bool CopyFileData(const std::string& source, const std::string& target, bool keepExisting);

// The names of the files directly in the folder; empty when it does not exist.
std::vector<std::string> ListFolderFiles(const std::string& folder);

} // namespace qelm
