#pragma once

// Synchronises the download device with the archive: its new tachograph files go into the archive
// folders, and the message folder's shared files and the drivers' message folders are exchanged.
// Runs on the main thread.

#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TSyncQuillo {
public:
    using TProgressEvent = std::function<void(int percent)>;

    // `drive` is the device's mount point. True when every step succeeded; the first failing copy
    // ends the run.
    bool Run(const std::string& drive);
    // Both folders end with "/". True when every copy succeeded.
    bool ExchangeMessages(const std::string& deviceFolder, const std::string& localFolder);
    void ReportProgress(int percent);

    TProgressEvent OnProgress;

private:
    bool CopyTachoFiles(const std::string& deviceFolder, const std::string& local, const std::string& local2,
                        int base);
    bool SyncMessageFolder(const std::string& deviceFolder, const std::string& localFolder);
    bool MergeLicenceChecks(const std::string& deviceFolder, const std::string& localFolder);
    bool MergeKnownDrivers(const std::string& deviceFolder, const std::string& localFolder);
    bool ExchangeDriverFolders(const std::string& deviceFolder, const std::string& localFolder);
};

} // namespace qelm
