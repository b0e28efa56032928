/*
 * Hands each report to the registered sink, or queues it until one is set; the mutex guards both
 * the sink pointer and the queue.
 */
#include "startup/damaged_files.h"

#include <mutex>

namespace qelm {
namespace {

std::mutex Lock;
TDamagedFileSink* Sink = nullptr;
std::vector<TDamagedFile> Waiting;

} // namespace

void SetDamagedFileSink(TDamagedFileSink* sink) {
    std::vector<TDamagedFile> waiting;
    {
        std::lock_guard guard(Lock);
        Sink = sink;
        if (sink)
            waiting.swap(Waiting);
    }
    for (const TDamagedFile& file : waiting)
        sink->FileDamaged(file);
}

void ReportDamagedFile(const std::string& file, TDamagedFileKind kind) {
    std::unique_lock guard(Lock);
    if (!Sink) {
        Waiting.push_back({file, kind});
        return;
    }
    // Copied so the call runs without the lock; a sink that reports or changes the sink itself
    // would otherwise deadlock.
    TDamagedFileSink* sink = Sink;
    guard.unlock();
    sink->FileDamaged({file, kind});
}

} // namespace qelm
