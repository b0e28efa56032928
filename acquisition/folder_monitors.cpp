/*
 * Watches folders on background threads and posts a message to the owner when something changes; a
 * third thread copies files to a backup folder. Both monitors run the same loop: wait on a command
 * event and the folder handles, handle the one that fired, run the polls for remote folders, then
 * report progress. A setter stores its request under the lock, counts it in the progress object,
 * sets the command and signals the event, in that order. The loop takes the steps in reverse, so a
 * request made during a reload remains counted as open. Stopping wakes the loop and joins the
 * thread.
 */
#include "acquisition/folder_monitors.h"

#include "acquisition/outside_names.h"
#include "platform/drives/mount_table.h"
#include "platform/folderwatch/folder_notification.h"
#include "platform/folderwatch/folder_poll.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace qelm {

namespace fs = std::filesystem;

namespace {

// Bounds the wait when no handle fires, so polls and stop requests still get their turn.
constexpr int kWaitMs = 100;
// Twenty main-loop ticks, the countdown of a folder rescan.
constexpr auto kPollInterval = std::chrono::milliseconds(2000);
// Slept after each completed round, which holds a folder under constant change to about twenty
// rounds a second.
constexpr auto kPause = std::chrono::milliseconds(50);
constexpr const char* kKnownDrivers = "KnownDrivers.txt";
enum TFolderKind { fkOutsideProgram = 3, fkImport = 2, fkImport2 = 6 };

using TNotification = std::unique_ptr<TFolderNotification>;

// The error_code overload makes a path that cannot be examined count as no folder instead of
// throwing.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// A missing watch still takes a place in the handle list, as -1, so the slot numbers keep matching
// the watches.
int HandleOf(const TNotification& notification) {
    return notification && notification->Valid() ? notification->Handle() : -1;
}

struct TWatchKind {
    bool Subfolders = false;
    unsigned Filter = 0;
};

// The watches a folder gets when the monitor starts, and those after a reload.
TWatchKind StartKind(int kind) {
    if (kind == fkOutsideProgram)
        return {true, ffLastWrite};
    // Only the import kinds look into subfolders here; other folders report file names at their
    // own level.
    return {kind == fkImport || kind == fkImport2, ffFileName};
}

TWatchKind ReloadKind(int kind) {
    if (kind == fkOutsideProgram)
        return {false, ffLastWrite};
    return {kind == fkImport || kind == fkImport2, ffFileName | ffLastWrite};
}

// What another machine writes to a network or FUSE folder reaches no kernel watch: such a folder
// is also listed again at the pace of the rescans that its changes start.
bool NeedsPolling(const std::string& folder) {
    const std::optional<TMount> mount = MountOf(folder);
    return mount && IsRemoteFileSystem(mount->FileSystem);
}

std::unique_ptr<TFolderPoll> PollWhereNeeded(const std::string& folder, bool subfolders, unsigned filter) {
    return NeedsPolling(folder) ? std::make_unique<TFolderPoll>(folder, subfolders, filter, kPollInterval)
                                : nullptr;
}

// A folder that needs no polling has a null poll, which counts as unchanged.
bool Polled(const std::unique_ptr<TFolderPoll>& poll) {
    return poll && poll->Poll();
}

std::vector<TWatchedFolder> ExistingFolders(const std::vector<TWatchedFolder>& folders) {
    std::vector<TWatchedFolder> existing;
    for (const TWatchedFolder& folder : folders) {
        // The limit counts only folders that exist, so missing ones do not use up places.
        if (existing.size() == TFileSystemMonitorThread::kMaxFolders)
            break;
        if (IsFolder(folder.Path))
            existing.push_back(folder);
    }
    return existing;
}

// Order matters: the same paths in another order count as a change, since KindOf looks folders up
// by position.
bool SamePaths(const std::vector<TWatchedFolder>& a, const std::vector<TWatchedFolder>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TWatchedFolder& x, const TWatchedFolder& y) { return x.Path == y.Path; });
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stream buffer iterators do not set the stream's state at the end of the file, so `!in` means
    // that the open failed; an empty file gives an empty string.
    if (!in || in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace

// Requests are numbered by counting. After two calls Asked() is 2, and a thread that reports
// Done(1) leaves Wait blocked until Done(2).
void TWatchProgress::Ask() {
    std::lock_guard lock(FLock);
    ++FAsked;
}

int TWatchProgress::Asked() const {
    std::lock_guard lock(FLock);
    return FAsked;
}

void TWatchProgress::Done(int asked) {
    {
        std::lock_guard lock(FLock);
        // The loops report the same number round after round; returning here spares the waiters a
        // wake-up for nothing.
        if (asked <= FDone)
            return;
        FDone = asked;
    }
    FChanged.notify_all();
}

bool TWatchProgress::Wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(FLock);
    // FAsked is read afresh at each wake-up, so a request made during the wait must be done too.
    // The result is false when the timeout passes first.
    return FChanged.wait_for(lock, timeout, [this] { return FDone >= FAsked; });
}

