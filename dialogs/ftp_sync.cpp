/*
 * Synchronises the archive's folders with an FTP server in both directions, or in one when the
 * entry's mode says so. RunFtpSync opens one client and one run object, RunSteps connects, enters
 * the base folder and counts the files for the progress bar, and Transfer then uploads each part
 * before it downloads the first. A part is a local folder paired with a remote one; both walks go
 * down the tree recursively, and false from a step ends the run. The run object carries the step
 * at hand, the latch for a lost connection and the outcome, from which the final box is chosen.
 */
#include "dialogs/ftp_sync.h"
#include "acquisition/outside_names.h"
#include "archive/archive_names.h"
#include "dialogs/folder_sync.h"
#include "platform/net/ftp_client.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/names_message.h"
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace qelm {

namespace fs = std::filesystem;

namespace {

// The error class of a run; it picks the final box.
enum TFtpState : std::uint8_t {
    StateConnect = 0,
    StateFolder = 1,
    StateUpload = 2,
    StateDownload = 3,
    StateList = 4,
    StateIdle = 5,
    // Set by Succeeded at whatever step the connection is lost, and kept from then on.
    StateNoServer = 6,
    StateLogin = 7
};

// The parts joined by "|" make one message. StateIdle has no text.
std::string StateText(std::uint8_t state) {
    switch (state) {
    case StateConnect:
        return LangText(3009);
    case StateFolder:
        return LangText(3012) + "|" + LangText(3013);
    case StateList:
        return LangText(3093) + "|" + LangText(3016);
    case StateUpload:
    case StateDownload:
        return LangText(3015) + "|" + LangText(3016);
    case StateNoServer:
        return LangText(3009) + "|" + LangText(3010);
    case StateLogin:
        return LangText(3009) + "|" + LangText(3011);
    default:
        return {};
    }
}

// Splits at "/" and drops empty pieces, so "/a//b/" gives "a" and "b" and an empty path gives no
// folders. A search without a hit is clamped to the length, which puts the next start one past it
// and ends the loop.
std::vector<std::string> FoldersOf(const std::string& remote) {
    std::vector<std::string> folders;
    for (std::size_t at = 0; at <= remote.size();) {
        const std::size_t end = std::min(remote.find('/', at), remote.size());
        if (end > at)
            folders.push_back(remote.substr(at, end - at));
        at = end + 1;
    }
    return folders;
}

// Whole seconds since the Unix epoch, to compare with the server's times. A file whose time cannot
// be read gives 0 and so counts as older than a listed one with a later time: it is not sent over
// it, and for master data it is fetched.
std::int64_t LocalSeconds(const fs::path& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    if (error)
        return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::file_clock::to_sys(time).time_since_epoch())
        .count();
}

// Gives a download the server's time, so the next run finds neither side newer. An error is
// dropped, and the file keeps the time it has.
void SetLocalSeconds(const fs::path& file, std::int64_t seconds) {
    std::error_code error;
    const std::chrono::sys_seconds time{std::chrono::seconds(seconds)};
    fs::last_write_time(file, std::chrono::file_clock::from_sys(time), error);
}

// No real server tree is this deep; a listing that goes on would otherwise be walked for good.
constexpr int MaxFolderDepth = 32;

// Uploads that a killed run broke off lie under temporary names. One older than this belongs to
// no upload still running: the local archive's rule for its own temporary files.
constexpr std::int64_t LeftoverAgeSeconds = 3600;

// Only files count; a folder with such a name is treated like other folders.
bool IsTemporaryFile(const TFtpItem& item) {
    return !item.IsFolder && IsAtomicTemporaryName(item.Name);
}

// Counting and downloading share this test, so the folders left out of the transfer are left out
// of the total too.
bool IsWalkedFolder(const TFtpItem& item) {
    return item.IsFolder && !IsSkippedSyncFolder(item.Name);
}

// The local folder's files and walked sub-folders, by name.
void LocalEntries(const std::string& folder, std::vector<std::string>& files,
                  std::vector<std::string>& folders) {
    // The calls with an error code do not throw: a missing or unreadable folder ends the loop and
    // leaves both lists as they are.
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error)) {
            // is_directory follows links, so a linked folder arrives here and is dropped;
            // following it could lead the upload round in a circle. A folder left out does not
            // fall through to the files.
            if (!entry.is_symlink(error) && !IsSkippedSyncFolder(name))
                folders.push_back(name);
        } else if (!IsAtomicTemporaryName(name)) {
            files.push_back(name);
        }
    }
}

