#pragma once
// What the folder run and the FTP run share: the archive's folders that take part, the window
// that shows a run's progress and its boxes, and what a run did.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

// Whether a file about to enter C_Files or M_Files passes the import's signature check.
using TDownloadCheck = std::function<bool(const std::string& file)>;

// The first data folder's C_Files, M_Files and Data, each ending in "/".
struct TSyncFolders {
    std::string CFiles;
    std::string MFiles;
    std::string Data;
    // Empty: every file is taken.
    TDownloadCheck AcceptDownload;
};

// From the settings, with the check under the European root key.
TSyncFolders ArchiveSyncFolders();
// A card or vehicle unit download whose signatures hold under the root key record.
TDownloadCheck DownloadCheckUnder(std::vector<std::uint8_t> rootKey);

// The progress panel of a run and the boxes that end it. Calls that change what is shown let
// waiting messages run.
class TSyncRunView {
public:
    virtual ~TSyncRunView() = default;
    virtual void SetLabel1(const std::string& text) = 0;
    virtual void SetLabel2(const std::string& text) = 0;
    virtual void SetProgress(int maximum, int position) = 0;
    virtual void Advance() = 0;
    virtual bool CancelRequested() const = 0;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowInfo(const std::string& text) = 0;
};

struct TSyncOutcome {
    bool Succeeded = false;
    int Copied = 0;
    // Files that failed the signature check and were left out of the archive.
    int Refused = 0;
    // A file was written into the archive's Data folder: the master data in memory are stale.
    bool DataChanged = false;
};

// "cache" and "manual" in any letter case: never counted nor copied.
bool IsSkippedSyncFolder(std::string_view name);
// "Synchronization in progress. Please wait."
std::string SyncInProgressText();
// "Process successfully completed.|<n> files copied.", and the files left out for their
// signature when there are any.
std::string SyncDoneText(const TSyncOutcome& outcome);

} // namespace qelm