TMessageFilesMonitorThread::TMessageFilesMonitorThread(TPostMessageProc post, const std::string& messageFolder)
    : FPost(std::move(post)) {
    if (IsFolder(messageFolder))
        FMessageFolder = IncludeTrailingPathDelimiter(messageFolder);
    if (!FMessageFolder.empty()) {
        // The starting time is taken before the thread runs, so a list that is already there is
        // not reported as a change.
        FKnownDriversTime = FileDateOf(FMessageFolder + kKnownDrivers);
        FFolderWatch = std::make_unique<TFolderNotification>(FMessageFolder, false, ffLastWrite);
        FFolderPoll = PollWhereNeeded(FMessageFolder, false, ffLastWrite);
    }
    // Started last, because Execute uses the folder, time and watches set above without a lock.
    FThread = std::jthread([this](const std::stop_token& stop) { Execute(stop); });
}

TMessageFilesMonitorThread::~TMessageFilesMonitorThread() {
    Stop();
}

void TMessageFilesMonitorThread::SetSubFolder(const std::string& name) {
    const std::string folder = FMessageFolder.empty() ? std::string() : PathInFolder(FMessageFolder, name);
    {
        std::lock_guard lock(FLock);
        FRequestedSubFolder = IsFolder(folder) ? name : std::string();
    }
    // Counted before the command is set: the thread reads the count after it takes the command,
    // and could otherwise finish the reload under the old number.
    FProgress.Ask();
    FCommand = mcReload;
    FEvent.Signal();
}

void TMessageFilesMonitorThread::Stop() {
    FCommand = mcStop;
    FEvent.Signal();
    // Needed besides the command: the loop's exchange can wipe an mcStop that was set just after
    // its test, and the token still ends the loop.
    FThread.request_stop();
    // Makes a second call harmless, as when the destructor follows an explicit Stop.
    if (FThread.joinable())
        FThread.join();
}

void TMessageFilesMonitorThread::CheckKnownDrivers() {
    const double time = FileDateOf(FMessageFolder + kKnownDrivers);
    // The folder watch fires for other files too, so the time narrows it down to this one. Testing
    // for inequality also catches an older copy put in its place.
    if (time != FKnownDriversTime) {
        FKnownDriversTime = time;
        FPost(WM_MESSAGEFILESCHANGED, 0, 0);
    }
}

void TMessageFilesMonitorThread::WatchSubFolder(TNotification& watch, std::unique_ptr<TFolderPoll>& poll) {
    // The old watch and poll go first, so if the new folder is missing both stay null and the
    // former subfolder is no longer reported.
    watch.reset();
    poll.reset();
    std::string name;
    {
        // The lock covers only the copy of the name, so SetSubFolder does not wait for the file
        // system calls below.
        std::lock_guard lock(FLock);
        name = FRequestedSubFolder;
    }
    const std::string folder = FMessageFolder.empty() ? std::string() : PathInFolder(FMessageFolder, name);
    if (!IsFolder(folder))
        return;
    watch = std::make_unique<TFolderNotification>(folder, true, ffFileName);
    poll = PollWhereNeeded(folder, true, ffFileName);
}