// The state of one run over one connection. A step that returns false has ended the run, and its
// callers pass the false up without a further box.
class TFtpRun {
public:
    // Client and view are kept by reference and must outlive the run.
    TFtpRun(TFtpClient& client, TSyncRunView& view) : FClient(client), FView(view) {}

    bool Connect();
    bool EnterBase(const std::string& base);
    void CountRemoteFiles(const std::string& remote, int depth, int& count);
    bool UploadTree(const std::string& local, bool skipExisting, const std::string& remote);
    bool DownloadTree(const std::string& remote, bool deleteAfter, bool skipExisting, int depth,
                      const std::string& local, bool intoData);
    // The folders below the deepest one walked, in one box.
    void TellTooDeep();

    // Takes the downloads that enter C_Files and M_Files; empty: every file.
    TDownloadCheck AcceptDownload;
    // The step being tried, set before its requests go out, so that a failure finds the right
    // value here.
    std::uint8_t State = StateIdle;
    TSyncOutcome Outcome;

private:
    // False for a failed request; a lost connection or an unknown host ends the run in state 6.
    bool Succeeded(const TNetResult& result);
    void SetState(std::uint8_t state);
    // False; the box only while the connection stands.
    bool Fail(const std::string& box);
    bool Enter(const std::string& remote) { return Succeeded(FClient.ChangeFolder(FoldersOf(remote))); }
    bool ListPlain(const std::string& remote, std::vector<TFtpItem>& items);
    void RemoveLeftovers(const std::string& remote, const std::vector<TFtpItem>& items);
    // False, the folder noted, when it lies below the deepest one walked.
    bool Follows(const std::string& folder, int depth);
    bool UploadFile(const std::string& local, const std::string& name, const std::string& remote,
                    const std::vector<TFtpItem>& listing, bool skipExisting);
    void Uploaded(const std::string& name, const std::string& remote, bool skipExisting,
                  std::int64_t modified);
    bool DownloadFile(const TFtpItem& item, const std::string& remote, const std::string& local,
                      bool deleteAfter, bool skipExisting, bool intoData);

    TFtpClient& FClient;
    TSyncRunView& FView;
    // Never cleared once set: it pins State, silences the boxes of single steps and stops further
    // clean-up, since the final box then tells of the connection.
    bool FBroken = false;
    // Collected during the downloads and shown together at the end.
    std::vector<std::string> FTooDeep;
};

// Requests whose failure does not matter, such as a deletion or a time stamp, are passed through
// here too with the result ignored, because a connection lost in them must still end the run.
// Other errors leave the state alone.
bool TFtpRun::Succeeded(const TNetResult& result) {
    if (result.Error == TNetError::Socket || result.Error == TNetError::HostNotFound) {
        State = StateNoServer;
        FBroken = true;
    }
    return result.Ok();
}

// Without this guard a later step would overwrite StateNoServer, and the final box would blame the
// wrong thing.
void TFtpRun::SetState(std::uint8_t state) {
    if (!FBroken)
        State = state;
}

// Returns false so that a caller can show the box and leave in one statement.
bool TFtpRun::Fail(const std::string& box) {
    if (!FBroken)
        FView.ShowError(box);
    return false;
}

// A denied login gets its state here, since Succeeded would leave StateConnect standing. Failing
// to read the features ends the connection step as well.
bool TFtpRun::Connect() {
    SetState(StateConnect);
    const TNetResult result = FClient.Connect();
    if (result.Error == TNetError::LoginDenied)
        State = StateLogin;
    return Succeeded(result) && Succeeded(FClient.ReadFeatures());
}

// The base folder must exist already: unlike the folders below it, it is not made when it cannot
// be entered.
bool TFtpRun::EnterBase(const std::string& base) {
    FView.SetLabel2(LangText(3007));
    SetState(StateFolder);
    return Enter(base);
}

// The order matters. Names that are not plain go first, so no deletion is sent for them; the
// leftovers are removed next, while the temporary files are still in the list; only then are these
// dropped from it.
bool TFtpRun::ListPlain(const std::string& remote, std::vector<TFtpItem>& items) {
    const bool listed = Succeeded(FClient.List(FoldersOf(remote), items));
    items = PlainItems(items);
    // Uploads still running or broken off lie under temporary names: never fetched.
    RemoveLeftovers(remote, items);
    std::erase_if(items, IsTemporaryFile);
    return listed;
}

