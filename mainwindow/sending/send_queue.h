#pragma once
// The archive files waiting for the FTP upload and the mail, with their kinds, and whether a send
// may start now. Code that asks the user around new files holds the sending meanwhile; the loop
// starts a requested send on a tick when nothing holds it.

#include "dialogs/ftp_upload.h"

#include <map>
#include <string>
#include <vector>

namespace qelm {

class TSendQueue {
public:
    // Queues a new archive file, of its kind, for the upload or the mail of a later tick.
    void QueueUpload(const std::string& path, int kind);
    void QueueMail(const std::string& path, int kind);
    // Files mailed at once join the waiting mail without a request of their own.
    void AddMail(const std::vector<std::string>& paths);
    // Drops the waiting files and the requests.
    void Clear();

    // The waiting uploads with their kinds (1 when unknown), taken out of the queue.
    std::vector<TUploadEntry> TakeUploads();
    std::vector<std::string> TakeMails();
    const std::vector<std::string>& Uploads() const { return FUploads; }
    const std::vector<std::string>& Mails() const { return FMails; }
    // The kind a waiting file was queued with; 0 when it waits in neither queue.
    int KindOf(const std::string& path) const;

    // The loop's side: true once per request when files wait and nothing sends or holds the
    // sending; the send then runs until EndSending. A request without files is dropped.
    bool StartMail();
    bool StartUpload();
    void EndSending() { FSendRunning = false; }
    bool Sending() const { return FSendRunning || FHolds > 0; }
    bool MailRequested() const { return FMailRequested; }
    bool UploadRequested() const { return FUploadRequested; }

    // Keeps sends from starting while it lives (a question about new files is open).
    class THold {
    public:
        explicit THold(TSendQueue& queue) : FQueue(queue) { ++FQueue.FHolds; }
        ~THold() { --FQueue.FHolds; }
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;

    private:
        TSendQueue& FQueue;
    };

private:
    bool Start(bool& requested, const std::vector<std::string>& files);
    void ForgetKinds(const std::vector<std::string>& paths);

    std::vector<std::string> FUploads;
    std::vector<std::string> FMails;
    // 1 and 3 card files, 2 vehicle-unit files: the upload sorts by it.
    std::map<std::string, int> FKinds;
    bool FUploadRequested = false;
    bool FMailRequested = false;
    bool FSendRunning = false;
    int FHolds = 0;
};

} // namespace qelm