void TMessageFilesMonitorThread::Execute(const std::stop_token& stop) {
    TNotification& folderWatch = FFolderWatch;
    TNotification subFolderWatch;
    std::unique_ptr<TFolderPoll> subFolderPoll;
    int asked = 0;
    while (!stop.stop_requested()) {
        try {
            // The positions are the slot numbers tested below: 0 is the command event, 1 the
            // message folder and 2 the subfolder.
            const int handles[] = {FEvent.Handle(), HandleOf(folderWatch), HandleOf(subFolderWatch)};
            const int slot = WaitForAny(handles, kWaitMs);
            bool changed = false;
            if (slot == 0) {
                // Reset before the command is read: a signal that comes later then wakes the next
                // round instead of being cleared unseen.
                FEvent.Reset();
                if (FCommand == mcStop)
                    break;
                if (FCommand.exchange(mcNone) == mcReload) {
                    // Read before the name is fetched, so a request that arrives in between has a
                    // higher number and stays open until its own reload.
                    asked = FProgress.Asked();
                    WatchSubFolder(subFolderWatch, subFolderPoll);
                }
            } else if (slot == 1) {
                const bool armed = folderWatch->Rearm(&changed);
                // Runs before `armed` is tested, so a change that came with the last event is
                // still reported.
                CheckKnownDrivers();
                if (!armed)
                    break;
            } else if (slot == 2) {
                const bool armed = subFolderWatch->Rearm(&changed);
                if (changed)
                    FPost(WM_MESSAGEFILESCHANGED, 1, 0);
                if (!armed)
                    break;
            }
            if (Polled(FFolderPoll))
                CheckKnownDrivers();
            if (Polled(subFolderPoll))
                FPost(WM_MESSAGEFILESCHANGED, 1, 0);
        } catch (...) {
            // A failed round must not end the watch; the next round tries again.
        }
        // Reached after a failed round as well, so a folder that cannot be watched does not leave
        // a waiter blocked until its timeout.
        FProgress.Done(asked);
        std::this_thread::sleep_for(kPause);
    }
}

// The kind is copied into the watch, so the thread can post it without locking FFolders.
TFileSystemMonitorThread::TWatch::TWatch(const TWatchedFolder& folder, bool subfolders, unsigned filter)
    : Notification(std::make_unique<TFolderNotification>(folder.Path, subfolders, filter)),
      Poll(PollWhereNeeded(folder.Path, subfolders, filter)), Kind(folder.Kind) {}

TFileSystemMonitorThread::TWatch::~TWatch() = default;
TFileSystemMonitorThread::TWatch::TWatch(TWatch&&) noexcept = default;

TFileSystemMonitorThread::TFileSystemMonitorThread(TPostMessageProc post, const std::vector<TWatchedFolder>& folders)
    : FPost(std::move(post)), FFolders(ExistingFolders(folders)) {
    // The watches are built before the thread starts; from then on only Execute touches FWatches,
    // which is why it has no lock.
    for (const TWatchedFolder& folder : FFolders) {
        const TWatchKind kind = StartKind(folder.Kind);
        FWatches.emplace_back(folder, kind.Subfolders, kind.Filter);
    }
    FThread = std::jthread([this](const std::stop_token& stop) { Execute(stop); });
}

TFileSystemMonitorThread::~TFileSystemMonitorThread() {
    Stop();
}

void TFileSystemMonitorThread::SetFolders(const std::vector<TWatchedFolder>& folders) {
    // Missing folders are removed before the comparison, and outside the lock because this reads
    // the disk. A list that comes out the same starts no reload and counts no request.
    std::vector<TWatchedFolder> existing = ExistingFolders(folders);
    {
        std::lock_guard lock(FLock);
        if (SamePaths(existing, FFolders))
            return;
        FFolders = std::move(existing);
    }
    FProgress.Ask();
    FCommand = mcReload;
    FEvent.Signal();
}

// The index refers to the filtered list: given a missing folder A and an existing folder B, B has
// index 0. An index out of range gives -1.
int TFileSystemMonitorThread::KindOf(int index) const {
    std::lock_guard lock(FLock);
    if (index < 0 || index >= static_cast<int>(FFolders.size()))
        return -1;
    return FFolders[static_cast<std::size_t>(index)].Kind;
}

void TFileSystemMonitorThread::Stop() {
    FCommand = mcStop;
    FEvent.Signal();
    FThread.request_stop();
    if (FThread.joinable())
        FThread.join();
}