// Works from a listing already fetched. A deletion that fails is left for a later run to repeat,
// unless the connection broke, which stops the loop from sending more.
void TFtpRun::RemoveLeftovers(const std::string& remote, const std::vector<TFtpItem>& items) {
    // With the clock at 10000 the limit is 6400: a temporary file of 6399 is deleted, one of 6400
    // stays.
    const std::int64_t oldest = std::int64_t(std::time(nullptr)) - LeftoverAgeSeconds;
    for (const TFtpItem& item : items)
        if (!FBroken && IsTemporaryFile(item) && item.Modified < oldest)
            Succeeded(FClient.Delete(FoldersOf(remote), item.Name));
}

// The depth is that of the parent, with 0 for a part's own folder. A folder found at depth 31 is
// still walked as depth 32; one found at depth 32 is noted instead.
bool TFtpRun::Follows(const std::string& folder, int depth) {
    if (depth < MaxFolderDepth)
        return true;
    FTooDeep.push_back(folder);
    return false;
}

// Silent after a lost connection, which has its own final box.
void TFtpRun::TellTooDeep() {
    if (!FTooDeep.empty() && !FBroken)
        FView.ShowError(NamesMessage(Format(LangText(3815), MaxFolderDepth), FTooDeep));
}

// Adds to the caller's count. A folder that cannot be entered or listed adds nothing and is no
// error here, because only the progress total depends on it. Folders that are too deep are left
// out without being noted; the download does that, so they are not named twice.
void TFtpRun::CountRemoteFiles(const std::string& remote, int depth, int& count) {
    std::vector<TFtpItem> items;
    if (FBroken || !Enter(remote) || FView.CancelRequested() || !ListPlain(remote, items))
        return;
    for (const TFtpItem& item : items)
        count += item.IsFolder ? 0 : 1;
    for (const TFtpItem& item : items)
        if (IsWalkedFolder(item) && depth < MaxFolderDepth)
            CountRemoteFiles(remote + "/" + item.Name, depth + 1, count);
}

// A missing local folder is a success and makes nothing on the server. The local path must end in
// a separator, because names are appended to it directly.
bool TFtpRun::UploadTree(const std::string& local, bool skipExisting, const std::string& remote) {
    if (!DirectoryExists(local))
        return true;
    SetState(StateFolder);
    // Entering is tried first and the folder made only when that fails, then entered again. A
    // broken connection skips the attempt to make it.
    if (!Enter(remote) && (FBroken || !Succeeded(FClient.MakeFolder(FoldersOf(remote))) || !Enter(remote)))
        return Fail(LangText(3091) + "|" + LabelLiteral(remote));
    SetState(StateList);
    std::vector<TFtpItem> listing;
    if (!ListPlain(remote, listing))
        return false;
    SetState(StateUpload);
    std::vector<std::string> files, folders;
    LocalEntries(local, files, folders);
    // The files go before the sub-folders, while the state still belongs to this folder; each
    // sub-folder sets its own states.
    for (const std::string& name : files)
        if (!UploadFile(local, name, remote, listing, skipExisting))
            return false;
    for (const std::string& name : folders)
        if (!UploadTree(local + name + "/", skipExisting, remote + "/" + name))
            return false;
    return true;
}

// Decides from the listing taken before the folder's first upload. Returns false to stop the whole
// run, on an error or on a cancel, which takes effect once the file at hand is done.
bool TFtpRun::UploadFile(const std::string& local, const std::string& name, const std::string& remote,
                         const std::vector<TFtpItem>& listing, bool skipExisting) {
    const auto found = std::find_if(listing.begin(), listing.end(), [&](const TFtpItem& item) {
        return !item.IsFolder && SameText(item.Name, name);
    });
    const std::int64_t modified = LocalSeconds(local + name);
    // A download file never changes, so a remote one of another size is a broken upload: replaced.
    const bool broken =
        skipExisting && found != listing.end() && found->Size >= 0 && found->Size != FileSizeOf(local + name);
    // A C or M file goes when it is not listed or its size differs: 5000 bytes here and 3200 there
    // is sent again, while a listed size below 0 proves nothing. Master data goes when strictly
    // newer: 2000 against 1500 is sent, 1500 against 1500 is not. The test for a missing item
    // comes first, as the others read the item.
    if (found == listing.end() || broken || (!skipExisting && modified > found->Modified)) {
        FView.SetLabel2(Format(LangText(3083), LabelLiteral(name)));
        const TNetResult result = FClient.Upload(FoldersOf(remote), local + name);
        const std::string failed = LangText(3084) + "|" + LabelLiteral(local + name);
        // A name that cannot be sent is told and left out; the others still go.
        if (result.Error == TNetError::UnsafeName)
            FView.ShowError(failed);
        else if (!Succeeded(result))
            return Fail(failed);
        else
            Uploaded(name, remote, skipExisting, modified);
    }
    // Files left alone advance the bar too, since the count took in every local file.
    FView.Advance();
    return !FBroken && !FView.CancelRequested();
}

