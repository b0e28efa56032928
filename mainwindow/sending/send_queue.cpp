/*
 * Keeps the paths waiting for upload and mail in two lists, with one shared map of their kinds and
 * the flags that decide when a send may begin. Queueing a file also raises a request, which
 * StartUpload or StartMail uses up. The send then empties its list with TakeUploads or TakeMails,
 * and EndSending has to follow before another start succeeds.
 */
#include "mainwindow/sending/send_queue.h"

#include <algorithm>
#include <utility>

namespace qelm {

void TSendQueue::QueueUpload(const std::string& path, int kind) {
    FUploads.push_back(path);
    // Both lists share this entry, so queueing a path again replaces its kind for the other send
    // too.
    FKinds[path] = kind;
    FUploadRequested = true;
}

void TSendQueue::QueueMail(const std::string& path, int kind) {
    FMails.push_back(path);
    FKinds[path] = kind;
    FMailRequested = true;
}

// No kind is recorded here, so KindOf gives 0 for a path that came in this way alone.
void TSendQueue::AddMail(const std::vector<std::string>& paths) {
    FMails.insert(FMails.end(), paths.begin(), paths.end());
}

void TSendQueue::Clear() {
    FUploads.clear();
    FMails.clear();
    FKinds.clear();
    FUploadRequested = FMailRequested = false;
}

std::vector<TUploadEntry> TSendQueue::TakeUploads() {
    // Emptying the list first matters: ForgetKinds keeps the kind of a path that is still listed.
    const std::vector<std::string> taken = std::exchange(FUploads, {});
    std::vector<TUploadEntry> entries;
    for (const std::string& path : taken)
        entries.push_back({path, FKinds.contains(path) ? FKinds.at(path) : 1});
    ForgetKinds(taken);
    return entries;
}

std::vector<std::string> TSendQueue::TakeMails() {
    std::vector<std::string> taken = std::exchange(FMails, {});
    ForgetKinds(taken);
    return taken;
}

int TSendQueue::KindOf(const std::string& path) const {
    const auto found = FKinds.find(path);
    return found == FKinds.end() ? 0 : found->second;
}

bool TSendQueue::StartMail() {
    return Start(FMailRequested, FMails);
}

bool TSendQueue::StartUpload() {
    return Start(FUploadRequested, FUploads);
}

bool TSendQueue::Start(bool& requested, const std::vector<std::string>& files) {
    // A request met by a running send or a hold stays set, so a later call can still start it.
    if (!requested || Sending())
        return false;
    requested = false;
    // A queue emptied meanwhile (the file windows mail at once) starts no send, so nothing is
    // left marked as sending.
    FSendRunning = !files.empty();
    return FSendRunning;
}

// A path queued for both keeps its kind until the second send takes it.
void TSendQueue::ForgetKinds(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (std::ranges::count(FUploads, path) + std::ranges::count(FMails, path) == 0)
            FKinds.erase(path);
}

} // namespace qelm