void TFileSystemMonitorThread::Execute(const std::stop_token& stop) {
    int asked = 0;
    while (!stop.stop_requested()) {
        try {
            // Rebuilt each round because a reload replaces the watches; the command event keeps
            // slot 0.
            std::vector<int> handles = {FEvent.Handle()};
            for (const TWatch& watch : FWatches)
                handles.push_back(HandleOf(watch.Notification));
            const int slot = WaitForAny(handles, kWaitMs);
            if (slot == 0) {
                FEvent.Reset();
                if (FCommand == mcStop)
                    return;
                if (FCommand.exchange(mcNone) == mcReload) {
                    FWatches.clear();
                    // Taken before the list is read, so a later SetFolders call is not reported as
                    // done by this reload.
                    asked = FProgress.Asked();
                    std::lock_guard lock(FLock);
                    for (const TWatchedFolder& folder : FFolders) {
                        const TWatchKind kind = ReloadKind(folder.Kind);
                        FWatches.emplace_back(folder, kind.Subfolders, kind.Filter);
                    }
                }
            } else if (slot > 0) {
                // Slot 0 is the command event, so slot 3 belongs to FWatches[2].
                TWatch& watch = FWatches[static_cast<std::size_t>(slot - 1)];
                bool changed = false;
                const bool armed = watch.Notification->Rearm(&changed);
                if (changed)
                    FPost(WM_SCHEDULETASK, watch.Kind, 0);
                if (!armed)
                    return;
            }
            // Polls run whichever slot fired, since a remote folder may change without waking any
            // handle.
            for (TWatch& watch : FWatches)
                if (Polled(watch.Poll))
                    FPost(WM_SCHEDULETASK, watch.Kind, 0);
        } catch (...) {
            // As above: one failed round leaves the watch running.
        }
        FProgress.Done(asked);
        std::this_thread::sleep_for(kPause);
    }
}

TCopyBackupFilesThread::TCopyBackupFilesThread(const std::string& source, const std::string& target) {
    // The paths are captured by value because the thread outlives the constructor's reference
    // parameters. Destroying the jthread requests a stop and joins, so the copy ends after the
    // file in hand.
    FThread = std::jthread([source, target](const std::stop_token& stop) {
        if (!IsFolder(source) || !IsFolder(target))
            return;
        const std::string from = IncludeTrailingPathDelimiter(source);
        const std::string to = IncludeTrailingPathDelimiter(target);
        // The names are listed once, so a file that arrives during the copy is not picked up.
        for (const std::string& name : ListFolderFiles(from)) {
            if (stop.stop_requested())
                return;
            // A save still running, or killed, in the source: never a file of the archive.
            if (IsAtomicTemporaryName(name))
                continue;
            std::error_code error;
            if (!fs::exists(to + name, error))
                CopyFileData(from + name, to + name, true);
        }
    });
}

void TCopyBackupFilesThread::Wait() {
    if (FThread.joinable())
        FThread.join();
}

// Gives null when double saving is off, the source is missing or the target cannot be created. The
// target folder is created on demand, the source is not.
std::unique_ptr<TCopyBackupFilesThread> StartBackupCopy(const std::string& source, const std::string& target) {
    if (!Settings || !Settings->DoubleSave || !IsFolder(source))
        return nullptr;
    if (!IsFolder(target) && !ForceDirectories(target))
        return nullptr;
    return std::make_unique<TCopyBackupFilesThread>(source, target);
}

// With keepExisting, true means that the target exists, not that it holds these bytes: a file
// already there counts as success and is left alone.
bool CopyFileData(const std::string& source, const std::string& target, bool keepExisting) {
    std::error_code error;
    if (keepExisting && fs::exists(target, error))
        return true;
    if (!fs::is_regular_file(source, error))
        return false;
    const std::optional<std::string> bytes = ReadWholeFile(source);
    if (!bytes)
        return false;
    if (!keepExisting)
        return WriteFileAtomic(target, *bytes);
    // A target that appeared during the copy stays as it is.
    return WriteNewFileAtomic(target, *bytes) != TNewFileResult::Failed;
}

// Gives bare file names without entering subfolders. A missing folder gives an empty list, and an
// error on the way ends the list with the names found so far.
std::vector<std::string> ListFolderFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    return names;
}

} // namespace qelm