// Only master data gets its time set, because C and M files are not compared by time. The file
// counts as copied even when setting the time fails.
void TFtpRun::Uploaded(const std::string& name, const std::string& remote, bool skipExisting,
                       std::int64_t modified) {
    ++Outcome.Copied;
    // Without MFMT the server keeps the upload's time, so the download pass fetches it back.
    if (!skipExisting && FClient.HasMfmt())
        Succeeded(FClient.SetModified(FoldersOf(remote), name, modified));
}

bool TFtpRun::DownloadTree(const std::string& remote, bool deleteAfter, bool skipExisting, int depth,
                           const std::string& local, bool intoData) {
    // The local folder is made before the remote one is tried, so it exists afterwards even if the
    // server has none.
    if (!ForceDirectories(local) || !DirectoryExists(local))
        return Fail(LangText(3090) + "|" + LabelLiteral(local));
    SetState(StateFolder);
    // A part the server does not have counts as empty. A deeper folder was named in its parent's
    // listing, so failing to enter it is an error.
    if (!Enter(remote))
        return depth == 0 && !FBroken ? true : Fail(LangText(3091) + "|" + LabelLiteral(remote));
    SetState(StateList);
    std::vector<TFtpItem> listing;
    if (!ListPlain(remote, listing) || FView.CancelRequested())
        return false;
    SetState(StateDownload);
    for (const TFtpItem& item : listing)
        if (!item.IsFolder && !DownloadFile(item, remote, local, deleteAfter, skipExisting, intoData))
            return false;
    // Follows is asked only about folders that would be walked, so a skipped one is never reported
    // as too deep.
    for (const TFtpItem& item : listing)
        if (IsWalkedFolder(item) && Follows(remote + "/" + item.Name, depth) &&
            !DownloadTree(remote + "/" + item.Name, deleteAfter, skipExisting, depth + 1,
                          local + item.Name + "/", intoData))
            return false;
    return true;
}

// Fetches one listed file where needed, then deletes it from the server if asked. That deletion
// also covers a file that was already here and was not fetched.
bool TFtpRun::DownloadFile(const TFtpItem& item, const std::string& remote, const std::string& local,
                           bool deleteAfter, bool skipExisting, bool intoData) {
    FView.SetLabel2(Format(LangText(3083), LabelLiteral(item.Name)));
    // A local twin in other letter case counts as the same file.
    const std::string existing = ArchiveTarget(local, item.Name);
    std::error_code error;
    const bool present = fs::exists(existing, error);
    bool refused = false;
    // A C or M file that is present is never fetched again. Master data is fetched when the local
    // time is strictly older, so equal times move nothing.
    if (!present || (!skipExisting && LocalSeconds(existing) < item.Modified)) {
        // A file that is present is overwritten under its own name, so no second one appears
        // beside it.
        const std::string target = present ? existing : local + item.Name;
        // Master data is fetched with an empty check. A refusal comes back through the flag and
        // not as an error, so the run goes on.
        if (!Succeeded(FClient.Download(FoldersOf(remote), item.Name, target,
                                        intoData ? TDownloadCheck() : AcceptDownload, &refused)))
            return Fail(LangText(3084) + "|" + LabelLiteral(remote + "/" + item.Name));
        if (refused) {
            ++Outcome.Refused;
        } else {
            // Must follow the download, since writing the file sets a new time.
            SetLocalSeconds(target, item.Modified);
            ++Outcome.Copied;
            Outcome.DataChanged = Outcome.DataChanged || intoData;
        }
    }
    // A refused file stays on the server, the only copy there is.
    if (deleteAfter && !refused)
        Succeeded(FClient.Delete(FoldersOf(remote), item.Name));
    FView.Advance();
    return !FBroken && !FView.CancelRequested();
}

// One folder of the archive with its counterpart. Local ends in a separator, Remote does not.
struct TRemotePart {
    std::string Local;
    std::string Remote;
    // Compare by presence instead of by time.
    bool SkipExisting;
    bool IsData;
};

