/*
 * Brings the archive and one other folder tree level by copying files that are newer on one side
 * or absent from the other. RunFolderSync derives the directions from the entry's mode, counts the
 * files for the progress display and runs the copies out of the archive before those into it.
 * TFolderRun walks each folder pair, stops at the first failure or cancel and gathers the counts
 * in Outcome. A file gone from one side is not deleted from the other.
 */
#include "dialogs/folder_sync.h"
#include "archive/archive_names.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace qelm {

namespace fs = std::filesystem;

namespace {

using TSeconds = std::chrono::seconds;

// The folder's entries that take part: files, and folders that are neither skipped nor links.
void ForEachEntry(const std::string& folder,
                  const std::function<void(const fs::directory_entry&, bool)>& visit) {
    std::error_code error;
    // A folder that cannot be opened counts as empty. Leaving out links to folders keeps a link to
    // a parent from sending the recursive callers round in a loop; links to files are visited as
    // files.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error)) {
            if (!entry.is_symlink(error) && !IsSkippedSyncFolder(name))
                visit(entry, true);
        } else if (!IsAtomicTemporaryName(name)) {
            visit(entry, false);
        }
    }
}

TSeconds WholeSeconds(fs::file_time_type time) {
    // Dropping the fractions lets a copy on a file system with coarser times still count as equal:
    // 10.9 and 10.0 seconds both become 10.
    return std::chrono::duration_cast<TSeconds>(time.time_since_epoch());
}

enum class TCopy { Copied, Failed, Refused };

// Copies beside the destination first, so a failed copy leaves no half file under its name, and a
// copy that `check` refuses never takes it.
TCopy CopyWithTime(const fs::path& source, const fs::path& destination, const TDownloadCheck& check) {
    std::string temporary =
        (destination.parent_path() / ("." + destination.filename().string() + ".XXXXXX")).string();
    // Replaces the six X in place and creates the file, which is why the copy below has to allow
    // overwriting.
    const int handle = mkstemp(temporary.data());
    if (handle < 0)
        return TCopy::Failed;
    close(handle);
    std::error_code error;
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error);
    // With the source's time on the copy, the next run finds both equal and skips the file.
    if (!error)
        fs::last_write_time(temporary, fs::last_write_time(source, error), error);
    // The check is handed the temporary path, so it sees a name other than the file's own. An
    // empty check accepts the file.
    const bool refused = !error && check && !check(temporary);
    if (!error && !refused)
        fs::rename(temporary, destination, error);
    // A second error variable, so that the removal cannot overwrite the failure that the return
    // value reports.
    std::error_code ignored;
    if (error || refused)
        fs::remove(temporary, ignored);
    return refused ? TCopy::Refused : error ? TCopy::Failed : TCopy::Copied;
}

class TFolderRun {
public:
    TFolderRun(TSyncRunView& view) : FView(view) {}

    // Copies the tree; false after the first failure or a cancel. Files that `check` refuses are
    // left out.
    bool CopyTree(const std::string& source, const std::string& destination, bool intoData,
                  const TDownloadCheck& check);
    TSyncOutcome Outcome;

private:
    bool CopyFileIfNewer(const fs::path& source, const std::string& destinationFolder, bool intoData,
                         const TDownloadCheck& check);

    TSyncRunView& FView;
};

bool TFolderRun::CopyTree(const std::string& source, const std::string& destination, bool intoData,
                          const TDownloadCheck& check) {
    // A side that does not exist has nothing to give and is no failure.
    if (!DirectoryExists(source))
        return true;
    if (!ForceDirectories(destination) || !DirectoryExists(destination)) {
        FView.ShowError(LangText(3090) + "|" + LabelLiteral(destination));
        return false;
    }
    bool ok = true;
    ForEachEntry(source, [&](const fs::directory_entry& entry, bool folder) {
        // ForEachEntry cannot be stopped from here, so after a failure the remaining entries are
        // passed over.
        if (!ok)
            return;
        const std::string name = entry.path().filename().string();
        // The cancel is asked for after each file, so a file in progress is finished first. It
        // ends the walk as a failure does, but without a message; RunFolderSync adds that.
        ok = folder ? CopyTree(IncludeTrailingPathDelimiter(entry.path().string()),
                               IncludeTrailingPathDelimiter(destination) + name + "/", intoData, check)
                    : CopyFileIfNewer(entry.path(), IncludeTrailingPathDelimiter(destination), intoData,
                                      check) &&
                          !FView.CancelRequested();
    });
    return ok;
}