// A path of "qelm" and one of "qelm/" both give "qelm/C_Files"; an empty one gives "C_Files".
// Master data comes last and is left out when the entry asks for C and M files only.
std::vector<TRemotePart> PartsOf(const TFtpEntry& entry, const TSyncFolders& archive) {
    std::string base = entry.Path;
    if (!base.empty() && base.back() != '/')
        base += "/";
    std::vector<TRemotePart> parts = {{archive.CFiles, base + "C_Files", true, false},
                                      {archive.MFiles, base + "M_Files", true, false}};
    if (!entry.CMOnly)
        parts.push_back({archive.Data, base + "Data", false, true});
    return parts;
}

// All uploads come before the first download, and the first tree that fails ends the run.
bool Transfer(TFtpRun& run, const TFtpEntry& entry, const std::vector<TRemotePart>& parts) {
    const bool up = entry.Mode != SyncImportOnly, down = entry.Mode != SyncBackupOnly;
    // In a run that goes both ways the next upload would only put the deleted files back, so the
    // wish counts in import mode alone.
    const bool deleteAfter = entry.Mode == SyncImportOnly && entry.DeleteAfterDownload;
    for (std::size_t i = 0; up && i < parts.size(); ++i)
        if (!run.UploadTree(parts[i].Local, parts[i].SkipExisting, parts[i].Remote))
            return false;
    for (std::size_t i = 0; down && i < parts.size(); ++i)
        if (!run.DownloadTree(parts[i].Remote, deleteAfter, parts[i].SkipExisting, 0, parts[i].Local,
                              parts[i].IsData))
            return false;
    return true;
}

// A run in both directions counts a file present on both sides twice, since each pass advances for
// it: 10 files here and 8 there make 18.
int CountAll(TFtpRun& run, const TFtpEntry& entry, const std::vector<TRemotePart>& parts) {
    int count = 0;
    for (const TRemotePart& part : parts) {
        if (entry.Mode != SyncImportOnly)
            count += CountFiles(part.Local);
        if (entry.Mode != SyncBackupOnly)
            run.CountRemoteFiles(part.Remote, 0, count);
    }
    return count;
}

// Connects, counts and transfers; false at the first failure, the state telling which.
bool RunSteps(TFtpRun& run, const TFtpEntry& entry, const TSyncFolders& archive, TSyncRunView& view) {
    // The order is connect, then base folder, then the check of the mode; an empty path leaves out
    // the second.
    if (!run.Connect() || (!entry.Path.empty() && !run.EnterBase(entry.Path)) || entry.Mode > SyncImportOnly)
        return false;
    view.SetLabel2(LangText(3085));
    const std::vector<TRemotePart> parts = PartsOf(entry, archive);
    const int count = CountAll(run, entry, parts);
    // The total is two more than the count and the start is 2, so 18 files give 20 and 2, and an
    // empty run still has a total above zero.
    view.SetProgress(count + 2, 2);
    view.SetLabel2(LangText(3086));
    return Transfer(run, entry, parts);
}

} // namespace

// The names come from the server and are later appended to local paths, so this filter has to run
// before a name is used. The order of the items is kept.
std::vector<TFtpItem> PlainItems(const std::vector<TFtpItem>& items) {
    std::vector<TFtpItem> plain;
    std::copy_if(items.begin(), items.end(), std::back_inserter(plain),
                 [](const TFtpItem& item) { return IsPlainName(item.Name); });
    return plain;
}

// Without a server nothing is connected or shown, and the outcome is the default one.
TSyncOutcome RunFtpSync(const TFtpEntry& entry, const TSyncFolders& archive, TSyncRunView& view,
                        std::function<void()> pump) {
    if (entry.Server.empty())
        return {};
    view.SetLabel1(SyncInProgressText());
    view.SetLabel2(LangText(3006));
    TFtpClient client({entry.Server, entry.Port, entry.User, entry.Password, {}}, std::move(pump));
    TFtpRun run(client, view);
    run.AcceptDownload = archive.AcceptDownload;
    run.Outcome.Succeeded = RunSteps(run, entry, archive, view);
    // Comes before the final box, and also after a failed run, so folders noted until then are
    // still named.
    run.TellTooDeep();
    // A cancel ends the steps with false just as an error does, so it is asked about before the
    // state, which would name a step that did not fail.
    if (run.Outcome.Succeeded)
        view.ShowInfo(SyncDoneText(run.Outcome));
    else if (view.CancelRequested())
        view.ShowError(LangText(3092));
    else
        view.ShowError(StateText(run.State));
    return run.Outcome;
}

} // namespace qelm