bool TFolderRun::CopyFileIfNewer(const fs::path& source, const std::string& destinationFolder, bool intoData,
                                 const TDownloadCheck& check) {
    const std::string name = source.filename().string();
    // A file there under another case is the same file, as it is to the catalogues.
    const fs::path destination = ArchiveTarget(destinationFolder, name);
    std::error_code error;
    const auto destinationTime = fs::last_write_time(destination, error);
    // A missing destination sets the error and so leads to the copy. Equal times count as up to
    // date.
    if (!error && !fs::is_directory(destination, error) &&
        WholeSeconds(destinationTime) >= WholeSeconds(fs::last_write_time(source, error))) {
        FView.Advance();
        return true;
    }
    FView.SetLabel2(Format(LangText(3083), LabelLiteral(name)));
    const TCopy copy = CopyWithTime(source, destination, check);
    if (copy == TCopy::Failed) {
        FView.ShowError(LangText(3084) + "|" + LabelLiteral(source.string()));
        return false;
    }
    FView.Advance();
    if (copy == TCopy::Refused) {
        // A refused file does not end the run. The destination stays as it was, so the file is
        // tried again next time.
        ++Outcome.Refused;
        return true;
    }
    ++Outcome.Copied;
    Outcome.DataChanged = Outcome.DataChanged || intoData;
    FView.SetLabel2(LangText(3085));
    return true;
}

struct TFolderPair {
    std::string Archive;
    std::string Target;
    bool IsData;
};

std::vector<TFolderPair> PairsOf(const TDirEntry& entry, const TSyncFolders& archive) {
    const std::string base = IncludeTrailingPathDelimiter(entry.Path);
    std::vector<TFolderPair> pairs = {{archive.CFiles, base + "C_Files/", false},
                                      {archive.MFiles, base + "M_Files/", false}};
    if (!entry.CMOnly)
        pairs.push_back({archive.Data, base + "Data/", true});
    return pairs;
}

} // namespace

int CountFiles(const std::string& folder) {
    int count = 0;
    // Uses the same filter as CopyTree, so what is counted is what would be visited.
    ForEachEntry(folder, [&](const fs::directory_entry& entry, bool isFolder) {
        count += isFolder ? CountFiles(entry.path().string()) : 1;
    });
    return count;
}

TSyncOutcome RunFolderSync(const TDirEntry& entry, const TSyncFolders& archive, TSyncRunView& view) {
    TFolderRun run(view);
    // Relies on SyncImportOnly being the highest valid mode; a larger value ends with an untouched
    // outcome.
    if (entry.Mode > SyncImportOnly || entry.Path.empty())
        return run.Outcome;
    view.SetLabel1(SyncInProgressText());
    view.SetLabel2(LangText(3085));
    const std::vector<TFolderPair> pairs = PairsOf(entry, archive);
    const bool up = entry.Mode != SyncImportOnly, down = entry.Mode != SyncBackupOnly;
    int count = 0;
    for (const TFolderPair& pair : pairs)
        count += (up ? CountFiles(pair.Archive) : 0) + (down ? CountFiles(pair.Target) : 0);
    // Both numbers carry 2 extra, leaving one step for each counted file: 5 files give 7 and 2.
    view.SetProgress(count + 2, 2);
    view.SetLabel2(LangText(3086));
    bool ok = true;
    // When both directions run, a file just copied out has the same time on both sides, so the
    // second pass skips it and the newer version wins either way. The flag is false because
    // nothing enters the archive's data here.
    for (std::size_t i = 0; up && ok && i < pairs.size(); ++i)
        ok = run.CopyTree(pairs[i].Archive, pairs[i].Target, false, {});
    // Downloads that enter the archive pass the import's check; master data are not downloads.
    for (std::size_t i = 0; down && ok && i < pairs.size(); ++i)
        ok = run.CopyTree(pairs[i].Target, pairs[i].Archive, pairs[i].IsData,
                          pairs[i].IsData ? TDownloadCheck() : archive.AcceptDownload);
    run.Outcome.Succeeded = ok;
    if (ok)
        view.ShowInfo(SyncDoneText(run.Outcome));
    else if (view.CancelRequested())
        view.ShowError(LangText(3092));
    return run.Outcome;
}

} // namespace qelm
